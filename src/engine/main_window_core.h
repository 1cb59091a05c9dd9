#pragma once
// The half of the main window that needs no window system: start-up of the
// library, thumbnails and world; the tick timer's arithmetic; the thumbnails'
// painting, highlighting and clicks; the layout on resize; the idle hook; the
// automatic save on close; and the view's mouse and paint entry points.
// Every entry point that an event handler calls catches every error: the
// world reports its own errors, anything else goes to
// IUserInterface::ShowUnhandledError, so nothing reaches the window system.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "base/geometry.h"
#include "engine/keyboard_focus.h"
#include "platform/commands.h"
#include "platform/user_interface.h"

namespace vrell {

class TKP8Library;
class THotImage;
class TWorld;

// The language's library of lettered images, vrell-<language>.kp8 beside
// Library's file, opened over Library so that its images replace the English
// ones of the same name. Empty, "en", a code that is no plain code (letters,
// digits and '_' only) or a missing file leave the English images; a damaged
// file throws the library's error. Answers whether a library was opened.
bool OpenLanguageLibrary(TKP8Library& library, const std::string& language);

// Where the main window's controls lie, in client pixels.
struct TMainWindowLayout {
  TRect Frame;                // pnlFrame, the view panel
  TRect About;                // pnlAbout
  TRect Version;              // lblVersion
  TRect HelpPrompt;           // lblHelpPrompt
  std::array<TRect, 4> Pics;  // pbxPic1 .. pbxPic4
  TRect Border;               // bvlBorder
  TRect Undo;                 // btnUndo, beside the view outside the border
  TRect Redo;                 // btnRedo
  TRect Sound;                // btnSound, the speaker beside them
};

// How the undo and redo buttons look: shown while a picture room is, each
// enabled while its history has a step to take. The speaker button shows
// with them.
struct THistoryButtons {
  bool Shown = false;
  bool CanUndo = false;
  bool CanRedo = false;
  bool operator==(const THistoryButtons&) const = default;
};

// What the window should do after a timer event.
struct TTickOutcome {
  bool ShowVersion = false;  // lblVersion visible
  bool Close = false;        // the world asked to quit: close the window
};

class TMainWindowCore final : public IMainWindow {
 public:
  static constexpr std::int32_t kTickInterval = 55;  // milliseconds
  static constexpr std::int32_t kHistoryButtonSize = 28;
  static constexpr std::int32_t kDesignWidth = 538;  // the client area as designed

  explicit TMainWindowCore(IUserInterface& ui);
  ~TMainWindowCore() override;
  TMainWindowCore(const TMainWindowCore&) = delete;
  TMainWindowCore& operator=(const TMainWindowCore&) = delete;

  // Opens the library LibraryFile, makes the thumbnails and frames, creates
  // the world, starts it and enters the start room. On any error it shows
  // the start-up message in a plain box and answers false (StartupFailed).
  // The game's classes must have been registered (RegisterGameClasses).
  // Language names the library of lettered images opened over it
  // (OpenLanguageLibrary); empty or "en" for none.
  bool FormCreate(const std::string& libraryFile, const std::string& language = "");
  // The same on Library, open already and kept by the caller, who lets it
  // outlive this window: many rounds of play on one decoded library.
  bool FormCreate(TKP8Library& library);

  // One timer event: the ticks elapsed since the last, rounded to the
  // nearest, go to the world. Maximized tells the version label's state.
  TTickOutcome TickTimer(bool maximized);
  // The application's message queue ran empty.
  void AppIdle();
  // The automatic save into slot 1; whether it was written (a failure has
  // been reported to the user).
  bool FormClose();
  // The window stays open after all: a quit the game asked for is withdrawn.
  void CancelClose();

  // IMainWindow.
  void PaintThumb(int index) override;
  void HighlightThumb(int index, bool on) override;

  // Enters picture room Index unless it is the one shown; ignored while the
  // world is busy or has no room yet.
  void PicClick(int index);
  // The thumbnail box Index needs Clip repainted.
  void PicPaint(int index, const TRect& clip);

  // Centres the view and thumbnails in a client area of the given size.
  static TMainWindowLayout FormResize(const TMainWindowLayout& layout, std::int32_t clientWidth,
                                      std::int32_t clientHeight);
  // The controls as laid out at design time.
  static TMainWindowLayout DesignLayout();
  // The undo, redo and speaker buttons around Layout's border in a client
  // area of the given size.
  static void PlaceHistoryButtons(TMainWindowLayout& layout, std::int32_t clientWidth,
                                  std::int32_t clientHeight);

  void ViewMouseDown(TMouseButton button, std::uint8_t shift, std::int32_t x, std::int32_t y);
  void ViewMouseUp(TMouseButton button, std::uint8_t shift, std::int32_t x, std::int32_t y);
  void ViewMouseMove(std::uint8_t shift, std::int32_t x, std::int32_t y);
  void ViewPaint(const TRect& clip);
  // A key pressed in the window; the answer tells whether the game used it.
  // The named keys move and press the focus (Focus()), the others go to the
  // room.
  bool KeyDown(const TKeyStroke& key);
  // A key for the current room itself, past the focus.
  bool RoomKeyDown(const TKeyStroke& key);
  // Play without a mouse: the focus groups and items, keys and scanning.
  TKeyboardFocus& Focus() { return Focus_; }
  const TKeyboardFocus& Focus() const { return Focus_; }
  // The undo and redo buttons: the same steps as the keys.
  void UndoClick();
  void RedoClick();
  // The window's own commands that a focus item presses (the speaker
  // button's). The window sets where they go; until then such a press does
  // nothing.
  void SetWindowCommands(std::function<void(TCommand)> run) { WindowCommands_ = std::move(run); }
  void WindowCommand(TCommand command) const;
  // How the buttons should look now; asked after every event, since clicks,
  // keys, ticks, loads and room changes all change it.
  THistoryButtons HistoryButtons() const;

  static std::string VersionText();  // "V1.6.0 (1999-10-17)"
  static std::string ApplicationTitle();

  int SelectedPic() const { return SelectedPic_; }
  bool StartupFailed() const { return StartupFailed_; }
  TWorld* GetWorld() const { return World_.get(); }
  TKP8Library* Library() const { return Library_; }

 private:
  // Runs OpenLibrary, then StartWorld; any error ends in the start-up box.
  template <class F>
  bool Create(F&& openLibrary);
  // Makes the thumbnails and frames from Library_, then the world.
  void StartWorld();

  IUserInterface& UI_;
  // The library in use: OwnedLibrary_, or one the caller keeps.
  TKP8Library* Library_ = nullptr;
  std::unique_ptr<TKP8Library> OwnedLibrary_;
  std::array<std::unique_ptr<THotImage>, 4> ThumbImages_;
  std::unique_ptr<THotImage> ThumbUp_;
  std::unique_ptr<THotImage> ThumbDown_;
  std::unique_ptr<TWorld> World_;
  int SelectedPic_ = 0;
  bool StartupFailed_ = false;
  std::uint32_t LastTickTime_ = 0;
  bool HaveLastTickTime_ = false;
  bool VersionVisible_ = false;
  std::function<void(TCommand)> WindowCommands_;
  TKeyboardFocus Focus_{*this};
};

}  // namespace vrell
