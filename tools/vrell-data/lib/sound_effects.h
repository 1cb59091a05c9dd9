#pragma once
// The game's sound effects: one short clip for each thing the child does,
// made here from tones, filtered noise and soft envelopes, so the table
// below always gives the same bytes. Every tone starts and ends at silence
// and lies inside its effect; the whole effect is scaled to the table's peak.

#include <cstdint>
#include <string>
#include <vector>

#include "wav.h"

namespace vrell::pipeline {

constexpr int kEffectRate = 22050;

enum class TWave {
  Sine,
  Warm,   // a sine with a little of its second and third harmonics
  Bell,   // a sine with a fourth-harmonic strike that dies away faster
  Noise,  // white noise through a band-pass filter centred on the pitch
};

// One sound within an effect. Its pitch glides from FromHz to ToHz (evenly
// on a musical scale); its envelope rises over Attack seconds, then falls
// by e every Decay seconds (0: it holds), and fades out over its last
// quarter (at most 40 ms).
struct TTone {
  TWave Wave = TWave::Sine;
  double Start = 0;
  double Length = 0;
  double FromHz = 0;
  double ToHz = 0;
  double Level = 1;
  double Attack = 0.005;
  double Decay = 0;
};

struct TSoundEffect {
  std::string Name;  // the file is sounds/<Name>.wav
  std::string Use;   // what the child did
  int LengthMs = 0;
  double PeakDb = 0;
  std::uint32_t Seed = 0;  // for the noise
  std::vector<TTone> Tones;
};

// The table of every effect, in the order the listing shows them.
const std::vector<TSoundEffect>& SoundEffects();

// The clip of an effect at kEffectRate: LengthMs long, its peak at PeakDb.
// Throws TPipelineError when a tone lies outside the effect.
TClip SynthesizeEffect(const TSoundEffect& effect);

// OutDir/<name>.wav for every effect, and OutDir/sounds.txt listing them
// (name, length in ms, peak in dBFS, use).
void WriteSoundEffects(const std::string& outDir);

}  // namespace vrell::pipeline
