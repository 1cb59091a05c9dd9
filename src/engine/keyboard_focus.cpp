/*
 * Keeps a keyboard focus and turns named keys and switch-scan steps into the same window calls
 * that clicks make. Groups() builds the list anew for each query, so the focus is remembered as a
 * group name and an item number; Resolve maps that pair onto the fresh list and Remember stores a
 * new one. KeyDown offers a key to scanning first, then to a room whose selected object is moving,
 * and last to the ordinary focus steps. Tick drives one-switch scanning through ScanStep.
 */
#include "engine/keyboard_focus.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "engine/hit_box.h"
#include "engine/main_window_core.h"
#include "engine/room.h"
#include "engine/world.h"

namespace vrell {

namespace {

bool Shifted(const TKeyStroke& key) {
  return (key.Shift & kShiftStateShift) != 0;
}

// The returned reference points into the vector, so it must not be used after another group is
// added.
TFocusGroup& GroupNamed(std::vector<TFocusGroup>& groups, const std::string& name) {
  for (TFocusGroup& group : groups) {
    if (group.Name == name) return group;
  }
  groups.push_back({name, {}, false});
  return groups.back();
}

}  // namespace

// The thumbnails go in first, which is why Resolve and StepItem treat index 1 as the room's first
// group.
std::vector<TFocusGroup> TKeyboardFocus::Groups() const {
  std::vector<TFocusGroup> groups;
  TFocusGroup thumbs{"thumbnails", {}, false};
  for (int i = 1; i <= 4; ++i) {
    TFocusItem item;
    item.Target = TFocusTarget::Thumb;
    item.Name = "picture" + std::to_string(i);
    item.Index = i;
    thumbs.Items.push_back(item);
  }
  groups.push_back(std::move(thumbs));
  TWorld* world = Core_.GetWorld();
  if (world != nullptr && world->CurrentRoom != nullptr) {
    world->CurrentRoom->AddFocusGroups(groups);
  }
  // The undo and redo buttons, and the speaker that shows with them, stand
  // with the room's controls.
  const THistoryButtons history = Core_.HistoryButtons();
  if (history.Shown) {
    TFocusGroup& controls = GroupNamed(groups, "controls");
    for (const auto& [enabled, target, name] :
         {std::tuple{history.CanUndo, TFocusTarget::Undo, "undo"},
          std::tuple{history.CanRedo, TFocusTarget::Redo, "redo"},
          std::tuple{true, TFocusTarget::Speaker, "sound"}}) {
      // A button that can't be used now gets no item, so the focus never stops on it.
      if (!enabled) continue;
      TFocusItem item;
      item.Target = target;
      item.Name = name;
      controls.Items.push_back(item);
    }
  }
  // Must come last: Resolve clamps to count - 1 and StepItem divides by the item count, so neither
  // can take an empty group.
  std::erase_if(groups, [](const TFocusGroup& group) { return group.Items.empty(); });
  return groups;
}

void TKeyboardFocus::Resolve(const std::vector<TFocusGroup>& groups, int& group, int& item) const {
  group = -1;
  item = -1;
  if (GroupName_.empty() || groups.empty()) return;
  for (std::size_t g = 0; g < groups.size(); ++g) {
    if (groups[g].Name == GroupName_) group = static_cast<int>(g);
  }
  if (group < 0) {
    // The group went with its room: the new room's first group takes over.
    group = groups.size() > 1 ? 1 : 0;
    item = 0;
    return;
  }
  const int count = static_cast<int>(groups[static_cast<std::size_t>(group)].Items.size());
  // The group may have shrunk since: a remembered item 5 in a group that now has 3 items becomes
  // 2.
  item = std::clamp(Item_, 0, count - 1);
}

// An index outside the list clears the focus.
void TKeyboardFocus::Remember(const std::vector<TFocusGroup>& groups, int group, int item) {
  if (group < 0 || group >= static_cast<int>(groups.size())) {
    GroupName_.clear();
    Item_ = -1;
    return;
  }
  GroupName_ = groups[static_cast<std::size_t>(group)].Name;
  Item_ = item;
}

int TKeyboardFocus::GroupIndex() const {
  int group = -1;
  int item = -1;
  Resolve(Groups(), group, item);
  return group;
}

int TKeyboardFocus::ItemIndex() const {
  int group = -1;
  int item = -1;
  Resolve(Groups(), group, item);
  return Scan_ != TScanMode::Off && !ScanItems_ ? -1 : item;
}

bool TKeyboardFocus::Current(TFocusGroup& group, TFocusItem& item) const {
  const std::vector<TFocusGroup> groups = Groups();
  int g = -1;
  int i = -1;
  Resolve(groups, g, i);
  if (g < 0 || i < 0) return false;
  group = groups[static_cast<std::size_t>(g)];
  item = group.Items[static_cast<std::size_t>(i)];
  return true;
}

// While scanning this is false, so the switch keys go on working the highlight even with an object
// selected.
bool TKeyboardFocus::Moving() const {
  if (Scan_ != TScanMode::Off) return false;
  TFocusGroup group;
  TFocusItem item;
  if (!Current(group, item) || !group.Picture) return false;
  const TWorld* world = Core_.GetWorld();
  return world != nullptr && world->CurrentRoom != nullptr && world->CurrentRoom->HoldsSelection();
}

// Wraps both ways and lands on the group's first item. Adding count keeps the remainder from going
// negative: from group 0 of 3, a step of -1 gives (0 - 1 + 3) % 3 = 2. Without a focus, a forward
// step starts at the first group and a backward one at the last.
void TKeyboardFocus::StepGroup(int by) {
  const std::vector<TFocusGroup> groups = Groups();
  const int count = static_cast<int>(groups.size());
  if (count == 0) return;
  int group = -1;
  int item = -1;
  Resolve(groups, group, item);
  group = group < 0 ? (by > 0 ? 0 : count - 1) : (group + by % count + count) % count;
  Remember(groups, group, 0);
}

// Without a focus the first step only enters the room's first group, at its first item, or the
// thumbnails if they stand alone.
void TKeyboardFocus::StepItem(int by) {
  const std::vector<TFocusGroup> groups = Groups();
  if (groups.empty()) return;
  int group = -1;
  int item = -1;
  Resolve(groups, group, item);
  if (group < 0) {
    Remember(groups, groups.size() > 1 ? 1 : 0, 0);
    return;
  }
  const int count = static_cast<int>(groups[static_cast<std::size_t>(group)].Items.size());
  Remember(groups, group, (item + by % count + count) % count);
}

bool TKeyboardFocus::Press(const TFocusItem& item, std::uint8_t shift) {
  // Only Shift and Ctrl are taken from the key. The left-button bit is added for the press and
  // left out of the release, as the button is up by then.
  const auto keys = static_cast<std::uint8_t>(shift & (kShiftStateShift | kShiftStateCtrl));
  switch (item.Target) {
    case TFocusTarget::ViewBox:
    case TFocusTarget::ViewArea:
      Core_.ViewMouseDown(TMouseButton::Left, static_cast<std::uint8_t>(keys | kShiftStateLeft),
                          item.At.X, item.At.Y);
      Core_.ViewMouseUp(TMouseButton::Left, keys, item.At.X, item.At.Y);
      return true;
    case TFocusTarget::Thumb:
      Core_.PicClick(item.Index);
      return true;
    case TFocusTarget::Undo:
      Core_.UndoClick();
      return true;
    case TFocusTarget::Redo:
      Core_.RedoClick();
      return true;
    case TFocusTarget::Speaker:
      Core_.WindowCommand(TCommand::Sound);
      return true;
  }
  return false;
}

// Press may change the room, so the groups fetched before it can't be used to store the focus
// afterwards.
bool TKeyboardFocus::PressCurrent(std::uint8_t shift) {
  TFocusGroup group;
  TFocusItem item;
  if (!Current(group, item)) return false;
  Press(item, shift);
  // Where the focus is after the press: a new room brings its own groups.
  const std::vector<TFocusGroup> groups = Groups();
  int g = -1;
  int i = -1;
  Resolve(groups, g, i);
  Remember(groups, g, i);
  return true;
}

// The halves round down: a left edge of 10 and a width of 21 put the press at 20.
TFocusItem BoxFocusItem(const THitBox& box, std::string name) {
  TFocusItem item;
  item.Target = TFocusTarget::ViewBox;
  item.Name = std::move(name);
  item.Rect = box.Rect;
  item.At = {box.Rect.Left + RectWidth(box.Rect) / 2, box.Rect.Top + RectHeight(box.Rect) / 2};
  return item;
}

// When nothing matches, the focus stays where it was.
bool TKeyboardFocus::FocusOn(const std::string& group, const std::string& name, int part) {
  const std::vector<TFocusGroup> groups = Groups();
  for (std::size_t g = 0; g < groups.size(); ++g) {
    if (groups[g].Name != group) continue;
    const auto& items = groups[g].Items;
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (items[i].Name == name && items[i].Part == part) {
        Remember(groups, static_cast<int>(g), static_cast<int>(i));
        return true;
      }
    }
  }
  return false;
}

