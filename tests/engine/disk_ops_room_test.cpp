/*
 * Drives the disk operations room by mouse clicks and checks what they leave behind: slot files,
 * slot pictures, message boxes, sounds and the current room. The fixture starts the game and
 * stands in the first picture; a test then enters the room from a picture or from the title, and
 * the route matters, because loading a game asks first on the one and not on the other. Steps
 * within a test build on the files, captions and queued answers left by earlier steps, so their
 * order counts. The last test needs no game and checks only how slot pictures are written and
 * read.
 */
#include "engine/disk_ops_room.h"

#include <filesystem>

#include "engine/game_fixture.h"
#include "engine/slot_picture.h"
#include "image/image_data.h"
#include "image/kp8_library.h"

namespace vrell::testing {
namespace {

constexpr TPoint kSlot1{30, 50}, kSlot2{150, 50}, kSlot3{270, 50}, kSave{30, 250}, kM{160, 250},
    kExit{400, 220}, kReturn{400, 270}, kCancel{400, 20};

class DiskOpsTest : public GameTest {
 protected:
  // A failed ASSERT here keeps the test body from running, so each test can take it for granted
  // that VRELL1 is the current room.
  void SetUp() override {
    StartGame();
    Click(450, 290);  // start: the first picture
    ASSERT_EQ(Current(), "VRELL1");
  }
  TDiskOpsRoom& Disk() { return Room<TDiskOpsRoom>("DISKOPS"); }
  void Press(TPoint at) { Click(at.X, at.Y); }
  // PicClick does nothing when its thumbnail is already the selected one. After a save the game is
  // at the title with picture 1 still selected, for example, so GoRoom has to do the move.
  void EnterFromPicture() {
    Core->PicClick(1);
    if (Current() != "VRELL1") Game().GoRoom("VRELL1");
    Click(10, 10);
    ASSERT_EQ(Current(), "DISKOPS");
  }
  // On this route the room loads a slot without asking, which tests use when a question would be
  // in the way.
  void EnterFromTitle() {
    Game().GoRoom("TITLE");
    Click(10, 290);
    ASSERT_EQ(Current(), "DISKOPS");
  }
  // Looks for the file on disk, not at the state of the room, so it holds whichever room is
  // current.
  bool SlotSaved(int n) { return std::filesystem::exists(Game().SlotFileName(std::to_string(n))); }
  // Gives the texts in the order shown, so one comparison checks their number, wording and order.
  std::vector<std::string> BoxTexts() {
    std::vector<std::string> texts;
    for (const auto& box : UI.Boxes)
      texts.push_back(box.Text);
    return texts;
  }
};

TEST_F(DiskOpsTest, SaveGoesIntoTheFirstEmptySlotAfterTheAutomaticOne) {
  EnterFromPicture();
  EXPECT_EQ(LastCaption(), "Disk operations");
  for (int n = 1; n <= 8; ++n)
    EXPECT_EQ(Disk().SlotSurface(n), nullptr);
  // Surface 0 needs no saved game: it shows the current screen, the picture a save would store.
  ASSERT_NE(Disk().SlotSurface(0), nullptr);
  Press(kSave);
  // Slot 1 is replaced at every close, so the child's game goes to slot 2.
  EXPECT_FALSE(SlotSaved(1));
  EXPECT_TRUE(SlotSaved(2));
  EXPECT_TRUE(std::filesystem::exists(InstallFolder + "QVB_sg2.pic"));
  // A save leaves the room, so the next one needs a new entry.
  EXPECT_EQ(Current(), "TITLE");

  // Both entries come from VRELL1, so the picture stored for slot 2 and the present screen must
  // show the same view.
  EnterFromPicture();
  TKP8ImageData* saved = Disk().SlotSurface(2);
  TKP8ImageData* screen = Disk().SlotSurface(0);
  ASSERT_NE(saved, nullptr);
  // Samples 10 rows and 21 columns of the 102 x 64 picture, the last row included, as 63 is 9
  // times 7.
  for (int y = 0; y < 64; y += 7) {
    for (int x = 0; x < 102; x += 5) {
      ASSERT_EQ(saved->GetPixel({x, y}), screen->GetPixel({x, y})) << x << "," << y;
    }
  }
  // Slot 2 is taken now, so the search goes on to slot 3 and no question is asked.
  Press(kSave);
  EXPECT_TRUE(SlotSaved(3));
  EXPECT_FALSE(SlotSaved(4));
  EXPECT_FALSE(SlotSaved(1));
  EXPECT_TRUE(UI.Boxes.empty());
}

TEST_F(DiskOpsTest, TheAutomaticSaveIsShownAndLoadsButIsNeverSavedInto) {
  Room("HALL").SetCaption("closed with this");
  Core->FormClose();  // the automatic save
  // Changed after the save, so the old caption can come back only through a real load.
  Room("HALL").SetCaption("changed");
  EnterFromTitle();
  EXPECT_NE(Disk().SlotSurface(1), nullptr);
  EXPECT_EQ(Disk().SlotSurface(2), nullptr);
  Press(kSlot1);
  EXPECT_EQ(Room("HALL").GetCaption(), "closed with this");
  EXPECT_EQ(Current(), "DISKOPS");
}

TEST_F(DiskOpsTest, LoadingAsksUnlessTheGameWasJustSaved) {
  // Saved while the caption is still "The hall"; seeing that text again later proves that the slot
  // was loaded.
  ASSERT_TRUE(Game().Save("2"));
  Room("HALL").SetCaption("changed");

  EnterFromPicture();
  Press(kSlot2);  // answered No: nothing is loaded, and the next click asks again
  Press(kSlot2);
  EXPECT_EQ(Room("HALL").GetCaption(), "changed");
  // Two equal texts, one for each unanswered click.
  EXPECT_EQ(BoxTexts(), std::vector<std::string>(2, LoadResString(1352)));
  UI.Answers = {TAnswer::Yes};
  Press(kSlot2);
  EXPECT_EQ(Room("HALL").GetCaption(), "The hall");
  EXPECT_EQ(Current(), "DISKOPS");

  Room("HALL").SetCaption("changed");
  UI.Boxes.clear();
  EnterFromTitle();
  Press(kSlot2);
  EXPECT_EQ(Room("HALL").GetCaption(), "The hall");
  EXPECT_TRUE(UI.Boxes.empty());

  // An empty slot holds no game: a click on it loads nothing and asks
  // nothing, entered from the title (which loads without asking) or from a
  // picture (which asks first).
  Room("HALL").SetCaption("changed");
  Press(kSlot3);
  EnterFromPicture();
  Press(kSlot3);
  EXPECT_TRUE(UI.Boxes.empty());
  EXPECT_EQ(Room("HALL").GetCaption(), "changed");
  EXPECT_EQ(Current(), "DISKOPS");
  // The event handler catches an error thrown during a click and lists it here; the click itself
  // would not fail the test.
  EXPECT_TRUE(UI.UnhandledErrors.empty());
}

// The start from the title, a save and a load each sound when the child
// does them; an empty slot and the automatic save on closing are silent.
TEST_F(DiskOpsTest, StartSaveAndLoadSoundOnlyWhenTheChildDoesThem) {
  // This sound comes from the click in SetUp.
  EXPECT_EQ(UI.Sounds.Heard, std::vector<std::string>{"start"});
  UI.Sounds.Heard.clear();
  EnterFromPicture();
  Press(kSave);
  EXPECT_EQ(UI.Sounds.Heard, std::vector<std::string>{"save"});
  EnterFromTitle();
  // The save above went to slot 2, so this click loads a game, while slot 3 is still empty and
  // adds no sound.
  Press(kSlot2);
  Press(kSlot3);
  EXPECT_EQ(UI.Sounds.Heard, (std::vector<std::string>{"save", "load"}));
  // Closing writes the automatic save; the count stays at the two sounds already heard.
  Driver.Close();
  EXPECT_EQ(UI.Sounds.Heard.size(), 2U);
}

TEST_F(DiskOpsTest, FullSlotsOfferSaveModeWithABlinkingMessage) {
  for (int n = 1; n <= 8; ++n)
    ASSERT_TRUE(Game().Save(std::to_string(n)));
  std::filesystem::remove(InstallFolder + "QVB_sg4.pic");  // still occupied without a picture
  EnterFromPicture();
  for (int n = 1; n <= 8; ++n)
    EXPECT_NE(Disk().SlotSurface(n), nullptr) << n;

  // With no empty slot left, the button writes nothing and switches to save mode, where the child
  // picks the slot to replace.
  Press(kSave);
  EXPECT_TRUE(Disk().IsSaveMode());
  const int start = Game().Ticks;
  // Goes by the game's own tick counter and stops one tick past t: tickUntil(5) ends at start + 6,
  // still dark, and tickUntil(6) at start + 7, lit. By start + 13 the message is dark again, so
  // each phase lasts six ticks.
  const auto tickUntil = [&](int t) {
    while (Game().Ticks <= start + t)
      Ticks(1);
  };
  tickUntil(5);
  EXPECT_FALSE(Disk().IsBlink());
  tickUntil(6);
  EXPECT_TRUE(Disk().IsBlink());
  tickUntil(12);
  EXPECT_FALSE(Disk().IsBlink());
  // Further presses keep the one blink going; cancel stops it for good.
  Press(kSave);
  Press(kSave);
  EXPECT_EQ(Disk().TimedScripts.Count(), 1);
  Press(kCancel);
  EXPECT_FALSE(Disk().IsSaveMode());
  EXPECT_TRUE(Disk().TimedScripts.IsEmpty());
  // Either state will do here; what counts is that 20 ticks, more than three phases, no longer
  // change it.
  const bool blink = Disk().IsBlink();
  Ticks(20);
  EXPECT_EQ(Disk().IsBlink(), blink);

  // Slot 1, the automatic save, is no choice in save mode.
  Press(kSave);
  const auto automatic = ReadWholeFile(Game().SlotFileName("1"));
  // Makes the running game differ from slot 1, so a save into that slot would show in its bytes.
  Room("HALL").SetCaption("changed");
  Press(kSlot1);
  EXPECT_TRUE(Disk().IsSaveMode());
  EXPECT_EQ(Current(), "DISKOPS");
  EXPECT_EQ(ReadWholeFile(Game().SlotFileName("1")), automatic);

  const auto before = std::filesystem::last_write_time(Game().SlotFileName("3"));
  // A rewrite within the same clock step could leave the file time unchanged, so the time is first
  // set back an hour; anything later than that means the slot was written.
  std::filesystem::last_write_time(Game().SlotFileName("3"), before - std::chrono::hours(1));
  Press(kSlot3);
  EXPECT_GT(std::filesystem::last_write_time(Game().SlotFileName("3")),
            before - std::chrono::hours(1));
  EXPECT_EQ(Current(), "TITLE");
}

// The games room as a child plays it: a game saved from one picture,
// loaded from another, and the return button leads back to the first.
TEST_F(DiskOpsTest, ReturnAfterLoadingLeadsToTheRoomTheGameWasSavedFrom) {
  Core->PicClick(2);
  Click(10, 10);
  ASSERT_EQ(Current(), "DISKOPS");
  Press(kSave);
  ASSERT_TRUE(SlotSaved(2));
  // This entry goes through VRELL1, so a return that ignored the loaded game would end there and
  // not in VRELL2.
  EnterFromPicture();
  UI.Answers = {TAnswer::Yes};
  Press(kSlot2);
  ASSERT_EQ(Current(), "DISKOPS");
  UI.Boxes.clear();

  Press(kReturn);
  EXPECT_EQ(Current(), "VRELL2");
  EXPECT_EQ(Core->SelectedPic(), 2);
  // Going back again leads on through the saved stack, never to itself.
  for (const char* expected : {"VRELL1", "TITLE", "TITLE"}) {
    // The first two returns use up the saved stack; the third finds it empty and stays at the
    // title.
    Game().Return();
    EXPECT_EQ(Current(), expected);
    for (TZefNode* node : Game().RoomStack().Nodes())
      EXPECT_NE(static_cast<TRoomStackNode*>(node)->Room, Game().CurrentRoom);
  }
  // The title has no thumbnail, so the frame stays on the last picture passed.
  EXPECT_EQ(Core->SelectedPic(), 1);
  EXPECT_TRUE(Game().RoomStack().IsEmpty());
  EXPECT_TRUE(UI.Boxes.empty());
}

TEST_F(DiskOpsTest, PressedControlsSinkAndActOnlyWhenReleasedInside) {
  EnterFromPicture();
  // Press, move and release are sent one by one, so the state between them can be checked.
  Core->ViewMouseDown(TMouseButton::Left, kShiftStateLeft, kSave.X, kSave.Y);
  EXPECT_EQ(Disk().GetPressedCode(), 9);
  EXPECT_TRUE(Disk().IsPressedInside());
  Core->ViewMouseMove(0, 300, 300);
  EXPECT_FALSE(Disk().IsPressedInside());
  Core->ViewMouseMove(0, kSave.X, kSave.Y);
  EXPECT_TRUE(Disk().IsPressedInside());
  // Released outside, the button must drop both its pressed code and the mouse capture without
  // saving.
  Core->ViewMouseMove(0, 300, 300);
  Core->ViewMouseUp(TMouseButton::Left, 0, 300, 300);
  EXPECT_EQ(Disk().GetPressedCode(), 0);
  EXPECT_EQ(Game().Captured, nullptr);
  EXPECT_FALSE(SlotSaved(1));
  EXPECT_EQ(Current(), "DISKOPS");

  // M captures the mouse but does nothing.
  Core->ViewMouseDown(TMouseButton::Left, kShiftStateLeft, kM.X, kM.Y);
  EXPECT_NE(Game().Captured, nullptr);
  Core->ViewMouseUp(TMouseButton::Left, 0, kM.X, kM.Y);
  EXPECT_EQ(Current(), "DISKOPS");
  EXPECT_TRUE(UI.Boxes.empty());
}

TEST_F(DiskOpsTest, ExitAsksAndReturnGoesBack) {
  EnterFromPicture();
  Press(kExit);  // No
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Do you really want to quit the game?"});
  EXPECT_EQ(Game().Flags & wfQuit, 0);
  EXPECT_EQ(Current(), "DISKOPS");

  Press(kReturn);
  EXPECT_EQ(Current(), "VRELL1");
  EXPECT_EQ(LastCaption(), "Picture one");
  EXPECT_EQ(Disk().SlotSurface(0), nullptr);  // pictures go with the room

  Click(10, 10);
  UI.Answers = {TAnswer::Yes};
  Press(kExit);
  EXPECT_NE(Game().Flags & wfQuit, 0);
  // Yes only sets the flag; the window learns of it from the next timer event, here one tick of 55
  // ms later.
  UI.Milliseconds += 55;
  EXPECT_TRUE(Core->TickTimer(false).Close);
}

TEST(SlotPicture, DamagedPictureFilesAreRefused) {
  TTempFolder folder("slot-picture");
  const std::string file = folder.Path() + "QVB_sg1.pic";
  EXPECT_EQ(SlotPictureFileName(folder.Path() + "QVB_sg1.dat"), file);
  headless::THeadlessDisplay display;
  TKP8Library library(display);
  TKP8ImageData* picture = library.GetImageData(library.CreateBlankImage("p", 102, 64));
  picture->FillRect({0, 0, 102, 64}, 9);
  // One odd pixel in the first corner lets the final check tell the two ends of the picture apart.
  picture->FillRect({0, 0, 1, 1}, 3);
  auto good = EncodeSlotPicture(*picture);
  // From an empty file to one that lacks only its last byte: a file cut at these points must be
  // refused.
  for (std::size_t cut : {0ul, 4ul, 9ul, good.size() - 1}) {
    WriteWholeFile(file,
                   std::vector<std::uint8_t>(good.begin(), good.begin() + static_cast<long>(cut)));
    EXPECT_FALSE(ReadSlotPicture(file, *picture)) << cut;
  }
  auto wrongSize = good;
  wrongSize[5] = 101;
  WriteWholeFile(file, wrongSize);
  EXPECT_FALSE(ReadSlotPicture(file, *picture));
  WriteWholeFile(file, good);
  // Wiped first, so the 3 and the 9 checked below can only come from the file.
  picture->FillRect({0, 0, 102, 64}, 0);
  EXPECT_TRUE(ReadSlotPicture(file, *picture));
  EXPECT_EQ(picture->GetPixel({0, 0}), 3);
  EXPECT_EQ(picture->GetPixel({101, 63}), 9);
}

}  // namespace
}  // namespace vrell::testing
