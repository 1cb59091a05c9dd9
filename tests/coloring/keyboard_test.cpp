#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "base/random.h"
#include "base/stream.h"
#include "coloring/coloring_game.h"
#include "image/image_data.h"

namespace vrell::coloring {
namespace {

using testing::ColoringGame;
using Bytes = std::vector<std::uint8_t>;

// Background seeds of the fixture's picture map: its two areas.
constexpr TPoint kLeftArea{10, 10};
constexpr TPoint kRightArea{300, 10};

// What the child could tell apart, in every picture room.
struct TLook {
  std::string Room;
  std::vector<Bytes> Records;
  Bytes View;
  std::vector<Bytes> Thumbs;
  bool operator==(const TLook&) const = default;
};

TKeyStroke Stroke(const std::string& word) {
  static const std::pair<const char*, TNamedKey> names[] = {
      {"tab", TNamedKey::Tab},     {"left", TNamedKey::Left},    {"right", TNamedKey::Right},
      {"up", TNamedKey::Up},       {"down", TNamedKey::Down},    {"space", TNamedKey::Space},
      {"enter", TNamedKey::Enter}, {"escape", TNamedKey::Escape}};
  TKeyStroke key;
  std::string rest = word;
  for (const auto& [prefix, bit] :
       {std::pair{"shift+", kShiftStateShift}, std::pair{"ctrl+", kShiftStateCtrl}}) {
    if (rest.rfind(prefix, 0) == 0) {
      key.Shift |= bit;
      rest = rest.substr(std::string(prefix).size());
    }
  }
  for (const auto& [name, named] : names) {
    if (rest == name) key.Named = named;
  }
  EXPECT_NE(key.Named, TNamedKey::None) << word;
  return key;
}

class Keyboard : public ColoringGame {
 protected:
  // Words like "tab", "shift+tab", "ctrl+down"; "tick" is six ticks.
  void Keys(const std::string& words) {
    std::istringstream in(words);
    for (std::string word; in >> word;) {
      if (word == "tick") {
        Ticks(6);
      } else {
        Driver.Key(Stroke(word));
      }
    }
  }
  TLook Look() {
    TLook look;
    look.Room = Game().CurrentRoom->ID;
    for (int n = 1; n <= 4; ++n) {
      TMemoryStream record;
      Room(n).SaveToStream(record);
      look.Records.push_back(record.Bytes());
      look.Thumbs.push_back(PixelsOf(*Thumbs[static_cast<std::size_t>(n)]->GetImageData()));
    }
    look.View = PixelsOf(View());
    return look;
  }
  // The game as it starts, again.
  void Fresh() {
    Core.reset();
    RandSeed(1);
    testing::MakeColoringHome(Folder.Path());
    StartGame();
  }
  std::vector<std::string> GroupNames() {
    std::vector<std::string> names;
    for (const TFocusGroup& group : Core->Focus().Groups())
      names.push_back(group.Name);
    return names;
  }
};

struct TPath {
  const char* Name;
  std::function<void()> Clicks;
  const char* Keys;
};

// Each way through a picture room with keys ends where the same clicks end.
TEST_F(Keyboard, KeyPathsEndAsTheirClicksEnd) {
  const std::vector<TPath> paths = {
      {"fill the first area", [this] { ClickPicture(kLeftArea); }, "tab tab space"},
      {"Escape leaves the group, Tab starts again", [this] { ClickPicture(kLeftArea); },
       "tab tab escape tab tab space"},
      {"a colour, then the second area",
       [this] {
         ClickColor(3);
         ClickPicture(kRightArea);
       },
       "tab tab tab right right space shift+tab right space"},
      {"a background", [this] { ClickButton(2); }, "tab tab tab tab right space"},
      {"the next panel", [this] { PanelRight(); }, "tab tab tab tab left space"},
      {"the bright bank", [this] { SwitchBank(); }, "tab tab tab left space"},
      {"an object placed, mirrored and halved",
       [this] {
         ClickButton(5);
         Ticks(6);
         Flop();
         Half();
       },
       "tab tab tab tab right right right right space tick tab tab space right space"},
      {"an object moved with the arrows and dropped",
       [this] {
         ClickButton(5);
         Ticks(6);
         const TPoint at = Picture().Object(1)->Position();
         const TPoint grab = PtAdd(at, {20, 20});
         Press(PtAdd(grab, TVrellRoom::kPictureAt));
         Move(PtAdd(PtAdd(grab, {8, -1}), TVrellRoom::kPictureAt));
         Release(PtAdd(PtAdd(grab, {8, -1}), TVrellRoom::kPictureAt));
         ClickColor(1);  // the current colour: only the selection ends
       },
       "tab tab tab tab right right right right space tick shift+tab shift+tab right right up "
       "ctrl+down ctrl+down ctrl+down enter"},
      {"an object chosen again from the icon row",
       [this] {
         ClickButton(5);
         Ticks(6);
         ClickButton(6);
         Ticks(6);
         ClickColor(1);
         ClickIcon(1);
       },
       "tab tab tab tab right right right right space tick right space tick "
       "shift+tab shift+tab escape tab tab tab space"},
      {"undo through the controls",
       [this] {
         ClickPicture(kLeftArea);
         Core->UndoClick();
       },
       "tab tab space tab tab tab space"},
      {"another picture", [this] { Driver.Thumb(2); }, "tab right space"},
  };
  for (const TPath& path : paths) {
    SCOPED_TRACE(path.Name);
    Fresh();
    path.Clicks();
    UI.ShiftDown = false;
    Ticks(1);
    const TLook clicked = Look();
    Fresh();
    Keys(path.Keys);
    Ticks(1);
    EXPECT_EQ(Look(), clicked);
  }
}

// The picture's areas are those the child sees: an object hides the parts
// of the background under it, and each area is pressed where a fill of it
// starts.
TEST_F(Keyboard, PictureAreasFollowWhatShows) {
  const std::vector<TFocusItem> before = Room().FocusAreas();
  ASSERT_EQ(before.size(), 2u);
  EXPECT_EQ(before[0].Name, "bg1");
  EXPECT_EQ(before[0].At, PtAdd(kLeftArea, TVrellRoom::kPictureAt));
  EXPECT_EQ(before[1].Part, 2);
  ClickButton(5);
  const std::vector<TFocusItem> after = Room().FocusAreas();
  ASSERT_GE(after.size(), 3u);
  EXPECT_EQ(after.back().Name, "obj08");
  // The same picture gives the same order every time.
  EXPECT_EQ(Room().FocusAreas(), after);
}

// The groups of a picture room in Tab order; the controls only while they
// can be pressed (the speaker always), Escape leaves the group and the
// arrows come back into it.
TEST_F(Keyboard, GroupsFollowThePictureRoomsState) {
  const auto controls = [this] {
    std::vector<std::string> names;
    for (const TFocusGroup& group : Core->Focus().Groups())
      if (group.Name == "controls")
        for (const TFocusItem& item : group.Items)
          names.push_back(item.Name);
    return names;
  };
  EXPECT_FALSE(Core->Focus().Shown());
  EXPECT_EQ(GroupNames(),
            (std::vector<std::string>{"thumbnails", "picture", "paint", "panel", "controls"}));
  EXPECT_EQ(controls(), std::vector<std::string>{"sound"});
  // The speaker, the last of the controls, is pressed as the window's sound
  // command, as a click on it is.
  std::vector<TCommand> commands;
  Core->SetWindowCommands([&](TCommand command) { commands.push_back(command); });
  Keys("shift+tab space");
  EXPECT_EQ(commands, std::vector<TCommand>{TCommand::Sound});
  Keys("tab");
  EXPECT_TRUE(Core->Focus().Shown());
  EXPECT_EQ(Core->Focus().GroupIndex(), 0);
  ClickButton(5);
  EXPECT_EQ(GroupNames(), (std::vector<std::string>{"thumbnails", "picture", "paint", "panel",
                                                    "objects", "controls"}));
  EXPECT_EQ(controls(), (std::vector<std::string>{"mirror", "half", "eraser", "undo", "sound"}));
  Keys("shift+tab");
  EXPECT_EQ(Core->Focus().GroupIndex(), 5);
  Keys("escape");
  EXPECT_EQ(Core->Focus().GroupIndex(), -1);
  EXPECT_FALSE(Core->KeyDown(Stroke("escape")));
  Keys("right");
  EXPECT_EQ(Core->Focus().GroupIndex(), 1);
}

// Switch scanning counts the game's own ticks: with one switch the highlight
// steps every interval and Space presses; with two, Space steps and Enter
// presses. Both fill an area of picture 2 as the clicks do, with the presses
// docs/keyboard.md lists.
TEST_F(Keyboard, ScanningFillsAnAreaOfPicture2AsClicksDo) {
  Driver.Thumb(2);
  ClickPicture(kLeftArea);
  Ticks(1);
  const TLook clicked = Look();

  Fresh();
  Core->Focus().SetScanning(TScanMode::OneSwitch, 1500);
  const int interval = Core->Focus().ScanTicks();
  EXPECT_EQ(interval, 27);
  EXPECT_EQ(Core->Focus().GroupIndex(), 0);
  EXPECT_EQ(Core->Focus().ItemIndex(), -1);
  Keys("space");
  Ticks(interval - 1);
  EXPECT_EQ(Core->Focus().ItemIndex(), 0);
  Ticks(1);
  EXPECT_EQ(Core->Focus().ItemIndex(), 1);
  Keys("space");
  EXPECT_EQ(Game().CurrentRoom->ID, "VRELL2");
  EXPECT_EQ(Core->Focus().ItemIndex(), -1);
  Ticks(interval);
  EXPECT_EQ(Core->Focus().GroupIndex(), 1);
  Keys("space space");
  Ticks(1);
  EXPECT_EQ(Look(), clicked);

  Fresh();
  Core->Focus().SetScanning(TScanMode::TwoSwitches, 1500);
  Ticks(5 * interval);
  EXPECT_EQ(Core->Focus().GroupIndex(), 0) << "two switches never step by themselves";
  Keys("enter space enter space enter enter");
  Ticks(1);
  EXPECT_EQ(Look(), clicked);
}

// A round of a group's items without a press goes back to the groups.
TEST_F(Keyboard, OneSwitchScanningLeavesAGroupAfterARoundWithoutAPress) {
  Core->Focus().SetScanning(TScanMode::OneSwitch, 110);
  Keys("space");
  EXPECT_EQ(Core->Focus().ItemIndex(), 0);
  Ticks(2 * 3);
  EXPECT_EQ(Core->Focus().ItemIndex(), 3);
  Ticks(2);
  EXPECT_EQ(Core->Focus().ItemIndex(), -1);
  EXPECT_EQ(Core->Focus().GroupIndex(), 1);
}

}  // namespace
}  // namespace vrell::coloring
