#pragma once
// The window system as the game sees it, on Qt: message boxes, cursors, keys,
// time, the main window's caption and the devices of the view and the four
// thumbnails. Until the main window attaches its widgets, the devices are
// off-screen images, so nothing the game draws early is lost or crashes.

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "platform/user_interface.h"
#include "qt/cursors.h"
#include "qt/indexed_image.h"
#include "qt/palette_view.h"

namespace vrell {

class TQtDisplay : public IDisplay {
 public:
  int ColorDepth() const override;
  int ReservedPaletteEntries() const override;
  TPaletteEntries SystemPaletteEntries() const override;
};

class TQtUserInterface : public QObject, public IUserInterface {
  Q_OBJECT

 public:
  // ApplicationTitle is the title of the message boxes.
  explicit TQtUserInterface(std::string applicationTitle);
  ~TQtUserInterface() override;

  // The main window and its devices; any may be null (not there or gone).
  void Attach(QWidget* mainWindow, TPaletteView* view, const std::array<TPaletteView*, 4>& thumbs);

  TAnswer MessageBox(TMessageKind kind, TMessageButtons buttons, const std::string& text) override;
  void ShowUnhandledError(const std::string& text) override;
  void ProcessMessages() override;
  void SetScreenCursor(int code) override;
  void SetViewCursor(int code) override;
  void RefreshCursor() override;
  bool IsKeyDown(TKey key) override;
  bool IsCapsLockOn() override { return CapsLock_; }
  std::uint32_t TickCount() override;
  bool IsMainWindowActive() override;
  void SetCaption(const std::string& caption) override;
  // From the installed catalogues: the message table in the context
  // "Messages", the rooms' captions in "Rooms".
  std::string Translate(TTextKind kind, const std::string& english) override;
  IPaletteDevice& ViewDevice() override;
  IPaletteDevice& ThumbDevice(int index) override;
  IDisplay& Display() override { return Display_; }
  ISoundOutput* Sound() override { return Sound_; }
  // The speakers the game asks; null (the default) keeps it silent.
  void SetSound(ISoundOutput* sound) { Sound_ = sound; }

  TCursorTable& Cursors() { return Cursors_; }
  // Draws the game's cursors at Zoom and puts the new ones where the old
  // ones were shown.
  void SetCursorZoom(int zoom);
  // Qt tells the state of Caps Lock only through its key presses, which the
  // main window passes on here.
  void CapsLockPressed() { CapsLock_ = !CapsLock_; }

  // Replaces the message boxes (tests answer them without a screen).
  std::function<TAnswer(TMessageKind, TMessageButtons, const std::string&)> MessageHook;

 private:
  // Attached to a main window that has not been shown yet.
  bool MainWindowHidden() const;

  std::string ApplicationTitle_;
  QPointer<QWidget> MainWindow_;
  QPointer<TPaletteView> View_;
  std::array<QPointer<TPaletteView>, 4> Thumbs_;
  TIndexedImage OffscreenView_{512, 320};
  std::array<std::unique_ptr<TIndexedImage>, 4> OffscreenThumbs_;
  TQtDisplay Display_;
  ISoundOutput* Sound_ = nullptr;
  TCursorTable Cursors_;
  bool CapsLock_ = false;
  bool ScreenCursorSet_ = false;
  int ScreenCursor_ = kCursorDefault;
  int ViewCursor_ = kCursorDefault;
};

}  // namespace vrell
