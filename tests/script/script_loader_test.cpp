/*
 * Follows script lines from their written form to rooms, hit boxes and frame sets in a TWorld. The
 * parser tests feed ParseScriptLine one line at a time, then look at the room and at the error
 * boxes the headless user interface collected. Mistakes end in one of two ways: some put up a
 * message and parsing goes on, while bad or missing numbers throw StdException. The file tests run
 * LoadScriptFiles on a text and its compiled form, and set the file times to steer which of the
 * two counts.
 */
#include "script/script_loader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>

#include "base/exceptions.h"

#include "base/safe_write.h"
#include "engine/disk_ops_room.h"
#include "engine/globals.h"
#include "engine/register.h"
#include "engine/room.h"
#include "engine/title_room.h"
#include "engine/world.h"
#include "headless/headless_platform.h"
#include "script/obf_text.h"
#include "support/engine_fixture.h"

namespace vrell::testing {
namespace {

class ScriptTest : public ::testing::Test {
 protected:
  ScriptTest() { RegisterEngineClasses(); }

  // Runs Lines through the parser as the loader does, one after another.
  TRoom* Parse(std::initializer_list<const char*> lines, TRoom* room = nullptr) {
    // The room a line returns is the one the next line applies to, so a ROOM line in the list
    // redirects all that follow it.
    for (const char* line : lines)
      room = ParseScriptLine(Game, line, room);
    return room;
  }
  // The line must declare a room: parsing starts without one, and the result is dereferenced
  // unchecked.
  TRoom& Declare(const char* line = "ROOM hall") { return *Parse({line}); }
  // Gives the message texts in the order they appeared, without their common heading, and checks
  // on the way that each box is an error with just an OK button.
  std::vector<std::string> Reported() const {
    std::vector<std::string> texts;
    for (const auto& box : UI.Boxes) {
      EXPECT_EQ(box.Kind, TMessageKind::Error);
      EXPECT_EQ(box.Buttons, TMessageButtons::Ok);
      const std::string prefix = "Script Error:\r\n\r\n";
      EXPECT_EQ(box.Text.substr(0, prefix.size()), prefix);
      texts.push_back(box.Text.substr(prefix.size()));
    }
    return texts;
  }
  template <class T>
  T* Box(TRoom& room, const char* id) {
    // Null when the box is of another class, so this checks the kind as well as the id. Ids are
    // stored in capitals, but lower-case ones find their box too.
    return dynamic_cast<T*>(room.FindHitBox(id));
  }

