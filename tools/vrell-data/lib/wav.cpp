/*
 * Converts clips between samples in memory, floating-point values and WAV bytes, and measures
 * their level. Reading goes from file to bytes to DecodeWav, writing from EncodeWav through a
 * temporary file to the final name. The byte helpers do no bounds checks of their own, so the
 * decoder checks the size before each use. Floating-point samples and decibels share one full
 * scale, 32768.
 */
#include "wav.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "raster.h"

namespace vrell::pipeline {
namespace fs = std::filesystem;
namespace {

constexpr double kFullScale = 32768.0;
constexpr double kSilenceDb = -120.0;

// WAV numbers are little-endian, so the low byte goes first: 0x1234 is written as 34 12. Shifting
// instead of copying memory gives the same bytes on any machine.
void Put16(std::vector<std::uint8_t>& out, std::uint32_t value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xff));
  out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xff));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  Put16(out, value & 0xffff);
  Put16(out, value >> 16);
}

// Byte by byte: the optimiser's range insert trips a false overflow warning.
void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i)
    out.push_back(static_cast<std::uint8_t>(tag[i]));
}

// The caller must make sure that both bytes exist; Get32 and TagAt need four in the same way.
std::uint32_t Get16(const std::vector<std::uint8_t>& in, std::size_t at) {
  return in[at] | (static_cast<std::uint32_t>(in[at + 1]) << 8);
}

std::uint32_t Get32(const std::vector<std::uint8_t>& in, std::size_t at) {
  return Get16(in, at) | (Get16(in, at + 2) << 16);
}

bool TagAt(const std::vector<std::uint8_t>& in, std::size_t at, const char* tag) {
  return std::equal(tag, tag + 4, in.begin() + static_cast<std::ptrdiff_t>(at));
}

// Level is in 16-bit steps: 32768 gives 0 dB and 16384 about -6 dB. Zero is handled apart because
// its logarithm is minus infinity.
double ToDb(double level) {
  return level > 0 ? 20 * std::log10(level / kFullScale) : kSilenceDb;
}

}  // namespace

TClip ToClip(const std::vector<double>& samples, int rate) {
  TClip clip{rate, {}};
  clip.Samples.reserve(samples.size());
  for (double sample : samples) {
    // 1.0 scales to 32768, one step more than 16 bits hold, and is kept at 32767. The clamp must
    // come before the cast, which is undefined for values out of range.
    const double scaled = std::clamp(std::round(sample * kFullScale), -kFullScale, kFullScale - 1);
    clip.Samples.push_back(static_cast<std::int16_t>(scaled));
  }
  return clip;
}

// Dividing by a power of two is exact, so ToClip turns the result back into the same samples.
std::vector<double> ToSamples(const TClip& clip) {
  std::vector<double> samples;
  samples.reserve(clip.Samples.size());
  for (std::int16_t sample : clip.Samples)
    samples.push_back(sample / kFullScale);
  return samples;
}

std::vector<std::uint8_t> EncodeWav(const TClip& clip) {
  const auto dataBytes = static_cast<std::uint32_t>(clip.Samples.size() * 2);
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  // The RIFF size leaves out its own 8-byte start: 44 + dataBytes - 8. Two samples give 4 data
  // bytes, a size of 40 here and a file of 48 bytes.
  Put32(out, 36 + dataBytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, 1);  // mono
  Put32(out, static_cast<std::uint32_t>(clip.Rate));
  Put32(out, static_cast<std::uint32_t>(clip.Rate) * 2);  // bytes a second
  Put16(out, 2);                                          // bytes a frame
  Put16(out, 16);
  PutTag(out, "data");
  Put32(out, dataBytes);
  for (std::int16_t sample : clip.Samples)
    Put16(out, static_cast<std::uint16_t>(sample));
  return out;
}

