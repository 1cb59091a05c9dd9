#include "game_run.h"

#include <cstdio>
#include <cstdlib>

#include "base/random.h"
#include "engine/globals.h"
#include "engine/hit_box.h"
#include "engine/room.h"
#include "engine/world.h"
#include "game/register.h"
#include "real_library.h"
#include "targets.h"

namespace vrell::fuzz {

namespace {

// Enough to reach every kind of box in a room while keeping runs quick:
// drawing, not reading, is what costs time here.
constexpr int kMaxBoxesClicked = 12;

std::vector<std::string>& UnhandledErrors() {
  static std::vector<std::string> errors;
  return errors;
}

// The folders of a run. No such folders exist on the disk: every file the
// game opens there comes from memory.
const std::string kHome = "/vrell-fuzz-memory/";

}  // namespace

std::string GameDataFolder() {
  const char* folder = std::getenv("VRELL_DATA_DIR");
  std::string result = folder != nullptr && *folder != 0 ? folder : VRELL_DEFAULT_DATA_DIR;
  if (result.back() != '/') result += '/';
  return result;
}

const std::vector<std::string>& LastUnhandledErrors() {
  return UnhandledErrors();
}

TGameRun::TGameRun(const std::map<std::string, TSharedBytes>& dataFiles, const TBytes& savedGame) {
  HomeFolder = kHome;
  DataFolder = kHome + "dat/";
  InstallFolder = kHome + "install/";
  for (const auto& [name, bytes] : dataFiles)
    Files.Put(DataFolder + name, bytes);
  if (!savedGame.empty())
    Files.Put(InstallFolder + "QVB_sg1.dat", savedGame.data(), savedGame.size());
  RandSeed(1);
  UnhandledErrors().clear();
  const bool log = std::getenv("VRELL_FUZZ_LOG") != nullptr;
  Driver.UI.Listener.UnhandledError = [log](const std::string& text) {
    UnhandledErrors().push_back(text);
    if (log) std::fprintf(stderr, "fuzz: unhandled error: %s\n", text.c_str());
  };
  if (log) {
    Driver.UI.Listener.Box = [](TMessageKind, TMessageButtons, const std::string& text, TAnswer) {
      std::fprintf(stderr, "fuzz: box: %s\n", text.c_str());
    };
  }
}

TGameRun::~TGameRun() = default;

bool TGameRun::Start() {
  RegisterGameClasses();
  // The image library is the built one whatever the input, so every run
  // plays on one library, opened and decoded once.
  const bool started = Driver.Start(RealLibrary());
  // A game that reads its saved game other than through the file source
  // would leave this harness fuzzing nothing while it seemed to work.
  const std::string savedGame = InstallFolder + "QVB_sg1.dat";
  if (Driver.World() != nullptr && Files.Exists(savedGame) && Files.Opens(savedGame) == 0) {
    std::fprintf(stderr, "fuzz: the game started without reading its saved game from memory\n");
    std::abort();
  }
  return started;
}

void TGameRun::ClickEveryBox() {
  TWorld* world = Driver.World();
  if (world == nullptr || world->CurrentRoom == nullptr) return;
  // Clicks may change the room or replace its boxes, so take the points first.
  std::vector<TPoint> centres;
  for (const THitBox* box : world->CurrentRoom->HitBoxes.Nodes<THitBox>()) {
    if (box->Disabled) continue;
    const TRect& r = box->Rect;
    centres.push_back({r.Left / 2 + r.Right / 2, r.Top / 2 + r.Bottom / 2});
    if (static_cast<int>(centres.size()) == kMaxBoxesClicked) break;
  }
  for (const TPoint& p : centres)
    Driver.Click(p.X, p.Y);
  Driver.Ticks(1);
}

void TGameRun::PlayPicture(int n) {
  Driver.Thumb(n);
  Driver.Ticks(1);
  // The middle of the picture: a fill, or a press on a loaded object.
  Driver.Click(200, 120);
  Driver.Ticks(1);
  // Leaving it for the next picture redraws its thumbnail and moves the
  // frame from one thumbnail to another.
  Driver.Thumb(n % 4 + 1);
  Driver.Ticks(1);
}

void TGameRun::VisitEveryRoom() {
  TWorld* world = Driver.World();
  if (world == nullptr) return;
  std::vector<std::string> names;
  for (const TRoom* room : world->Rooms().Nodes<TRoom>())
    names.push_back(room->ID);
  for (const std::string& name : names) {
    // Room changes come from hit boxes and the title room in the program,
    // inside the main window's guard; this stands in for that guard.
    try {
      world->GoRoom(name);
    } catch (const std::exception& e) {
      Driver.UI.ShowUnhandledError(e.what());
    }
    Driver.Ticks(1);
    ClickEveryBox();
  }
}

void TGameRun::Close() {
  Driver.Close();
}

}  // namespace vrell::fuzz
