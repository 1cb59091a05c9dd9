// The display path at whole-pixel zooms 1, 2 and 4: the game's actions (a
// fill click with its thumbnail, one drag move of the largest object,
// entering a picture room with 15 objects) with their damaged rectangles
// copied into the backing images of the windows, as the Qt devices do, on
// the built data files (beside this program, or in VRELL_DATA_HOME). The
// same action at zoom 4 should cost at most 1.5 times what it costs at zoom
// 1. The backing images hold the game's pixels at their own size; the
// windows make the blocks when they paint, measured apart
// (BM_PaintWholeView). Run with --benchmark_repetitions=N to get medians.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QImage>
#include <QPainter>
#include <QRegion>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "base/random.h"
#include "coloring/vrell_room.h"
#include "engine/globals.h"
#include "engine/main_window_core.h"
#include "engine/world.h"
#include "game/register.h"
#include "headless/headless_platform.h"
#include "qt/indexed_image.h"

namespace {

using vrell::TPoint;
using vrell::coloring::TVrellRoom;

std::string DataHome() {
  if (const char* home = std::getenv("VRELL_DATA_HOME")) return std::string(home) + "/";
  return std::filesystem::canonical("/proc/self/exe").parent_path().string() + "/";
}

// The headless platform with the view and thumbnails of the Qt windows.
class TZoomedUserInterface final : public vrell::IUserInterface {
 public:
  explicit TZoomedUserInterface(int zoom)
      : View(512, 320, zoom),
        Thumbs{std::make_unique<vrell::TIndexedImage>(129, 79, zoom),
               std::make_unique<vrell::TIndexedImage>(129, 79, zoom),
               std::make_unique<vrell::TIndexedImage>(129, 79, zoom),
               std::make_unique<vrell::TIndexedImage>(128, 79, zoom)} {}

  vrell::TAnswer MessageBox(vrell::TMessageKind kind, vrell::TMessageButtons buttons,
                            const std::string& text) override {
    return Inner.MessageBox(kind, buttons, text);
  }
  void ShowUnhandledError(const std::string& text) override { Inner.ShowUnhandledError(text); }
  void ProcessMessages() override {}
  void SetScreenCursor(int code) override { Inner.SetScreenCursor(code); }
  void SetViewCursor(int code) override { Inner.SetViewCursor(code); }
  void RefreshCursor() override {}
  bool IsKeyDown(vrell::TKey key) override { return Inner.IsKeyDown(key); }
  bool IsCapsLockOn() override { return false; }
  std::uint32_t TickCount() override { return Inner.Milliseconds; }
  bool IsMainWindowActive() override { return true; }
  void SetCaption(const std::string& caption) override { Inner.SetCaption(caption); }
  vrell::IPaletteDevice& ViewDevice() override { return View; }
  vrell::IPaletteDevice& ThumbDevice(int index) override {
    return *Thumbs.at(static_cast<std::size_t>(index - 1));
  }
  vrell::IDisplay& Display() override { return Inner.Display(); }

  vrell::headless::THeadlessUserInterface Inner{{.Record = false}};
  vrell::TIndexedImage View;
  std::array<std::unique_ptr<vrell::TIndexedImage>, 4> Thumbs;
};

// The game started on a fresh install folder at one zoom, in room VRELL1.
class TGame {
 public:
  explicit TGame(int zoom) : UI(zoom) {
    vrell::HomeFolder = DataHome();
    vrell::DataFolder = vrell::HomeFolder + "dat/";
    Install_ = std::filesystem::temp_directory_path() /
               ("vrell-display-bench-" + std::to_string(::getpid()) + "-" + std::to_string(zoom));
    std::filesystem::remove_all(Install_);
    std::filesystem::create_directories(Install_);
    vrell::InstallFolder = Install_.string() + "/";
    vrell::RandSeed(1);
    vrell::RegisterGameClasses();
    Core = std::make_unique<vrell::TMainWindowCore>(UI);
    if (!Core->FormCreate(vrell::HomeFolder + "vrell.kp8"))
      throw std::runtime_error("the game does not start on the data in " + vrell::HomeFolder);
    Core->TickTimer(false);
    Core->PicClick(1);
    Ticks(2);
  }
  ~TGame() {
    Core.reset();
    std::filesystem::remove_all(Install_);
  }

