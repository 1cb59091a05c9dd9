#include "engine/main_window_core.h"

#include "base/exceptions.h"
#include "base/safe_write.h"
#include "base/whole_file.h"
#include "engine/game_fixture.h"
#include "engine/probe_room.h"
#include "image/hot_image.h"
#include "image/image_data.h"
#include "image/kp8_writer.h"

namespace vrell::testing {
namespace {

using MainWindowTest = GameTest;

TEST_F(MainWindowTest, TimerDeliversWholeIntervalsRoundedWithoutDrift) {
  StartGame();
  const auto tick = [&](std::uint32_t ms) {
    UI.Milliseconds += ms;
    const int before = Game().Ticks;
    Core->TickTimer(false);
    return Game().Ticks - before;
  };
  EXPECT_EQ(tick(55), 0);  // the first event only sets the time base
  EXPECT_EQ(tick(55), 1);
  EXPECT_EQ(tick(1000), 18);
  EXPECT_EQ(tick(27), 1);  // 10 ms were left over: 37 ms round up
  EXPECT_EQ(tick(1), 0);   // now 17 ms early: rounds down
  EXPECT_EQ(tick(54), 1);
}

TEST_F(MainWindowTest, TimerSurvivesTheMillisecondCounterWrapping) {
  StartGame();
  UI.Milliseconds = 0xFFFFFF00u;
  Core->TickTimer(false);
  const int start = Game().Ticks;
  for (int i = 0; i < 10; ++i) {
    UI.Milliseconds += 55;
    Core->TickTimer(false);
  }
  EXPECT_EQ(Game().Ticks - start, 10);
}

TEST_F(MainWindowTest, VersionLabelShowsOnlyMaximizedWithCapsLock) {
  StartGame();
  EXPECT_EQ(TMainWindowCore::VersionText(), "V1.6.0 (1999-10-17)");
  UI.CapsLock = true;
  EXPECT_TRUE(Core->TickTimer(true).ShowVersion);
  EXPECT_FALSE(Core->TickTimer(false).ShowVersion);
  UI.CapsLock = false;
  EXPECT_FALSE(Core->TickTimer(true).ShowVersion);
}

TEST(MainWindowLayout, ResizeCentresTheViewAndThumbnails) {
  const TMainWindowLayout moved =
      TMainWindowCore::FormResize(TMainWindowCore::DesignLayout(), 800, 600);
  // dx = (800 - 514) / 2 - 11 = 132; dy = (600 - 425) / 2 - 6 / 2 = 84
  EXPECT_EQ(moved.Frame, (TRect{143, 90, 657, 412}));
  EXPECT_EQ(moved.About, (TRect{144, 412, 213, 429}));
  EXPECT_EQ(moved.Pics[3], (TRect{532, 430, 660, 509}));
  EXPECT_EQ(moved.Border, (TRect{125, 72, 125 + 550, 72 + 509 + 36 - 90}));
  const TMainWindowLayout same = TMainWindowCore::FormResize(moved, 800, 600);
  EXPECT_EQ(same.Frame.Left, moved.Frame.Left);
  // A client narrower than the panel: divisions truncate toward zero.
  EXPECT_EQ(TMainWindowCore::FormResize(TMainWindowCore::DesignLayout(), 511, 420).Frame.Left, -1);
}

TEST(MainWindowLayout, HistoryAndSpeakerButtonsCoverNothingAndStayOnTheWindowWhereItHasRoom) {
  // Client sizes in design pixels: landscape screens at their fit zoom, a
  // portrait one, one just too narrow for the right-hand place, and the
  // design itself (room for neither: right of the border, off the window).
  const struct {
    std::int32_t Width, Height;
    bool Right, Fits;
  } cases[] = {
      {1024, 740, true, true}, {960, 525, true, true},  {622, 512, true, true},
      {620, 600, false, true}, {600, 960, false, true}, {538, 433, true, false},
  };
  for (const auto& c : cases) {
    const TMainWindowLayout l =
        TMainWindowCore::FormResize(TMainWindowCore::DesignLayout(), c.Width, c.Height);
    const std::string at = std::to_string(c.Width) + " x " + std::to_string(c.Height);
    for (const TRect& button : {l.Undo, l.Redo, l.Sound}) {
      EXPECT_EQ(RectWidth(button), 28) << at;
      EXPECT_EQ(RectHeight(button), 28) << at;
      const TRect onWindow{0, 0, c.Width, c.Height};
      EXPECT_EQ(IntersectRect(button, onWindow) == button, c.Fits) << at;
      for (const TRect& control : {l.Frame, l.About, l.Version, l.HelpPrompt, l.Pics[0], l.Pics[1],
                                   l.Pics[2], l.Pics[3], l.Border})
        EXPECT_TRUE(IsRectEmpty(IntersectRect(button, control))) << at;
    }
    EXPECT_TRUE(IsRectEmpty(IntersectRect(l.Undo, l.Redo))) << at;
    EXPECT_TRUE(IsRectEmpty(IntersectRect(l.Undo, l.Sound))) << at;
    EXPECT_TRUE(IsRectEmpty(IntersectRect(l.Redo, l.Sound))) << at;
    // The speaker beside them, further apart than they are from each other.
    if (c.Right) {
      EXPECT_EQ(l.Undo.Left, l.Redo.Left) << at << ": one above the other";
      EXPECT_LT(l.Undo.Top, l.Redo.Top) << at;
      EXPECT_EQ(l.Sound.Left, l.Redo.Left) << at;
      EXPECT_GT(l.Sound.Top - l.Redo.Bottom, l.Redo.Top - l.Undo.Bottom) << at;
    } else {
      EXPECT_EQ(l.Undo.Top, l.Redo.Top) << at << ": side by side below";
      EXPECT_LT(l.Undo.Left, l.Redo.Left) << at;
      EXPECT_EQ(l.Sound.Top, l.Undo.Top) << at;
      EXPECT_GT(l.Undo.Left - l.Sound.Right, l.Redo.Left - l.Undo.Right) << at;
    }
  }
}

TEST_F(MainWindowTest, ThumbnailClicksMoveTheFrameAndEnterThePicture) {
  StartGame();
  const auto frameColor = [&](int n) {
    return Thumbs[static_cast<std::size_t>(n)]->GetImageData()->GetPixel({0, 0});
  };
  Core->PicClick(2);
  EXPECT_EQ(Current(), "VRELL2");
  EXPECT_EQ(Core->SelectedPic(), 2);
  EXPECT_EQ(frameColor(2), 210);
  EXPECT_EQ(frameColor(1), 200);
  EXPECT_EQ(UI.Thumbs[1].Pixels[0], 210);  // painted on its box

  Game().GoRoom("HALL");
  Core->PicClick(2);  // the selected thumbnail: nothing happens
  EXPECT_EQ(Current(), "HALL");
  Core->PicClick(3);
  EXPECT_EQ(frameColor(2), 200);
  EXPECT_EQ(frameColor(3), 210);
  EXPECT_EQ(Current(), "VRELL3");

  // A picture entered by any other route is framed too.
  for (int n : {1, 4}) {
    Game().GoRoom(PictureRoomName(n));
    EXPECT_EQ(Core->SelectedPic(), n);
    for (int k = 1; k <= 4; ++k)
      EXPECT_EQ(frameColor(k), k == n ? 210 : 200) << n << " " << k;
  }
  Game().GoRoom("HALL");
  EXPECT_EQ(Core->SelectedPic(), 4);

  UI.Thumbs[0].Pixels.assign(UI.Thumbs[0].Pixels.size(), 0);
  Core->PicPaint(1, {0, 0, 129, 79});
  EXPECT_EQ(UI.Thumbs[0].Pixels[0], 200);
}

TEST_F(MainWindowTest, ThumbnailClicksWhileTheWorldIsBusyAreIgnored) {
  StartGame();
  Core->PicClick(1);
  ASSERT_TRUE(Game().Save("2"));
  Core->PicClick(2);
  ASSERT_EQ(Current(), "VRELL2");
  // A click delivered by the first pending message of a load and of a room
  // change, before either has got any further.
  bool armed = true;
  UI.OnProcessMessages = [&] {
    if (!armed) return;
    armed = false;
    Core->PicClick(3);
  };
  ASSERT_TRUE(Game().Load("2"));
  EXPECT_FALSE(armed);
  EXPECT_EQ(Current(), "VRELL2");
  EXPECT_EQ(Core->SelectedPic(), 2);
  armed = true;
  Game().GoRoom("VRELL4");
  EXPECT_FALSE(armed);
  UI.OnProcessMessages = nullptr;
  EXPECT_EQ(Current(), "VRELL4");
  EXPECT_EQ(Core->SelectedPic(), 4);
  EXPECT_EQ(Game().RoomStack().Count(), 3);  // TITLE, VRELL1 (loaded), VRELL2
}

TEST_F(MainWindowTest, ClosingSavesAndTheNextStartLoadsButDoesNotQuit) {
  StartGame();
  Room("HALL").SetCaption("remembered");
  // Every ending by a quit request writes the request into the automatic
  // save; reading it back would end each start at its first tick.
  Game().Flags |= wfQuit;
  Core->FormClose();
  Core.reset();
  StartGame();
  EXPECT_EQ(Room("HALL").GetCaption(), "remembered");
  EXPECT_EQ(Current(), "TITLE");
  EXPECT_EQ(Game().Flags & wfQuit, 0);
  Ticks(1);
  UI.Milliseconds += TMainWindowCore::kTickInterval;
  EXPECT_FALSE(Core->TickTimer(false).Close);
}

// A close the user calls off withdraws the game's request to quit, so the
// next tick does not close the window again.
TEST_F(MainWindowTest, CancelledCloseWithdrawsTheQuitRequest) {
  StartGame();
  Ticks(1);
  Game().Flags |= wfQuit;
  UI.Milliseconds += TMainWindowCore::kTickInterval;
  EXPECT_TRUE(Core->TickTimer(false).Close);
  Core->CancelClose();
  UI.Milliseconds += TMainWindowCore::kTickInterval;
  EXPECT_FALSE(Core->TickTimer(false).Close);
}

// The disk, except that chosen files cannot be opened or moved.
class TStubbornLayer final : public TFileLayer {
 public:
  std::unique_ptr<TStream> Open(const std::string& fileName) override {
    if (fileName == Unreadable) throw StreamError("Cannot open file \"" + fileName + "\"");
    return TFileLayer::Open(fileName);
  }
  void Rename(const std::string& from, const std::string& to) override {
    if (from == Unmovable) throw StreamError("cannot move");
    TFileLayer::Rename(from, to);
  }
  std::string Unreadable, Unmovable;
};

class AutomaticSaveTest : public GameTest {
 protected:
  AutomaticSaveTest() { SetFileLayer(&Layer); }
  ~AutomaticSaveTest() override { SetFileLayer(nullptr); }
  std::string SlotFile() { return InstallFolder + "QVB_sg1.dat"; }
  void Reopen() {
    Core.reset();
    UI.Boxes.clear();
    StartGame();
  }
  void Restart() {
    Core->FormClose();
    Reopen();
  }
  TStubbornLayer Layer;
};

TEST_F(AutomaticSaveTest, OneThatIsNotLoadedIsKeptAsideNeverOverwritten) {
  StartGame();
  // Unreadable: reported and kept; the next close writes a fresh one.
  Room("HALL").SetCaption("first");
  Core->FormClose();
  const auto first = ReadWholeFile(SlotFile());
  Layer.Unreadable = SlotFile();
  Reopen();
  Layer.Unreadable.clear();
  ASSERT_EQ(UI.Boxes.size(), 1u);
  EXPECT_EQ(UI.Boxes[0].Text.rfind("The saved game could not be loaded.", 0), 0u);
  EXPECT_NE(UI.Boxes[0].Text.find("kept as \"" + SlotFile() + ".damaged\""), std::string::npos)
      << UI.Boxes[0].Text;
  EXPECT_EQ(Room("HALL").GetCaption(), "The hall");
  Restart();
  EXPECT_TRUE(UI.Boxes.empty());
  EXPECT_EQ(ReadWholeFile(SlotFile() + ".damaged"), first);

  // A foreign header: kept without a word.
  auto foreign = ReadWholeFile(SlotFile());
  foreign[3] = 2;
  WriteWholeFile(SlotFile(), foreign);
  Reopen();
  EXPECT_TRUE(UI.Boxes.empty());
  EXPECT_FALSE(std::filesystem::exists(SlotFile()));
  Restart();
  EXPECT_EQ(ReadWholeFile(SlotFile() + ".damaged2"), foreign);

  // One that cannot even be moved aside stays where it is, untouched.
  WriteWholeFile(SlotFile(), foreign);
  Layer.Unmovable = SlotFile();
  Reopen();
  EXPECT_TRUE(UI.Boxes.empty());
  Core->FormClose();
  EXPECT_EQ(ReadWholeFile(SlotFile()), foreign);
  ASSERT_EQ(UI.Boxes.size(), 1u);
  EXPECT_EQ(UI.Boxes[0].Kind, TMessageKind::Error);
  EXPECT_NE(UI.Boxes[0].Text.find(SlotFile()), std::string::npos);
}

TEST_F(MainWindowTest, DamagedAutomaticSaveIsReportedAndTheGameStartsFresh) {
  StartGame();
  Core->FormClose();
  Core.reset();
  auto bytes = ReadWholeFile(InstallFolder + "QVB_sg1.dat");
  bytes.resize(bytes.size() / 2);
  WriteWholeFile(InstallFolder + "QVB_sg1.dat", bytes);
  UI.Boxes.clear();
  StartGame();
  ASSERT_EQ(UI.Boxes.size(), 1u);
  EXPECT_EQ(UI.Boxes[0].Text.rfind("Saved game is damaged.", 0), 0u) << UI.Boxes[0].Text;
  EXPECT_EQ(Current(), "TITLE");
  EXPECT_EQ(Room("HALL").GetCaption(), "The hall");
}

TEST_F(MainWindowTest, StartupFailureIsShownAndStopsTheProgram) {
  MakeEngineHome(Folder.Path());
  TKP8LibraryWriter writer(EnginePalette());
  writer.AddImage("back", {1, 1, {0}});
  writer.Save(HomeFolder + "vrell.kp8");
  TMainWindowCore core(UI);
  EXPECT_FALSE(core.FormCreate(HomeFolder + "vrell.kp8"));
  EXPECT_TRUE(core.StartupFailed());
  ASSERT_EQ(UI.Boxes.size(), 1u);
  EXPECT_EQ(UI.Boxes[0].Kind, TMessageKind::Plain);
  EXPECT_EQ(UI.Boxes[0].Text,
            "Wemp's Glorb Vrell encountered a problem on start-up: Image \"picon_up\" does not "
            "exist");
  EXPECT_EQ(core.GetWorld(), nullptr);
}

// The language's library beside vrell.kp8 replaces the lettered images; no
// library for the language means English, silently; a damaged one stops the
// start like a damaged vrell.kp8.
TEST_F(MainWindowTest, TheLanguageLibraryReplacesImagesAndFallsBackToEnglish) {
  MakeEngineHome(Folder.Path());
  RegisterEngineClasses();
  TWorld::SetRoomScriptLoader(&LoadScript);
  TKP8LibraryWriter german(EnginePalette());
  german.AddImage("WORDS", {48, 32, std::vector<std::uint8_t>(48 * 32, 77)});
  german.Save(HomeFolder + "vrell-de.kp8");
  WriteWholeFile(HomeFolder + "vrell-ru.kp8", std::vector<std::uint8_t>{'K', 'P'});
  const struct {
    std::string Language;
    bool Started;
    bool Replaced;
  } cases[] = {{"de", true, true},  {"", true, false},      {"en", true, false},
               {"fr", true, false}, {"../de", true, false}, {"ru", false, false}};
  for (const auto& c : cases) {
    UI.Boxes.clear();
    TMainWindowCore core(UI);
    EXPECT_EQ(core.FormCreate(HomeFolder + "vrell.kp8", c.Language), c.Started) << c.Language;
    if (!c.Started) {
      ASSERT_EQ(UI.Boxes.size(), 1u);
      EXPECT_EQ(UI.Boxes[0].Text,
                "Wemp's Glorb Vrell encountered a problem on start-up: "
                "ValidateKP8FileHeader: header invalid");
      continue;
    }
    EXPECT_TRUE(UI.Boxes.empty()) << c.Language;
    THotImage words("words", core.Library());
    EXPECT_EQ(words.GetImageData()->GetPixel({0, 0}) == 77, c.Replaced) << c.Language;
  }
}

TEST_F(MainWindowTest, ForeignErrorsStopAtTheEventHandler) {
  RegisterRoomKind("PROBEROOM", [](std::string_view id) {
    auto room = std::make_unique<TProbeRoom>(id);
    room->EnterFails = TFailure::Foreign;
    return room;
  });
  std::string script = EngineScriptText() + "\nproberoom probe\n";
  script += "room door\ngobox in 0 0 10 10 probe\n";
  StartGame(&script);
  Game().GoRoom("DOOR");
  UI.Boxes.clear();
  Click(5, 5);
  EXPECT_EQ(UI.UnhandledErrors, std::vector<std::string>{"Enter broke"});
  ASSERT_EQ(UI.Boxes.size(), 3u);
  EXPECT_EQ(UI.Boxes[0].Text, "GoRoom: exception C caught");
  EXPECT_EQ(UI.Boxes[1].Text, "GoRoom: exception F caught");
  EXPECT_EQ(UI.Boxes[2].Text, "ViewMouseDown: exception caught");
  EXPECT_EQ(Current(), "DOOR");
  EXPECT_EQ(Game().Flags & wfBusy, 0);
  Ticks(2);  // the game goes on
}

}  // namespace
}  // namespace vrell::testing
