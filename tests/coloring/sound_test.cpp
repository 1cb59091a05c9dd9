/*
 * Checks which sounds the game asks for, and in which order, by playing it through the fixture and
 * reading the list kept in UI.Sounds. A table gives each action a preparation, the action itself
 * and the exact requests expected. The list is emptied between the two steps, so only the action's
 * own sounds count. A second test turns the speakers off and checks that play still has its
 * effect.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "coloring/coloring_game.h"

namespace vrell::coloring {
namespace {

using testing::ColoringGame;
using Heard = std::vector<std::string>;

// Item 8 lands at (141, 48): 93 x 129, its left region from x 142 to 186.
constexpr TPoint kOnItem8{160, 110};

class Sounds : public ColoringGame {
 protected:
  void Place(int button) {
    ClickButton(button);
    Ticks(6);  // the button comes up again
  }
  // Points are given in picture coordinates; adding kPictureAt turns them into the window's. The
  // move comes before the release, so the object is dragged and not just clicked.
  void Drag(TPoint from, TPoint to) {
    Press(PtAdd(from, TVrellRoom::kPictureAt));
    Move(PtAdd(to, TVrellRoom::kPictureAt));
    Release(PtAdd(to, TVrellRoom::kPictureAt));
  }
  // Queues the answer ahead of time, so it must be called before the action that asks the
  // question.
  void Yes() { Driver.Answer(TAnswer::Yes); }
};

struct TAction {
  const char* Name;
  // Brings the game to the state the action needs; what it sounds is thrown away.
  std::function<void()> Prepare;
  std::function<void()> Do;
  Heard Expected;
};

// Every thing the child does asks for its own sound, and picking a colour, a
// background or an object also for its name; what cannot be done sounds so,
// and only what the child does is heard.
TEST_F(Sounds, EachActionAsksForItsSoundAndThePickedItemsName) {
  const auto none = [] {};
  const auto placed = [this] { Place(5); };
  // Item numbers run on from panel to panel. Panel 1 starts its objects at button 5 with obj08 and
  // each panel holds eight, so button 6 on panel 2 is 8 + 8 + 1, obj17.
  const std::vector<TAction> actions = {
      {"fill",
       none,
       [this] {
         ClickPicture({300, 200});
       },
       {"fill"}},
      {"soft colour", none, [this] { ClickColor(3); }, {"color", "say soft3"}},
      {"bright colour",
       [this] { SwitchBank(); },
       [this] { ClickColor(5); },
       {"color", "say bright5"}},
      {"bank", none, [this] { SwitchBank(); }, {"bank"}},
      {"background", none, [this] { ClickButton(3); }, {"background", "say bg2"}},
      {"background on panel 3",
       [this] { PanelRight(), PanelRight(); },
       [this] { ClickButton(1); },
       {"background", "say bg5"}},
      {"next panel", none, [this] { PanelRight(); }, {"panel"}},
      {"no panel before the first", none, [this] { PanelLeft(); }, {"refused"}},
      {"place", none, [this] { ClickButton(5); }, {"place", "say obj08"}},
      {"place from panel 2",
       [this] { PanelRight(); },
       [this] { ClickButton(6); },
       {"place", "say obj17"}},
      {"pick up and drop",
       placed,
       [this] {
         Drag(kOnItem8, {200, 120});
       },
       {"pickup", "drop"}},
      {"choose by icon",
       [this] {
         // Icon 1 belongs to the object placed first, so hearing obj08 shows that the click chose
         // it and not the one placed last.
         Place(5);
         Place(6);
       },
       [this] { ClickIcon(1); },
       {"pickup", "say obj08"}},
      {"mirror", placed, [this] { Flop(); }, {"mirror"}},
      {"shrink", placed, [this] { Half(); }, {"shrink"}},
      {"grow",
       [this] {
         Place(5);
         // Half works as a switch: this first call shrinks the object, so the one under test makes
         // it grow.
         Half();
       },
       [this] { Half(); },
       {"grow"}},
      {"delete one", placed, [this] { Eraser(); }, {"delete"}},
      {"delete all",
       [this] {
         Place(5);
         Keys(true, false);
         Yes();
       },
       [this] { Eraser(); },
       {"delete_all"}},
      {"delete all, answered no",
       [this] {
         Place(5);
         // No Yes is queued here, so the deletion isn't agreed to and nothing may sound.
         Keys(true, false);
       },
       [this] { Eraser(); },
       {}},
      {"clear the colours",
       [this] {
         Place(5);
         // With both flags set the eraser clears the colours; with the first alone it deletes all
         // objects.
         Keys(true, true);
         Yes();
       },
       [this] { Eraser(); },
       {"clear"}},
      {"eraser with nothing chosen", none, [this] { Eraser(); }, {"refused"}},
      {"full picture",
       [this] {
         // Fills the picture to its limit, going round buttons 5 to 12, so the next placement is
         // one too many.
         for (int n = 0; n < TVrellRoom::kMaxObjects; ++n)
           Place(5 + n % 8);
       },
       [this] { ClickButton(7); },
       {"refused"}},
      {"undo button",
       [this] {
         ClickPicture({300, 200});
       },
       [this] { Core->UndoClick(); },
       {"undo"}},
      {"undo key",
       [this] {
         ClickPicture({300, 200});
       },
       [this] {
         Driver.Key({'Z', kShiftStateCtrl});
       },
       {"undo"}},
      {"redo button",
       [this] {
         ClickPicture({300, 200});
         // Redo has something to bring back only after an undo.
         Core->UndoClick();
       },
       [this] { Core->RedoClick(); },
       {"redo"}},
      {"nothing to undo", none, [this] { Core->UndoClick(); }, {"refused"}},
      {"nothing to redo",
       none,
       [this] {
         Driver.Key({'Y', kShiftStateCtrl});
       },
       {"refused"}},
      {"another picture", none, [this] { Driver.Thumb(3); }, {"picture"}},
      {"the picture shown already", none, [this] { Driver.Thumb(1); }, {}},
  };
  for (const TAction& action : actions) {
    SCOPED_TRACE(action.Name);
    // Each action on a game of its own.
    Driver.Close();
    // An answer left unused by one action would otherwise settle the next one's question.
    UI.Answers.clear();
    // The action's name becomes its folder, so names in the table must be unique or two games
    // would share files.
    testing::MakeColoringHome(Folder.Path() + action.Name + "/");
    StartGame();
    action.Prepare();
    UI.Sounds.Heard.clear();
    action.Do();
    EXPECT_EQ(UI.Sounds.Heard, action.Expected);
    // The held keys outlast the game, so they are let go before the next action.
    Keys(false, false);
  }
}

// A program without speakers plays the same game, silently.
TEST_F(Sounds, WithoutSpeakersNothingIsAskedAndThePlayGoesOn) {
  // The game is already running at this point, so the setting must count for later sounds too.
  UI.Speakers = false;
  ClickButton(5);
  ClickPicture({300, 200});
  EXPECT_TRUE(UI.Sounds.Heard.empty());
  // The object and the undoable step show that both clicks took effect, not merely that they were
  // silent.
  EXPECT_EQ(Room().ObjectCount, 1);
  EXPECT_TRUE(Room().CanUndo());
}

}  // namespace
}  // namespace vrell::coloring
