#include "app/form_vrell.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <exception>

#include "app/dlg_about.h"
#include "app/emblem.h"
#include "app/focus_ring.h"
#include "app/form_help.h"
#include "app/view_accessible.h"
#include "app/window_actions.h"
#include "app/zoom.h"
#include "base/first_frame_probe.h"
#include "image/kp8_library.h"
#include "platform/user_interface.h"
#include "qt/key_stroke.h"
#include "settings/settings.h"

namespace vrell {

std::uint16_t RealizeFormPalette(QWidget& form, TKP8Library* library, const IDisplay& display) {
  if (!library || !library->GetHPal()) return 0;
  const std::uint16_t changed = 0;
  if (display.ColorDepth() <= 8 && changed != 0) form.update();
  return changed;
}

TFormVrell::TFormVrell(TQtUserInterface& ui, QWidget* parent)
    : QWidget(parent),
      UI_(ui),
      Core_(ui),
      Layout_(TMainWindowCore::DesignLayout()),
      DesignAppFont_(QApplication::font()) {
  // Before the first control: each is made accessible as it appears.
  InstallAccessibility();
  setWindowTitle(QCoreApplication::translate("MainWindow", "Game"));
  setWindowIcon(EmblemIcon());
  setFocusPolicy(Qt::StrongFocus);
  resize(538, 433);

  MakeControls();
  FocusRing_ = new TFocusRing(this);
  NameControls();
  ZoomControls();
  ApplyLayout();
  BG->lower();
  View->installEventFilter(this);
  UI_.Attach(this, View, PicBoxes);
}

TFormVrell::~TFormVrell() {
  tmrTick->stop();
  // The background and buttons hold the library, which the core owns.
  BG->SetLibrary(nullptr);
  for (TImageButton* button : ImageButtons())
    button->SetLibrary(nullptr);
  UI_.Attach(nullptr, nullptr, {});
  if (AccessibleGame().View == View) AccessibleGame() = {};
  if (Zoom() != 1) {
    QApplication::setFont(DesignAppFont_);
    SetStyleZoom(1);
    UI_.SetCursorZoom(1);
  }
}

void TFormVrell::UpdateHistoryButtons() {
  const THistoryButtons state = Core_.HistoryButtons();
  Actions->Update(state);
  for (TImageButton* button : ImageButtons())
    button->setVisible(state.Shown);
}

bool TFormVrell::FormCreate(const std::string& libraryFile, const std::string& language) {
  // The application hooks: activation realizes the palette, an empty queue
  // lets the world know it is idle.
  connect(qApp, &QGuiApplication::applicationStateChanged, this,
          [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive)
              RealizeFormPalette(*this, Core_.Library(), UI_.Display());
          });
  if (auto* dispatcher = QAbstractEventDispatcher::instance()) {
    connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] { Core_.AppIdle(); });
  }
  UI_.Cursors().Load();
  pnlAbout->setCursor(UI_.Cursors().Cursor(kAboutCursor));
  for (TImageButton* button : ImageButtons())
    button->setCursor(UI_.Cursors().Cursor(kAboutCursor));
  if (!Core_.FormCreate(libraryFile, language)) return false;
  BG->SetLibrary(Core_.Library());
  for (TImageButton* button : ImageButtons())
    button->SetLibrary(Core_.Library());
  // The thumbnails were drawn while their boxes could not show them yet.
  for (int i = 1; i <= 4; ++i)
    Core_.PicPaint(i, {0, 0, kThumbBoxWidth, kThumbBoxHeight});
  Started_ = true;
  tmrTick->start();
  // The first tick (which counts no time) comes at once rather than after a
  // whole interval, so the start room reaches the screen with the first paint.
  QTimer::singleShot(0, this, [this] { RunGuarded(UI_, [this] { tmrTickTimer(); }); });
  return true;
}

void TFormVrell::SetWindows(TFormHelp* help, TDlgAbout* about) {
  Help_ = help;
  About_ = about;
  // Both were made at design size.
  RezoomWidgets(Help_, 1, Zoom());
  if (About_) About_->Rezoom(1, Zoom());
  if (Shown_) PlaceHelp();
}

void TFormVrell::SetWindowsMaker(std::function<void()> make) {
  MakeWindows_ = std::move(make);
}

void TFormVrell::MakeWindows() {
  if (!MakeWindows_) return;
  // Taken out first: the maker runs once, even if it fails halfway.
  const std::function<void()> make = std::move(MakeWindows_);
  MakeWindows_ = nullptr;
  make();
}

void TFormVrell::SetDisplay(const TDisplaySettings& stored, std::optional<int> zoomForThisRun,
                            bool fullScreenForThisRun) {
  Zoom_->SetDisplay(stored, zoomForThisRun, fullScreenForThisRun);
}

