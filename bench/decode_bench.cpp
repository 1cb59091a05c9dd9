// Decoding 376 x 225 pictures from our format against libpng decoding the
// same pixels from a PNG written at zlib level 9, and against memset of the
// decoded size, the least any decoder has to do. Picture 0 is a line-art
// drawing made by program; pictures 1 to 8 are the eight plain backgrounds of
// the built library (vrell.kp8 beside this program, or in the folder named by
// VRELL_DATA_HOME), exactly as the game reads them.
#include <benchmark/benchmark.h>

#include <cstring>
#include <stdexcept>

#include "base/stream.h"
#include "bench_data.h"
#include "bench_main.h"
#include "image/kp8_decode.h"
#include "image/kp8_image.h"
#include "image/kp8_writer.h"
#include "png_io.h"
#include "support/pictures.h"

namespace {

using namespace vrell;

constexpr int kBackgrounds = 8;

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

TPixelImage DecodeRecord(const std::vector<std::uint8_t>& record) {
  TMemoryStream stream(record);
  TKP8Image image;
  image.Load(stream);
  image.DecodeAll();
  return {image.Width(), image.Height(), OurPixels(image)};
}

// The record of the named image in the built library.
std::vector<std::uint8_t> LibraryRecord(const std::string& name) {
  const std::vector<std::uint8_t> file = vrell::ReadWholeFile(bench::DataHome() + "vrell.kp8");
  TMemoryStream stream(file);
  for (std::int64_t at = 1030; at < stream.Size();) {
    stream.Seek(at);
    const std::string found = TKP8Image::ReadName(stream);
    stream.Seek(at);
    const std::int32_t length = TKP8Image::ReadStoredSize(stream);
    if (length <= 0) break;
    if (found == name) return {file.begin() + at, file.begin() + at + length};
    at += length;
  }
  throw std::runtime_error("no image " + name + " in the library");
}

struct TInput {
  std::string Name;
  std::vector<std::uint8_t> Record;
  TPixelImage Pixels;
  std::vector<std::uint8_t> Png;
  std::string Problem;  // why the picture cannot be measured, or empty
};

TInput MakeInput(int index) {
  TInput in;
  try {
    if (index == 0) {
      in.Name = "line art";
      in.Pixels = testing::LineArt(376, 225, 1);
      in.Record = EncodeImageRecord("art", in.Pixels);
    } else {
      in.Name = "vrlbg" + std::to_string(index) + "m";
      in.Record = LibraryRecord(in.Name);
      in.Pixels = DecodeRecord(in.Record);
    }
    in.Png = tools::EncodeIndexedPng(in.Pixels, TPaletteEntries{}, 9);
    const TPixelImage png = tools::DecodeIndexedPng(in.Png.data(), in.Png.size());
    if (DecodeRecord(in.Record).Pixels != png.Pixels || png.Pixels != in.Pixels.Pixels) {
      in.Problem = "decoded pixels differ from libpng's";
    }
  } catch (const std::exception& error) {
    in.Problem = error.what();
  }
  return in;
}

const TInput& Input(std::int64_t index) {
  static const std::vector<TInput> inputs = [] {
    std::vector<TInput> all;
    for (int i = 0; i <= kBackgrounds; ++i)
      all.push_back(MakeInput(i));
    return all;
  }();
  return inputs[static_cast<std::size_t>(index)];
}

// The picture of the benchmark's argument, or null when it cannot be measured.
const TInput* Start(benchmark::State& state) {
  const TInput& in = Input(state.range(0));
  state.SetLabel(in.Name);
  if (!in.Problem.empty()) {
    state.SkipWithError(in.Problem.c_str());
    return nullptr;
  }
  return &in;
}

void BM_DecodeKp8(benchmark::State& state) {
  const TInput* in = Start(state);
  if (in == nullptr) return;
  TMemoryStream stream(in->Record);
  for (auto _ : state) {
    stream.Seek(0);
    TKP8Image image;
    image.Load(stream);
    image.DecodeAll();
    benchmark::DoNotOptimize(image.Segments[0]->Handle.get());
  }
  state.counters["bytes"] = static_cast<double>(in->Record.size());
  state.counters["png_bytes"] = static_cast<double>(in->Png.size());
}

void BM_DecodeLibpng(benchmark::State& state) {
  const TInput* in = Start(state);
  if (in == nullptr) return;
  for (auto _ : state) {
    TPixelImage image = tools::DecodeIndexedPng(in->Png.data(), in->Png.size());
    benchmark::DoNotOptimize(image.Pixels.data());
  }
}

// The band decoders alone, into bands already allocated: what decoding
// costs without reading the record.
void BM_DecodeKp8BandsOnly(benchmark::State& state) {
  const TInput* in = Start(state);
  if (in == nullptr) return;
  TMemoryStream stream(in->Record);
  TKP8Image image;
  image.Load(stream);
  const std::uint16_t width = image.Width(), height = image.Height();
  std::vector<std::vector<std::uint8_t>> stored, rows;
  for (std::size_t i = 0; i < image.Segments.size(); ++i) {
    const std::int32_t start =
        i == 0 ? 18 + 4 * static_cast<std::int32_t>(image.Segments.size()) : image.BandEnds[i - 1];
    stored.emplace_back(in->Record.begin() + start + 3, in->Record.begin() + image.BandEnds[i]);
    rows.emplace_back(TKP8ImageSegment::SegmentBytes(width, height, static_cast<std::uint32_t>(i)));
  }
  for (auto _ : state) {
    for (std::size_t i = 0; i < stored.size(); ++i) {
      const TKP8ImageSegment& band = *image.Segments[i];
      const TBandShape shape{
          width, TKP8Image::Stride(width),
          TKP8ImageSegment::RowsInSegment(width, height, static_cast<std::uint32_t>(i))};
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

// Writing the decoded bytes of a 376 x 225 picture and nothing else.
void BM_Memset(benchmark::State& state) {
  std::vector<std::uint8_t> bytes(TKP8Image::ImageBytes(376, 225));
  int value = 0;
  for (auto _ : state) {
    std::memset(bytes.data(), ++value & 0xFF, bytes.size());
    benchmark::ClobberMemory();
  }
}

BENCHMARK(BM_DecodeKp8)->DenseRange(0, kBackgrounds)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecodeKp8BandsOnly)->DenseRange(0, kBackgrounds)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecodeLibpng)->DenseRange(0, kBackgrounds)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Memset)->Unit(benchmark::kMicrosecond);

[[maybe_unused]] const bool kAgainstLibpng = bench::AddRatio("BM_DecodeKp8", "BM_DecodeLibpng");
[[maybe_unused]] const bool kAgainstMemset = bench::AddRatio("BM_DecodeKp8", "BM_Memset");

}  // namespace
