/*
 * Drives a whole world through room changes, ticks, mouse input, errors and saved games without a
 * real window. Probe rooms record what the world asks of them and fail on request, while the
 * headless window system collects message boxes, captions and cursors; the tests compare these
 * records with the world's flags, stack and current room. Each test gets a new world with the
 * rooms TITLE, A and B, and a folder of its own for the slot files.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "base/messages.h"
#include "base/stream.h"
#include "engine/globals.h"
#include "engine/hit_box.h"
#include "engine/probe_room.h"
#include "engine/register.h"
#include "engine/world.h"
#include "headless/headless_platform.h"
#include "support/engine_fixture.h"

namespace vrell::testing {
namespace {

// A window system whose caption can refuse to change.
class TCaptionUI : public headless::THeadlessUserInterface {
 public:
  // Throws before the base class sees the text, so a refused caption is not recorded. The error is
  // no StdException, which makes it a foreign one to the world.
  void SetCaption(const std::string& caption) override {
    if (FailCaption) throw std::runtime_error("no caption");
    headless::THeadlessUserInterface::SetCaption(caption);
  }
  bool FailCaption = false;
};

class WorldTest : public ::testing::Test {
 protected:
  // SlotFileName builds its paths on InstallFolder, so pointing that at a folder named after the
  // running test keeps the saved games of different tests apart.
  WorldTest() : Folder(::testing::UnitTest::GetInstance()->current_test_info()->name()) {
    RegisterEngineClasses();
    InstallFolder = Folder.Path();
    // The order matters: saved games hold the room records in the order in which the rooms were
    // added, and the byte-by-byte tests count on TITLE, A, B.
    for (const char* name : {"TITLE", "A", "B"})
      Add(name);
  }

  // The reference is taken before the pointer is moved away. Moving hands over ownership but
  // leaves the room where it is, so the reference holds as long as the world keeps the room.
  TProbeRoom& Add(const std::string& name) {
    auto room = std::make_unique<TProbeRoom>(name);
    TProbeRoom& added = *room;
    Game.AddRoom(std::move(room));
    return added;
  }
  // The cast is unchecked: the name must belong to a probe room that is already in the world.
  TProbeRoom& Room(const std::string& name) {
    return *static_cast<TProbeRoom*>(Game.FindRoom(name));
  }
  std::string Current() const { return Game.CurrentRoom ? Game.CurrentRoom->ID : "none"; }
  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> texts;
    for (const auto& box : UI.Boxes)
      texts.push_back(box.Text);
    return texts;
  }
  TControlBox& AddControl(const std::string& room, const TRect& rect) {
    auto box = std::make_unique<TControlBox>("K", rect);
    TControlBox& added = *box;
    Room(room).HitBoxes.AddHead(std::move(box));
    return added;
  }

  TTempFolder Folder;
  TCaptionUI UI;
  // Declared after UI, which it is given: members are built in this order and destroyed in
  // reverse, so the window system outlives the world.
  TWorld Game{UI};
};

// The engine reads no room script itself: the reader it is handed fills the
// world, and a world with none says so instead of starting empty.
TEST_F(WorldTest, TheRoomScriptIsReadThroughTheReaderItIsHanded) {
  // The reader is static and so shared by all worlds. It is cleared here to get the error, and
  // again after use so that it does not carry over into other tests.
  TWorld::SetRoomScriptLoader(nullptr);
  try {
    Game.LoadRoomScript();
    ADD_FAILURE() << "no reader, no error";
  } catch (const StdException& e) {
    EXPECT_STREQ(e.what(), "No reader for the room script has been set.");
  }
  TWorld::SetRoomScriptLoader([](TWorld& world) {
    world.AddRoom(std::make_unique<TProbeRoom>("SCRIPTED"));
    world.SetStartRoom("SCRIPTED");
  });
  Game.LoadRoomScript();
  TWorld::SetRoomScriptLoader(nullptr);
  EXPECT_NE(Game.FindRoom("SCRIPTED"), nullptr);
  EXPECT_EQ(Game.StartRoom(), std::optional<std::string>("SCRIPTED"));
}

TEST_F(WorldTest, UnknownRoomIsReportedAndLeavesTheCurrentRoom) {
  Game.GoRoom("A");
  Room("A").ScheduleScript(tsTimer, 5);
  Game.GoRoom("NOWHERE");
  EXPECT_EQ(Current(), "A");
  // The failed change has already cost A its timed script, although A stays the current room.
  EXPECT_TRUE(Room("A").TimedScripts.IsEmpty());
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"GoRoom: exception A1 caught",
                                                  "NIL pointer detected\r\n\r\nQuit game?"}));
  EXPECT_EQ(UI.Boxes[0].Kind, TMessageKind::Plain);
  EXPECT_EQ(UI.Boxes[1].Kind, TMessageKind::Error);
  EXPECT_EQ(Game.Flags & wfBusy, 0);
  EXPECT_EQ(UI.ScreenCursor, kCursorDefault);
}

TEST_F(WorldTest, EachStageOfARoomChangeFailsItsOwnWay) {
  struct TCase {
    const char* Name;
    TFailure Enter, Show, Leave;
    std::vector<std::string> Boxes;
    const char* Current;
    bool PassesOn;
  };
  // An engine error in Enter or Show is reported with the quit question and B stays current. A
  // foreign error there brings A back and is thrown on to the caller. A failing Leave of either
  // kind costs one box, and the change to B still goes through.
  const std::vector<TCase> cases = {
      {"enter engine", TFailure::Engine, {}, {}, {"Enter failed\r\n\r\nQuit game?"}, "B", false},
      {"enter foreign",
       TFailure::Foreign,
       {},
       {},
       {"GoRoom: exception C caught", "GoRoom: exception F caught"},
       "A",
       true},
      {"show engine", {}, TFailure::Engine, {}, {"Show failed\r\n\r\nQuit game?"}, "B", false},
      {"show foreign",
       {},
       TFailure::Foreign,
       {},
       {"GoRoom: exception D caught", "GoRoom: exception F caught"},
       "A",
       true},
      {"leave engine", {}, {}, TFailure::Engine, {"GoRoom: exception B caught"}, "B", false},
      {"leave foreign", {}, {}, TFailure::Foreign, {"GoRoom: exception B caught"}, "B", false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Game.GoRoom("A");
    // Cleared after the way to A, so that the boxes compared below come from the change to B
    // alone.
    UI.Boxes.clear();
    Room("A").LeaveFails = c.Leave;
    Room("B").EnterFails = c.Enter;
    Room("B").ShowFails = c.Show;
    if (c.PassesOn) {
      EXPECT_THROW(Game.GoRoom("B"), std::runtime_error);
    } else {
      EXPECT_NO_THROW(Game.GoRoom("B"));
    }
    EXPECT_EQ(BoxTexts(), c.Boxes);
    EXPECT_EQ(Current(), c.Current);
    EXPECT_EQ(Game.Flags & wfBusy, 0);
    Room("A").LeaveFails = Room("B").EnterFails = Room("B").ShowFails = TFailure::None;
  }
}

TEST_F(WorldTest, FailedLastStageKeepsTheRoomAndReturnKeepsItsEntry) {
  Game.GoRoom("A");
  Game.GoRoom("B");
  // The caption is set late in a room change, after the rooms have been swapped, so this failure
  // has to be undone by making B current again.
  UI.FailCaption = true;
  Game.Return();
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"GoRoom: exception E caught"});
  EXPECT_EQ(Current(), "B");
  // The entry for A is back, the one pushed for B on the way dropped again.
  EXPECT_EQ(Game.RoomStack().Count(), 2);
  UI.FailCaption = false;
  Game.Return();
  EXPECT_EQ(Current(), "A");
}

TEST_F(WorldTest, EnterHearsThePreviousRoomAndTheCaptionFollows) {
  Room("B").SetCaption("Bee");
  Game.GoRoom("A");
  // Room names are matched without regard to case: "b" finds B.
  Game.GoRoom("b");
  EXPECT_EQ(Room("A").EnteredFrom, std::vector<std::string>{""});
  EXPECT_EQ(Room("B").EnteredFrom, std::vector<std::string>{"A"});
  EXPECT_EQ(UI.Captions, (std::vector<std::string>{"", "Bee"}));
}

TEST_F(WorldTest, ReturnWalksBackThroughTheTenNewestRooms) {
  // With an empty stack Return does nothing, even when there is no current room yet.
  Game.Return();
  EXPECT_EQ(Current(), "none");
  for (int i = 0; i <= 11; ++i)
    Add("R" + std::to_string(i));
  for (int i = 0; i <= 11; ++i)
    Game.GoRoom("R" + std::to_string(i));
  EXPECT_EQ(Game.RoomStack().Count(), 10);
  // Going somewhere pushes the room being left. After R0 to R11 the stack would hold R0 to R10,
  // but it is cut to ten, R1 to R10. The first Return goes to R10 and leaves 9 entries; it does
  // not push R11, or the count would not fall.
  for (int i = 10; i >= 2; --i) {
    Game.Return();
    EXPECT_EQ(Current(), "R" + std::to_string(i));
    EXPECT_EQ(Game.RoomStack().Count(), i - 1);
  }
  Game.Return();
  EXPECT_EQ(Current(), "R1");
  Game.Return();
  EXPECT_EQ(Current(), "R1");  // R0 was forgotten
  EXPECT_TRUE(UI.Boxes.empty());
}

TEST_F(WorldTest, TickRunsDueScriptsAndAdvancesTimeAfterwards) {
  Game.GoRoom("A");
  Room("A").ScheduleScript(tsTimer, 0);
  // A tick of length 0 still runs what is due, but leaves the clock where it is.
  Game.Tick(0);
  EXPECT_EQ(Room("A").Scripts, std::vector<std::string>{"|TIMER"});
  EXPECT_EQ(Game.Ticks, 0);

  Room("A").ScheduleScript(tsDelay, 2);
  // These two ticks start at 0 and 1, both before the due tick 2, so the script must not have run
  // after them.
  Game.Tick(1);
  Game.Tick(1);
  EXPECT_EQ(Room("A").Scripts.size(), 1u);
  Game.Tick(1);  // the first tick that starts at 2
  EXPECT_EQ(Room("A").Scripts.back(), "|DELAY");
  EXPECT_EQ(Game.Ticks, 3);
}

TEST_F(WorldTest, ScriptsScheduledDuringAPassFireOnlyIfTheirFiringEntryHadASuccessor) {
  Game.GoRoom("A");
  TProbeRoom& a = Room("A");
  a.OnScript = [&a](const std::string&, const std::string& arg) {
    if (arg == "TIMER") a.ScheduleScript(tsFlash, 0);
  };
  a.ScheduleScript(tsTimer, 0);
  // This entry gives the timer a successor. The pass therefore goes on to it and then reaches the
  // flash that the timer has added behind it, all in one tick.
  a.ScheduleScript(tsDelay, 0);
  Game.Tick(1);
  EXPECT_EQ(a.Scripts, (std::vector<std::string>{"|TIMER", "|DELAY", "|FLASH"}));

  a.Scripts.clear();
  // Alone in the list, the timer has nothing after it when it fires, so the flash it adds waits
  // for the next tick. The clock stands at 1 here, which shows that an entry due at 0 still fires
  // late.
  a.ScheduleScript(tsTimer, 0);
  Game.Tick(1);
  EXPECT_EQ(a.Scripts, std::vector<std::string>{"|TIMER"});
  Game.Tick(1);
  EXPECT_EQ(a.Scripts, (std::vector<std::string>{"|TIMER", "|FLASH"}));
}

TEST_F(WorldTest, TickNeverReentersAndAnEngineErrorKeepsTheClock) {
  Game.GoRoom("A");
  TProbeRoom& a = Room("A");
  a.OnScript = [this](const std::string&, const std::string& arg) {
    // A nested call has no effect: the clock ends at 1, not at 6, and the script does not run
    // again.
    if (arg == "TIMER") Game.Tick(5);
    if (arg == "DELAY") throw StdException("boom");
  };
  a.ScheduleScript(tsTimer, 0);
  Game.Tick(1);
  EXPECT_EQ(Game.Ticks, 1);

  a.ScheduleScript(tsDelay, 0);
  Game.Tick(1);
  // The error leaves the tick before the clock is moved, so it stays at 1. The next tick works
  // again, which shows that the guard against nesting is released on this path too.
  EXPECT_EQ(Game.Ticks, 1);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"boom\r\n\r\nQuit game?"});
  Game.Tick(1);
  EXPECT_EQ(Game.Ticks, 2);
}

TEST_F(WorldTest, ShiftAndCtrlChangesReachRoomsThatAskForThem) {
  Game.GoRoom("A");
  TProbeRoom& a = Room("A");
  a.RoomFlags |= rfWantsShift;
  UI.ShiftDown = true;
  Game.Tick(1);
  UI.ControlDown = true;
  Game.Tick(1);
  // Keys are read once per tick, so a change that is undone before the next tick goes unnoticed
  // and sends no script.
  UI.ShiftDown = false;  // released and pressed again between two ticks
  UI.ShiftDown = true;
  Game.Tick(1);
  // A capital letter means the key is down, a small one that it is up: first Shift alone, then
  // Shift and Ctrl.
  EXPECT_EQ(a.Scripts, (std::vector<std::string>{"SHIFT|Sc", "SHIFT|SC"}));
  EXPECT_EQ(Game.Flags & (wfShift | wfCtrl), wfShift | wfCtrl);

  a.RoomFlags = 0;
  UI.ShiftDown = false;
  // The world's flags follow the keys even when the current room does not ask to hear about them.
  Game.Tick(1);
  EXPECT_EQ(a.Scripts.size(), 2u);
  EXPECT_EQ(Game.Flags & wfShift, 0);
}

TEST_F(WorldTest, ControlBoxTakesTheMouseUntilItsRoomLetsGo) {
  Game.GoRoom("A");
  TControlBox& knob = AddControl("A", {100, 50, 150, 80});
  TProbeRoom& a = Room("A");
  a.OnControl = [](TControlBox&, int event) { return event != ceMouseUp; };

  Game.ViewMouseDown(TMouseButton::Left, kShiftStateLeft | kShiftStateShift, 120, 60);
  EXPECT_EQ(Game.Captured, &knob);
  // Positions are local to the box: 120 - 100 = 20 and 60 - 50 = 10.
  EXPECT_EQ(knob.LocalX, 20);
  EXPECT_EQ(knob.LocalY, 10);
  EXPECT_EQ(knob.ShiftState, kShiftStateLeft | kShiftStateShift);
  EXPECT_EQ(UI.ViewCursor, kCursorCodeAction);

  // 160 lies beyond the right edge at 150. The box is told that the mouse is outside but keeps it,
  // because the room answered true.
  Game.ViewMouseMove(0, 160, 60);
  EXPECT_FALSE(knob.IsInside());
  EXPECT_EQ(Game.Captured, &knob);
  // The press came at tick 0, so the hold event reports 7 - 0 = 7. It is sent before the tick
  // moves the clock to 8.
  Game.Ticks = 7;
  Game.Tick(1);
  EXPECT_EQ(knob.HeldTicks, 7);

  Game.ViewMouseUp(TMouseButton::Left, 0, 130, 70);
  EXPECT_EQ(Game.Captured, nullptr);
  EXPECT_EQ(a.Events, (std::vector<int>{ceMouseDown, ceMouseMove, ceHold, ceMouseUp}));

  // A press that the room refuses takes nothing; a press elsewhere frees.
  a.OnControl = [](TControlBox&, int event) { return event == ceMouseDown; };
  Game.ViewMouseDown(TMouseButton::Left, 0, 120, 60);
  EXPECT_EQ(Game.Captured, &knob);
  Game.ViewMouseDown(TMouseButton::Left, 0, 10, 10);
  EXPECT_EQ(Game.Captured, nullptr);
  Game.ViewMouseDown(TMouseButton::Left, 0, 120, 60);
  Game.ViewMouseMove(0, 121, 60);  // the room answers false: released
  EXPECT_EQ(Game.Captured, nullptr);
}

TEST_F(WorldTest, BusyWorldIgnoresPressesAndMovesButNotReleases) {
  Game.GoRoom("A");
  TControlBox& knob = AddControl("A", {0, 0, 50, 50});
  Room("A").OnControl = [](TControlBox&, int) { return true; };
  Game.ViewMouseDown(TMouseButton::Left, 0, 10, 10);
  ASSERT_EQ(Game.Captured, &knob);
  Game.SetBusy(true);
  Game.ViewMouseMove(0, 11, 11);
  Game.ViewMouseDown(TMouseButton::Left, 0, 12, 12);
  // The release has to get through even while the world is busy, so that a box holding the mouse
  // learns that the button is up.
  Game.ViewMouseUp(TMouseButton::Left, 0, 13, 13);
  EXPECT_EQ(Room("A").Events, (std::vector<int>{ceMouseDown, ceMouseUp}));
  EXPECT_EQ(UI.ScreenCursor, kCursorBusy);
}

TEST_F(WorldTest, HoverCaptureTakesTheMouseWhenTheRoomAgrees) {
  Game.GoRoom("A");
  TControlBox& box = AddControl("A", {0, 0, 50, 50});
  Room("A").OnControl = [](TControlBox&, int event) { return event == ceHoverEnter; };
  // Without HoverCapture the room is not even asked: the list of events below holds just the one
  // from the second move.
  Game.ViewMouseMove(0, 10, 10);
  EXPECT_EQ(Game.Captured, nullptr);
  box.HoverCapture = true;
  Game.ViewMouseMove(0, 10, 10);
  EXPECT_EQ(Game.Captured, &box);
  EXPECT_EQ(Room("A").Events, std::vector<int>{ceHoverEnter});
}

TEST_F(WorldTest, QuitRequests) {
  // Of the three modes, 0 does nothing, 1 quits at once and 2 asks first. The box list below shows
  // that 0 opened no box.
  Game.QuitScript(0);
  Game.QuitScript(2);  // answered No
  Game.ReportError("oops");
  EXPECT_EQ(Game.Flags & wfQuit, 0);
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"Do you really want to quit the game?",
                                                  "oops\r\n\r\nQuit game?"}));
  EXPECT_EQ(UI.Boxes[0].Kind, TMessageKind::Confirm);
  UI.Answers = {TAnswer::Yes};
  Game.QuitScript(2);
  EXPECT_NE(Game.Flags & wfQuit, 0);
  // Clears the quit flag left by the Yes, so that the last check can only pass through mode 1.
  Game.Flags = 0;
  Game.QuitScript(1);
  EXPECT_NE(Game.Flags & wfQuit, 0);
}

// Each text is translated whole before it is joined or filled in: the
// sentence and the question of an error, the reason of a failed save, the
// caption of a room, a text of the table that an error carries.
TEST_F(WorldTest, TextsAreTranslatedBeforeTheyAreJoined) {
  using enum TTextKind;
  // Entries are looked up by kind and text together, so a room caption and a message with the same
  // words can be translated differently.
  UI.Translations = {
      {{Message, "Quit game?"}, "Spiel beenden?"},
      {{Message, "Do you really want to quit the game?"}, "Wirklich aufh\u00f6ren?"},
      {{Message, "Saved game is damaged."}, "Das Spiel ist besch\u00e4digt."},
      {{Message, "The saved game could not be loaded."}, "Nicht geladen."},
      {{Message, "The game could not be saved."}, "Nicht gespeichert."},
      {{RoomCaption, "Picture"}, "Bild"},
  };
  Room("A").SetCaption("Picture");
  Game.GoRoom("A");
  EXPECT_EQ(UI.Caption, "Bild");
  Game.QuitScript(2);
  Game.ReportError("Saved game is damaged.");
  // A text without an entry stays as it is, while the question joined to it is still translated.
  Game.ReportError("oops");
  EXPECT_FALSE(Game.Load("7"));
  // A folder in the place of the temporary file makes the save fail and so brings up its message.
  std::filesystem::create_directory(Game.SlotFileName("2") + ".tmp");
  EXPECT_FALSE(Game.Save("2"));
  const std::vector<std::string> texts = BoxTexts();
  // Stops the test here if a box is missing, because the lines below index the list directly.
  ASSERT_EQ(texts.size(), 5u);
  EXPECT_EQ(texts[0], "Wirklich aufh\u00f6ren?");
  EXPECT_EQ(texts[1], "Das Spiel ist besch\u00e4digt.\r\n\r\nSpiel beenden?");
  EXPECT_EQ(texts[2], "oops\r\n\r\nSpiel beenden?");
  // A search that may match only at position 0 tests for a prefix. The reason after the blank line
  // is left open.
  EXPECT_EQ(texts[3].rfind("Nicht geladen.\r\n\r\n", 0), 0u) << texts[3];
  EXPECT_EQ(texts[4].rfind("Nicht gespeichert.\r\n\r\n", 0), 0u) << texts[4];
  // English with no table: the texts as they always were.
  EXPECT_EQ(LoadResString(kMsgQuitGame), "Quit game?");
}

// --- saved games ---------------------------------------------------------

std::vector<std::uint8_t> Bytes(std::initializer_list<int> values) {
  std::vector<std::uint8_t> bytes;
  for (int v : values)
    bytes.push_back(static_cast<std::uint8_t>(v));
  return bytes;
}

TEST_F(WorldTest, SavedGameHoldsHeaderRoomsStackAndFlags) {
  Room("A").SetCaption("x");
  Room("B").RoomFlags = rfMirrored;
  Game.GoRoom("A");
  Game.Flags |= 0x8000;  // bits without a name are kept as they are
  ASSERT_TRUE(Game.Save("3"));
  EXPECT_EQ(Current(), "TITLE");
  const auto bytes = ReadWholeFile(Game.SlotFileName("3"));
  // Each room record takes 9 bytes here: two per string, two for the box count and one for the
  // flags. An empty string is two zeros, and "x" is its length and one letter, so A is no longer
  // than TITLE. Save goes to TITLE before it writes, which is why A is on the stack. The world's
  // flags end the file, low byte first, so 0x8000 shows up as 0x80 in the last byte.
  const auto expected = Bytes({'Q', 'V', 'B', 1,
                               // TITLE, A ("x" caption), B (flags 8): three
                               // optional strings, no boxes, flags byte
                               0, 0, 0, 0, 0, 0, 0, 0, 0,    //
                               0, 0, 1, 'x', 0, 0, 0, 0, 0,  //
                               0, 0, 0, 0, 0, 0, 0, 0, 8,    //
                               // the stack: one entry, class 12, "A"
                               1, 0, 12, 1, 'A',
                               // flags, written while the world is busy saving
                               wfBusy, 0x80});
  EXPECT_EQ(bytes, expected);
  EXPECT_EQ(Game.SlotFileName("3"), InstallFolder + "QVB_sg3.dat");
}

TEST_F(WorldTest, LoadRestoresRoomsStackAndFlagsButKeepsTheQuitRequest) {
  Room("B").SetCaption("saved");
  Game.GoRoom("B");
  ASSERT_TRUE(Game.Save("1"));
  Room("B").SetCaption("changed");
  // Emptied so that the entry found after loading can only come from the file.
  Game.RoomStack().Clear();
  Game.Flags |= wfQuit;
  ASSERT_TRUE(Game.Load("1"));
  EXPECT_EQ(Room("B").GetCaption(), "saved");
  ASSERT_EQ(Game.RoomStack().Count(), 1);
  // The name in the file is resolved to the room object that already exists in this world.
  EXPECT_EQ(Game.RoomStack().Pop(), &Room("B"));
  EXPECT_NE(Game.Flags & wfQuit, 0);
  EXPECT_EQ(Current(), "TITLE");  // loading does not change rooms

  // A quit request stored in the file is never taken up.
  ASSERT_TRUE(Game.Save("2"));
  Game.Flags = 0;
  ASSERT_TRUE(Game.Load("2"));
  EXPECT_EQ(Game.Flags & wfQuit, 0);
}

TEST_F(WorldTest, WrongHeaderLoadsNothingSilently) {
  Room("A").SetCaption("before");
  ASSERT_TRUE(Game.Save("1"));
  const auto good = ReadWholeFile(Game.SlotFileName("1"));
  Room("A").SetCaption("now");
  // 0 and 2 are the version bytes on either side of the valid 1; 3 stands for damage to the third
  // letter of the mark instead.
  for (int damage : {0, 2, 3}) {
    auto bytes = good;
    if (damage == 3) {
      bytes[2] = 'X';
    } else {
      bytes[3] = static_cast<std::uint8_t>(damage);
    }
    WriteWholeFile(Game.SlotFileName("1"), bytes);
    UI.Boxes.clear();
    EXPECT_FALSE(Game.Load("1"));
    EXPECT_EQ(Room("A").GetCaption(), "now");
    EXPECT_TRUE(UI.Boxes.empty());
  }
}

TEST_F(WorldTest, DamagedSavedGameLeavesTheGameAsItWas) {
  auto box = std::make_unique<TGoBox>("door", TRect{1, 2, 3, 4});
  Room("A").HitBoxes.AddHead(std::move(box));
  Room("A").SetCaption("kept");
  Game.GoRoom("A");
  ASSERT_TRUE(Game.Save("1"));
  const auto good = ReadWholeFile(Game.SlotFileName("1"));
  // Makes the live room differ from the file, so that even a partly applied load would show in the
  // comparison at the end.
  Room("A").SetCaption("current");
  TMemoryStream before;
  for (TRoom* room : Game.Rooms().Nodes<TRoom>())
    room->SaveToStream(before);

  // Starts at 4 because the header must be whole to get past the check that fails silently. The
  // longest cut lacks only the last flags byte: every room record is readable by then, yet no room
  // may have changed.
  for (std::size_t cut = 4; cut < good.size(); ++cut) {
    WriteWholeFile(Game.SlotFileName("1"),
                   std::vector<std::uint8_t>(good.begin(), good.begin() + static_cast<long>(cut)));
    EXPECT_THROW(Game.Load("1"), StdException) << cut;
  }
  // A hit-box record whose class is no hit box.
  auto wrongClass = good;
  // The sum is 24: the header, the 9 bytes of TITLE, then 2 + 5 + 2 for A's strings with "kept" as
  // caption, and 2 for the box count. The class of A's first box comes next.
  const std::size_t boxClass = 4 + 9 + 9 + 2;  // TITLE, then A's strings and box count
  ASSERT_EQ(wrongClass[boxClass], TGoBox::kClassID);
  // 12 is the class number of a stack entry, so it is a class that these files do use, but not for
  // a hit box.
  wrongClass[boxClass] = 12;
  WriteWholeFile(Game.SlotFileName("1"), wrongClass);
  EXPECT_THROW(Game.Load("1"), StdException);

  TMemoryStream after;
  for (TRoom* room : Game.Rooms().Nodes<TRoom>())
    room->SaveToStream(after);
  EXPECT_EQ(after.Bytes(), before.Bytes());
}

TEST_F(WorldTest, SlotFileThatCannotBeReadOrWrittenIsNamedAndTheOldFileStays) {
  EXPECT_FALSE(Game.Load("7"));
  ASSERT_EQ(UI.Boxes.size(), 1u);
  EXPECT_NE(UI.Boxes[0].Text.find(Game.SlotFileName("7")), std::string::npos);

  ASSERT_TRUE(Game.Save("2"));
  const auto old = ReadWholeFile(Game.SlotFileName("2"));
  // The temporary file's place is taken by a folder: the write must fail.
  std::filesystem::create_directory(Game.SlotFileName("2") + ".tmp");
  // Changes what a save would write, so an overwritten file could not pass for the old one.
  Room("A").SetCaption("newer");
  UI.Boxes.clear();
  EXPECT_FALSE(Game.Save("2"));
  ASSERT_EQ(UI.Boxes.size(), 1u);
  EXPECT_EQ(UI.Boxes[0].Kind, TMessageKind::Error);
  EXPECT_NE(UI.Boxes[0].Text.find(Game.SlotFileName("2")), std::string::npos);
  EXPECT_EQ(ReadWholeFile(Game.SlotFileName("2")), old);
}

TEST_F(WorldTest, StackEntryOfAnUnknownRoomLeadsNowhereButIsKept) {
  Game.GoRoom("A");
  ASSERT_TRUE(Game.Save("1"));
  auto bytes = ReadWholeFile(Game.SlotFileName("1"));
  // The last two bytes are the world's flags, so the third from the end is the only letter of the
  // name.
  bytes[bytes.size() - 3] = 'Z';  // the stacked room's name "A" becomes "Z"
  WriteWholeFile(Game.SlotFileName("1"), bytes);
  ASSERT_TRUE(Game.Load("1"));
  Game.Return();
  EXPECT_EQ(Current(), "TITLE");
  EXPECT_TRUE(UI.Boxes.empty());

  WriteWholeFile(Game.SlotFileName("1"), bytes);
  ASSERT_TRUE(Game.Load("1"));
  // Going from TITLE to B pushes TITLE, and the save that follows goes back to TITLE and pushes B,
  // which gives the three entries expected below.
  Game.GoRoom("B");
  ASSERT_TRUE(Game.Save("1"));
  const auto again = ReadWholeFile(Game.SlotFileName("1"));
  // The stack [Z, TITLE, B], the unknown entry written back as it was read.
  const auto stack = Bytes({3, 0, 12, 1, 'Z', 12, 5, 'T', 'I', 'T', 'L', 'E', 12, 1, 'B'});
  // Keeps the start of the range compared below inside the file. The range ends two bytes before
  // the end, where the flags begin.
  ASSERT_GT(again.size(), stack.size() + 2);
  EXPECT_EQ(
      std::vector<std::uint8_t>(again.end() - 2 - static_cast<long>(stack.size()), again.end() - 2),
      stack);
}

}  // namespace
}  // namespace vrell::testing
