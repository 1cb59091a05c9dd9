// Blit of a whole 376 x 225 surface (opaque, transparent, mirrored) against
// memcpy of the same number of bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "bench_main.h"
#include "bench_surface.h"
#include "support/pictures.h"

namespace {

using namespace vrell;

// The values serve both as the benchmark's argument and as indexes into kNames, so the order here,
// the names and DenseRange(0, 3) have to agree.
enum TKind { kOpaque, kTransparent, kMirrored, kMirroredTransparent };
const char* const kNames[] = {"opaque", "transparent", "mirrored", "mirrored transparent"};
constexpr std::uint8_t kClear = 217;

// The expected result worked out pixel by pixel.
TPixelImage Expected(const TPixelImage& source, const TPixelImage& dest, TKind kind) {
  TPixelImage out = dest;
  for (int y = 0; y < source.Height; ++y) {
    for (int x = 0; x < source.Width; ++x) {
      const std::uint8_t v = source.Pixels[y * source.Width + x];
      const bool mirrored = kind == kMirrored || kind == kMirroredTransparent;
      const bool transparent = kind == kTransparent || kind == kMirroredTransparent;
      if (transparent && v == kClear) continue;
      // Only the column is reversed: at width 376, x = 0 lands in column 375. Both pictures are
      // stepped by source.Width, so they must be equally wide.
      out.Pixels[y * source.Width + (mirrored ? source.Width - 1 - x : x)] = v;
    }
  }
  return out;
}

void BM_Blit(benchmark::State& state) {
  const auto kind = static_cast<TKind>(state.range(0));
  state.SetLabel(kNames[kind]);
  // An object picture: its surroundings in the transparent colour.
  TPixelImage art = testing::ColoredLineArt(376, 225, 4);
  // Done for every kind: the opaque ones copy 217 like any other value, the transparent ones leave
  // the background there.
  for (auto& p : art.Pixels) {
    if (p == testing::kPaper) p = kClear;
  }
  const TPixelImage back = testing::ColoredLineArt(376, 225, 5);
  bench::TBenchSurface source(art), dest(back);
  source->SetTransparency(kClear, kind == kTransparent || kind == kMirroredTransparent);
  source->Mirrored = kind == kMirrored || kind == kMirroredTransparent;
  dest->Blit({0, 0}, *source, source->GetBounds());
  // One blit is checked before the timing starts, so a wrong result is reported as an error
  // instead of a time.
  if (dest.Pixels().Pixels != Expected(art, back, kind).Pixels) {
    state.SkipWithError("blit result differs from the pixel-by-pixel copy");
    return;
  }
  for (auto _ : state) {
    dest->Blit({0, 0}, *source, source->GetBounds());
    // Keeps damage from carrying over into the next round; clearing it counts towards the measured
    // time.
    dest->Damage.Clear();
    benchmark::ClobberMemory();
  }
}

void BM_Memcpy(benchmark::State& state) {
  std::vector<std::uint8_t> from(376 * 225, 1), to(376 * 225);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), from.size());
    benchmark::ClobberMemory();
  }
}

BENCHMARK(BM_Blit)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Memcpy)->Unit(benchmark::kMicrosecond);

// BM_Memcpy has a single instance without arguments, so all four kinds of BM_Blit are divided by
// that one median.
[[maybe_unused]] const bool kAgainstMemcpy = vrell::bench::AddRatio("BM_Blit", "BM_Memcpy");

}  // namespace
