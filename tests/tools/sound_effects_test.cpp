// The sound effects the build made (bin/sounds): one for each thing the
// child does, each the WAV the table describes and the same bytes every
// time; and the WAV reading and writing under them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "base/whole_file.h"
#include "build_bin.h"
#include "raster.h"
#include "sound_effects.h"
#include "wav.h"

namespace vrell::pipeline {
namespace {
namespace fs = std::filesystem;

std::uint32_t Field(const std::vector<std::uint8_t>& bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i)
    value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
  return value;
}

std::string Tag(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                     bytes.begin() + static_cast<std::ptrdiff_t>(at + 4));
}

TEST(SoundEffects, EveryActionOfTheChildHasOne) {
  std::set<std::string> names;
  for (const TSoundEffect& effect : SoundEffects())
    EXPECT_TRUE(names.insert(effect.Name).second) << effect.Name << " twice";
  for (const char* action :
       {"fill", "color", "background", "place", "pickup", "drop", "mirror", "shrink", "grow",
        "delete", "delete_all", "undo", "redo", "picture", "start", "save", "load", "refused"})
    EXPECT_EQ(names.count(action), 1u) << action;
}

TEST(SoundEffects, BuiltFilesAreTheTablesShortSoftClips) {
  std::ifstream listing(BinDir() / "sounds" / "sounds.txt");
  std::set<std::string> listed;
  for (std::string line; std::getline(listing, line);)
    if (!line.empty() && line[0] != '#') listed.insert(line.substr(0, line.find('\t')));

  for (const TSoundEffect& effect : SoundEffects()) {
    SCOPED_TRACE(effect.Name);
    EXPECT_EQ(listed.count(effect.Name), 1u);
    // Short and gentle for small ears, whatever the table says.
    EXPECT_LE(effect.LengthMs, 500);
    EXPECT_LE(effect.PeakDb, -6);

    const std::vector<std::uint8_t> bytes =
        ReadWholeFile(BinDir() / "sounds" / (effect.Name + ".wav"));
    ASSERT_GE(bytes.size(), 44u);
    EXPECT_EQ(Tag(bytes, 0), "RIFF");
    EXPECT_EQ(Field(bytes, 4, 4), bytes.size() - 8);
    EXPECT_EQ(Tag(bytes, 8), "WAVE");
    EXPECT_EQ(Field(bytes, 20, 2), 1u);  // PCM
    EXPECT_EQ(Field(bytes, 22, 2), 1u);  // mono
    EXPECT_EQ(Field(bytes, 24, 4), static_cast<std::uint32_t>(kEffectRate));
    EXPECT_EQ(Field(bytes, 34, 2), 16u);
    EXPECT_EQ(Tag(bytes, 36), "data");

    const TClip clip = DecodeWav(bytes, effect.Name);
    EXPECT_NEAR(clip.Seconds() * 1000, effect.LengthMs, 0.1);
    EXPECT_NEAR(PeakDb(clip), effect.PeakDb, 0.1);
    EXPECT_GT(RmsDb(clip), effect.PeakDb - 25);
    // No click: the clip starts and ends at (near) silence.
    EXPECT_LT(std::abs(clip.Samples.front()), 100);
    EXPECT_LT(std::abs(clip.Samples.back()), 100);
    // The build's bytes are what the table makes in this process too.
    EXPECT_TRUE(EncodeWav(SynthesizeEffect(effect)) == bytes);
  }
}

TEST(SoundEffects, AToneOutsideItsEffectIsRefused) {
  const TSoundEffect late{"late", "", 100, -6, 1, {{TWave::Sine, 0.05, 0.06, 440, 440}}};
  EXPECT_THROW(SynthesizeEffect(late), TPipelineError);
  const TSoundEffect fits{"fits", "", 100, -6, 1, {{TWave::Sine, 0.04, 0.06, 440, 440}}};
  EXPECT_EQ(SynthesizeEffect(fits).Samples.size(), 2205u);
}

// A WAV file as speech programs write it: a format chunk with Channels,
// optionally a chunk to skip, and a data chunk claiming ClaimedBytes.
std::vector<std::uint8_t> WavBytes(int channels, int bits, const std::vector<std::int16_t>& samples,
                                   std::uint32_t claimedBytes, bool extraChunk) {
  std::vector<std::uint8_t> out;
  const auto put = [&](std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i)
      out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
  };
  const auto tag = [&](const char* text) { out.insert(out.end(), text, text + 4); };
  tag("RIFF");
  put(0, 4);
  tag("WAVE");
  if (extraChunk) {
    tag("LIST");
    put(3, 4);
    out.insert(out.end(), {'a', 'b', 'c', 0});  // odd size, padded
  }
  tag("fmt ");
  put(16, 4);
  put(1, 2);
  put(static_cast<std::uint32_t>(channels), 2);
  put(22050, 4);
  put(22050 * 2 * static_cast<std::uint32_t>(channels), 4);
  put(2 * static_cast<std::uint32_t>(channels), 2);
  put(static_cast<std::uint32_t>(bits), 2);
  tag("data");
  put(claimedBytes, 4);
  for (std::int16_t sample : samples)
    put(static_cast<std::uint16_t>(sample), 2);
  return out;
}

TEST(Wav, ReadsWhatSpeechProgramsWrite) {
  const std::vector<std::int16_t> samples = {0, 1000, -1000, 32767, -32768, 7};
  // Written by us, then read back.
  const TClip clip{11025, samples};
  EXPECT_EQ(DecodeWav(EncodeWav(clip), "ours"), clip);
  // A stream's data chunk claims more than the file holds; a chunk to skip
  // comes first.
  EXPECT_EQ(DecodeWav(WavBytes(1, 16, samples, 0x7fffffff, true), "stream").Samples, samples);
  // Stereo is mixed to mono.
  const TClip mixed = DecodeWav(WavBytes(2, 16, {100, 300, -200, -400}, 8, false), "stereo");
  EXPECT_EQ(mixed.Samples, (std::vector<std::int16_t>{200, -300}));
  EXPECT_EQ(mixed.Rate, 22050);
}

TEST(Wav, RefusesWhatItCannotPlay) {
  std::vector<std::uint8_t> notRiff = WavBytes(1, 16, {1, 2}, 4, false);
  notRiff[0] = 'X';
  std::vector<std::uint8_t> noData = WavBytes(1, 16, {1, 2}, 4, false);
  noData.resize(noData.size() - 8 - 4);  // the data chunk's header and samples gone
  for (const auto& [name, bytes] : std::vector<std::pair<const char*, std::vector<std::uint8_t>>>{
           {"not RIFF", notRiff},
           {"eight bits", WavBytes(1, 8, {1, 2}, 4, false)},
           {"three channels", WavBytes(3, 16, {1, 2, 3}, 6, false)},
           {"no data chunk", noData},
       }) {
    EXPECT_THROW(DecodeWav(bytes, name), TPipelineError) << name;
  }
}

}  // namespace
}  // namespace vrell::pipeline
