#pragma once
// Sound clips as the game plays them: 16-bit mono PCM at one rate, and the
// WAV files that hold them. Samples holds the whole clip, first sample first.

#include <cstdint>
#include <string>
#include <vector>

namespace vrell::pipeline {

struct TClip {
  int Rate = 0;
  std::vector<std::int16_t> Samples;

  double Seconds() const { return Rate > 0 ? static_cast<double>(Samples.size()) / Rate : 0; }
  friend bool operator==(const TClip&, const TClip&) = default;
};

// A clip from samples in -1 to 1, rounded to the nearest step; values past
// full scale are held at it.
TClip ToClip(const std::vector<double>& samples, int rate);
std::vector<double> ToSamples(const TClip& clip);

// The canonical 44-byte RIFF header and the samples, little-endian.
std::vector<std::uint8_t> EncodeWav(const TClip& clip);
// Reads 16-bit PCM WAV, mono or stereo (mixed to mono). A data chunk that
// claims more than the file holds is read to the file's end, as speech
// programs writing to a stream leave it. Throws TPipelineError naming What.
TClip DecodeWav(const std::vector<std::uint8_t>& bytes, const std::string& what);
TClip ReadWavFile(const std::string& fileName);
// Writes through a temporary file, so a failed build leaves no clip that
// looks finished.
void WriteWavFile(const std::string& fileName, const TClip& clip);

// Levels in dB relative to full scale (32768); -120 for silence.
double PeakDb(const TClip& clip);
double RmsDb(const TClip& clip);

}  // namespace vrell::pipeline
