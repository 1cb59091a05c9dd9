// The coloring toy driven as the headless driver drives the game, on the
// built data files (vrell.kp8 and dat/ beside this program, or in the folder
// named by VRELL_DATA_HOME): a fill click with its thumbnail, one drag move
// of the largest object, placing an object, and entering a picture room that
// holds 15 objects; the undo history's share: a fill, a placement and a
// whole drag with and without their steps recorded, and an undo and a redo
// of a fill with their redraw and thumbnail, in a picture without objects
// and in one of 15.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "base/random.h"
#include "bench_data.h"
#include "coloring/vrell_room.h"
#include "driver/game_driver.h"
#include "engine/globals.h"
#include "engine/main_window_core.h"
#include "engine/world.h"
#include "game/register.h"

namespace {

using vrell::TPoint;
using vrell::coloring::TVrellRoom;

// The game started on a fresh install folder, in room VRELL1.
class TGame {
 public:
  TGame() {
    vrell::HomeFolder = vrell::bench::DataHome();
    vrell::DataFolder = vrell::HomeFolder + "dat/";
    Install_ = std::filesystem::temp_directory_path() /
               ("vrell-coloring-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(Install_);
    std::filesystem::create_directories(Install_);
    vrell::InstallFolder = Install_.string() + "/";
    vrell::RandSeed(1);
    vrell::RegisterGameClasses();
    if (!Driver.Start(vrell::HomeFolder + "vrell.kp8")) {
      throw std::runtime_error("the game does not start on the data in " + vrell::HomeFolder);
    }
    Core->TickTimer(false);
    Driver.Thumb(1);
    Ticks(2);
  }
  ~TGame() {
    Core.reset();
    std::filesystem::remove_all(Install_);
  }

  void Ticks(int n) { Driver.Ticks(n); }
  void Click(TPoint p) { Driver.Click(p.X, p.Y); }
  vrell::TWorld& World() { return *Core->GetWorld(); }
  TVrellRoom& Room(int n) { return *vrell::coloring::PictureRoom(World(), n); }
  // Fills the current picture with 15 objects from the first panel.
  void FillWithObjects() {
    for (int i = 0; i < 15; ++i) {
      RunScript("BTN", std::to_string(5 + i % 8));
      Ticks(6);
    }
  }
  void RunScript(const std::string& name, const std::string& arg) {
    World().CurrentRoom->RunScript(name, arg);
  }

  vrell::driver::TGameDriver Driver{{.Record = false}};
  vrell::headless::THeadlessUserInterface& UI = Driver.UI;
  std::unique_ptr<vrell::TMainWindowCore>& Core = Driver.Core;

 private:
  std::filesystem::path Install_;
};

TGame& Game() {
  static TGame game;
  return game;
}

// A click into the sky of the first picture, coloured at random (Shift held)
// so that every click changes pixels, until the view shows it; the click
// itself redraws the thumbnail and paints it.
void BM_FillClick(benchmark::State& state) {
  TGame& game = Game();
  game.World().GoRoom("VRELL1");
  game.UI.ShiftDown = true;
  game.Ticks(1);
  const TPoint sky = vrell::PtAdd({20, 10}, TVrellRoom::kPictureAt);
  for (auto _ : state) {
    game.Click(sky);
    game.World().Present();
  }
  game.UI.ShiftDown = false;
  game.Ticks(1);
}

// One captured move of item 15 (168 x 206, the largest object) by a pixel,
// redrawn and shown.
void BM_DragMove(benchmark::State& state) {
  TGame& game = Game();
  game.World().GoRoom("VRELL3");
  TVrellRoom& room = game.Room(3);
  if (room.ObjectCount == 0) {
    game.RunScript("BTN", "12");  // item 15
    game.Ticks(6);
  }
  game.Click({110, 255});  // its icon: selected
  const TPoint grab = vrell::PtAdd(room.Picture().Object(1)->Position(),
                                   vrell::PtAdd(TVrellRoom::kPictureAt, {80, 100}));
  game.Driver.Press(grab.X, grab.Y);
  if (game.World().Captured == nullptr) {
    state.SkipWithError("the press did not take hold of the object");
    return;
  }
  int step = 0;
  for (auto _ : state) {
    step = (step + 1) % 40;
    const int dx = step < 20 ? step : 40 - step;
    game.Driver.Move(grab.X + dx, grab.Y);
    game.World().Present();
  }
  game.Driver.Release(grab.X, grab.Y);
}

// An object button placing item 15 with its thumbnail; the object is
// deleted again outside the timing.
void BM_AddObject(benchmark::State& state) {
  TGame& game = Game();
  game.World().GoRoom("VRELL4");
  int button = 11;
  for (auto _ : state) {
    button = button == 11 ? 12 : 11;
    game.RunScript("BTN", std::to_string(button));
    game.World().Present();
    state.PauseTiming();
    game.RunScript("ERASER", "ERASER");
    state.ResumeTiming();
  }
}

// Entering a picture room that holds 15 objects, until the view shows it.
void BM_GoRoomFullPicture(benchmark::State& state) {
  TGame& game = Game();
  for (int n : {1, 2}) {
    game.World().GoRoom(vrell::PictureRoomName(n));
    if (game.Room(n).ObjectCount == 0) game.FillWithObjects();
  }
  int n = 1;
  for (auto _ : state) {
    n = 3 - n;
    game.World().GoRoom(vrell::PictureRoomName(n));
    game.World().Present();
  }
}

// Recording on (the game's own limit) or off, for one benchmark.
class THistoryLimit {
 public:
  THistoryLimit(TVrellRoom& room, bool on) : Room_(room), Old_(room.History().Limit()) {
    room.History().SetLimit(on ? vrell::coloring::TPictureHistory::kDefaultLimit : 0);
  }
  ~THistoryLimit() { Room_.History().SetLimit(Old_); }
  THistoryLimit(const THistoryLimit&) = delete;
  THistoryLimit& operator=(const THistoryLimit&) = delete;

