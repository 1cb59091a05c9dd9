#pragma once
// The whole game with four coloring rooms on the fake platform: the picture
// art and map of coloring_fixture.h, the room's own images, and a room
// script that declares every box and frame set a coloring room needs. The
// start room is "VRELL1".
//
// Room images, by colour: background 5; button frames 50 up, 51 pressed;
// faces 180 + panel raised, 190 + panel pressed; colour buttons 64 to 67 by
// band (bank 0 plain, chosen; bank 1 plain, chosen); icon V (item - 8, +32
// when selected) 100 + V; frame sets BRIGHT 70 + frame, ERASER/FLOP/HALF
// 80 + frame, SLIDE 90 + frame.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "coloring/coloring_fixture.h"
#include "coloring/vrell_room.h"
#include "driver/game_driver.h"
#include "engine/globals.h"
#include "engine/main_window_core.h"
#include "engine/world.h"
#include "game/register.h"
#include "headless/headless_platform.h"
#include "support/engine_fixture.h"

namespace vrell::coloring::testing {

template <class F>
TPixelImage Paint(int w, int h, F pixel) {
  TPixelImage image = Blank(w, h, 0);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x)
      Put(image, x, y, static_cast<std::uint8_t>(pixel(x, y)));
  }
  return image;
}

inline std::vector<std::uint8_t> GameLibraryBytes() {
  TKP8LibraryWriter writer(GreyPalette());
  AddPictureArt(writer);
  const TEncodeOptions seeThrough0{TBandCoding::RawRows, 0};
  // Thumbnail frames 2 pixels wide, as the game's own: they leave the
  // picture drawn at (2, 2) whole when a room's thumbnail is framed.
  auto frame = [](int color) {
    return Paint(129, 79, [color](int x, int y) {
      return x < 2 || y < 2 || x >= 127 || y >= 77 ? color : 0;
    });
  };
  writer.AddImage("picon_up", frame(200), seeThrough0);
  writer.AddImage("picon_dn", frame(210), seeThrough0);
  // The icon row's well in the empty cells' colour, as the room draws them.
  writer.AddImage("vrlroom", Paint(512, 320, [](int x, int y) {
                    return x >= 108 && x < 108 + 15 * 19 && y >= 252 && y < 271 ? 62 : 5;
                  }));
  writer.AddImage("vrellbtn", Paint(42, 78, [](int, int y) { return y < 39 ? 50 : 51; }));
  for (int p = 1; p <= 4; ++p) {
    writer.AddImage("btnface" + std::to_string(p),
                    Paint(120, 162, [p](int x, int) { return (x < 60 ? 180 : 190) + p; }));
  }
  writer.AddImage("colbtns", Paint(344, 156, [](int, int y) { return 64 + y / 39; }));
  writer.AddImage("smvrlicn",
                  Paint(76, 304, [](int x, int y) { return 100 + x / 19 + 4 * (y / 19); }));
  writer.AddImage("bright", Paint(12, 24, [](int, int y) { return 70 + y / 12; }));
  writer.AddImage("statebtn", Paint(12, 36, [](int, int y) { return 80 + y / 12; }));
  writer.AddImage("slide", Paint(40, 40, [](int, int y) { return 90 + y / 10; }));
  return writer.Bytes();
}

constexpr int kButtonX[2] = {405, 451};
constexpr int kButtonYs[12] = {19, 19, 62, 62, 112, 112, 155, 155, 198, 198, 241, 241};
// Where the room script puts the other boxes and the frame sets.
constexpr TPoint kEraserSet{330, 1};
constexpr TPoint kFlopSet{345, 1};
constexpr TPoint kHalfSet{360, 1};
constexpr TPoint kBrightSet{440, 1};
constexpr TPoint kSlideSet{2, 240};
constexpr TPoint kEraserBox{400, 290};
constexpr TPoint kFlopBox{435, 290};
constexpr TPoint kHalfBox{470, 290};
constexpr TPoint kPanelLeftBox{2, 250};
constexpr TPoint kPanelRightBox{2, 272};
constexpr TPoint kBrightBox{2, 294};
constexpr TPoint kNextBox{2, 2};

inline std::string ColoringRoomSection(int n) {
  std::string s = "vrellroom vrell" + std::to_string(n) + " Picture " + std::to_string(n) + "\n";
  s += "pic vrlroom\n";
  for (int b = 1; b <= 12; ++b) {
    const int i = b - 1;
    s += "roomscriptbox " + std::to_string(b) + " " + std::to_string(kButtonX[i % 2]) + " " +
         std::to_string(kButtonYs[i]) + " 42 39 " + (b <= 4 ? "bg" : "btn") + " action\n";
  }
  for (int c = 1; c <= 8; ++c) {
    s += "roomscriptbox " + std::to_string(c) + "c " + std::to_string(50 + 43 * (c - 1)) +
         " 277 43 39 color action\n";
  }
  s += "roomscriptbox eraser 400 290 30 25 eraser action\n";
  s += "roomscriptbox flop 435 290 30 25 flop action\n";
  s += "roomscriptbox half 470 290 30 25 half action\n";
  s += "roomscriptbox left 2 250 40 20 xpanel1 action\n";
  s += "roomscriptbox right 2 272 40 20 xpanel2 action\n";
  s += "roomscriptbox bank 2 294 40 20 bright action\n";
  s += "gobox next 2 2 10 10 vrell" + std::to_string(n % 4 + 1) + " action\n";
  s += "controlbox vrell 15 15 376 225 paint brush\n";
  s += "controlbox icons 108 252 285 19 icons action\n";
  s += "fs bright bright 12 2 440 1\n";
  s += "fs eraser statebtn 12 3 330 1\n";
  s += "fs flop statebtn 12 3 345 1\n";
  s += "fs half statebtn 12 3 360 1\n";
  s += "fs slide slide 10 4 2 240\n";
  return s;
}

