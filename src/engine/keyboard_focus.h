#pragma once
// Play without a mouse: the focus groups and items of the window and its
// current room, moved through with the named keys (docs/keyboard.md) or by
// switch scanning, and pressed through the same calls as a click. The focus
// lives here, without a window system, so that tests and vrell-sim play
// with keys the way the window does; the window only draws the ring.

#include <cstdint>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "platform/user_interface.h"

namespace vrell {

// What a focus item is, and so how it is pressed and where it is outlined.
enum class TFocusTarget : std::uint8_t {
  ViewBox,   // a hit box of the room: pressed by a click at At
  ViewArea,  // an area of a picture: pressed by a click at At
  Thumb,     // thumbnail Index (1 to 4) under the view
  Undo,      // the window's undo button
  Redo,      // the window's redo button
  Speaker,   // the window's speaker button (sound on and off)
};

struct TFocusItem {
  TFocusTarget Target = TFocusTarget::ViewBox;
  // The item of the name table (assets/names.txt) that names it, e.g.
  // "soft1", "bg3", "obj12", "slot2", "picture1".
  std::string Name;
  // For an area: its number among the areas of the same item (1 up), else 0.
  int Part = 0;
  TRect Rect;     // the outline, in view pixels (ViewBox and ViewArea)
  TPoint At;      // where the press goes, in view pixels (ViewBox and ViewArea)
  int Index = 0;  // the thumbnail's number
  bool operator==(const TFocusItem&) const = default;
};

// Group names: "thumbnails", "picture", "paint", "panel", "objects",
// "controls"; the title's "title", the games room's "slots" and "buttons";
// a room without groups of its own has one "room" group of its boxes.
struct TFocusGroup {
  std::string Name;
  std::vector<TFocusItem> Items;
  // The picture: while the room holds a selected object, the arrows, Enter
  // and Escape are the room's (they move and drop the object).
  bool Picture = false;
};

// Switch scanning: off, one switch (the highlight steps by itself, Space
// presses), two switches (Space steps, Enter presses).
enum class TScanMode : std::uint8_t { Off = 0, OneSwitch = 1, TwoSwitches = 2 };

class TMainWindowCore;
class THitBox;

// Box as an item named Name: outlined by its rectangle, pressed at its centre.
TFocusItem BoxFocusItem(const THitBox& box, std::string name);

class TKeyboardFocus {
 public:
  explicit TKeyboardFocus(TMainWindowCore& core) : Core_(core) {}

  // The groups as they are now, in Tab order.
  std::vector<TFocusGroup> Groups() const;

  // A named key; the answer tells whether it was used.
  bool KeyDown(const TKeyStroke& key);
  // N ticks went by: one-switch scanning steps on its own.
  void Tick(std::int32_t n);

  // The focus as it is now: the group's and item's positions in Groups(),
  // -1 for none. Item is -1 while scanning picks a group.
  int GroupIndex() const;
  int ItemIndex() const;
  // The focused item, or null.
  bool Current(TFocusGroup& group, TFocusItem& item) const;
  // Whether the ring shows: after the first Tab or arrow, or while scanning.
  bool Shown() const { return Shown_; }
  // The room holds a selected object that the arrows move now: the ring is
  // the object's.
  bool Moving() const;

  void SetScanning(TScanMode mode, std::int32_t intervalMs);
  TScanMode Scanning() const { return Scan_; }
  // Ticks between two steps of one-switch scanning.
  std::int32_t ScanTicks() const { return ScanTicks_; }
  // Whether scanning is choosing an item within the group (else a group).
  bool ScanningItems() const { return ScanItems_; }

  // Presses Item as a click at it would; the answer tells whether anything
  // was pressed.
  bool Press(const TFocusItem& item, std::uint8_t shift);
  // Puts the focus on the item of group Group named Name (Part when an area);
  // false when there is none.
  bool FocusOn(const std::string& group, const std::string& name, int part = 0);

 private:
  // Finds the remembered group and item in Groups, falling back to the
  // room's first group when the remembered one is gone.
  void Resolve(const std::vector<TFocusGroup>& groups, int& group, int& item) const;
  void Remember(const std::vector<TFocusGroup>& groups, int group, int item);
  void StepGroup(int by);
  void StepItem(int by);
  bool PressCurrent(std::uint8_t shift);
  bool ScanKey(const TKeyStroke& key);
  void ScanStep();

  TMainWindowCore& Core_;
  std::string GroupName_;
  int Item_ = -1;
  bool Shown_ = false;
  TScanMode Scan_ = TScanMode::Off;
  std::int32_t ScanTicks_ = 27;
  std::int32_t ScanCountdown_ = 0;
  bool ScanItems_ = false;
  int ScanItemSteps_ = 0;
};

}  // namespace vrell