  // UI comes before Game because Game is constructed with it; members are destroyed in reverse
  // order, so UI also outlives Game.
  headless::THeadlessUserInterface UI;
  TWorld Game{UI};
};

TEST(CommandWords, AbbreviateAndExpand) {
  struct TCase {
    const char* Word;
    const char* Abbreviated;
  } cases[] = {
      {"hitbox", "HBX"},  {"InformOnEntry", "IOE"}, {"HITACTION", "HACT"}, {"hitcursor", "HCUR"},
      {"frameset", "FS"}, {"pic", "PIC"},           {"hbx", "HBX"},        {"", ""}};
  for (const auto& c : cases)
    EXPECT_EQ(AbbreviateCommand(c.Word), c.Abbreviated) << c.Word;
  EXPECT_EQ(ExpandCommand("HBX"), "HITBOX");
  EXPECT_EQ(ExpandCommand("IOE"), "INFORMONENTRY");
  EXPECT_EQ(ExpandCommand("HACT"), "HITACTION");
  EXPECT_EQ(ExpandCommand("HCUR"), "HITCURSOR");
  EXPECT_EQ(ExpandCommand("FS"), "FRAMESET");
  EXPECT_EQ(ExpandCommand("hbx"), "hbx");  // expansion is exact
  EXPECT_EQ(ExpandCommand("HB"), "HB");
  EXPECT_EQ(ExpandCommand("HITBOX"), "HITBOX");
}

TEST(CommandWords, CompileFilterCapitalisesAndShortensTheCommand) {
  // Blanks and the carriage return go at both ends, and just the first word changes: "door1" keeps
  // its small letters.
  std::string line = " \t hitbox GO door1 10 20 30 40 \r";
  EXPECT_TRUE(CompileScriptLine(line));
  EXPECT_EQ(line, "HBX GO door1 10 20 30 40");
  line = "room";
  EXPECT_TRUE(CompileScriptLine(line));
  EXPECT_EQ(line, "ROOM");
  // As a TObfText line filter, false drops the line, so blank lines take no room in the compiled
  // file.
  line = "  \t ";
  EXPECT_FALSE(CompileScriptLine(line));
}

TEST(CommandWords, CursorKeywords) {
  const std::pair<const char*, int> cases[] = {{"none", -1},      {"Default", 0},   {"ACTION", 1},
                                               {"examine", 2},    {"take", 3},      {"brush", 4},
                                               {"dynamic1", 100}, {"DYNAMIC2", 101}};
  for (const auto& [word, code] : cases)
    EXPECT_EQ(CursorKeyword(word), code) << word;
  // Called directly, a bad keyword throws; the same keyword in a box command ends in a message,
  // and the line still makes its box.
  EXPECT_THROW(CursorKeyword("take me"), StdException);
}

TEST_F(ScriptTest, RoomDeclarations) {
  TRoom& hall = Declare("ROOM hall");
  EXPECT_EQ(hall.ID, "HALL");
  // A room declared without a caption has an empty one, which is not the same as having none.
  EXPECT_EQ(hall.Caption, std::optional<std::string>(""));
  TRoom* title = Parse({"TITLEROOM intro  The   title "});
  ASSERT_NE(dynamic_cast<TTitleRoom*>(title), nullptr);
  EXPECT_EQ(title->GetCaption(), "The   title");
  EXPECT_NE(dynamic_cast<TDiskOpsRoom*>(Parse({"DISKOPSROOM disk"})), nullptr);

  // A kind without class, INITROOM included, keeps the previous room.
  TRoom* disk = Game.FindRoom("DISK");
  // Keeping the room means that lines after a failed declaration still apply to DISK rather than
  // falling back into the prologue.
  EXPECT_EQ(Parse({"BOXROOM x", "INITROOM y"}, disk), disk);
  EXPECT_EQ(Reported(),
            (std::vector<std::string>{"Can't create room \"X\"", "Can't create room \"Y\""}));
  EXPECT_EQ(Game.Rooms().Count(), 3);
}

TEST_F(ScriptTest, PrologueUnderstandsOnlyBegin) {
  EXPECT_EQ(Parse({"# comment", "", "   ", "BEGIN hall", "PIC hall", "IOE text"}), nullptr);
  EXPECT_EQ(Game.StartRoom(), std::optional<std::string>("HALL"));
  EXPECT_EQ(Reported(),
            (std::vector<std::string>{"Unknown command \"PIC\" in prologue",
                                      "Unknown command \"INFORMONENTRY\" in prologue"}));
  // With a room open, BEGIN no longer moves the start room.
  Parse({"BEGIN elsewhere"}, &Declare());
  EXPECT_EQ(Game.StartRoom(), std::optional<std::string>("HALL"));
}

TEST_F(ScriptTest, RoomSettings) {
  TRoom& room = Declare();
  // PIC takes one word and drops the rest, while IOE takes the whole rest of the line with its
  // inner blanks. The two ROOMFLAG lines add their bits together.
  Parse({"PIC Back ignored", "IOE  Look   here", "ROOMFLAG 2", "ROOMFLAG 3"}, &room);
  EXPECT_EQ(room.GetImageName(), "Back");
  EXPECT_EQ(room.GetInformText(), "Look   here");
  EXPECT_EQ(room.RoomFlags, rfFlag2 | rfFlipped);
  for (const auto& [flag, bit] : {std::pair{"1", rfKeep}, {"7", rfMirrored}, {"0", rfMirrored}}) {
    // Flags accumulate, so without this reset the bit from the previous round would still be set
    // in the comparison.
    room.RoomFlags = 0;
    // The temporary string lives until the end of the full expression, so the pointer stays valid
    // while Parse runs.
    Parse({(std::string("ROOMFLAG ") + flag).c_str()}, &room);
    EXPECT_EQ(room.RoomFlags, bit) << flag;
  }
  EXPECT_THROW(Parse({"ROOMFLAG x"}, &room), StdException);
  EXPECT_TRUE(UI.Boxes.empty());
}

TEST_F(ScriptTest, BoxCommands) {
  TRoom& room = Declare();
  Parse(
      {"HBX GO door1 10 20 30 40", "GOBOX door 0 0 10 10 kitchen action",
       "GOBOX door2 0 0 10 10 kitchen take me", "SCRIPTBOX q 0 0 1 1 ExitGame",
       "ROOMSCRIPTBOX r 0 0 1 1 open", "CONTROLBOX c 0 0 1 1 drag brush", "SAYBOX s 0 0 1 1 talk"},
      &room);
  auto* first = Box<TGoBox>(room, "door1");
  ASSERT_NE(first, nullptr);
  // The script gives left, top, width and height, the rectangle its edges: 10 + 30 = 40 and 20 +
  // 40 = 60.
  EXPECT_EQ(first->Rect, (TRect{10, 20, 40, 60}));
  // HBX GO names no target; a later HACT line supplies it, as the next test shows.
  EXPECT_FALSE(first->TargetRoom.has_value());
  EXPECT_EQ(Box<TGoBox>(room, "door")->TargetRoom, std::optional<std::string>("KITCHEN"));
  EXPECT_EQ(Box<TGoBox>(room, "door")->Cursor, kCursorCodeAction);
  // The bad keyword "take me" costs the box its cursor but not its existence.
  EXPECT_EQ(Box<TGoBox>(room, "door2")->Cursor, kCursorCodeDefault);
  EXPECT_EQ(Box<TScriptBox>(room, "q")->QuitKind, 1);
  EXPECT_EQ(Box<TRoomScriptBox>(room, "r")->ScriptName, std::optional<std::string>("OPEN"));
  EXPECT_EQ(Box<TRoomScriptBox>(room, "r")->Cursor, kCursorCodeAction);
  EXPECT_EQ(Box<TControlBox>(room, "c")->Cursor, kCursorCodeBrush);
  EXPECT_TRUE(Box<TControlBox>(room, "s")->IsControl);
  // The box declared last comes first.
  EXPECT_EQ(static_cast<THitBox*>(room.HitBoxes.Head())->ID, "S");
  EXPECT_EQ(Reported(), std::vector<std::string>{"Invalid cursor keyword \"take me\""});
  // A width of -1 is refused by an exception, not by a message.
  EXPECT_THROW(Parse({"GOBOX bad 0 0 -1 5 x"}, &room), StdException);
}

TEST_F(ScriptTest, HitBoxKindsAndLaterSettings) {
  TRoom& room = Declare();
  // HACT means something different for each kind of box: the target room of a GO box, the script
  // name of a ROOMSCRIPT or CONTROL box, the way of quitting for a SCRIPT box. The faulty lines
  // are mixed in to show that those after them still work.
  Parse({"HBX RETURN back 0 0 5 5", "HBX SCRIPT quit 0 0 5 5", "HBX ROOMSCRIPT lever 0 0 5 5",
         "HBX CONTROL knob 0 0 5 5", "HBX DOOR d1 0 0 5 5", "HBX GO door 0 0 5 5",
         "HACT lever Open Door", "HACT door Open Door", "HACT quit MaybeExitGame", "HACT knob spin",
         "HACT nope x", "HITDISABLE back", "HITDISABLE nope", "HCUR knob dynamic2",
         "HCUR knob spin", "HCUR nope take"},
        &room);
  EXPECT_NE(Box<TReturnBox>(room, "back"), nullptr);
  EXPECT_TRUE(Box<TReturnBox>(room, "back")->Disabled);
  EXPECT_EQ(Box<TRoomScriptBox>(room, "lever")->ScriptName,
            std::optional<std::string>("OPEN DOOR"));
  EXPECT_EQ(Box<TGoBox>(room, "door")->TargetRoom, std::optional<std::string>("OPEN DOOR"));
  EXPECT_EQ(Box<TScriptBox>(room, "quit")->QuitKind, 2);
  EXPECT_EQ(Box<TControlBox>(room, "knob")->ScriptName, std::optional<std::string>("SPIN"));
  // The refused "HCUR knob spin" came after dynamic2 and left the earlier cursor in place.
  EXPECT_EQ(Box<TControlBox>(room, "knob")->Cursor, kCursorCodeDynamic2);
  EXPECT_EQ(Reported(), (std::vector<std::string>{
                            "Invalid hitbox type \"DOOR\" (ID=\"D1\")",
                            "Invalid hitbox ID \"NOPE\"", "Invalid hitbox ID \"NOPE\"",
                            "Invalid cursor keyword \"SPIN\"", "Invalid hitbox ID \"NOPE\""}));
  EXPECT_THROW(Parse({"HBX GO x 0 0 5"}, &room), StdException);
}

TEST_F(ScriptTest, FrameSets) {
  TRoom& room = Declare();
  // The numbers are frame height, frame count, x and y, then an optional current frame that is 0
  // when left out. TRAP and WHATEVER are passed over silently inside a room, whereas the prologue
  // reports commands it does not know.
  Parse({"FS clock Clock 40 12 100 50", "FRAMESET ~hand Hands 8 3 -5 7 2", "TRAP", "WHATEVER x"},
        &room);
  ASSERT_EQ(room.FrameSets.Count(), 2);
  auto* clock = room.FrameSets.Lookup("CLOCK");
  // The image name is put in small letters here, while PIC keeps it as written.
  EXPECT_EQ(clock->ImageName, "clock");
  EXPECT_EQ(clock->FrameHeight, 40);
  EXPECT_EQ(clock->FrameCount, 12);
  EXPECT_EQ(clock->Position, (TPoint{100, 50}));
  EXPECT_EQ(clock->CurrentFrame, 0);
  EXPECT_TRUE(clock->Visible);
  EXPECT_EQ(room.FrameSets.Lookup("~HAND")->CurrentFrame, 2);
  EXPECT_EQ(room.FrameSets.Lookup("~hand")->Position, (TPoint{-5, 7}));
  EXPECT_THROW(Parse({"FS bad img 1 x 0 0"}, &room), StdException);
  EXPECT_TRUE(UI.Boxes.empty());
}

class ScriptFileTest : public ScriptTest {
 protected:
  ScriptFileTest() : Folder(::testing::UnitTest::GetInstance()->current_test_info()->name()) {}
  std::string Text() const { return Folder.Path() + "qvb_init.txt"; }
  std::string Dat() const { return Folder.Path() + "qvb_init.dat"; }
  void WriteText(const std::string& text) { WriteTextFile(Text(), text); }
  TTempFolder Folder;
};

TEST_F(ScriptFileTest, TextIsCompiledWhenNewerAndTheCompiledFormIsRead) {
  WriteText("begin a\nroom a First\n");
  LoadScriptFiles(Game, Text(), Dat());
  ASSERT_NE(Game.FindRoom("A"), nullptr);
  EXPECT_TRUE(std::filesystem::exists(Dat()));

  // An older text is not compiled again; a newer one is.
  WriteText("room b Second\n");
  // Both text times are set relative to this one, so the test depends neither on how fast it runs
  // nor on how finely the disk records times.
  const auto datTime = std::filesystem::last_write_time(Dat());
  std::filesystem::last_write_time(Text(), datTime - std::chrono::seconds(10));
  // A fresh world for every load, so that the rooms found can only come from the file just read.
  TWorld second(UI);
  LoadScriptFiles(second, Text(), Dat());
  EXPECT_NE(second.FindRoom("A"), nullptr);
  std::filesystem::last_write_time(Text(), datTime + std::chrono::seconds(10));
  TWorld third(UI);
  LoadScriptFiles(third, Text(), Dat());
  EXPECT_NE(third.FindRoom("B"), nullptr);
  EXPECT_EQ(third.FindRoom("A"), nullptr);

  // Without the text, the compiled form alone is read; without both, nothing.
  std::filesystem::remove(Text());
  TWorld fourth(UI);
  LoadScriptFiles(fourth, Text(), Dat());
  EXPECT_NE(fourth.FindRoom("B"), nullptr);
  std::filesystem::remove(Dat());
  TWorld fifth(UI);
  LoadScriptFiles(fifth, Text(), Dat());
  EXPECT_TRUE(fifth.Rooms().IsEmpty());
  EXPECT_TRUE(UI.Boxes.empty());
}

// Lets the first Budget bytes of every safe write reach the disk and then
// fails, as a full disk does.
class TFullDisk final : public TFileLayer {
 public:
  explicit TFullDisk(std::size_t budget) : Budget_(budget) {}
  // Every stream created gets the full budget again; it is not shared between files.
  std::unique_ptr<TStream> Create(const std::string& fileName) override {
    return std::make_unique<TCutShort>(TFileLayer::Create(fileName), Budget_);
  }

