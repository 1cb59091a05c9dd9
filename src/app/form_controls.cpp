// The main window's controls: made at their design size, wired to the core
// and to the window's commands, which run here.

#include <QCoreApplication>

#include "app/form_help.h"
#include "app/form_vrell.h"
#include "app/picture_actions.h"
#include "app/sound_switch.h"
#include "app/window_actions.h"
#include "app/zoom.h"

namespace vrell {

namespace {

// Works on a copy and sets the text colour for the active, inactive and disabled groups alike; the
// other roles keep the colours passed in.
QPalette BlackText(QPalette colors) {
  colors.setColor(QPalette::WindowText, Qt::black);
  return colors;
}

}  // namespace

// Runs once from the constructor, which then names, zooms and places what is made here. The order
// matters: ShowSoundState needs Actions, and Zoom() reads Zoom_, so neither may be called before
// its object exists.
void TFormVrell::MakeControls() {
  BG = new TTileBackground(this);
  BG->setGeometry(rect());

  bvlBorder = new QFrame(this);
  bvlBorder->setFrameStyle(QFrame::Box | QFrame::Raised);
  // The border is decoration only: mouse events over it go to whatever widget lies beneath.
  bvlBorder->setAttribute(Qt::WA_TransparentForMouseEvents);

  lblVersion = new QLabel(QString::fromStdString(TMainWindowCore::VersionText()), this);
  lblVersion->setPalette(BlackText(lblVersion->palette()));
  // An explicitly hidden child stays hidden when the window is shown; tmrTickTimer shows it when
  // the core asks for it.
  lblVersion->hide();

  lblHelpPrompt =
      new QLabel(QCoreApplication::translate("MainWindow", "Press F1 for instructions"), this);
  lblHelpPrompt->setAlignment(Qt::AlignRight | Qt::AlignTop);
  lblHelpPrompt->setPalette(BlackText(lblHelpPrompt->palette()));

  pnlFrame = new QFrame(this);
  pnlFrame->setFrameStyle(QFrame::Box | QFrame::Plain);
  // Palettes rather than style sheets: a style sheet costs the start-up a
  // style engine of its own.
  QPalette frameColors = BlackText(pnlFrame->palette());
  frameColors.setColor(QPalette::Window, QColor(0, 128, 128));
  pnlFrame->setPalette(frameColors);
  pnlFrame->setAutoFillBackground(true);
  // A child of the frame, so it moves along with it; ZoomControls later shifts it inwards by one
  // line width to keep the frame's line visible.
  View = new TPaletteView(512, 320, pnlFrame);
  connect(View, &TPaletteView::mouseDown, this,
          [this](TMouseButton button, std::uint8_t shift, int x, int y) {
            Event([&] { Core_.ViewMouseDown(button, shift, x, y); });
          });
  connect(View, &TPaletteView::mouseUp, this,
          [this](TMouseButton button, std::uint8_t shift, int x, int y) {
            Event([&] { Core_.ViewMouseUp(button, shift, x, y); });
          });
  connect(View, &TPaletteView::mouseMoved, this, [this](std::uint8_t shift, int x, int y) {
    Event([&] { Core_.ViewMouseMove(shift, x, y); });
  });

  // The array counts from 0 and the core's pictures from 1, so box 0 reports PicClick(1) and box 3
  // PicClick(4). The handler copies i, since it runs long after the loop has ended.
  for (int i = 0; i < 4; ++i) {
    auto* box = new TPaletteView(ThumbBoxWidth(i + 1), kThumbBoxHeight, this);
    connect(box, &TPaletteView::clicked, this,
            [this, i] { Event([&] { Core_.PicClick(i + 1); }); });
    PicBoxes[static_cast<std::size_t>(i)] = box;
  }

  pnlAbout = new TPanelButton(QCoreApplication::translate("MainWindow", "About..."), this);
  pnlAbout->SetColor(Qt::yellow);
  pnlAbout->setCursor(UI_.Cursors().Cursor(kAboutCursor));
  // Without focus of its own the button leaves the keys with the main window, whose keyPressEvent
  // handles them.
  pnlAbout->setFocusPolicy(Qt::NoFocus);
  connect(pnlAbout, &TPanelButton::clicked, this,
          [this] { RunGuarded(UI_, [this] { pnlAboutClick(); }); });

  btnUndo = new TImageButton("undobtn", TMainWindowCore::kHistoryButtonSize, this);
  btnRedo = new TImageButton("redobtn", TMainWindowCore::kHistoryButtonSize, this);
  btnSound = new TImageButton("soundbtn", TMainWindowCore::kHistoryButtonSize, this);
  btnSound->SetOffImage("mutebtn");
  btnSound->setAccessibleName(QCoreApplication::translate("MainWindow", "Sound"));
  // ImageButtons reads the three pointers, so all of them must be made before this loop. They stay
  // hidden until UpdateHistoryButtons finds the core's state asking for them.
  for (TImageButton* button : ImageButtons()) {
    button->setCursor(UI_.Cursors().Cursor(kAboutCursor));
    button->setFocusPolicy(Qt::NoFocus);
    button->hide();
  }
  // RunGuarded sits inside Event so that a command that throws is caught there and the undo and
  // redo buttons are still brought up to date afterwards.
  Actions = new TWindowActions(*this, [this](TCommand command) {
    Event([&] { RunGuarded(UI_, [&] { RunCommand(command); }); });
  });
  Actions->Bind(btnUndo, TCommand::Undo);
  Actions->Bind(btnRedo, TCommand::Redo);
  Actions->Bind(btnSound, TCommand::Sound);
  // The speaker pressed with keys or a switch: the same as a click on it.
  Core_.SetWindowCommands([this](TCommand command) { RunCommand(command); });
  // No switch is set yet, so this starts the button as sound on.
  ShowSoundState();

  // Only prepared here: FormCreate starts it once the core is running. A precise timer is asked
  // for because Qt's default coarse one may be off by 5 percent of the interval.
  tmrTick = new QTimer(this);
  tmrTick->setInterval(TMainWindowCore::kTickInterval);
  tmrTick->setTimerType(Qt::PreciseTimer);
  connect(tmrTick, &QTimer::timeout, this, [this] { RunGuarded(UI_, [this] { tmrTickTimer(); }); });

  PictureActions = new TPictureActions(*this, UI_);
  // Made after the controls because a zoom change runs ApplyZoom, which touches nearly all of
  // them.
  Zoom_ = new TWindowZoom(*this);
  connect(Zoom_, &TWindowZoom::zoomChanged, this,
          [this](int from, int to) { RunGuarded(UI_, [&] { ApplyZoom(from, to); }); });
}

void TFormVrell::RunCommand(TCommand command) {
  switch (command) {
    case TCommand::Undo:
      Core_.UndoClick();
      break;
    case TCommand::Redo:
      Core_.RedoClick();
      break;
    case TCommand::Instructions:
      // The first use may create the window here; without a maker Help_ can still be null. A
      // window already open stays where the user put it, and a hidden one is placed before it is
      // shown.
      MakeWindows();
      if (Help_ && !Help_->isVisible()) {
        PlaceHelp();
        Help_->show();
      }
      break;
    case TCommand::FullScreen:
      Zoom_->ToggleFullScreen();
      break;
    case TCommand::ZoomIn:
      Zoom_->ZoomIn();
      break;
    case TCommand::ZoomOut:
      Zoom_->ZoomOut();
      break;
    case TCommand::ZoomToFit:
      Zoom_->ZoomToFit();
      break;
    case TCommand::SavePicture:
      // A picture number of 0 means there is none to work on, and the command does nothing.
      if (const int n = PictureActions->CurrentPicture()) PictureActions->SavePicture(n);
      break;
    case TCommand::PrintPicture:
      if (const int n = PictureActions->CurrentPicture()) PictureActions->PrintPicture(n);
      break;
    case TCommand::Sound:
      // The state is shown again even without a switch, so a button whose check mark was flipped
      // by the press goes back to sound on.
      if (Sound_) Sound_->ToggleSound();
      ShowSoundState();
      break;
  }
}

// Dropping the old connections first means that setting the same switch twice does not make it
// report twice. The window does not own the switch: Sound_ is a QPointer and turns null when the
// switch is destroyed.
void TFormVrell::SetSoundSwitch(TSoundSwitch* sound) {
  if (Sound_) disconnect(Sound_, nullptr, this, nullptr);
  Sound_ = sound;
  if (Sound_) connect(Sound_, &TSoundSwitch::changed, this, [this] { ShowSoundState(); });
  ShowSoundState();
}

// The one place the speaker button and Ctrl+M learn whether sound is on.
void TFormVrell::ShowSoundState() {
  // Checked means sound on: no switch gives checked, a switch that is off gives unchecked.
  Actions->Action(TCommand::Sound)->setChecked(!Sound_ || Sound_->SoundOn());
}

}  // namespace vrell
