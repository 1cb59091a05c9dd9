#pragma once
// A button drawn from a library image that holds its looks as frames one
// above the other: 0 up, 1 pressed in, 2 disabled. It shows each image pixel
// as a Zoom x Zoom block; while the library or the image is missing it shows
// the window's colour. Pressing and clicking are QAbstractButton's.
//
// A button that shows an on or off state (the speaker) is checkable, with a
// second image for off: it shows its image while checked and the off image
// while not. Its checked state is only ever set from outside, by the action
// it stands for (TWindowActions::Bind); a click alone does not change it.

#include <QAbstractButton>
#include <QImage>
#include <QString>

namespace vrell {

class TKP8Library;

class TImageButton : public QAbstractButton {
  Q_OBJECT

 public:
  TImageButton(const QString& imageName, int frameHeight, QWidget* parent = nullptr);
  ~TImageButton() override;

  // The library the image comes from; null lets go of it.
  void SetLibrary(TKP8Library* library);
  void SetZoom(int zoom);
  // Makes the button checkable, showing ImageName's frames while unchecked.
  void SetOffImage(const QString& imageName);
  bool HasImage() const { return !Frames_.isNull(); }
  // The image's frames shown now: the off image's for an unchecked checkable
  // button that has one.
  bool ShowsOffImage() const;
  // The frame shown now: 0 up, 1 pressed, 2 disabled.
  int Frame() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  // Leaves the checked state alone: the bound action sets it.
  void nextCheckState() override {}

 private:
  void LoadFrames();
  QImage FramesOf(const QString& name) const;

  QString ImageName_;
  QString OffImageName_;
  int FrameHeight_;
  // Registered with the library, which clears it when the library goes.
  TKP8Library* Library_ = nullptr;
  QImage Frames_;  // zoomed
  QImage OffFrames_;
  int Zoom_ = 1;
};

}  // namespace vrell
