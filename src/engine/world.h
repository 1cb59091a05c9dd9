#pragma once
// The world: every room of the room script, the current room, a stack of at
// most 10 rooms to return to, the 512 x 320 work surface shown in the view,
// the tick count and the flags. Mouse events of the view become hit-box calls
// on the current room; every entry point reports the game's own errors
// itself and lets other errors pass on. CurrentRoom changes only when a room
// change reaches its last stage.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/geometry.h"
#include "base/zef_list.h"
#include "platform/user_interface.h"

namespace vrell {

class TRoom;
class THitBox;
class TImageNode;
class TKP8ImageData;

// Flags bits.
constexpr std::uint16_t wfQuit = 0x0004;
constexpr std::uint16_t wfBusy = 0x0008;
constexpr std::uint16_t wfCursorRefresh = 0x0010;
constexpr std::uint16_t wfIdle = 0x0040;
constexpr std::uint16_t wfShift = 0x0080;
constexpr std::uint16_t wfCtrl = 0x0100;

constexpr std::int32_t kViewWidth = 512;
constexpr std::int32_t kViewHeight = 320;
constexpr std::uint16_t kSlotPictureWidth = 102;
constexpr std::uint16_t kSlotPictureHeight = 64;

// The name of picture room N (1 to 4), the room whose thumbnail is Thumbs[n]:
// "VRELL" followed by the digit N.
std::string PictureRoomName(int n);

// A room to return to; the room is not owned. Its record is the room's ID.
class TRoomStackNode : public TZefNode {
 public:
  static constexpr std::uint8_t kClassID = 12;

  explicit TRoomStackNode(TRoom* room);
  explicit TRoomStackNode(TLoadTag tag) : TZefNode(tag) {}

  void LoadFromStream(TStream& stream) override;
  void SaveToStream(TStream& stream) const override;

  TRoom* Room = nullptr;
  // The identifier read from a saved game, kept when no room has it, so that
  // saving again writes the entry back unchanged.
  std::string RoomID;
};

// Newest entry at the tail; never more than kMaxDepth entries.
class TRoomStack : public TZefList {
 public:
  static constexpr std::int16_t kMaxDepth = 10;

  void Push(TRoom* room);
  // The newest entry's room, removed; null when empty (or when the entry's
  // room was not found on loading).
  TRoom* Pop();
};

class TWorld;

// Reads the room script into a world: its rooms and its start room. The
// engine does not know the script's form; the whole game's registration
// hands it the reader.
using TRoomScriptLoader = void (*)(TWorld& world);

class TWorld {
 public:
  // Rooms reach the window system through UI; MainWindow may be null (no
  // thumbnails to paint or highlight).
  // The world makes itself the process-wide World until it is destroyed.
  explicit TWorld(IUserInterface& ui, IMainWindow* mainWindow = nullptr);
  ~TWorld();
  TWorld(const TWorld&) = delete;
  TWorld& operator=(const TWorld&) = delete;

  // Makes the work surface, loads the room script and the automatic saved
  // game, and draws the four thumbnails. An automatic save that is there but
  // not loaded (unreadable, foreign header, damaged) is moved aside and kept.
  void Start();
  // The reader every world of the process loads its room script with; set
  // once at start-up, before the first Start.
  static void SetRoomScriptLoader(TRoomScriptLoader loader);
  // Reads the room script through that reader; raises StdException when
  // none was set.
  void LoadRoomScript();
  // Enters the start room.
  void Begin();
  // Enters room Name through the guarded stages; see world_rooms.cpp.
  void GoRoom(const std::string& name);
  // Goes back to the newest stacked room; never adds to the stack.
  void Return();
  // Advances time by N ticks after running the tick's work; never re-enters.
  void Tick(std::int32_t n);