bool TKeyboardFocus::KeyDown(const TKeyStroke& key) {
  if (key.Named == TNamedKey::None) return false;
  // A key that scanning doesn't use falls through, so Tab and the arrows still move the focus
  // while scanning is on.
  if (Scan_ != TScanMode::Off && ScanKey(key)) return true;
  TWorld* world = Core_.GetWorld();
  if (world == nullptr) return false;
  // The arrows, Enter and Escape move and drop a selected object.
  const bool roomKey = key.Named != TNamedKey::Tab && key.Named != TNamedKey::Space;
  if (roomKey && Moving()) return Core_.RoomKeyDown(key);
  switch (key.Named) {
    case TNamedKey::Tab:
      Shown_ = true;
      StepGroup(Shifted(key) ? -1 : 1);
      return true;
    case TNamedKey::Left:
    case TNamedKey::Up:
      Shown_ = true;
      StepItem(-1);
      return true;
    case TNamedKey::Right:
    case TNamedKey::Down:
      Shown_ = true;
      StepItem(1);
      return true;
    case TNamedKey::Space:
    case TNamedKey::Enter:
      // Enter went to the room above if an object is moving, so this catches Space, which would
      // otherwise press the focused item.
      if (Moving()) return true;
      return PressCurrent(key.Shift);
    case TNamedKey::Escape:
      // Without a focus to drop, Escape is reported as unused.
      if (GroupName_.empty()) return false;
      GroupName_.clear();
      Item_ = -1;
      return true;
    case TNamedKey::None:
      break;
  }
  return false;
}