// Walks the chunks in file order, skips unknown ones and returns at the first data chunk. The size
// in the RIFF header is not consulted. An empty data chunk gives an empty clip, not an error.
TClip DecodeWav(const std::vector<std::uint8_t>& bytes, const std::string& what) {
  if (bytes.size() < 12 || !TagAt(bytes, 0, "RIFF") || !TagAt(bytes, 8, "WAVE"))
    throw TPipelineError(what + ": not a WAV file");
  int channels = 0, bits = 0;
  TClip clip;
  std::size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const std::size_t size = Get32(bytes, at + 4);
    const std::size_t body = at + 8;
    if (TagAt(bytes, at, "fmt ")) {
      // Sixteen bytes cover every field read below, so a longer format chunk is accepted and its
      // rest skipped.
      if (size < 16 || body + 16 > bytes.size())
        throw TPipelineError(what + ": short format chunk");
      if (Get16(bytes, body) != 1) throw TPipelineError(what + ": not PCM");
      channels = static_cast<int>(Get16(bytes, body + 2));
      clip.Rate = static_cast<int>(Get32(bytes, body + 4));
      bits = static_cast<int>(Get16(bytes, body + 14));
      if (bits != 16 || channels < 1 || channels > 2 || clip.Rate <= 0)
        throw TPipelineError(what + ": not 16-bit mono or stereo");
    } else if (TagAt(bytes, at, "data")) {
      // channels stays 0 until a format chunk has passed its checks, so it also tells whether one
      // was seen.
      if (channels == 0) throw TPipelineError(what + ": data before format");
      const std::size_t end = std::min(bytes.size(), body + size);
      const std::size_t frame = 2 * static_cast<std::size_t>(channels);
      // An incomplete frame at the end is dropped.
      for (std::size_t p = body; p + frame <= end; p += frame) {
        int sum = 0;
        for (int c = 0; c < channels; ++c)
          sum += static_cast<std::int16_t>(Get16(bytes, p + 2 * static_cast<std::size_t>(c)));
        // The sum is an int, so two channels at 30000 add up to 60000 without overflow and average
        // 30000. The division rounds toward zero.
        clip.Samples.push_back(static_cast<std::int16_t>(sum / channels));
      }
      return clip;
    }
    // Chunks start at even offsets: one of 5 bytes is followed by a padding byte, so the next
    // header is 14 bytes on.
    at = body + size + (size & 1);
  }
  throw TPipelineError(what + ": no sound data");
}

TClip ReadWavFile(const std::string& fileName) {
  std::ifstream in(fileName, std::ios::binary);
  if (!in) throw TPipelineError(fileName + ": cannot be read");
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                        std::istreambuf_iterator<char>()};
  return DecodeWav(bytes, fileName);
}

void WriteWavFile(const std::string& fileName, const TClip& clip) {
  const fs::path path(fileName);
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  // Next to the target, so the rename stays within one file system and replaces an older clip in
  // one step. The inner block closes the stream before that.
  const fs::path temporary = path.string() + ".part";
  const std::vector<std::uint8_t> bytes = EncodeWav(clip);
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) throw TPipelineError(temporary.string() + ": cannot be written");
  }
  fs::rename(temporary, path);
}

// An empty clip has peak 0 and so counts as silence. Widening to int lets -32768 have the absolute
// value 32768, which is 0 dB.
double PeakDb(const TClip& clip) {
  int peak = 0;
  for (std::int16_t sample : clip.Samples)
    peak = std::max(peak, std::abs(static_cast<int>(sample)));
  return ToDb(peak);
}

double RmsDb(const TClip& clip) {
  // Without this an empty clip would divide 0 by 0.
  if (clip.Samples.empty()) return kSilenceDb;
  double sum = 0;
  for (std::int16_t sample : clip.Samples)
    sum += static_cast<double>(sample) * sample;
  return ToDb(std::sqrt(sum / static_cast<double>(clip.Samples.size())));
}

}  // namespace vrell::pipeline