 private:
  class TCutShort final : public TStream {
   public:
    TCutShort(std::unique_ptr<TStream> inner, std::size_t budget)
        : Inner_(std::move(inner)), Budget_(budget) {}
    std::size_t Read(void*, std::size_t) override { return 0; }
    void Write(const void* buffer, std::size_t count) override {
      // With a budget of 10, a write of 16 bytes passes on 10 and then throws, leaving a partly
      // written file behind; later writes on that stream pass on nothing.
      const std::size_t kept = std::min(count, Budget_);
      Inner_->Write(buffer, kept);
      Budget_ -= kept;
      if (kept < count) throw StreamError("disk full");
    }
    std::int64_t Position() const override { return Inner_->Position(); }
    void Seek(std::int64_t position) override { Inner_->Seek(position); }
    std::int64_t Size() const override { return Inner_->Size(); }

   private:
    std::unique_ptr<TStream> Inner_;
    std::size_t Budget_;
  };

  std::size_t Budget_;
};

TEST_F(ScriptFileTest, ACompileThatFailsHalfWayKeepsTheOldFormAndIsRetried) {
  WriteText("begin a\nroom a First\n");
  LoadScriptFiles(Game, Text(), Dat());
  const auto old = ReadWholeFile(Dat());
  WriteText("begin b\nroom b Second\n");
  std::filesystem::last_write_time(Text(),
                                   std::filesystem::last_write_time(Dat()) + std::chrono::hours(1));

  // The new text is one character longer than the old, so half the old compiled size runs out
  // partway through the write.
  TFullDisk full(old.size() / 2);
  // The layer is a local object, so it must be taken out again before the test ends. EXPECT_THROW
  // catches the StreamError, which lets control reach that call.
  SetFileLayer(&full);
  TWorld failed(UI);
  EXPECT_THROW(LoadScriptFiles(failed, Text(), Dat()), StreamError);
  SetFileLayer(nullptr);
  // The old form survives because the new one is written under a temporary name, which must also
  // be gone after the failure.
  EXPECT_EQ(ReadWholeFile(Dat()), old);
  EXPECT_FALSE(std::filesystem::exists(Dat() + ".tmp"));

  // The compiled form is still older than the text, so the next start
  // compiles again, and nothing garbled is ever read.
  TWorld next(UI);
  LoadScriptFiles(next, Text(), Dat());
  EXPECT_NE(next.FindRoom("B"), nullptr);
  EXPECT_EQ(next.FindRoom("A"), nullptr);
  EXPECT_TRUE(UI.Boxes.empty());
}

TEST_F(ScriptFileTest, FixtureScriptLoadsWithoutComplaint) {
  WriteText(EngineScriptText());
  LoadScriptFiles(Game, Text(), Dat());
  // Script mistakes show up as boxes, so an empty list means that no line of the fixture script
  // was reported.
  EXPECT_TRUE(UI.Boxes.empty());
  EXPECT_EQ(Game.Rooms().Count(), 7);
  EXPECT_EQ(Game.StartRoom(), std::optional<std::string>("TITLE"));
}

}  // namespace
}  // namespace vrell::testing