 private:
  TVrellRoom& Room_;
  int Old_;
};

// A fill click as BM_FillClick, in picture N (4: the sky of a picture
// without objects; 2: the sky among 15 objects), recorded or not.
void FillClicks(benchmark::State& state, int n, bool record) {
  TGame& game = Game();
  if (n == 2) {
    game.World().GoRoom("VRELL2");
    if (game.Room(2).ObjectCount == 0) game.FillWithObjects();
  }
  game.World().GoRoom(vrell::PictureRoomName(n));
  THistoryLimit limit(game.Room(n), record);
  game.UI.ShiftDown = true;
  game.Ticks(1);
  const TPoint sky = vrell::PtAdd({20, 10}, TVrellRoom::kPictureAt);
  for (auto _ : state) {
    game.Click(sky);
    game.World().Present();
  }
  game.UI.ShiftDown = false;
  game.Ticks(1);
}

void BM_FillClickRecorded(benchmark::State& state) {
  FillClicks(state, static_cast<int>(state.range(0)), true);
}
void BM_FillClickUnrecorded(benchmark::State& state) {
  FillClicks(state, static_cast<int>(state.range(0)), false);
}

// Undo (or redo) of a fill click, until the view shows it; the opposite
// key runs outside the timing.
void UndoRedo(benchmark::State& state, bool undo) {
  TGame& game = Game();
  const int n = static_cast<int>(state.range(0));
  if (n == 2) {
    game.World().GoRoom("VRELL2");
    if (game.Room(2).ObjectCount == 0) game.FillWithObjects();
  }
  game.World().GoRoom(vrell::PictureRoomName(n));
  game.UI.ShiftDown = true;
  game.Ticks(1);
  game.Click(vrell::PtAdd({20, 10}, TVrellRoom::kPictureAt));
  game.UI.ShiftDown = false;
  game.Ticks(1);
  const vrell::TKeyStroke undoKey{'Z', vrell::kShiftStateCtrl};
  const vrell::TKeyStroke redoKey{'Y', vrell::kShiftStateCtrl};
  if (!undo) game.Core->KeyDown(undoKey);
  game.World().Present();
  for (auto _ : state) {
    game.Core->KeyDown(undo ? undoKey : redoKey);
    game.World().Present();
    state.PauseTiming();
    game.Core->KeyDown(undo ? redoKey : undoKey);
    game.World().Present();
    state.ResumeTiming();
  }
}

void BM_UndoFill(benchmark::State& state) {
  UndoRedo(state, true);
}
void BM_RedoFill(benchmark::State& state) {
  UndoRedo(state, false);
}

// Placing item 15 with its thumbnail, recorded or not (as BM_AddObject).
void AddObjects(benchmark::State& state, bool record) {
  TGame& game = Game();
  game.World().GoRoom("VRELL4");
  THistoryLimit limit(game.Room(4), record);
  int button = 11;
  for (auto _ : state) {
    button = button == 11 ? 12 : 11;
    game.RunScript("BTN", std::to_string(button));
    game.World().Present();
    state.PauseTiming();
    game.RunScript("ERASER", "ERASER");
    state.ResumeTiming();
  }
}

void BM_AddObjectRecorded(benchmark::State& state) {
  AddObjects(state, true);
}
void BM_AddObjectUnrecorded(benchmark::State& state) {
  AddObjects(state, false);
}

// A whole drag of item 15: press, one move, release, recorded or not.
void Drags(benchmark::State& state, bool record) {
  TGame& game = Game();
  game.World().GoRoom("VRELL3");
  TVrellRoom& room = game.Room(3);
  THistoryLimit limit(room, record);
  if (room.ObjectCount == 0) {
    game.RunScript("BTN", "12");
    game.Ticks(6);
  }
  game.Click({110, 255});
  int dx = 4;
  for (auto _ : state) {
    const TPoint grab = vrell::PtAdd(room.Picture().Object(1)->Position(),
                                     vrell::PtAdd(TVrellRoom::kPictureAt, {80, 100}));
    dx = -dx;
    game.Driver.Press(grab.X, grab.Y);
    game.Driver.Move(grab.X + dx, grab.Y);
    game.Driver.Release(grab.X + dx, grab.Y);
    game.World().Present();
  }
}

void BM_DragRecorded(benchmark::State& state) {
  Drags(state, true);
}
void BM_DragUnrecorded(benchmark::State& state) {
  Drags(state, false);
}

BENCHMARK(BM_FillClick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DragMove)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AddObject)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GoRoomFullPicture)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FillClickUnrecorded)->Arg(4)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FillClickRecorded)->Arg(4)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UndoFill)->Arg(4)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RedoFill)->Arg(4)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AddObjectUnrecorded)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AddObjectRecorded)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DragUnrecorded)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DragRecorded)->Unit(benchmark::kMicrosecond);

}  // namespace