  // Goes to the title room, then writes the slot's saved game through a
  // temporary file, and beside it the slot picture: Picture when given, else
  // a fifth-size copy of the screen taken before leaving it. A file that
  // cannot be written is reported naming it; the old file stays. Answers
  // whether the game was saved.
  bool Save(const std::string& slot, TKP8ImageData* picture = nullptr);
  // Reads the slot's saved game into the rooms, the stack and the flags
  // (wfQuit keeps its value; a stored quit request is never taken up). A
  // wrong header loads nothing, silently; a file
  // that cannot be opened is reported naming it. A damaged file puts the game
  // back as it was and raises "Saved game is damaged." Answers whether a game
  // was loaded.
  bool Load(const std::string& slot);
  std::string SlotFileName(const std::string& slot) const;
  // Whether FileName starts with a saved-game header this world can read.
  static bool HasValidHeader(const std::string& fileName);
  static bool ReadHeader(TStream& stream);
  // Whether Box still belongs to a room (a loaded game replaces boxes).
  bool IsLiveBox(const THitBox* box) const;

  TRoom* FindRoom(std::string_view name) const;
  void AddRoom(std::unique_ptr<TRoom> room);
  void SetStartRoom(std::string_view name);

  // The engine-error box: Message, two line breaks and "Quit game?"; Yes quits.
  void ReportError(const std::string& message);
  void QuitScript(std::uint8_t kind);
  void SetBusy(bool on);
  bool IsInactive() const;
  void RequestCursorRefresh() { Flags |= wfCursorRefresh; }
  // Shows the damaged parts of the work surface in the view.
  void Present();

  void ViewMouseDown(TMouseButton button, std::uint8_t shift, std::int32_t x, std::int32_t y);
  void ViewMouseUp(TMouseButton button, std::uint8_t shift, std::int32_t x, std::int32_t y);
  void ViewMouseMove(std::uint8_t shift, std::int32_t x, std::int32_t y);
  // A key pressed in the main window goes to the current room; the answer
  // tells whether the room knew it. Ignored while inactive.
  bool ViewKeyDown(const TKeyStroke& key);
  // The window's undo and redo buttons: a step of the current room's
  // history back or forward. Ignored while inactive.
  void ViewUndo();
  void ViewRedo();
  // Clip is the part of the view the window system wants repainted.
  void ViewPaint(const TRect& clip);

  // Asks the speakers for Sound, or for the spoken name of Item (a name of
  // the name table); nothing happens when the window system has none.
  void PlaySound(TSound sound) const;
  void SayName(std::string_view item) const;

  IUserInterface& UI() const { return UI_; }
  // Message Number of the message table in the game's language.
  std::string Text(std::uint16_t number) const;
  IMainWindow* MainWindow() const { return MainWindow_; }
  void SetMainWindow(IMainWindow* mainWindow) { MainWindow_ = mainWindow; }
  const TIDList& Rooms() const { return Rooms_; }
  TRoomStack& RoomStack() { return RoomStack_; }
  const std::optional<std::string>& StartRoom() const { return StartRoom_; }

  TImageNode* WorkImage = nullptr;
  TKP8ImageData* WorkSurface = nullptr;
  TRoom* CurrentRoom = nullptr;
  std::int32_t Ticks = 0;
  THitBox* Captured = nullptr;
  std::uint16_t Flags = 0;

 private:
  // The saved game after its header: room records, stack, flags.
  void WriteGame(TStream& stream) const;
  void ReadGame(TStream& stream);
  // Load's work on an open file: false for a wrong header, raises for a
  // damaged game after putting the game back as it was.
  bool ReadSavedGame(TStream& file);

  IUserInterface& UI_;
  IMainWindow* MainWindow_;
  TIDList Rooms_;
  TRoomStack RoomStack_;
  std::optional<std::string> StartRoom_;
  bool InTick_ = false;
  // The automatic save found at start was not loaded and could not be kept
  // aside: the automatic save at close must not replace it.
  bool AutoSaveHeld_ = false;
};

}  // namespace vrell
