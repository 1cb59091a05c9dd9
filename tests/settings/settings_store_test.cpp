#include "settings/settings_file_store.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>
#include <thread>
#include <utility>

#include "base/safe_write.h"
#include "base/whole_file.h"
#include "settings/access_settings.h"
#include "settings/display_settings.h"
#include "settings/settings.h"
#include "settings/sound_settings.h"
#include "support/run_tool.h"
#include "support/temp_folder.h"

namespace vrell {
namespace {

using testing::TTempFolder;

TEST(SettingsFileStore, KeepsValuesAndKindsAcrossRunsInReadableFile) {
  TTempFolder temp;
  const auto file = temp.Path() / "cfg" / "vrell.conf";
  {
    TSettingsFileStore store(file);
    ASSERT_TRUE(store.OpenKey("Software\\Zef! Software\\Vrell", true));
    store.WriteString("Directory", "/home/ann/saves \"quoted\" back\\slash");
    store.WriteBool("SplashScreen", false);
    store.CloseKey();
  }
  const std::string text = ReadTextFile(file);
  EXPECT_NE(text.find("[Software\\Zef! Software\\Vrell]"), std::string::npos) << text;
  EXPECT_NE(text.find("\"SplashScreen\"=dword:00000000"), std::string::npos) << text;

  TSettingsFileStore again(file);
  ASSERT_TRUE(again.OpenKey("software\\ZEF! software\\vrell", false));
  EXPECT_EQ(again.ValueKind("directory"), TSettingsValueKind::String);
  EXPECT_EQ(again.ReadString("DIRECTORY"), "/home/ann/saves \"quoted\" back\\slash");
  EXPECT_EQ(again.ValueKind("SplashScreen"), TSettingsValueKind::Integer);
  EXPECT_FALSE(again.ReadBool("SplashScreen"));
}

TEST(SettingsFileStore, OpensMissingKeyOnlyWhenAllowedToCreateIt) {
  TTempFolder temp;
  const auto file = temp.Path() / "vrell.conf";
  TSettingsFileStore store(file);
  EXPECT_FALSE(store.OpenKey("Software\\Zef! Software", false));
  EXPECT_FALSE(std::filesystem::exists(file)) << "a failed open must not create anything";
  ASSERT_TRUE(store.OpenKey("Software\\Zef! Software\\Vrell", true));
  store.CloseKey();
  // As in the registry, making a key makes the keys on the way to it.
  EXPECT_TRUE(store.OpenKey("Software\\Zef! Software", false));
  EXPECT_FALSE(store.ValueExists("DevHome"));
  EXPECT_TRUE(TSettingsFileStore(file).OpenKey("Software\\Zef! Software\\Vrell", false));
}

TEST(SettingsFileStore, ReadingMissingOrOtherKindRaises) {
  TTempFolder temp;
  std::ofstream(temp.Path() / "vrell.conf") << "; edited by hand\n"
                                               "[Software\\Zef! Software\\Vrell]\n"
                                               "\"SplashScreen\"=\"yes\"\n"
                                               "\"Count\"=dword:0000002a\n"
                                               "\"Odd\"=hex:01,02\n"
                                               "a line that means nothing\n";
  TSettingsFileStore store(temp.Path() / "vrell.conf");
  ASSERT_TRUE(store.OpenKey("Software\\Zef! Software\\Vrell", false));
  EXPECT_EQ(store.ValueKind("SplashScreen"), TSettingsValueKind::String);
  EXPECT_THROW(store.ReadBool("SplashScreen"), SettingsError);
  EXPECT_TRUE(store.ReadBool("Count"));
  EXPECT_THROW(store.ReadString("Count"), SettingsError);
  EXPECT_EQ(store.ValueKind("Odd"), TSettingsValueKind::Other);
  EXPECT_THROW(store.ReadString("Odd"), SettingsError);
  EXPECT_EQ(store.ValueKind("Nothing"), TSettingsValueKind::Missing);
  EXPECT_THROW(store.ReadString("Nothing"), SettingsError);
  // Rewriting keeps a value of a kind the store does not interpret.
  store.WriteBool("SplashScreen", true);
  EXPECT_NE(ReadTextFile(temp.Path() / "vrell.conf").find("\"Odd\"=hex:01,02"), std::string::npos);
}

TEST(SettingsFileStore, FailedWriteLeavesStoreAsItWas) {
  TTempFolder temp;
  const auto file = temp.Path() / "sub" / "vrell.conf";
  TSettingsFileStore store(file);
  ASSERT_TRUE(store.OpenKey("Software\\Zef! Software\\Vrell", true));
  store.WriteBool("SplashScreen", true);
  // A plain file where the folder was: nothing can be written any more.
  std::filesystem::remove_all(temp.Path() / "sub");
  std::ofstream(temp.Path() / "sub") << "in the way";
  EXPECT_THROW(store.WriteBool("SplashScreen", false), SettingsError);
  EXPECT_TRUE(store.ReadBool("SplashScreen"));
  EXPECT_FALSE(store.OpenKey("Software\\Other", true));
}

TEST(SettingsFileStore, WritesOnlyItsChangeOnTopOfTheFileAsItIsThen) {
  TTempFolder temp;
  const auto file = temp.Path() / "vrell.conf";
  std::ofstream(file) << "[Software\\Zef! Software\\Vrell]\n"
                         "\"Directory\"=\"/old/saves\"\n"
                         "\"SplashScreen\"=dword:00000001\n";
  TSettingsFileStore store(file);
  const bool showSplash = ReadSettings(store);
  // While the game runs a parent points the saved games elsewhere and adds
  // a key of their own.
  std::ofstream(file) << "[Software\\Zef! Software\\Vrell]\n"
                         "\"Directory\"=\"/new/saves\"\n"
                         "\"SplashScreen\"=dword:00000001\n"
                         "[Software\\Zef! Software]\n"
                         "\"DevHome\"=\"/home/dev\"\n";
  WriteSettings(store, !showSplash);

  TSettingsFileStore after(file);
  ASSERT_TRUE(after.OpenKey(kProductKey, false));
  EXPECT_EQ(after.ReadString(kDirectoryValue), "/new/saves");
  EXPECT_FALSE(after.ReadBool(kSplashScreenValue));
  ASSERT_TRUE(after.OpenKey(kCompanyKey, false));
  EXPECT_EQ(after.ReadString(kDevHomeValue), "/home/dev");
  // The store itself now holds the file's values too.
  ASSERT_TRUE(store.OpenKey(kProductKey, false));
  EXPECT_EQ(store.ReadString(kDirectoryValue), "/new/saves");

  // A key made while the file changed under the store keeps the file's keys.
  std::ofstream(file) << "[Software\\Other]\n\"Kept\"=\"yes\"\n";
  ASSERT_TRUE(store.OpenKey("Software\\Third", true));
  const std::string text = ReadTextFile(file);
  EXPECT_NE(text.find("\"Kept\"=\"yes\""), std::string::npos) << text;
  EXPECT_NE(text.find("[Software\\Third]"), std::string::npos) << text;
}

// The disk, with a step of the test's own run when the first write has its
// new text ready but has not yet put it in place.
class TStepBeforeRename final : public TFileLayer {
 public:
  void Rename(const std::string& from, const std::string& to) override {
    if (auto step = std::exchange(Step, nullptr)) step();
    TFileLayer::Rename(from, to);
  }