  void Ticks(int n) {
    for (int i = 0; i < n; ++i) {
      UI.Inner.Milliseconds += vrell::TMainWindowCore::kTickInterval;
      Core->TickTimer(false);
      Core->AppIdle();
    }
  }
  void Click(TPoint p) {
    Core->ViewMouseDown(vrell::TMouseButton::Left, vrell::kShiftStateLeft, p.X, p.Y);
    Core->ViewMouseUp(vrell::TMouseButton::Left, 0, p.X, p.Y);
  }
  vrell::TWorld& World() { return *Core->GetWorld(); }
  TVrellRoom& Room(int n) { return *vrell::coloring::PictureRoom(World(), n); }
  void RunScript(const std::string& name, const std::string& arg) {
    World().CurrentRoom->RunScript(name, arg);
  }

  TZoomedUserInterface UI;
  std::unique_ptr<vrell::TMainWindowCore> Core;

 private:
  std::filesystem::path Install_;
};

// One game for each zoom; the process-wide folders and world belong to the
// last one made, so the benchmarks of one zoom run before the next is made.
TGame& Game(int zoom) {
  static std::map<int, std::unique_ptr<TGame>> games;
  static int current = 0;
  if (current != zoom) {
    games.clear();
    games[zoom] = std::make_unique<TGame>(zoom);
    current = zoom;
  }
  return *games[zoom];
}

void BM_FillClick(benchmark::State& state) {
  TGame& game = Game(static_cast<int>(state.range(0)));
  game.World().GoRoom("VRELL1");
  game.UI.Inner.ShiftDown = true;
  game.Ticks(1);
  const TPoint sky = vrell::PtAdd({20, 10}, TVrellRoom::kPictureAt);
  for (auto _ : state) {
    game.Click(sky);
    game.World().Present();
  }
  game.UI.Inner.ShiftDown = false;
  game.Ticks(1);
}

void BM_DragMove(benchmark::State& state) {
  TGame& game = Game(static_cast<int>(state.range(0)));
  game.World().GoRoom("VRELL3");
  TVrellRoom& room = game.Room(3);
  if (room.ObjectCount == 0) {
    game.RunScript("BTN", "12");  // item 15, the largest object
    game.Ticks(6);
  }
  game.Click({110, 255});  // its icon: selected
  const TPoint grab = vrell::PtAdd(room.Picture().Object(1)->Position(),
                                   vrell::PtAdd(TVrellRoom::kPictureAt, {80, 100}));
  game.Core->ViewMouseDown(vrell::TMouseButton::Left, vrell::kShiftStateLeft, grab.X, grab.Y);
  if (game.World().Captured == nullptr) {
    state.SkipWithError("the press did not take hold of the object");
    return;
  }
  int step = 0;
  for (auto _ : state) {
    step = (step + 1) % 40;
    const int dx = step < 20 ? step : 40 - step;
    game.Core->ViewMouseMove(vrell::kShiftStateLeft, grab.X + dx, grab.Y);
    game.World().Present();
  }
  game.Core->ViewMouseUp(vrell::TMouseButton::Left, 0, grab.X, grab.Y);
}

void BM_GoRoomFullPicture(benchmark::State& state) {
  TGame& game = Game(static_cast<int>(state.range(0)));
  for (int n : {1, 2}) {
    game.World().GoRoom(vrell::PictureRoomName(n));
    for (int i = game.Room(n).ObjectCount; i < 15; ++i) {
      game.RunScript("BTN", std::to_string(5 + i % 8));
      game.Ticks(6);
    }
  }
  int n = 1;
  for (auto _ : state) {
    n = 3 - n;
    game.World().GoRoom(vrell::PictureRoomName(n));
    game.World().Present();
  }
}

// The copy alone: the whole view damaged and copied into the backing image.
void BM_CopyWholeView(benchmark::State& state) {
  TGame& game = Game(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    game.World().WorkSurface->AddDamage({0, 0, 512, 320});
    game.World().Present();
  }
}

// The view's whole picture painted at the zoom into an image of the
// widget's size, as the widget paints into the window's backing store.
void BM_PaintWholeView(benchmark::State& state) {
  TGame& game = Game(static_cast<int>(state.range(0)));
  const vrell::TIndexedImage& view = game.UI.View;
  const QRegion whole(0, 0, 512 * view.Zoom(), 320 * view.Zoom());
  QImage screen(512 * view.Zoom(), 320 * view.Zoom(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    QPainter painter(&screen);
    vrell::PaintZoomed(painter, view, whole);
  }
}

// Zoom by zoom, so each game is made once.
BENCHMARK(BM_FillClick)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DragMove)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GoRoomFullPicture)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CopyWholeView)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintWholeView)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FillClick)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DragMove)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GoRoomFullPicture)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CopyWholeView)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintWholeView)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FillClick)->Arg(4)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DragMove)->Arg(4)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GoRoomFullPicture)->Arg(4)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CopyWholeView)->Arg(4)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintWholeView)->Arg(4)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
