#include "game_run.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/random.h"
#include "engine/globals.h"
#include "engine/hit_box.h"
#include "engine/room.h"
#include "engine/world.h"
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

std::string ScratchFolder() {
  static const std::string folder = [] {
    const auto path =
        std::filesystem::temp_directory_path() / ("vrell-fuzz-" + std::to_string(::getpid()));
    return path.string() + "/";
  }();
  return folder;
}

void WriteBytes(const std::string& fileName, const TBytes& bytes) {
  std::ofstream file(fileName, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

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

const TBytes& GameDataFile(const std::string& name) {
  static std::map<std::string, TBytes> cache;
  auto found = cache.find(name);
  if (found == cache.end()) {
    std::ifstream file(GameDataFolder() + name, std::ios::binary);
    if (!file) {
      std::fprintf(stderr, "fuzz: the game data file %s%s is missing; build the data first\n",
                   GameDataFolder().c_str(), name.c_str());
      std::abort();
    }
    TBytes bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    found = cache.emplace(name, std::move(bytes)).first;
  }
  return found->second;
}

TGameRun::TGameRun(const std::map<std::string, TBytes>& dataFiles, const TBytes& savedGame) {
  const std::string root = ScratchFolder();
  std::error_code ignored;
  std::filesystem::remove_all(root, ignored);
  std::filesystem::create_directories(root + "dat");
  std::filesystem::create_directories(root + "install");
  HomeFolder = GameDataFolder();
  DataFolder = root + "dat/";
  InstallFolder = root + "install/";
  for (const auto& [name, bytes] : dataFiles)
    WriteBytes(DataFolder + name, bytes);
  if (!savedGame.empty()) WriteBytes(InstallFolder + "QVB_sg1.dat", savedGame);
  RandSeed(1);
  UnhandledErrors().clear();
  const bool log = std::getenv("VRELL_FUZZ_LOG") != nullptr;
  UI.OnUnhandledError = [log](const std::string& text) {
    UnhandledErrors().push_back(text);
    if (log) std::fprintf(stderr, "fuzz: unhandled error: %s\n", text.c_str());
  };
  if (log) {
    UI.OnBox = [](TMessageKind, const std::string& text) {
      std::fprintf(stderr, "fuzz: box: %s\n", text.c_str());
    };
  }
  Core = std::make_unique<TMainWindowCore>(UI);
}

TGameRun::~TGameRun() {
  Core.reset();
  std::error_code ignored;
  std::filesystem::remove_all(ScratchFolder(), ignored);
}

bool TGameRun::Start() {
  if (!Core->FormCreate(HomeFolder + "vrell.kp8")) return false;
  Core->AppIdle();
  return true;
}

void TGameRun::Ticks(int n) {
  for (int i = 0; i < n; ++i) {
    UI.Milliseconds += TMainWindowCore::kTickInterval;
    Core->TickTimer(false);
    Core->AppIdle();
  }
}

void TGameRun::Click(int x, int y) {
  Core->ViewMouseDown(TMouseButton::Left, kShiftStateLeft, x, y);
  Core->ViewMouseUp(TMouseButton::Left, 0, x, y);
  Core->AppIdle();
}

void TGameRun::ClickEveryBox() {
  TWorld* world = Core->GetWorld();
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
    Click(p.X, p.Y);
  Ticks(1);
}

void TGameRun::PlayPictures() {
  for (int n = 1; n <= 4; ++n) {
    Core->PicClick(n);
    Ticks(1);
    // The middle of the picture: a fill, or a press on a loaded object.
    Click(200, 120);
    Ticks(1);
  }
}

void TGameRun::VisitEveryRoom() {
  TWorld* world = Core->GetWorld();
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
      UI.ShowUnhandledError(e.what());
    }
    Ticks(1);
    ClickEveryBox();
  }
}

void TGameRun::Close() {
  Core->FormClose();
  Core.reset();
}

}  // namespace vrell::fuzz
