/*
 * Synthesizes the effects of a fixed table and writes them out as sound files with a listing.
 * WriteSoundEffects passes each table entry to SynthesizeEffect, which has AddTone sum the tones
 * into one buffer of doubles and then scales that buffer to the wanted peak. AddTone shapes each
 * wave with Envelope and builds the pitched ones from Partial. One noise generator runs through
 * all the tones of an effect, so the order of the noise tones in the table affects the samples.
 */
#include "sound_effects.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>

#include "raster.h"

namespace vrell::pipeline {
namespace fs = std::filesystem;
namespace {

// Notes of the scale the effects are played in, so that any two sounding
// together or one after the other agree.
constexpr double kC4 = 261.63, kE4 = 329.63, kG4 = 392.00;
constexpr double kC5 = 523.25, kD5 = 587.33, kE5 = 659.26, kG5 = 783.99, kA5 = 880.00;
constexpr double kC6 = 1046.50, kE6 = 1318.51, kG6 = 1567.98;

using enum TWave;

// Soft by design: sines and gentle harmonics rather than square waves,
// every sound eased in and out, nothing louder than -6 dBFS.
// Each effect: name, use, length in ms, peak in dBFS, noise seed, then its
// tones: wave, start and length in seconds, pitch from and to in Hz, level,
// attack and decay in seconds.
// clang-format off
const std::vector<TSoundEffect> kEffects = {
    {"fill", "paint fills an area", 220, -8, 11, {
        {Sine, 0, 0.16, 380, 820, 1, 0.006, 0.06},
        {Bell, 0.04, 0.16, kC6, kC6, 0.25, 0.004, 0.05}}},
    {"color", "a paint colour is picked", 180, -9, 12, {
        {Bell, 0, 0.17, kE5, kE5, 1, 0.004, 0.05},
        {Sine, 0.01, 0.12, kE6, kE6, 0.15, 0.004, 0.03}}},
    {"background", "a background is picked", 450, -7, 13, {
        {Noise, 0, 0.30, 400, 1600, 0.5, 0.12, 0.10},
        {Bell, 0.12, 0.25, kC5, kC5, 0.8, 0.005, 0.08},
        {Bell, 0.20, 0.24, kG5, kG5, 0.7, 0.005, 0.08}}},
    {"place", "an object is put into the picture", 220, -7, 14, {
        {Sine, 0, 0.10, 260, 620, 1, 0.004, 0.04},
        {Bell, 0.05, 0.16, kG5, kG5, 0.5, 0.004, 0.05}}},
    {"pickup", "an object is picked up", 120, -10, 15, {
        {Sine, 0, 0.10, 520, 880, 1, 0.005, 0.05}}},
    {"drop", "an object is let go", 140, -9, 16, {
        {Sine, 0, 0.10, 700, 380, 1, 0.005, 0.05},
        {Sine, 0, 0.09, 140, 90, 0.5, 0.004, 0.03}}},
    {"mirror", "an object is mirrored", 320, -9, 17, {
        {Noise, 0, 0.15, 800, 2500, 0.6, 0.05, 0},
        {Noise, 0.14, 0.15, 2500, 800, 0.6, 0.03, 0.06},
        {Bell, 0.14, 0.17, kA5, kA5, 0.4, 0.004, 0.05}}},
    {"shrink", "an object is made small", 320, -10, 18, {
        {Warm, 0, 0.30, 900, 420, 1, 0.01, 0.2}}},
    {"grow", "an object is made big again", 320, -10, 19, {
        {Warm, 0, 0.30, 420, 900, 1, 0.01, 0.2}}},
    {"delete", "one object is taken away", 300, -7, 20, {
        {Noise, 0, 0.26, 1800, 500, 1, 0.01, 0.08},
        {Sine, 0, 0.18, 500, 250, 0.4, 0.005, 0.06}}},
    {"delete_all", "every object is taken away", 480, -7, 21, {
        {Noise, 0, 0.40, 2000, 400, 1, 0.02, 0.15},
        {Bell, 0, 0.20, kG5, kG5, 0.5, 0.004, 0.07},
        {Bell, 0.10, 0.20, kE5, kE5, 0.5, 0.004, 0.07},
        {Bell, 0.20, 0.26, kC5, kC5, 0.5, 0.004, 0.08}}},
    {"clear", "all the colour is taken away", 450, -9, 22, {
        {Noise, 0, 0.42, 3000, 600, 0.8, 0.10, 0},
        {Sine, 0, 0.42, kG5, kG4, 0.4, 0.05, 0}}},
    {"undo", "a change is undone", 300, -9, 23, {
        {Bell, 0, 0.14, kE5, kE5, 1, 0.004, 0.05},
        {Bell, 0.10, 0.19, kC5, kC5, 1, 0.004, 0.06}}},
    {"redo", "an undone change is made again", 300, -9, 24, {
        {Bell, 0, 0.14, kC5, kC5, 1, 0.004, 0.05},
        {Bell, 0.10, 0.19, kE5, kE5, 1, 0.004, 0.06}}},
    {"picture", "another picture is chosen by its thumbnail", 300, -8, 25, {
        {Noise, 0, 0.13, 1200, 2800, 0.6, 0.03, 0.05},
        {Bell, 0.08, 0.21, kG5, kG5, 0.8, 0.004, 0.07}}},
    {"start", "the game is started from the title", 500, -6, 26, {
        {Bell, 0, 0.22, kC5, kC5, 1, 0.004, 0.08},
        {Bell, 0.08, 0.22, kE5, kE5, 1, 0.004, 0.08},
        {Bell, 0.16, 0.22, kG5, kG5, 1, 0.004, 0.08},
        {Bell, 0.24, 0.25, kC6, kC6, 1, 0.004, 0.10}}},
    {"save", "a game is saved", 450, -7, 27, {
        {Bell, 0, 0.20, kG4, kG4, 1, 0.004, 0.07},
        {Bell, 0.09, 0.20, kC5, kC5, 1, 0.004, 0.07},
        {Bell, 0.18, 0.24, kE5, kE5, 1, 0.004, 0.09},
        {Sine, 0.27, 0.16, kE6, kE6, 0.2, 0.005, 0.05}}},
    {"load", "a game is loaded", 450, -7, 28, {
        {Noise, 0, 0.25, 600, 2400, 0.4, 0.15, 0},
        {Bell, 0.15, 0.20, kC5, kC5, 1, 0.004, 0.07},
        {Bell, 0.25, 0.20, kG5, kG5, 1, 0.004, 0.08}}},
    {"refused", "something cannot be done, such as a full picture", 340, -9, 29, {
        {Warm, 0, 0.13, kE4, kE4 * 0.95, 1, 0.012, 0.10},
        {Warm, 0.16, 0.17, kC4, kC4 * 0.95, 1, 0.012, 0.12}}},
    {"bank", "the soft and bright paints are swapped", 200, -10, 30, {
        {Sine, 0, 0.09, kC6, kC6, 0.6, 0.004, 0.04},
        {Sine, 0.04, 0.09, kE6, kE6, 0.6, 0.004, 0.04},
        {Sine, 0.08, 0.11, kG6, kG6, 0.6, 0.004, 0.05}}},
    {"panel", "the panel slides to other pictures", 160, -10, 31, {
        {Noise, 0, 0.15, 700, 1800, 1, 0.04, 0.05},
        {Sine, 0.02, 0.10, kD5, kD5, 0.2, 0.005, 0.04}}},
};
// clang-format on

// A small fixed generator: the noise must not change between builds or
// standard libraries.
class TXorShift {
 public:
  // From a state of 0 the shifts and xors would give 0 for ever, so a seed of 0 is replaced by 1.
  explicit TXorShift(std::uint32_t seed) : State_(seed != 0 ? seed : 1) {}
  // A number from -1 to 1.
  double Next() {
    State_ ^= State_ << 13;
    State_ ^= State_ >> 17;
    State_ ^= State_ << 5;
    // The state runs from 1 to 4294967295; dividing by half of that largest value gives just above
    // 0 up to 2, and taking 1 away centres it on silence.
    return State_ / 2147483647.5 - 1;
  }