void TKeyboardFocus::SetScanning(TScanMode mode, std::int32_t intervalMs) {
  Scan_ = mode;
  const std::int32_t tick = TMainWindowCore::kTickInterval;
  // Rounds the interval to the nearest tick: were a tick 40 ms, 1010 ms would give (1010 + 20) /
  // 40 = 25. The minimum of 1 is what lets the loop in Tick end.
  ScanTicks_ = std::max<std::int32_t>(1, (intervalMs + tick / 2) / tick);
  ScanCountdown_ = ScanTicks_;
  ScanItems_ = false;
  ScanItemSteps_ = 0;
  if (mode == TScanMode::Off) return;
  Shown_ = true;
  if (GroupName_.empty()) StepGroup(1);
}

// Makes up for several steps at once: with 10 ticks a step, 4 left and n at 25, the countdown runs
// -21, -11, -1, 9, which is three steps.
void TKeyboardFocus::Tick(std::int32_t n) {
  if (Scan_ != TScanMode::OneSwitch || n <= 0) return;
  ScanCountdown_ -= n;
  while (ScanCountdown_ <= 0) {
    ScanCountdown_ += ScanTicks_;
    ScanStep();
  }
}

// Steps through groups until a press enters one, then through its items. In a group of 3, two
// steps show the second and third items and the next returns to the groups.
void TKeyboardFocus::ScanStep() {
  if (!ScanItems_) {
    StepGroup(1);
    return;
  }
  TFocusGroup group;
  TFocusItem item;
  if (!Current(group, item)) {
    ScanItems_ = false;
    StepGroup(1);
    return;
  }
  // A whole round of the items without a press: back to the groups.
  if (++ScanItemSteps_ >= static_cast<int>(group.Items.size())) {
    ScanItems_ = false;
    Item_ = 0;
    StepGroup(1);
    return;
  }
  StepItem(1);
}

// The first press enters the highlighted group and the second presses the highlighted item. With
// one switch Space presses; with two, Space steps and Enter presses.
bool TKeyboardFocus::ScanKey(const TKeyStroke& key) {
  const bool two = Scan_ == TScanMode::TwoSwitches;
  const bool step = two && key.Named == TNamedKey::Space;
  const bool press = two ? key.Named == TNamedKey::Enter : key.Named == TNamedKey::Space;
  if (step) {
    ScanStep();
    return true;
  }
  if (!press) return false;
  // A press restarts the countdown, so the new highlight stays for a full interval.
  ScanCountdown_ = ScanTicks_;
  ScanItemSteps_ = 0;
  if (!ScanItems_) {
    // Escape can clear the focus during scanning, so a group is chosen before its items are
    // entered.
    if (GroupName_.empty()) StepGroup(1);
    ScanItems_ = true;
    Item_ = 0;
    return true;
  }
  PressCurrent(key.Shift);
  // After a press scanning starts again from the group.
  ScanItems_ = false;
  Item_ = 0;
  return true;
}

}  // namespace vrell
