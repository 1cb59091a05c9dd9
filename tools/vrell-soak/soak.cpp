/*
 * Drives the game through one long run and then a restart, reporting the first failure found. Each
 * event from the generator goes to a driver as text lines, and the driver's printed output is read
 * back to spot anything unexpected before the invariant checks look at the world. The game lives
 * in globals such as World, Thumbs and the folder names, so these must be set before a driver
 * starts, and one driver must be gone before the next is built. After the last event the code
 * compares screenshots, thumbnails and the bytes of the saved game from both sides of the restart.
 * Every failure travels as an exception to the end of RunSoak, which turns it into the report.
 */
#include "soak.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <sstream>
#include <vector>

#include "base/random.h"
#include "base/stream.h"
#include "base/whole_file.h"
#include "driver/scenario.h"
#include "engine/disk_ops_room.h"
#include "engine/globals.h"
#include "engine/room.h"
#include "engine/world.h"
#include "game/register.h"
#include "generator.h"
#include "image/hot_image.h"
#include "image/image_data.h"
#include "invariants.h"
#include "png_io.h"

namespace vrell::soak {

namespace {

using TBytes = std::vector<std::uint8_t>;

// Marks a failure the soak itself detected. RunSoak catches it ahead of std::exception, its own
// base, so that its message reaches the report without the "the driver stopped" prefix.
class TFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Runs driver lines and turns what a user would have seen into failures.
class TDriver {
 public:
  explicit TDriver(std::ofstream* scenario) : Scenario_(scenario), Sim_(Out_, tools::WriteRgbPng) {}

  void Start(const std::string& library) {
    if (!Sim_.Start(library)) throw TFailure("the program did not start: " + Take());
    const std::string seen = Take();
    // Only message boxes count as failures here; other start-up output is taken and dropped, so it
    // can't be blamed on the first line Run executes.
    if (seen.find("box ") != std::string::npos) throw TFailure("start-up showed: " + seen);
  }

  // Runs Lines; returns the number of Yes/No questions they raised.
  int Run(const std::vector<std::string>& lines) {
    int questions = 0;
    for (const std::string& line : lines) {
      if (Scenario_ != nullptr) *Scenario_ << line << '\n';
      ++LinesRun;
      // Execute returning false means the program has ended, which is accepted only for "close".
      if (!Sim_.Execute(line) && line != "close") throw TFailure("the program ended at: " + line);
      // The output is taken after each line rather than once at the end, so a failure can name the
      // line that caused it.
      std::istringstream seen(Take());
      std::string out;
      while (std::getline(seen, out)) {
        // Captions pass, confirm boxes are counted, and any other output, even a blank line, is a
        // failure.
        if (out.rfind("caption ", 0) == 0) continue;
        if (out.rfind("box confirm ", 0) == 0) {
          ++questions;
          continue;
        }
        throw TFailure("after \"" + line + "\": " + out);
      }
    }
    return questions;
  }

  std::int64_t LinesRun = 0;

 private:
  std::string Take() {
    std::string text = Out_.str();
    Out_.str({});
    return text;
  }