void TFormVrell::BringToFront() {
  if (isMinimized()) setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
  show();
  raise();
  activateWindow();
}

void TFormVrell::tmrTickTimer() {
  if (!Core_.GetWorld()) return;
  // A window that fills the screen counts as maximized.
  const TTickOutcome outcome = Core_.TickTimer(isMaximized() || isFullScreen());
  UpdateHistoryButtons();
  UpdateFocusRing();
  if (lblVersion->isVisible() != outcome.ShowVersion) lblVersion->setVisible(outcome.ShowVersion);
  if (outcome.Close) close();
}

void TFormVrell::resizeEvent(QResizeEvent* event) {
  BG->setGeometry(rect());
  LayOut();
  QWidget::resizeEvent(event);
}

void TFormVrell::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (Shown_) return;
  Shown_ = true;
  if (QWindow* window = windowHandle()) {
    Zoom_->WatchScreen(window->screen());
    connect(window, &QWindow::screenChanged, this, [this](QScreen* screen) {
      Zoom_->WatchScreen(screen);
      Zoom_->Update();
    });
  }
  // The About window waits until the main window is on the screen.
  QTimer::singleShot(0, this, [this] { RunGuarded(UI_, [this] { FormShow(); }); });
}

void TFormVrell::FormShow() {
  if (ShowSplash) ShowAbout();
  PlaceHelp();
}

// The title moves on only while the main window is the active one: it takes
// the focus back from the About window, which a desktop without a window
// manager (a kiosk, a bare X server) would not hand back.
void TFormVrell::ShowAbout() {
  MakeWindows();
  if (!About_ || About_->isVisible()) return;
  About_->exec();
  activateWindow();
}

void TFormVrell::pnlAboutClick() {
  ShowAbout();
}

void TFormVrell::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_CapsLock && !event->isAutoRepeat()) UI_.CapsLockPressed();
  bool handled = false;
  RunGuarded(UI_, [&] { handled = Actions->TriggerShifted(*event) || ForwardToGame(*event); });
  RunGuarded(UI_, [this] {
    UpdateHistoryButtons();
    UpdateFocusRing();
  });
  if (!handled) QWidget::keyPressEvent(event);
}

// Letters and digits the window's commands do not take go to the game, which
// decides what they mean: Ctrl+Z and Ctrl+Y too while their commands are
// disabled, which the game then ignores as well. So do the keys of play
// without a mouse (docs/keyboard.md).
bool TFormVrell::ForwardToGame(const QKeyEvent& event) {
  if (!Started_) return false;
  const std::optional<TKeyStroke> stroke = KeyStrokeOf(event);
  return stroke && Core_.KeyDown(*stroke);
}

void TFormVrell::SetScanning(int mode, int intervalMs) {
  Core_.Focus().SetScanning(static_cast<TScanMode>(std::clamp(mode, 0, 2)), intervalMs);
  UpdateFocusRing();
}

void TFormVrell::closeEvent(QCloseEvent* event) {
  // The game is saved on every close, once.
  if (Started_ && !Closed_) {
    Closed_ = true;
    tmrTick->stop();
    // A save that failed (the reason has been shown) would lose what was
    // played since the last save, so the window stays if the user wants it:
    // room can be made on the disk, or the pictures saved as images. A
    // request to end from the system is not asked about.
    if (!Core_.FormClose() && !EndRequested_ &&
        UI_.MessageBox(
            TMessageKind::Confirm, TMessageButtons::YesNo,
            QCoreApplication::translate("MainWindow", kCloseUnsavedQuestion).toStdString()) !=
            TAnswer::Yes) {
      Core_.CancelClose();
      Closed_ = false;
      tmrTick->start();
      event->ignore();
      return;
    }
  }
  if (Help_) Help_->hide();
  event->accept();
}

void TFormVrell::CloseOnRequest() {
  EndRequested_ = true;
  close();
}

void TFormVrell::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow())
    RealizeFormPalette(*this, Core_.Library(), UI_.Display());
  QWidget::changeEvent(event);
}

bool TFormVrell::eventFilter(QObject* watched, QEvent* event) {
  // The paint is on its way to the screen once the event loop comes back.
  if (watched == View && event->type() == QEvent::Paint && View->HasContent()) {
    View->removeEventFilter(this);
    QTimer::singleShot(0, this, [this] {
      ReportFirstFrame();
      emit firstFrameShown();
    });
  }
  return QWidget::eventFilter(watched, event);
}

void TFormVrell::paintEvent(QPaintEvent* event) {
  RealizeFormPalette(*this, Core_.Library(), UI_.Display());
  QWidget::paintEvent(event);
}

}  // namespace vrell
