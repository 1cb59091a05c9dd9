#include "app/form_vrell.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <exception>

#include "app/dlg_about.h"
#include "app/emblem.h"
#include "app/first_frame_probe.h"
#include "app/fonts.h"
#include "app/form_help.h"
#include "app/picture_actions.h"
#include "app/settings.h"
#include "image/kp8_library.h"

namespace vrell {

namespace {

QRect ToQRect(const TRect& r) {
  return QRect(r.Left, r.Top, RectWidth(r), RectHeight(r));
}

constexpr int kAboutCursor = 1;

QPalette BlackText(QPalette colors) {
  colors.setColor(QPalette::WindowText, Qt::black);
  return colors;
}

}  // namespace

std::uint16_t RealizeFormPalette(QWidget& form, TKP8Library* library, const IDisplay& display) {
  if (!library || !library->GetHPal()) return 0;
  const std::uint16_t changed = 0;
  if (display.ColorDepth() <= 8 && changed != 0) form.update();
  return changed;
}

TFormVrell::TFormVrell(TQtUserInterface& ui, QWidget* parent)
    : QWidget(parent), UI_(ui), Core_(ui), Layout_(TMainWindowCore::DesignLayout()) {
  setWindowTitle("Game");
  setWindowIcon(EmblemIcon());
  setFocusPolicy(Qt::StrongFocus);
  resize(538, 433);

  BG = new TTileBackground(this);
  BG->setGeometry(rect());

  bvlBorder = new QFrame(this);
  bvlBorder->setFrameStyle(QFrame::Box | QFrame::Raised);
  bvlBorder->setAttribute(Qt::WA_TransparentForMouseEvents);

  lblVersion = new QLabel(QString::fromStdString(TMainWindowCore::VersionText()), this);
  lblVersion->setFont(DesignFont("Arial", 12));
  lblVersion->setPalette(BlackText(lblVersion->palette()));
  lblVersion->hide();

  const QFont promptFont = DesignFont("Arial", 12);
  lblHelpPrompt = new QLabel("Press F1 for instructions", this);
  lblHelpPrompt->setFont(promptFont);
  lblHelpPrompt->setAlignment(Qt::AlignRight | Qt::AlignTop);
  lblHelpPrompt->setPalette(BlackText(lblHelpPrompt->palette()));

  pnlFrame = new QFrame(this);
  pnlFrame->setFrameStyle(QFrame::Box | QFrame::Plain);
  pnlFrame->setLineWidth(1);
  // Palettes rather than style sheets: a style sheet costs the start-up a
  // style engine of its own.
  QPalette frameColors = BlackText(pnlFrame->palette());
  frameColors.setColor(QPalette::Window, QColor(0, 128, 128));
  pnlFrame->setPalette(frameColors);
  pnlFrame->setAutoFillBackground(true);
  View = new TPaletteView(512, 320, pnlFrame);
  View->move(1, 1);
  View->OnMouseDown = [this](TMouseButton button, std::uint8_t shift, int x, int y) {
    Core_.ViewMouseDown(button, shift, x, y);
  };
  View->OnMouseUp = [this](TMouseButton button, std::uint8_t shift, int x, int y) {
    Core_.ViewMouseUp(button, shift, x, y);
  };
  View->OnMouseMove = [this](std::uint8_t shift, int x, int y) {
    Core_.ViewMouseMove(shift, x, y);
  };

  for (int i = 0; i < 4; ++i) {
    auto* box = new TPaletteView(i == 3 ? 128 : 129, 79, this);
    box->OnClick = [this, i] { Core_.PicClick(i + 1); };
    PicBoxes[static_cast<std::size_t>(i)] = box;
  }

  pnlAbout = new TPanelButton("About...", this);
  pnlAbout->SetColor(Qt::yellow);
  pnlAbout->setFont(DesignFont("Arial", 12, true));
  pnlAbout->setCursor(UI_.Cursors().Cursor(kAboutCursor));
  connect(pnlAbout, &TPanelButton::clicked, this, [this] { Guard([this] { pnlAboutClick(); }); });

  tmrTick = new QTimer(this);
  tmrTick->setInterval(TMainWindowCore::kTickInterval);
  tmrTick->setTimerType(Qt::PreciseTimer);
  connect(tmrTick, &QTimer::timeout, this, [this] { Guard([this] { tmrTickTimer(); }); });

  PictureActions = new TPictureActions(*this, UI_);

  ApplyLayout();
  BG->lower();
  if (FirstFrameWanted()) View->installEventFilter(this);
  UI_.Attach(this, View, PicBoxes);
}

TFormVrell::~TFormVrell() {
  tmrTick->stop();
  // The background holds an image of the library, which the core owns.
  BG->SetLibrary(nullptr);
  UI_.Attach(nullptr, nullptr, {});
}

template <class F>
void TFormVrell::Guard(F&& action) {
  try {
    action();
  } catch (const std::exception& error) {
    UI_.ShowUnhandledError(error.what());
  } catch (...) {
    UI_.ShowUnhandledError("Unexpected error in the main window");
  }
}

bool TFormVrell::FormCreate(const std::string& libraryFile) {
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
  if (!Core_.FormCreate(libraryFile)) return false;
  BG->SetLibrary(Core_.Library());
  // The thumbnails were drawn while their boxes could not show them yet.
  for (int i = 1; i <= 4; ++i)
    Core_.PicPaint(i, {0, 0, 129, 79});
  Started_ = true;
  tmrTick->start();
  // The first tick (which counts no time) comes at once rather than after a
  // whole interval, so the start room reaches the screen with the first paint.
  QTimer::singleShot(0, this, [this] { Guard([this] { tmrTickTimer(); }); });
  return true;
}

void TFormVrell::SetWindows(TFormHelp* help, TDlgAbout* about) {
  Help_ = help;
  About_ = about;
}

void TFormVrell::BringToFront() {
  if (isMinimized()) setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
  show();
  raise();
  activateWindow();
}

void TFormVrell::tmrTickTimer() {
  if (!Core_.GetWorld()) return;
  const TTickOutcome outcome = Core_.TickTimer(isMaximized());
  if (lblVersion->isVisible() != outcome.ShowVersion) lblVersion->setVisible(outcome.ShowVersion);
  if (outcome.Close) close();
}

void TFormVrell::ApplyLayout() {
  pnlFrame->setGeometry(ToQRect(Layout_.Frame));
  pnlAbout->setGeometry(ToQRect(Layout_.About));
  lblVersion->setGeometry(ToQRect(Layout_.Version));
  lblHelpPrompt->setGeometry(ToQRect(Layout_.HelpPrompt));
  for (std::size_t i = 0; i < 4; ++i)
    PicBoxes[i]->move(Layout_.Pics[i].Left, Layout_.Pics[i].Top);
  bvlBorder->setGeometry(ToQRect(Layout_.Border));
}

void TFormVrell::resizeEvent(QResizeEvent* event) {
  BG->setGeometry(rect());
  Layout_ = TMainWindowCore::FormResize(Layout_, width(), height());
  ApplyLayout();
  QWidget::resizeEvent(event);
}

void TFormVrell::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (Shown_) return;
  Shown_ = true;
  // The About window waits until the main window is on the screen.
  QTimer::singleShot(0, this, [this] { Guard([this] { FormShow(); }); });
}

