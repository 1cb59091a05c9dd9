/*
 * Checks that the keyboard leads to the same results as the mouse. Each path is played twice from
 * an identical fresh start, once with clicks and once with keys, and everything the child could
 * notice is collected and compared. A second test checks that the focus ring stays hidden until a
 * key is used.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "base/whole_file.h"
#include "engine/disk_ops_room.h"
#include "engine/game_fixture.h"
#include "image/image_data.h"

namespace vrell::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr TPoint kTitleStart{450, 290}, kTitleDisk{10, 290}, kSave{73, 270}, kReturn{400, 270},
    kCancel{400, 20}, kSlot3{300, 70}, kSlot5{73, 158};

// What the child could tell apart: the room, the view, the saved games and
// the questions asked.
struct TLook {
  std::string Room;
  Bytes View;
  std::vector<Bytes> Slots;
  bool SaveMode = false;
  std::vector<std::string> Boxes;
  // Compares all members, so two looks are equal only if the saved files also match byte for byte.
  bool operator==(const TLook&) const = default;
};

TKeyStroke Stroke(const std::string& word) {
  TKeyStroke key;
  std::string rest = word;
  // Tests for the prefix only; "shift+tab" sets the shift state and goes on as "tab".
  if (rest.rfind("shift+", 0) == 0) {
    key.Shift = kShiftStateShift;
    rest = rest.substr(6);
  }
  const std::pair<const char*, TNamedKey> names[] = {
      {"tab", TNamedKey::Tab},     {"left", TNamedKey::Left},   {"right", TNamedKey::Right},
      {"space", TNamedKey::Space}, {"enter", TNamedKey::Enter}, {"escape", TNamedKey::Escape}};
  for (const auto& [name, named] : names) {
    if (rest == name) key.Named = named;
  }
  // A word not in the table fails here, so a misspelt key in a path cannot pass unnoticed.
  EXPECT_NE(key.Named, TNamedKey::None) << word;
  return key;
}

class KeyboardRooms : public GameTest {
 protected:
  void Keys(const std::string& words) {
    std::istringstream in(words);
    for (std::string word; in >> word;)
      Driver.Key(Stroke(word));
  }
  void Press(TPoint at) { Click(at.X, at.Y); }
  // The game as it starts, with the saved games Saved made first.
  void Fresh(const std::vector<int>& saved) {
    // The old game must be gone before its install folder is deleted. With the folder go the slots
    // and the automatic save, which the next start would otherwise load.
    Core.reset();
    std::filesystem::remove_all(Folder.Path() + "install");
    StartGame();
    for (int n : saved)
      ASSERT_TRUE(Game().Save(std::to_string(n)));
    Game().GoRoom("TITLE");
    UI.Boxes.clear();
  }
  TLook Look() {
    TLook look;
    look.Room = Current();
    look.View = PixelsOf(*Game().WorkSurface);
    for (int n = 1; n <= 8; ++n) {
      const std::string file = Game().SlotFileName(std::to_string(n));
      // A missing file counts as empty bytes, so a slot filled in only one of the two runs makes
      // the looks differ.
      look.Slots.push_back(std::filesystem::exists(file) ? ReadWholeFile(file) : Bytes{});
    }
    // Outside the games room there is no save mode, and the field keeps its false.
    if (auto* disk = dynamic_cast<TDiskOpsRoom*>(Game().CurrentRoom)) {
      look.SaveMode = disk->IsSaveMode();
    }
    for (const auto& box : UI.Boxes)
      look.Boxes.push_back(box.Text);
    return look;
  }
};

// Saved names the slots to fill before each run; Clicks and Keys are two ways to the same end.
struct TPath {
  const char* Name;
  std::vector<int> Saved;
  std::function<void()> Clicks;
  const char* Keys;
};

// Each way through the title and the games room with keys ends where the
// same clicks end: the title's boxes in reading order, the games room's
// slots and then its buttons, in both of its modes.
TEST_F(KeyboardRooms, KeyPathsEndAsTheirClicksEnd) {
  const auto answerYes = [this] { Driver.Answer(TAnswer::Yes); };
  const std::vector<TPath> paths = {
      {"title: start", {}, [this] { Press(kTitleStart); }, "tab tab right space"},
      {"title: the games room", {}, [this] { Press(kTitleDisk); }, "tab tab enter"},
      {"games: save",
       {},
       [this] {
         Press(kTitleDisk);
         Press(kSave);
       },
       "tab tab space tab space"},
      {"games: back",
       {},
       [this] {
         Press(kTitleDisk);
         Press(kReturn);
       },
       "tab tab space tab right right space"},
      {"games: load",
       {3},
       [&] {
         // The answer is queued before the click that raises the question, since the box takes it
         // at once.
         answerYes();
         Press(kTitleDisk);
         Press(kSlot3);
       },
       "tab tab space right right space"},
      {"games, every slot taken: save mode, then cancel",
       {1, 2, 3, 4, 5, 6, 7, 8},
       [this] {
         Press(kTitleDisk);
         Press(kSave);
         Press(kCancel);
       },
       "tab tab space tab space right right right space"},
      {"games, every slot taken: save over game 5",
       {1, 2, 3, 4, 5, 6, 7, 8},
       [&] {
         answerYes();
         Press(kTitleDisk);
         Press(kSave);
         // The matching keys go back from the buttons to the slots with shift+tab and need four
         // steps right to get from slot 1 to slot 5.
         Press(kSlot5);
       },
       "tab tab space tab space shift+tab right right right right space"},
  };
  StartGame();
  for (const TPath& path : paths) {
    SCOPED_TRACE(path.Name);
    Fresh(path.Saved);
    path.Clicks();
    const TLook clicked = Look();
    Fresh(path.Saved);
    // Clicks queues its own Yes, but a key string cannot, so the paths that need one are known by
    // "load" or "over" in their names. Renaming a path can therefore change what it tests.
    if (std::string(path.Name).find("load") != std::string::npos ||
        std::string(path.Name).find("over") != std::string::npos) {
      answerYes();
    }
    Keys(path.Keys);
    EXPECT_EQ(Look(), clicked);
    // Guards against two looks that agree only because neither run had a current room.
    EXPECT_NE(Look().Room, "");
  }
}

// Escape leaves the group; the focus ring shows only after the first Tab or
// arrow, never for a mouse player.
TEST_F(KeyboardRooms, TheRingShowsOnlyForKeys) {
  StartGame();
  Press(kTitleDisk);
  EXPECT_FALSE(Core->Focus().Shown());
  Keys("right");
  EXPECT_TRUE(Core->Focus().Shown());
  TFocusGroup group;
  TFocusItem item;
  ASSERT_TRUE(Core->Focus().Current(group, item));
  EXPECT_EQ(group.Name, "slots");
  // After a mouse entry the first arrow shows the ring on slot 1 and does not yet move on to slot
  // 2.
  EXPECT_EQ(item.Name, "slot1");
  Keys("escape");
  EXPECT_FALSE(Core->Focus().Current(group, item));
}

}  // namespace
}  // namespace vrell::testing
