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

class TWorld {
 public:
  // Rooms reach the window system through UI; MainWindow may be null (no
  // thumbnails to paint or highlight).
  explicit TWorld(IUserInterface& ui, IMainWindow* mainWindow = nullptr);
  ~TWorld();
  TWorld(const TWorld&) = delete;
  TWorld& operator=(const TWorld&) = delete;

  // Makes the work surface, loads the room script and the automatic saved
  // game, and draws the four thumbnails.
  void Start();
  // Enters the start room.
  void Begin();
  // Enters room Name through the guarded stages; see world.cpp.
  void GoRoom(const std::string& name);
  // Goes back to the newest stacked room; never adds to the stack.
  void Return();
  // Advances time by N ticks after running the tick's work; never re-enters.
  void Tick(std::int32_t n);

  void Save(const std::string& slot);
  void Load(const std::string& slot);
  std::string SlotFileName(const std::string& slot) const;
  // Whether FileName starts with a saved-game header this world can read.
  static bool HasValidHeader(const std::string& fileName);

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
  // Clip is the part of the view the window system wants repainted.
  void ViewPaint(const TRect& clip);

  IUserInterface& UI() const { return UI_; }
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
  void SaveToFile(const std::string& fileName);
  void LoadFromFile(const std::string& fileName);

  IUserInterface& UI_;
  IMainWindow* MainWindow_;
  TIDList Rooms_;
  TRoomStack RoomStack_;
  std::optional<std::string> StartRoom_;
  bool InTick_ = false;
};

}  // namespace vrell