  std::ofstream* Scenario_;
  // Must stay declared before Sim_, which is constructed with a reference to it.
  std::ostringstream Out_;
  driver::TScenario Sim_;
};

// The saved-game records of every room the world saves, as it writes them.
TBytes RoomRecords(const TWorld& world) {
  TMemoryStream stream;
  for (const TRoom* room : world.Rooms().Nodes<TRoom>()) {
    if (dynamic_cast<const TDiskOpsRoom*>(room) == nullptr) room->SaveToStream(stream);
  }
  return stream.Bytes();
}

// The room names of a saved game's stack, which starts at At.
std::vector<std::string> StackOf(const TBytes& game, std::size_t at) {
  std::vector<std::string> names;
  if (at + 2 > game.size()) return names;
  // The count is two bytes, low byte first. Each entry is one byte not used here, a length byte,
  // then the name: 01 00 05 05 "TITLE" gives one name, and p moves from 2 to 9. Data that stops
  // early yields fewer names or a shortened last one, never a read past the end.
  const int count = game[at] | (game[at + 1] << 8);
  std::size_t p = at + 2;
  for (int i = 0; i < count && p + 2 <= game.size(); ++i) {
    const std::size_t length = game[p + 1];
    names.emplace_back(game.begin() + static_cast<long>(p + 2),
                       game.begin() + static_cast<long>(std::min(game.size(), p + 2 + length)));
    p += 2 + length;
  }
  return names;
}

using TThumbPixels = std::vector<std::vector<std::uint8_t>>;

TThumbPixels ThumbPixels() {
  TThumbPixels all;
  for (int n = 1; n <= 4; ++n) {
    std::vector<std::uint8_t> pixels;
    // A thumbnail without a surface adds an empty entry, so the others keep their places in the
    // comparison.
    if (TKP8ImageData* surface = Thumbs[static_cast<std::size_t>(n)]->GetImageData()) {
      pixels = PixelsOf(*surface);
    }
    all.push_back(std::move(pixels));
  }
  return all;
}

void Check(const std::string& problem, std::int64_t event) {
  if (!problem.empty()) throw TFailure("event " + std::to_string(event) + ": " + problem);
}

void Expect(bool ok, const std::string& what) {
  if (!ok) throw TFailure("after the restart: " + what);
}

}  // namespace

TSoakReport RunSoak(const TSoakOptions& options) {
  TSoakReport report;
  HomeFolder = options.Home;
  InstallFolder = options.Install;
  DataFolder = HomeFolder + "dat/";
  RandSeed(options.Seed);
  std::ofstream scenario;
  if (!options.ScenarioFile.empty()) scenario.open(options.ScenarioFile);
  std::ofstream* lines = scenario.is_open() ? &scenario : nullptr;
  const std::string library = HomeFolder + "vrell.kp8";
  RegisterGameClasses();
  TScenarioGenerator generator(options.Seed);
  std::mt19937 choose(options.Seed ^ 0x5eedu);
  const std::string shotBefore = InstallFolder + "soak-before.png";
  const std::string shotAfter = InstallFolder + "soak-after.png";

  try {
    auto driver = std::make_unique<TDriver>(lines);
    driver->Start(library);
    for (std::int64_t event = 1; event <= options.Events; ++event) {
      const TEvent next = generator.Next(*World);
      const int questions = driver->Run(next.Lines);
      if (questions != next.Questions) {
        Check(next.Kind + " raised " + std::to_string(questions) + " questions, " +
                  std::to_string(next.Questions) + " expected",
              event);
      }
      report.Questions += questions;
      ++report.Kinds[next.Kind];
      // Counted before the invariant checks, so an event that breaks an invariant is included in
      // the total.
      ++report.Events;
      Check(CheckGame(*World), event);
      if (options.RenderCheckEvery > 0 && event % options.RenderCheckEvery == 0) {
        Check(CheckRendering(*World), event);
        ++report.RenderChecks;
      }
      if (options.Progress && options.ProgressEvery > 0 && event % options.ProgressEvery == 0) {
        options.Progress(event);
      }
    }

    // Enter picture N afresh, as the restart will, and remember what shows.
    const int n = 1 + static_cast<int>(choose() % 4);
    // The next picture in the round: 2 gives 3 and 4 gives 1. It never equals n, so n is always
    // entered from a different picture.
    const int other = 1 + (n % 4);
    driver->Run({"shift off", "ctrl off", "tick", "thumb " + std::to_string(other),
                 "thumb " + std::to_string(n), "tick", "shot " + shotBefore});
    const TThumbPixels thumbsBefore = ThumbPixels();
    driver->Run({"close"});
    const TBytes saved = ReadWholeFile(InstallFolder + "QVB_sg1.dat");
    // Must come before the reset, which destroys the count along with the driver.
    report.Lines += driver->LinesRun;
    // Assigning the new driver alone would construct it while the old one still existed.
    driver.reset();

    driver = std::make_unique<TDriver>(lines);
    driver->Start(library);
    const TBytes records = RoomRecords(*World);
    report.SavedGameBytes = saved.size();
    report.RoomRecordBytes = records.size();
    // The records begin at byte 4 of the file and the stack follows them: with 1000 bytes of
    // records it starts at 1004. The size test comes first because std::equal would otherwise read
    // past the end of a short file.
    Expect(saved.size() > 4 + records.size() &&
               std::equal(records.begin(), records.end(), saved.begin() + 4),
           "the loaded game does not write back the room records it was saved with");
    driver->Run({"thumb " + std::to_string(n), "tick", "shot " + shotAfter});
    Expect(ReadWholeFile(shotBefore) == ReadWholeFile(shotAfter),
           "picture " + std::to_string(n) + " shows other pixels on the screen");
    Expect(ThumbPixels() == thumbsBefore, "the thumbnails show other pixels");
    driver->Run({"close"});
    const TBytes again = ReadWholeFile(InstallFolder + "QVB_sg1.dat");
    Expect(again.size() > 4 + records.size() &&
               std::equal(records.begin(), records.end(), again.begin() + 4),
           "saving again does not write the same room records");
    Expect(again.size() >= 2 && saved.size() >= 2 &&
               std::equal(again.end() - 2, again.end(), saved.end() - 2),
           "saving again does not write the same flags");
    // The stack grows by the two room changes of the restart, and no more.
    std::vector<std::string> expected = StackOf(saved, 4 + records.size());
    expected.push_back("TITLE");
    expected.push_back(PictureRoomName(n));
    // Drops the oldest names first. If the saved stack already held kMaxDepth names, the two
    // additions push out its first two.
    while (expected.size() > static_cast<std::size_t>(TRoomStack::kMaxDepth))
      expected.erase(expected.begin());
    Expect(StackOf(again, 4 + records.size()) == expected,
           "the room stack is not the saved one plus the restart's two room changes");
    report.Lines += driver->LinesRun;
    report.Passed = true;
  } catch (const TFailure& e) {
    report.Failure = e.what();
  } catch (const std::exception& e) {
    report.Failure = std::string("the driver stopped: ") + e.what();
  }
  return report;
}

}  // namespace vrell::soak
