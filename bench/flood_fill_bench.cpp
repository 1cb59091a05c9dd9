// FloodFill against cv::floodFill (4-connected, exact colour) on 512 x 320
// surfaces, and memset of the same bytes. Fills alternate between two
// colours, so every round repaints the same area without a reset.
#include <benchmark/benchmark.h>

#include <cstring>
#include <opencv2/imgproc.hpp>
#include <vector>

#include "bench_main.h"
#include "bench_surface.h"
#include "support/pictures.h"

namespace {

using namespace vrell;

// Times a flood fill on five test pictures against OpenCV's fill and a plain memset. Both fill
// benchmarks build their scene from the benchmark argument, then run the two fills once on
// separate copies and compare pixels and changed box. A mismatch ends that benchmark with an error
// before its timed loop, so no time is reported for fills that disagree. The timed loops then work
// on a fresh copy of the scene, kept for all rounds.
struct TScene {
  const char* Name;
  TPixelImage Pixels;
  TPoint Seed;
};

TScene MakeScene(int index) {
  switch (index) {
    case 0:
      return {"uniform", testing::Noise(512, 320, 0, 1), {200, 100}};
    case 1:
      return {"horizontal serpentine", testing::HorizontalSerpentine(512, 320), {0, 0}};
    case 2:
      return {"vertical serpentine", testing::VerticalSerpentine(512, 320), {0, 0}};
    case 3:
      return {"square spiral", testing::SquareSpiral(512, 320), {0, 0}};
    default: {
      // The largest paper area of a coloring page: the sky around the shapes.
      TScene scene{"coloring book", testing::ColoredLineArt(512, 320, 11), {}};
      scene.Seed = {5, 5};
      return scene;
    }
  }
}

cv::Mat ToMat(const TPixelImage& p) {
  // The cv::Mat constructor only wraps the caller's pixels; clone gives the fill its own memory,
  // so nothing is written through the const_cast. The clone has no gaps between rows, which the
  // memcmp in SameFill relies on.
  return cv::Mat(p.Height, p.Width, CV_8UC1, const_cast<std::uint8_t*>(p.Pixels.data())).clone();
}

// Both fills must change exactly the same pixels and report the same box.
bool SameFill(const TScene& scene, std::string& problem) {
  bench::TBenchSurface ours(scene.Pixels);
  const TRect box = ours->FloodFill(scene.Seed, 7);
  cv::Mat theirs = ToMat(scene.Pixels);
  cv::Rect cvBox;
  // Zero lower and upper differences make the match exact, and the final 4 selects 4-connected
  // neighbours.
  cv::floodFill(theirs, cv::Point(scene.Seed.X, scene.Seed.Y), cv::Scalar(7), &cvBox, cv::Scalar(0),
                cv::Scalar(0), 4);
  const TPixelImage got = ours.Pixels();
  if (std::memcmp(got.Pixels.data(), theirs.data, got.Pixels.size()) != 0) {
    problem = "filled pixels differ from cv::floodFill";
    return false;
  }
  // cv::Rect holds a corner and a size, TRect its edges: x 10 with width 5 becomes 10 and 15.
  if (box != TRect{cvBox.x, cvBox.y, cvBox.x + cvBox.width, cvBox.y + cvBox.height}) {
    problem = "changed rectangle differs from cv::floodFill";
    return false;
  }
  return true;
}

void BM_FloodFill(benchmark::State& state) {
  const TScene scene = MakeScene(static_cast<int>(state.range(0)));
  state.SetLabel(scene.Name);
  std::string problem;
  if (!SameFill(scene, problem)) {
    state.SkipWithError(problem.c_str());
    return;
  }
  bench::TBenchSurface surface(scene.Pixels);
  std::uint8_t colour = 3;
  for (auto _ : state) {
    // The XOR swaps 3 and 4, so the first timed fill paints 4.
    colour ^= 7;  // 3, 4, 3, ...
    benchmark::DoNotOptimize(surface->FloodFill(scene.Seed, colour));
    // Clearing is part of the timed round.
    surface->Damage.Clear();
  }
}

void BM_CvFloodFill(benchmark::State& state) {
  const TScene scene = MakeScene(static_cast<int>(state.range(0)));
  state.SetLabel(scene.Name);
  std::string problem;
  if (!SameFill(scene, problem)) {
    state.SkipWithError(problem.c_str());
    return;
  }
  cv::Mat mat = ToMat(scene.Pixels);
  std::uint8_t colour = 3;
  for (auto _ : state) {
    colour ^= 7;
    benchmark::DoNotOptimize(cv::floodFill(mat, cv::Point(scene.Seed.X, scene.Seed.Y),
                                           cv::Scalar(colour), nullptr, cv::Scalar(0),
                                           cv::Scalar(0), 4));
  }
}

void BM_Memset(benchmark::State& state) {
  std::vector<std::uint8_t> bytes(512 * 320);
  int value = 0;
  for (auto _ : state) {
    std::memset(bytes.data(), ++value & 0xFF, bytes.size());
    benchmark::ClobberMemory();
  }
}

// DenseRange includes both ends, so 4 reaches the default case of MakeScene; a new scene needs a
// wider range here and below.
BENCHMARK(BM_FloodFill)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CvFloodFill)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Memset)->Unit(benchmark::kMicrosecond);

// The initializer makes the call during static initialization; the variable itself is not read.
[[maybe_unused]] const bool kAgainstOpenCv = bench::AddRatio("BM_FloodFill", "BM_CvFloodFill");
[[maybe_unused]] const bool kAgainstMemset = bench::AddRatio("BM_FloodFill", "BM_Memset");

}  // namespace
