#pragma once
// Hit boxes: rectangles of the view that choose the mouse cursor and react to
// clicks, and control boxes that take the mouse and report its events to
// their room. A disabled box is never hit. Rect's Right and Bottom are
// exclusive; the ID is upper case.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/geometry.h"
#include "base/zef_list.h"
#include "platform/user_interface.h"

namespace vrell {

// Cursor codes of hit boxes; codes of 100 and above show screen cursor 2.
constexpr std::int16_t kCursorCodeNone = -1;
constexpr std::int16_t kCursorCodeDefault = 0;
constexpr std::int16_t kCursorCodeAction = 1;
constexpr std::int16_t kCursorCodeExamine = 2;
constexpr std::int16_t kCursorCodeTake = 3;
constexpr std::int16_t kCursorCodeBrush = 4;
constexpr std::int16_t kCursorCodeDynamic1 = 100;
constexpr std::int16_t kCursorCodeDynamic2 = 101;

// Control events that a control box passes to its room.
enum TControlEvent : int {
  ceMouseDown = 0,
  ceMouseMove = 1,
  ceMouseUp = 2,
  ceHold = 3,
  ceHoverEnter = 4,
};

class THitBox : public TIDNode {
 public:
  static constexpr std::uint8_t kClassID = 2;

  THitBox(std::string_view id, const TRect& rect);
  explicit THitBox(TLoadTag tag) : TIDNode(tag) {}

  // The screen cursor to show over the box at (X, Y).
  virtual std::int16_t GetCursor(std::int32_t x, std::int32_t y) const;
  virtual bool HitTest(std::int32_t x, std::int32_t y) const;
  virtual void Click() {}
  // The answers of these tell the world whether the box takes or keeps the mouse.
  virtual bool MouseDown(TMouseButton, std::uint8_t, std::int32_t, std::int32_t) { return false; }
  virtual bool MouseMove(std::int32_t, std::int32_t) { return false; }
  virtual bool HoverEnter(std::int32_t, std::int32_t) { return false; }
  virtual bool MouseUp(std::int32_t, std::int32_t) { return false; }
  virtual void Hold(std::int32_t) {}

  void SetEnabled(bool on) { Disabled = !on; }
  void SetCursorCode(std::int16_t code) { Cursor = code; }

  void LoadFromStream(TStream& stream) override;
  void SaveToStream(TStream& stream) const override;

  std::int16_t Cursor = 0;
  bool Disabled = false;
  TRect Rect;
  bool IsControl = false;
  // Not saved: the coloring room sets it on the boxes that capture on hover.
  bool HoverCapture = false;
};

// Goes to TargetRoom when clicked.
class TGoBox : public THitBox {
 public:
  static constexpr std::uint8_t kClassID = 3;

  TGoBox(std::string_view id, const TRect& rect);
  explicit TGoBox(TLoadTag tag) : THitBox(tag) {}

  void Click() override;
  // Case is kept; room lookup ignores it anyway.
  void SetTarget(std::string_view name) { TargetRoom = std::string(name); }

  void LoadFromStream(TStream& stream) override;
  void SaveToStream(TStream& stream) const override;

  std::optional<std::string> TargetRoom;
};

// Returns to the previous room when clicked.
class TReturnBox : public THitBox {
 public:
  static constexpr std::uint8_t kClassID = 5;

  TReturnBox(std::string_view id, const TRect& rect);
  explicit TReturnBox(TLoadTag tag) : THitBox(tag) {}

  void Click() override;
};

// Asks the world to quit: QuitKind 1 at once, 2 after confirmation, 0 never.
class TScriptBox : public THitBox {
 public:
  static constexpr std::uint8_t kClassID = 6;

  TScriptBox(std::string_view id, const TRect& rect);
  explicit TScriptBox(TLoadTag tag) : THitBox(tag) {}

  void Click() override;
  // "exitgame" gives kind 1, "maybeexitgame" kind 2 (any case), else 0.
  void SetScriptName(std::string_view name);

  void LoadFromStream(TStream& stream) override;
  void SaveToStream(TStream& stream) const override;

  std::uint8_t QuitKind = 0;
};

// Runs the room script ScriptName of the current room, with the box's ID as
// argument, when clicked.
class TRoomScriptBox : public THitBox {
 public:
  static constexpr std::uint8_t kClassID = 7;

  TRoomScriptBox(std::string_view id, const TRect& rect);
  explicit TRoomScriptBox(TLoadTag tag) : THitBox(tag) {}

  void Click() override;
  // Stored upper-cased.
  void SetScriptName(std::string_view name);
  std::string GetScriptName() const { return ScriptName.value_or(std::string()); }

  void LoadFromStream(TStream& stream) override;
  void SaveToStream(TStream& stream) const override;

  std::optional<std::string> ScriptName;
};

// Takes the mouse on a press and reports every move, the release, every tick
// and hovers to the current room as control events. LocalX and LocalY are the
// last mouse position relative to Rect's top-left.
class TControlBox : public TRoomScriptBox {
 public:
  static constexpr std::uint8_t kClassID = 8;

  TControlBox(std::string_view id, const TRect& rect);
  explicit TControlBox(TLoadTag tag) : TRoomScriptBox(tag) {}

  bool MouseDown(TMouseButton button, std::uint8_t shift, std::int32_t x, std::int32_t y) override;
  bool MouseMove(std::int32_t x, std::int32_t y) override;
  bool HoverEnter(std::int32_t x, std::int32_t y) override;
  bool MouseUp(std::int32_t x, std::int32_t y) override;
  void Hold(std::int32_t ticks) override;

  // Whether the last position lies inside the box.
  bool IsInside() const;

  std::int32_t LocalX = 0;
  std::int32_t LocalY = 0;
  std::uint8_t ShiftState = 0;
  TMouseButton Button = TMouseButton::Left;
  std::int32_t HeldTicks = 0;

 private:
  bool Report(std::int32_t x, std::int32_t y, TControlEvent event);
};

// A room's hit boxes; the box nearest the head wins where boxes overlap.
class THitBoxList : public TGameIDList {
 public:
  // The first box from the head that is hit at (X, Y), or null.
  THitBox* HitTest(std::int32_t x, std::int32_t y) const;
  // Find, raising SHException "NIL pointer detected" when nothing matches.
  THitBox* Lookup(std::string_view name) const;
  // Raises StdException "Saved game is damaged." (and stays empty) when a
  // record rebuilds as something other than a hit box.
  void LoadFromStream(TStream& stream) override;
};

// Registers the hit-box classes for node recreation.
void RegisterHitBoxClasses();

}  // namespace vrell