void TFormVrell::FormShow() {
  if (ShowSplash && About_ && !About_->isVisible()) About_->exec();
  if (Help_) {
    const QScreen* screen = this->screen();
    const int screenWidth = screen ? screen->geometry().width() : 1024;
    Help_->move(screenWidth - Help_->width() - 20, 20);
  }
}

void TFormVrell::pnlAboutClick() {
  if (About_ && !About_->isVisible()) About_->exec();
}

void TFormVrell::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_CapsLock && !event->isAutoRepeat()) UI_.CapsLockPressed();
  if (event->key() == Qt::Key_F1) {
    if (Help_ && !Help_->isVisible()) Help_->show();
    return;
  }
  // Letters and digits go to the game, which decides what they mean.
  const int key = event->key();
  if (Started_ &&
      ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))) {
    const TKeyStroke stroke{static_cast<char>(key),
                            TPaletteView::ShiftState(event->modifiers(), Qt::NoButton)};
    if (Core_.KeyDown(stroke)) return;
  }
  QWidget::keyPressEvent(event);
}

void TFormVrell::closeEvent(QCloseEvent* event) {
  // The game is saved on every close, once.
  if (Started_ && !Closed_) {
    Closed_ = true;
    tmrTick->stop();
    Core_.FormClose();
  }
  if (Help_) Help_->hide();
  event->accept();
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
    QTimer::singleShot(0, [] { ReportFirstFrame(); });
  }
  return QWidget::eventFilter(watched, event);
}

void TFormVrell::paintEvent(QPaintEvent* event) {
  RealizeFormPalette(*this, Core_.Library(), UI_.Display());
  QWidget::paintEvent(event);
}

}  // namespace vrell