  std::function<void()> Step;
};

// A store that tells when it finds another writer holding the lock.
class TWaitingStore final : public TSettingsFileStore {
 public:
  using TSettingsFileStore::TSettingsFileStore;

  std::function<void()> OnWait;

 protected:
  void LockBusy() override { OnWait(); }
};

// Two writers at once, as two starts of the game or the settings tool beside
// the game: the second wants to write while the first has read the file and
// not yet replaced it. It waits for the first, then writes on top of the
// first's change, so neither change is lost.
TEST(SettingsFileStore, TwoWritersAtOnceTakeTurnsAndLoseNothing) {
  TTempFolder temp;
  const auto file = temp.Path() / "vrell.conf";
  TSettingsFileStore first(file);
  ASSERT_TRUE(first.OpenKey(kProductKey, true));
  TWaitingStore second(file);
  ASSERT_TRUE(second.OpenKey(kProductKey, false));

  std::mutex mutex;
  std::condition_variable changed;
  bool waited = false;
  bool finished = false;
  second.OnWait = [&] {
    const std::lock_guard<std::mutex> guard(mutex);
    waited = true;
    changed.notify_all();
  };
  std::thread secondWriter;
  TStepBeforeRename layer;
  layer.Step = [&] {
    secondWriter = std::thread([&] {
      try {
        second.WriteString(kDirectoryValue, "/home/ann/saves");
      } catch (const SettingsError&) {
      }
      const std::lock_guard<std::mutex> guard(mutex);
      finished = true;
      changed.notify_all();
    });
    // The second writer either waits for the lock or, were there none, has
    // written already: either way the first goes on from here.
    std::unique_lock<std::mutex> lock(mutex);
    changed.wait(lock, [&] { return waited || finished; });
  };
  SetFileLayer(&layer);
  EXPECT_NO_THROW(first.WriteBool(kSplashScreenValue, false));
  if (secondWriter.joinable()) secondWriter.join();
  SetFileLayer(nullptr);

  EXPECT_TRUE(waited) << "the second writer did not wait for the first";
  const std::string text = ReadTextFile(file);
  EXPECT_NE(text.find("\"Directory\"=\"/home/ann/saves\""), std::string::npos) << text;
  EXPECT_NE(text.find("\"SplashScreen\"=dword:00000000"), std::string::npos) << text;
}

// A parent changes one display value (with the settings tool) while the game
// runs, and the child changes the other one: at its end the game writes only
// the value the child changed, so the parent's change stays.
TEST(DisplaySettings, TheEndOfARunWritesOnlyTheValueThatChanged) {
  struct Case {
    bool parentChangesZoom;   // else the parent turns full screen on
    TDisplaySettings chosen;  // where the child left the game
    TDisplaySettings stored;
  } cases[] = {
      {true, {2, true}, {5, true}},
      {false, {4, false}, {4, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.parentChangesZoom ? "parent changes the zoom" : "parent changes full screen");
    TTempFolder temp;
    const auto file = temp.Path() / "vrell.conf";
    TSettingsFileStore game(file);
    WriteDisplaySettings(game, {2, false});
    const TDisplaySettings read = ReadDisplaySettings(game);

    TSettingsFileStore parent(file);
    ASSERT_TRUE(parent.OpenKey(kProductKey, false));
    if (c.parentChangesZoom) {
      parent.WriteInteger(kZoomValue, 5);
    } else {
      parent.WriteBool(kFullScreenValue, true);
    }
    WriteDisplaySettings(game, c.chosen, read);

    TSettingsFileStore after(file);
    const TDisplaySettings stored = ReadDisplaySettings(after);
    EXPECT_EQ(stored.Zoom, c.stored.Zoom);
    EXPECT_EQ(stored.FullScreen, c.stored.FullScreen);
  }
}

// Sound and spoken names are on unless the file says 0; what the child or
// a parent switches is remembered for the next start, and only that.
TEST(SoundSettings, OnUnlessStoredOffAndRememberedBetweenStarts) {
  const struct {
    const char* Values;  // the product key's lines
    TSoundSettings Read;
  } cases[] = {
      {"", {true, true}},
      {"\"Sound\"=dword:00000000\n", {false, true}},
      {"\"Voice\"=dword:00000000\n", {true, false}},
      {"\"Sound\"=dword:00000001\n\"Voice\"=dword:00000000\n", {true, false}},
      {"\"Sound\"=\"0\"\n\"Voice\"=\"off\"\n", {true, true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Values);
    TTempFolder temp;
    const auto file = temp.Path() / "vrell.conf";
    WriteTextFile(file, std::string("[Software\\Zef! Software\\Vrell]\n") + c.Values);
    TSettingsFileStore store(file);
    const TSoundSettings read = ReadSoundSettings(store);
    EXPECT_EQ(read, c.Read);

    // Switched off and on again at the next start.
    WriteSoundSettings(store, {!read.Sound, read.Voice}, read);
    TSettingsFileStore next(file);
    EXPECT_EQ(ReadSoundSettings(next), (TSoundSettings{!read.Sound, read.Voice}));
    WriteSoundSettings(next, {read.Sound, !read.Voice});
    TSettingsFileStore third(file);
    EXPECT_EQ(ReadSoundSettings(third), (TSoundSettings{read.Sound, !read.Voice}));
  }
}

// The scanning settings read back as stored, and anything missing, of
// another kind or out of range as the default.
TEST(AccessSettings, ReadAsStoredWithinRangeElseDefault) {
  struct TCase {
    const char* Scanning;  // null: not stored; "s": a string
    std::int32_t ScanningValue;
    const char* Interval;
    std::int32_t IntervalValue;
    TAccessSettings Read;
  };
  const TCase cases[] = {
      {nullptr, 0, nullptr, 0, {0, 1500}}, {"i", 1, "i", 800, {1, 800}},
      {"i", 2, "i", 60000, {2, 60000}},    {"i", 3, "i", 199, {0, 1500}},
      {"i", -1, "i", 60001, {0, 1500}},    {"s", 1, "s", 800, {0, 1500}},
  };
  for (const TCase& c : cases) {
    TTempFolder temp;
    TSettingsFileStore store(temp.Path() / "vrell.conf");
    ASSERT_TRUE(store.OpenKey(kProductKey, true));
    const auto put = [&](const char* kind, const char* name, std::int32_t value) {
      if (kind == nullptr) return;
      if (kind[0] == 's') {
        store.WriteString(name, std::to_string(value));
      } else {
        store.WriteInteger(name, value);
      }
    };
    put(c.Scanning, kScanningValue, c.ScanningValue);
    put(c.Interval, kScanIntervalValue, c.IntervalValue);
    store.CloseKey();
    EXPECT_EQ(ReadAccessSettings(store), c.Read) << c.ScanningValue << " " << c.IntervalValue;
  }
}

// Scripts prepare a run's settings with the settings tool, which writes
// through this store: what it writes, the game reads back, next to what the
// file held before; a mistake writes nothing.
TEST(SettingsTool, WritesThroughTheStoreAndRefusesMistakes) {
  TTempFolder temp;
  const std::string file = temp.Path() + "vrell.conf";
  WriteTextFile(file, "[Software\\Zef! Software\\Vrell]\n\"Kept\"=\"yes\"\n");
  const std::string tool = testing::BuildBin() + "vrell-settings --file '" + file + "' ";
  ASSERT_EQ(testing::RunTool(tool + "--string Directory '/home/ann/my \"saves\"' --integer Zoom -3")
                .Status,
            0);
  TSettingsFileStore store(file);
  ASSERT_TRUE(store.OpenKey(kProductKey, false));
  EXPECT_EQ(store.ReadString(kDirectoryValue), "/home/ann/my \"saves\"");
  EXPECT_EQ(store.ReadInteger("Zoom"), -3);
  EXPECT_EQ(store.ReadString("Kept"), "yes");

  const std::string before = ReadTextFile(file);
  for (const char* mistake : {"", "--integer Zoom two", "--string Directory", "--colour red"}) {
    EXPECT_EQ(testing::RunTool(tool + mistake).Status, 2) << mistake;
    EXPECT_EQ(ReadTextFile(file), before) << mistake;
  }
  const testing::TToolRun help = testing::RunTool(tool + "--help");
  EXPECT_EQ(help.Status, 0);
  EXPECT_EQ(help.Output.rfind("usage: vrell-settings", 0), 0u) << help.Output;
  EXPECT_EQ(ReadTextFile(file), before);
}

}  // namespace
}  // namespace vrell
