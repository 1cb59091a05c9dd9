#include "qt/qt_user_interface.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <chrono>
#include <utility>

#include "qt/message_box.h"

namespace vrell {

int TQtDisplay::ColorDepth() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->depth() : 24;
}

// Qt draws in true colour everywhere, so no palette entries are held back.
int TQtDisplay::ReservedPaletteEntries() const {
  return 0;
}

TPaletteEntries TQtDisplay::SystemPaletteEntries() const {
  return {};
}

TQtUserInterface::TQtUserInterface(std::string applicationTitle)
    : ApplicationTitle_(std::move(applicationTitle)) {
  for (int i = 0; i < 4; ++i)
    OffscreenThumbs_[static_cast<std::size_t>(i)] =
        std::make_unique<TIndexedImage>(kThumbBoxWidth, kThumbBoxHeight);
}

TQtUserInterface::~TQtUserInterface() {
  if (ScreenCursorSet_) {
    while (QApplication::overrideCursor())
      QApplication::restoreOverrideCursor();
  }
}

void TQtUserInterface::Attach(QWidget* mainWindow, TPaletteView* view,
                              const std::array<TPaletteView*, 4>& thumbs) {
  MainWindow_ = mainWindow;
  View_ = view;
  for (std::size_t i = 0; i < 4; ++i)
    Thumbs_[i] = thumbs[i];
}

TAnswer TQtUserInterface::MessageBox(TMessageKind kind, TMessageButtons buttons,
                                     const std::string& text) {
  if (MessageHook) return MessageHook(kind, buttons, text);
  TMessageBox box(kind, buttons, QString::fromStdString(text), MainWindow_,
                  QString::fromStdString(ApplicationTitle_));
  // A box must be readable even while the game shows its busy cursor.
  const bool overridden = QApplication::overrideCursor() != nullptr;
  if (overridden) QApplication::setOverrideCursor(Qt::ArrowCursor);
  const int answer = box.exec();
  if (overridden) QApplication::restoreOverrideCursor();
  if (buttons == TMessageButtons::Ok) return TAnswer::Ok;
  return answer == QMessageBox::Yes ? TAnswer::Yes : TAnswer::No;
}

void TQtUserInterface::ShowUnhandledError(const std::string& text) {
  MessageBox(TMessageKind::Error, TMessageButtons::Ok, text);
}

bool TQtUserInterface::MainWindowHidden() const {
  return MainWindow_ != nullptr && !MainWindow_->isVisible();
}

void TQtUserInterface::ProcessMessages() {
  // The game lets events through while it works so that its window keeps
  // answering; before the window is first shown there is nothing to answer,
  // and the room script alone asks a few hundred times at start.
  if (MainWindowHidden()) return;
  QCoreApplication::processEvents();
}

void TQtUserInterface::SetScreenCursor(int code) {
  if (code == kCursorDefault) {
    while (ScreenCursorSet_ && QApplication::overrideCursor())
      QApplication::restoreOverrideCursor();
    ScreenCursorSet_ = false;
    return;
  }
  ScreenCursor_ = code;
  // Before the main window is first shown there is nothing to show a cursor
  // over; the system's busy cursor alone takes milliseconds to load.
  if (MainWindowHidden()) return;
  if (ScreenCursorSet_ && QApplication::overrideCursor()) {
    QApplication::changeOverrideCursor(Cursors_.Cursor(code));
  } else {
    QApplication::setOverrideCursor(Cursors_.Cursor(code));
    ScreenCursorSet_ = true;
  }
}

void TQtUserInterface::SetViewCursor(int code) {
  ViewCursor_ = code;
  if (View_) View_->setCursor(Cursors_.Cursor(code));
}

void TQtUserInterface::SetCursorZoom(int zoom) {
  if (zoom == Cursors_.Zoom()) return;
  Cursors_.SetZoom(zoom);
  if (View_) View_->setCursor(Cursors_.Cursor(ViewCursor_));
  if (ScreenCursorSet_ && QApplication::overrideCursor())
    QApplication::changeOverrideCursor(Cursors_.Cursor(ScreenCursor_));
}

// Qt picks the cursor again only when the mouse moves, so the view is told of
// a move to where the mouse already is: hit boxes then set their cursors.
void TQtUserInterface::RefreshCursor() {
  if (!View_ || !View_->isVisible()) return;
  const QPointF at = View_->mapFromGlobal(QCursor::pos());
  if (!View_->rect().contains(at.toPoint())) return;
  const QPoint device = View_->DevicePoint(at);
  emit View_->mouseMoved(TPaletteView::ShiftState(QGuiApplication::queryKeyboardModifiers(),
                                                  QGuiApplication::mouseButtons()),
                         device.x(), device.y());
}

bool TQtUserInterface::IsKeyDown(TKey key) {
  const Qt::KeyboardModifiers keys = QGuiApplication::queryKeyboardModifiers();
  return key == TKey::Shift ? keys.testFlag(Qt::ShiftModifier) : keys.testFlag(Qt::ControlModifier);
}

std::uint32_t TQtUserInterface::TickCount() {
  using namespace std::chrono;
  return static_cast<std::uint32_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

bool TQtUserInterface::IsMainWindowActive() {
  return MainWindow_ && MainWindow_->isActiveWindow();
}

void TQtUserInterface::SetCaption(const std::string& caption) {
  if (MainWindow_) MainWindow_->setWindowTitle(QString::fromStdString(caption));
}

std::string TQtUserInterface::Translate(TTextKind kind, const std::string& english) {
  const char* context = kind == TTextKind::RoomCaption ? "Rooms" : "Messages";
  return QCoreApplication::translate(context, english.c_str()).toStdString();
}

IPaletteDevice& TQtUserInterface::ViewDevice() {
  if (View_) return *View_;
  return OffscreenView_;
}

IPaletteDevice& TQtUserInterface::ThumbDevice(int index) {
  const std::size_t i = static_cast<std::size_t>(std::clamp(index, 1, 4) - 1);
  if (Thumbs_[i]) return *Thumbs_[i];
  return *OffscreenThumbs_[i];
}

}  // namespace vrell