 private:
  std::uint32_t State_;
};

// The loudness of a tone t seconds after its start, as a product of attack, decay and release.
// Because the parts multiply, they may overlap in a short tone without a jump.
double Envelope(const TTone& tone, double t) {
  double level = 1;
  // The squared sine starts and ends with a slope of 0, so the rise joins the silence before it
  // and the level after it without a corner that would click.
  if (tone.Attack > 0 && t < tone.Attack)
    level = std::pow(std::sin(std::numbers::pi / 2 * t / tone.Attack), 2);
  // The decay counts from the end of the attack, so it starts at a factor of exactly 1. With
  // Attack 0.004 and Decay 0.05 the level is down to about 0.37 at 0.054 s.
  if (tone.Decay > 0 && t > tone.Attack) level *= std::exp(-(t - tone.Attack) / tone.Decay);
  // A tone of 0.16 s or longer fades over the full 0.04 s; one of 0.10 s fades over 0.025 s.
  const double release = std::min(0.04, tone.Length / 4);
  const double left = tone.Length - t;
  if (left < release) level *= std::pow(std::sin(std::numbers::pi / 2 * left / release), 2);
  return level;
}

// A sine partial, left out where it would fold back below half the rate.
double Partial(double phase, double multiple, double hz) {
  // The limit is 9922.5 Hz, a little under half the rate (11025 Hz). A fourth harmonic of 3000 Hz,
  // at 12000 Hz, would be dropped. The test uses the pitch of the moment, so a partial can drop
  // out during a glide.
  if (hz * multiple >= kEffectRate * 0.45) return 0;
  return std::sin(2 * std::numbers::pi * phase * multiple);
}

// Adds one tone to what is already in Mix, which is why tones can overlap. Mix keeps its size; a
// tone that would run past its end is refused before any sample is written.
void AddTone(std::vector<double>& mix, const TTone& tone, TXorShift& noise,
             const std::string& effect) {
  const auto first = static_cast<std::size_t>(std::lround(tone.Start * kEffectRate));
  const auto count = static_cast<std::size_t>(std::lround(tone.Length * kEffectRate));
  // Both pitches must be above 0 because the glide below divides by one and raises their ratio to
  // a power.
  if (first + count > mix.size() || count == 0 || tone.FromHz <= 0 || tone.ToHz <= 0)
    throw TPipelineError("sound \"" + effect + "\": a tone lies outside the sound");
  // Counted in cycles, not radians; Partial multiplies by two pi.
  double phase = 0;
  struct TFilter {
    double Low = 0, Band = 0;
  };
  // Declared outside the loop because each noise sample builds on the filter state left by the one
  // before; every tone starts with both filters at rest.
  TFilter filters[2];  // the noise filters' state
  for (std::size_t k = 0; k < count; ++k) {
    const double t = static_cast<double>(k) / kEffectRate;
    // Equal times give equal pitch ratios: from 380 to 820 Hz the halfway point is about 558 Hz,
    // the geometric mean, and not 600. With equal ends the ratio is 1 and the pitch holds.
    const double hz = tone.FromHz * std::pow(tone.ToHz / tone.FromHz, t / tone.Length);
    double value = 0;
    switch (tone.Wave) {
      case Sine:
        value = Partial(phase, 1, hz);
        break;
      case Warm:
        // Dividing by 1 + 0.3 + 0.12 keeps the sum within -1 to 1, so Level means much the same
        // for this wave as for a plain sine.
        value =
            (Partial(phase, 1, hz) + 0.3 * Partial(phase, 2, hz) + 0.12 * Partial(phase, 3, hz)) /
            1.42;
        break;
      case Bell: {
        // The strike dies away four times as fast as the tone: a Decay of 0.05 gives 0.0125 s. The
        // lower limit of 0.01 s also keeps a Decay of 0 from dividing by zero.
        const double strike = std::exp(-t / std::max(0.01, tone.Decay / 4));
        value = (Partial(phase, 1, hz) + 0.35 * strike * Partial(phase, 4, hz)) / 1.35;
        break;
      }
      case Noise: {
        // A state-variable band-pass about an octave wide, then a low-pass
        // at the same pitch: a soft rush with no hiss above it.
        const double f = 2 * std::sin(std::numbers::pi * hz / kEffectRate);
        TFilter& band = filters[0];
        band.Low += f * band.Band;
        band.Band += f * (noise.Next() - band.Low - 1.2 * band.Band);
        TFilter& low = filters[1];
        low.Low += f * low.Band;
        low.Band += f * (band.Band - low.Low - 1.2 * low.Band);
        const double input = low.Low;
        value = 3 * input;
        break;
      }
    }
    // The phase is summed sample by sample so that the wave stays continuous while the pitch
    // glides. Working it out as hz * t would bend the pitch away from the intended curve.
    phase += hz / kEffectRate;
    mix[first + k] += tone.Level * Envelope(tone, t) * value;
  }
}

}  // namespace

const std::vector<TSoundEffect>& SoundEffects() {
  return kEffects;
}

TClip SynthesizeEffect(const TSoundEffect& effect) {
  // The length is fixed before any tone is added: 220 ms gives 4851 samples. The product is formed
  // in int, which has room for lengths up to about 97 seconds.
  std::vector<double> mix(
      static_cast<std::size_t>(std::lround(effect.LengthMs * kEffectRate / 1000.0)));
  TXorShift noise(effect.Seed);
  for (const TTone& tone : effect.Tones)
    AddTone(mix, tone, noise, effect.Name);
  // The peak can only be measured once all tones are summed, since overlapping tones may reinforce
  // or cancel each other.
  double peak = 0;
  for (double sample : mix)
    peak = std::max(peak, std::abs(sample));
  // A peak of 0 would make the gain below a division by zero.
  if (peak == 0) throw TPipelineError("sound \"" + effect.Name + "\" is silent");
  // Decibels become a factor here: -6 gives about 0.5 of full scale and -20 gives 0.1. Since the
  // measured peak is divided out, the tones' Level values only set their balance within the
  // effect.
  const double gain = std::pow(10.0, effect.PeakDb / 20) / peak;
  for (double& sample : mix)
    sample *= gain;
  return ToClip(mix, kEffectRate);
}

void WriteSoundEffects(const std::string& outDir) {
  const fs::path out(outDir);
  fs::create_directories(out);
  std::string listing =
      "# The game's sound effects (made by vrell-data): name, length in ms, peak in dBFS, "
      "use.\n";
  // The listing is gathered in memory and written after the loop, so an effect that cannot be
  // synthesized leaves sounds.txt untouched.
  for (const TSoundEffect& effect : SoundEffects()) {
    WriteWavFile((out / (effect.Name + ".wav")).string(), SynthesizeEffect(effect));
    char level[16];
    std::snprintf(level, sizeof level, "%.0f", effect.PeakDb);
    listing += effect.Name + "\t" + std::to_string(effect.LengthMs) + "\t" + level + "\t" +
               effect.Use + "\n";
  }
  std::ofstream file(out / "sounds.txt", std::ios::trunc);
  file << listing;
  // A failed open also leaves the stream in a failed state, so this one test covers both the
  // opening and the write above.
  if (!file) throw TPipelineError((out / "sounds.txt").string() + ": cannot be written");
  std::printf("vrell-data: %zu sounds\n", SoundEffects().size());
}

}  // namespace vrell::pipeline