// The world goes to "TITLE" before it saves, so the script has one.
inline std::string ColoringScript() {
  std::string s = "begin vrell1\n\nroom title Title\npic vrlroom\n\n";
  for (int n = 1; n <= 4; ++n)
    s += ColoringRoomSection(n) + "\n";
  return s;
}

// Writes HOME (library, script, picture map) and INSTALL under Root and
// sets the folders.
inline void MakeColoringHome(const std::string& root) {
  static const std::vector<std::uint8_t> library = GameLibraryBytes();
  HomeFolder = root + "home/";
  DataFolder = HomeFolder + "dat/";
  InstallFolder = root + "install/";
  std::filesystem::create_directories(DataFolder);
  std::filesystem::create_directories(InstallFolder);
  vrell::WriteWholeFile(HomeFolder + "vrell.kp8", library);
  const std::string script = ColoringScript();
  vrell::WriteTextFile(DataFolder + "qvb_init.txt", script);
  vrell::WriteWholeFile(DataFolder + kMapFileName, BuildMapFile(FixtureRegions()));
}

class ColoringGame : public ::testing::Test {
 protected:
  ColoringGame() : Folder(::testing::UnitTest::GetInstance()->current_test_info()->name()) {}
  ~ColoringGame() override { Core.reset(); }

  void SetUp() override {
    RandSeed(1);
    MakeColoringHome(Folder.Path());
    StartGame();
  }

  void StartGame() {
    RegisterGameClasses();
    ASSERT_TRUE(Driver.Start(HomeFolder + "vrell.kp8"));
    Core->TickTimer(false);  // the timer's first event only sets its clock
  }
  // Closes the window (the automatic save) and starts the program again.
  void Restart() {
    Driver.Close();
    StartGame();
  }

  void Ticks(int n) { Driver.Ticks(n); }
  void Keys(bool shift, bool ctrl) {
    UI.ShiftDown = shift;
    UI.ControlDown = ctrl;
    Ticks(1);
  }
  void Press(TPoint p) { Driver.Press(p.X, p.Y); }
  void Move(TPoint p) { Driver.Move(p.X, p.Y); }
  void Release(TPoint p) { Driver.Release(p.X, p.Y); }
  void Click(TPoint p) { Driver.Click(p.X, p.Y); }
  // A click on the picture at picture point P.
  void ClickPicture(TPoint p) { Click(PtAdd(p, TVrellRoom::kPictureAt)); }
  void ClickButton(int b) { Click({kButtonX[(b - 1) % 2] + 5, kButtonYs[b - 1] + 5}); }
  void ClickColor(int c) { Click({50 + 43 * (c - 1) + 5, 280}); }
  void ClickIcon(int k) { Click({108 + 19 * (k - 1) + 5, 255}); }
  void Eraser() { Click(PtAdd(kEraserBox, {3, 3})); }
  void Flop() { Click(PtAdd(kFlopBox, {3, 3})); }
  void Half() { Click(PtAdd(kHalfBox, {3, 3})); }
  void PanelLeft() { Click(PtAdd(kPanelLeftBox, {3, 3})); }
  void PanelRight() { Click(PtAdd(kPanelRightBox, {3, 3})); }
  void SwitchBank() { Click(PtAdd(kBrightBox, {3, 3})); }

  TWorld& Game() { return *Core->GetWorld(); }
  TVrellRoom& Room(int n = 1) { return *PictureRoom(Game(), n); }
  TVrellDrawing& Picture(int n = 1) { return Room(n).Picture(); }
  TKP8ImageData& View() { return *Game().WorkSurface; }
  std::uint8_t ViewAt(TPoint p) { return View().GetPixel(p); }
  std::uint8_t PictureAt(TPoint p) { return ViewAt(PtAdd(p, TVrellRoom::kPictureAt)); }
  std::vector<std::uint8_t> IconCells() {
    const TVrellRoom& room = Room();
    return std::vector<std::uint8_t>(room.IconMap.begin() + 1, room.IconMap.begin() + 1 + 15);
  }

  vrell::testing::TTempFolder Folder;
  driver::TGameDriver Driver;
  headless::THeadlessUserInterface& UI = Driver.UI;
  std::unique_ptr<TMainWindowCore>& Core = Driver.Core;
};

}  // namespace vrell::coloring::testing
