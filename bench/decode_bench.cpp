// Decoding a 376 x 225 line-art image from our format against libpng
// decoding the same pixels from a PNG written at zlib level 9.
#include <benchmark/benchmark.h>

#include <cstring>

#include "base/stream.h"
#include "image/kp8_decode.h"
#include "image/kp8_image.h"
#include "image/kp8_writer.h"
#include "png_io.h"
#include "support/pictures.h"

namespace {

using namespace vrell;

struct TInputs {
  TPixelImage Pixels = testing::LineArt(376, 225, 1);
  std::vector<std::uint8_t> Record = EncodeImageRecord("art", Pixels);
  std::vector<std::uint8_t> Png = tools::EncodeIndexedPng(Pixels, TPaletteEntries{}, 9);
};

const TInputs& Inputs() {
  static const TInputs inputs;
  return inputs;
}

// The decoded rows of our image, top row first, without padding.
std::vector<std::uint8_t> OurPixels(TKP8Image& image) {
  std::vector<std::uint8_t> out;
  const int w = image.Width(), h = image.Height();
  const int rows0 = TKP8ImageSegment::RowsInSegment(image.Width(), image.Height(), 0);
  for (int y = 0; y < h; ++y) {
    const int b = h - 1 - y;
    const std::uint8_t* row =
        image.Segments[b / rows0]->Lock() + (b % rows0) * TKP8Image::Stride(image.Width());
    out.insert(out.end(), row, row + w);
  }
  return out;
}

bool SamePixels(std::string& problem) {
  const TInputs& in = Inputs();
  TMemoryStream stream(in.Record);
  TKP8Image image;
  image.Load(stream);
  image.DecodeAll();
  const TPixelImage png = tools::DecodeIndexedPng(in.Png.data(), in.Png.size());
  if (OurPixels(image) != png.Pixels || png.Pixels != in.Pixels.Pixels) {
    problem = "decoded pixels differ from libpng's";
    return false;
  }
  return true;
}

void BM_DecodeKp8(benchmark::State& state) {
  std::string problem;
  if (!SamePixels(problem)) {
    state.SkipWithError(problem.c_str());
    return;
  }
  TMemoryStream stream(Inputs().Record);
  for (auto _ : state) {
    stream.Seek(0);
    TKP8Image image;
    image.Load(stream);
    image.DecodeAll();
    benchmark::DoNotOptimize(image.Segments[0]->Handle.get());
  }
  state.counters["bytes"] = static_cast<double>(Inputs().Record.size());
  state.counters["png_bytes"] = static_cast<double>(Inputs().Png.size());
  state.counters["size_ratio"] =
      static_cast<double>(Inputs().Record.size()) / static_cast<double>(Inputs().Png.size());
}

void BM_DecodeLibpng(benchmark::State& state) {
  std::string problem;
  if (!SamePixels(problem)) {
    state.SkipWithError(problem.c_str());
    return;
  }
  const auto& png = Inputs().Png;
  for (auto _ : state) {
    TPixelImage image = tools::DecodeIndexedPng(png.data(), png.size());
    benchmark::DoNotOptimize(image.Pixels.data());
  }
  state.counters["png_bytes"] = static_cast<double>(png.size());
}

// The band decoders alone, into bands already allocated: what decoding
// costs without reading the record.
void BM_DecodeKp8BandsOnly(benchmark::State& state) {
  TMemoryStream stream(Inputs().Record);
  TKP8Image image;
  image.Load(stream);
  std::vector<std::vector<std::uint8_t>> stored, rows;
  for (std::size_t i = 0; i < image.Segments.size(); ++i) {
    const std::int32_t start =
        i == 0 ? 18 + 4 * static_cast<std::int32_t>(image.Segments.size()) : image.BandEnds[i - 1];
    stored.emplace_back(Inputs().Record.begin() + start + 3,
                        Inputs().Record.begin() + image.BandEnds[i]);
    rows.emplace_back(TKP8ImageSegment::SegmentBytes(376, 225, static_cast<std::uint32_t>(i)));
  }
  for (auto _ : state) {
    for (std::size_t i = 0; i < stored.size(); ++i) {
      const TKP8ImageSegment& band = *image.Segments[i];
      const TBandShape shape{
          376, 376, TKP8ImageSegment::RowsInSegment(376, 225, static_cast<std::uint32_t>(i))};
      if ((band.Flags & kSegSimpleRuns) != 0) {
        DecodeSimpleRunBand(stored[i].data(), stored[i].size(), rows[i].data(), shape,
                            band.RunEscape);
      } else {
        DecodeLineBand(stored[i].data(), stored[i].size(), rows[i].data(), shape, band.RunEscape,
                       band.TripleEscape, (band.Flags & kSegRawRows) != 0);
      }
    }
    benchmark::ClobberMemory();
  }
}

BENCHMARK(BM_DecodeKp8)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecodeKp8BandsOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecodeLibpng)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
