#pragma once
// A button drawn from a library image that holds its looks as frames one
// above the other: 0 up, 1 pressed in, 2 disabled. It shows each image pixel
// as a Zoom x Zoom block; while the library or the image is missing it shows
// the window's colour. Pressing and clicking are QAbstractButton's.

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
  bool HasImage() const { return !Frames_.isNull(); }
  // The frame shown now: 0 up, 1 pressed, 2 disabled.
  int Frame() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void LoadFrames();

  QString ImageName_;
  int FrameHeight_;
  // Registered with the library, which clears it when the library goes.
  TKP8Library* Library_ = nullptr;
  QImage Frames_;  // zoomed
  int Zoom_ = 1;
};

}  // namespace vrell
