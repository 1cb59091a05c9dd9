// The name table (assets/names.txt) and the spoken names the build made of
// it (bin/voice/en), and the speech clean-up between the speech program and
// the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <numbers>

#include "base/whole_file.h"
#include "raster.h"
#include "sound_effects.h"
#include "support/temp_folder.h"
#include "voice.h"

namespace vrell::pipeline {
namespace {
namespace fs = std::filesystem;

const std::string kNames = std::string(VRELL_TEST_DATA_DIR) + "/../../assets/names.txt";

// This throws instead of using ASSERT because gtest's fatal assertions work only in functions that
// return void.
fs::path VoiceDir() {
  const char* build = std::getenv("VRELL_BUILD_DIR");
  if (build == nullptr) throw std::runtime_error("VRELL_BUILD_DIR is not set (run through ctest)");
  return fs::path(build) / "bin" / "voice" / "en";
}

// Looks for the program by name in each PATH folder, without running it. A find that fails is
// clamped to the string's length, so the last folder needs no colon after it: "/a:/b" gives 0 to
// 2, then 3 to 5, and start 6 ends the loop. An empty entry means the current folder.
bool SpeechProgramInstalled() {
  const char* path = std::getenv("PATH");
  std::string folders = path == nullptr ? "" : path;
  for (std::size_t start = 0; start <= folders.size();) {
    const std::size_t end = std::min(folders.find(':', start), folders.size());
    if (fs::exists(fs::path(folders.substr(start, end - start)) / "espeak-ng")) return true;
    start = end + 1;
  }
  return false;
}

// The level is a fraction of full scale, so the default 0.5 peaks at about -6 dBFS. The sample
// count is cut to a whole number: 0.5 s at 11025 Hz gives 5512 samples.
TClip Tone(double hz, double seconds, int rate, double level = 0.5) {
  std::vector<double> samples(static_cast<std::size_t>(seconds * rate));
  for (std::size_t k = 0; k < samples.size(); ++k)
    samples[k] = level * std::sin(2 * std::numbers::pi * hz * static_cast<double>(k) / rate);
  return ToClip(samples, rate);
}

TEST(NameTable, NamesEveryItemOfTheGameOnceAndClearly) {
  const std::vector<TName> names = ReadNameTable(kNames);
  EXPECT_NO_THROW(CheckNameTable(names, kNames));
  // Two items with one name could not be told apart by ear.
  std::map<std::string, std::string> itemOf;
  for (const TName& name : names) {
    // emplace leaves an existing entry alone, so on a repeated name found still points to the item
    // that had it first, and the message can give both.
    const auto [found, fresh] = itemOf.emplace(name.Name, name.Item);
    EXPECT_TRUE(fresh) << name.Item << " and " << found->second << " are both \"" << name.Name
                       << "\"";
  }
  EXPECT_EQ(names.size(), GameItems().size());
}

TEST(NameTable, RefusesBrokenTables) {
  // Built from GameItems(), so it stays complete when the list changes. The "item missing" case
  // drops its first line and therefore relies on soft1 being the first item.
  std::string complete;
  for (const std::string& item : GameItems())
    complete += item + "\t" + item + " name\n";
  const struct {
    const char* Fault;
    std::string Text;
    std::string Message;
  } cases[] = {
      {"no tab", "# comment\n\nsoft1 red\n", "t.txt:3: no name"},
      {"empty name", "soft1\t \n", "t.txt:1: no name"},
      {"not a file name", "Soft 1\tred\n", "t.txt:1: \"Soft 1\" is not an item"},
      {"named twice", "soft1\tred\nsoft1\tblue\n", "t.txt:2: \"soft1\" is named twice"},
      {"item missing", complete.substr(complete.find('\n') + 1), "no name for \"soft1\""},
      {"unknown item", complete + "obj40\tkite\n", "the game has no item \"obj40\""},
  };
  for (const auto& c : cases) {
    try {
      CheckNameTable(ParseNameTable(c.Text, "t.txt"), "t.txt");
      ADD_FAILURE() << c.Fault << ": accepted";
    } catch (const TPipelineError& error) {
      EXPECT_NE(std::string(error.what()).find(c.Message), std::string::npos)
          << c.Fault << ": " << error.what();
    }
  }
  // The unaltered table must pass; otherwise the cases built from it could fail for some reason
  // other than their own fault.
  EXPECT_NO_THROW(CheckNameTable(ParseNameTable(complete, "t.txt"), "t.txt"));
}

TEST(SpokenNames, EveryNameIsAClipOfAPlausibleLength) {
  const std::vector<TName> names = ReadNameTable(kNames);
  // Skips only when the first clip is missing and the program is too. If the program is installed,
  // a missing clip is a failure.
  if (!fs::exists(VoiceDir() / (names.front().Item + ".wav")) && !SpeechProgramInstalled())
    GTEST_SKIP() << "espeak-ng is not installed: the build made no spoken names";
  EXPECT_TRUE(ReadWholeFile(VoiceDir() / "names.txt").size() > 0);
  for (const TName& name : names) {
    SCOPED_TRACE(name.Item);
    const TClip clip = ReadWavFile((VoiceDir() / (name.Item + ".wav")).string());
    EXPECT_EQ(clip.Rate, kVoiceRate);
    EXPECT_GT(clip.Seconds(), 0.2);
    EXPECT_LT(clip.Seconds(), 2.0);
    EXPECT_NEAR(PeakDb(clip), kVoicePeakDb, 0.1);
    // A peak alone could come from one click in a silent clip; the RMS limit asks for sound
    // through more of it.
    EXPECT_GT(RmsDb(clip), kVoicePeakDb - 30);
  }
  // Spoken again, each gives the bytes the build wrote.
  const testing::TTempFolder work("voice");
  // Whole files are compared, so the speech program here has to produce the same samples as the
  // one the build used.
  for (const TName& name : {names.front(), names.back()}) {
    const std::optional<TClip> again =
        SpeakName("espeak-ng", "en", name.Name, work.Path().string());
    ASSERT_TRUE(again.has_value());
    EXPECT_TRUE(EncodeWav(*again) == ReadWholeFile(VoiceDir() / (name.Item + ".wav"))) << name.Item;
  }
}

// A name follows the effect of the same click; neither may drown the other.
TEST(SpokenNames, PeakWhereTheEffectsPeak) {
  double sum = 0, loudest = -100;
  for (const TSoundEffect& effect : SoundEffects()) {
    sum += effect.PeakDb;
    loudest = std::max(loudest, effect.PeakDb);
  }
  // The voice peak must lie within 1.5 dB of the effects' mean peak and may not exceed the loudest
  // effect.
  EXPECT_NEAR(kVoicePeakDb, sum / static_cast<double>(SoundEffects().size()), 1.5);
  EXPECT_LE(kVoicePeakDb, loudest);
}

TEST(SpokenNames, WithoutTheSpeechProgramThereAreNoClipsAndNoError) {
  const testing::TTempFolder out("voice");
  // A clip left by an earlier run, for an item the game does not have. It must go even though no
  // new clips are made, while names.txt is still written.
  const fs::path stale = out.Path() / "obj40.wav";
  WriteWavFile(stale.string(), Tone(440, 0.1, kVoiceRate));
  const TVoiceResult result =
      WriteVoiceClips(kNames, "en", out.Path().string(), "/nonexistent/espeak-ng");
  EXPECT_EQ(result.Clips, 0);
  EXPECT_NE(result.Note.find("/nonexistent/espeak-ng"), std::string::npos);
  EXPECT_FALSE(fs::exists(stale));
  EXPECT_TRUE(fs::exists(out.Path() / "names.txt"));
  if (SpeechProgramInstalled()) {
    // An unknown language gives an empty optional, not an exception.
    EXPECT_FALSE(SpeakName("espeak-ng", "zz", "red", out.Path().string()));
  }
}

TEST(Speech, ResamplingKeepsWhatFitsAndDropsWhatWouldFoldBack) {
  const struct {
    double Hz;
    double LevelDb;  // after halving the rate, at a tone of -6 dBFS
    double Tolerance;
  } cases[] = {{440, -6, 0.3}, {3000, -6, 0.3}, {7000, -120, 80}};
  for (const auto& c : cases) {
    // At 11025 Hz nothing above 5512.5 Hz can be held. The 440 and 3000 Hz tones fit; 7000 Hz
    // would fold back to 11025 - 7000 = 4025 Hz unless it is filtered out first.
    const TClip clip = Resample(Tone(c.Hz, 0.5, 22050), 11025);
    EXPECT_EQ(clip.Rate, 11025);
    // The length must match a tone made directly at the new rate. Cutting 500 of these 5512
    // samples from each end, about 45 ms, leaves 4512 to measure.
    EXPECT_EQ(clip.Samples.size(), Tone(c.Hz, 0.5, 11025).Samples.size());
    // The middle, away from the ends the kernel sees only half of.
    const TClip middle{
        clip.Rate, std::vector<std::int16_t>(clip.Samples.begin() + 500, clip.Samples.end() - 500)};
    if (c.Hz < 5000) {
      EXPECT_NEAR(PeakDb(middle), c.LevelDb, c.Tolerance) << c.Hz;
    } else {
      // The same limit as the row's -120 plus 80, but one-sided: any quieter result is fine.
      EXPECT_LT(PeakDb(middle), -40) << c.Hz;
    }
  }
}

TEST(Speech, TheWordIsCutFromItsSilenceAndLevelled) {
  // 0.3 s of silence, 0.2 s of a quiet word, 0.5 s of silence.
  TClip spoken = Tone(500, 0.2, 22050, 0.1);
  // At 22050 Hz, 6615 samples are 0.3 s and 11025 are 0.5 s. The word's level of 0.1 peaks near
  // -20 dBFS, so it has to be scaled to reach kVoicePeakDb.
  spoken.Samples.insert(spoken.Samples.begin(), 6615, 0);
  spoken.Samples.insert(spoken.Samples.end(), 11025, 0);
  const TClip word = PrepareSpeech(spoken);
  EXPECT_EQ(word.Rate, kVoiceRate);
  // Of the full second only the 0.2 s word may remain, plus the fixed lead-in and tail.
  EXPECT_NEAR(word.Seconds(), 0.2 + (kVoiceLeadInMs + kVoiceTailMs) / 1000.0, 0.01);
  EXPECT_NEAR(PeakDb(word), kVoicePeakDb, 0.1);
  EXPECT_LT(std::abs(word.Samples.front()), 100);
  EXPECT_LT(std::abs(word.Samples.back()), 100);
  // Pure silence holds no word to cut out, so the result is an empty clip, and callers must expect
  // one.
  EXPECT_TRUE(PrepareSpeech(TClip{22050, std::vector<std::int16_t>(1000, 0)}).Samples.empty());
}

}  // namespace
}  // namespace vrell::pipeline
