#pragma once
// The main window on Qt: the controls at their design places, the 55 ms tick
// timer, the view's and thumbnails' events, the window's keys, the About
// panel and the automatic save on close. The whole design is shown at a
// whole-pixel zoom: controls are placed at zoom times their design places
// and the game sees only design pixels. What the window does is TMainWindowCore's; this
// class turns Qt events into its calls and its answers into widget changes.
// No error leaves an event handler: the core catches its own, and RunGuarded
// catches what the Qt side raises.

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/image_button.h"
#include "app/panel_button.h"
#include "app/tile_background.h"
#include "app/zoom.h"
#include "engine/main_window_core.h"
#include "platform/commands.h"
#include "qt/palette_view.h"
#include "qt/qt_user_interface.h"
#include "settings/display_settings.h"

namespace vrell {

class TFocusRing;
class TFormHelp;
class TDlgAbout;
class TPictureActions;
class TSoundSwitch;
class TWindowActions;

// Asked when the save on closing failed.
inline constexpr char kCloseUnsavedQuestion[] = QT_TRANSLATE_NOOP(
    "MainWindow",
    "Close the game without saving it? What was done since it was last saved will be lost.");

class TFormVrell : public QWidget {
  Q_OBJECT

 public:
  explicit TFormVrell(TQtUserInterface& ui, QWidget* parent = nullptr);
  ~TFormVrell() override;

  // Starts the game from the library file, with the lettered images of
  // Language (a code; empty: English) over it; false when start-up failed
  // (the message has been shown).
  bool FormCreate(const std::string& libraryFile, const std::string& language = "");
  // The windows the main window opens: F1 and the About panel.
  void SetWindows(TFormHelp* help, TDlgAbout* about);
  // Or the maker of both, called once when the first of them is needed: they
  // cost the start-up time and memory (fonts of their own) and most runs
  // never open them. The maker makes About before the instructions, the
  // order they have always been made in, and hands them to SetWindows.
  void SetWindowsMaker(std::function<void()> make);
  // The speakers the sound command (the speaker button, Ctrl+M) turns off
  // and on again, and whose state the button shows; null for none (the
  // button shows sound on, and the command does nothing).
  void SetSoundSwitch(TSoundSwitch* sound);

  // How the window is shown (TWindowZoom): the stored choice, and the
  // command line's for this run.
  void SetDisplay(const TDisplaySettings& stored, std::optional<int> zoomForThisRun = {},
                  bool fullScreenForThisRun = false);
  const TDisplaySettings& DisplaySettings() const { return Zoom_->DisplaySettings(); }
  int Zoom() const { return Zoom_->Zoom(); }
  bool FullScreen() const { return Zoom_->FullScreen(); }

  TMainWindowCore& Core() { return Core_; }
  const TMainWindowLayout& Layout() const { return Layout_; }
  // Brings the window to the front, as when another start asks for it.
  void BringToFront();
  // Closes on the system's request to end: saves, but asks nothing.
  void CloseOnRequest();
  void tmrTickTimer();
  void FormShow();
  void pnlAboutClick();
  void ShowAbout();

  TTileBackground* BG;
  QFrame* bvlBorder;
  QLabel* lblVersion;
  std::array<TPaletteView*, 4> PicBoxes;
  QLabel* lblHelpPrompt;
  QFrame* pnlFrame;
  TPaletteView* View;
  TPanelButton* pnlAbout;
  // Undo and redo of the picture rooms, beside the view, and the speaker
  // (sound on or off) with them.
  TImageButton* btnUndo;
  TImageButton* btnRedo;
  TImageButton* btnSound;
  QTimer* tmrTick;
  // Switch scanning (docs/keyboard.md): Mode 0 off, 1 one switch, 2 two.
  void SetScanning(int mode, int intervalMs);
  // Saving and printing pictures: the thumbnails' menu.
  TPictureActions* PictureActions;
  // The commands (app/commands.h), each one QAction of this window.
  TWindowActions* Actions;

 signals:
  // Once, when the view's first frame with the game's pixels has been
  // painted and the event loop has come back: what waits for the first
  // frame (the speakers) starts then.
  void firstFrameShown();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Tab and Shift+Tab are the game's (docs/keyboard.md), never Qt's focus chain.
  bool focusNextPrevChild(bool) override { return false; }

 private:
  // The pointing hand over the buttons.
  static constexpr int kAboutCursor = 1;

  // form_controls.cpp: the controls made and wired to the core, and the
  // window's commands.
  void MakeControls();
  void RunCommand(TCommand command);
  bool ForwardToGame(const QKeyEvent& event);
  void ApplyLayout();
  void LayOut();
  void PlaceHelp();
  // form_layout.cpp: the controls at a zoom.
  void ApplyZoom(int from, int to);
  void ZoomControls();
  void MakeWindows();
  // Runs an event's action and brings the undo and redo buttons up to date.
  template <class F>
  void Event(F&& action) {
    action();
    RunGuarded(UI_, [this] { UpdateHistoryButtons(); });
  }
  void UpdateHistoryButtons();
  // focus_ring.cpp: the ring round the focused item, after every key and tick.
  QRect FocusItemRect(const TFocusItem& item) const;
  void UpdateFocusRing();
  // The controls' accessible names from the name table, and the view's
  // accessible (app/view_accessible.h).
  void NameControls();
  void ShowSoundState();
  std::array<TImageButton*, 3> ImageButtons() const { return {btnUndo, btnRedo, btnSound}; }

  TQtUserInterface& UI_;
  TMainWindowCore Core_;
  TMainWindowLayout Layout_;
  TFormHelp* Help_ = nullptr;
  TDlgAbout* About_ = nullptr;
  std::function<void()> MakeWindows_;
  QPointer<TSoundSwitch> Sound_;
  bool Started_ = false;
  bool Shown_ = false;
  bool Closed_ = false;
  bool EndRequested_ = false;
  TWindowZoom* Zoom_;
  QFont DesignAppFont_;
  TFocusRing* FocusRing_ = nullptr;
  // What assistive technology was last told: the room and the focus.
  const void* AnnouncedRoom_ = nullptr;
  TFocusItem AnnouncedFocus_;
};

// Palette upkeep of the form: Qt always draws in true colour, where a
// palette maps no entries, so the count of changed entries is 0 and nothing
// is repainted; the call stays where a palette screen would need it.
std::uint16_t RealizeFormPalette(QWidget& form, TKP8Library* library, const IDisplay& display);

}  // namespace vrell
