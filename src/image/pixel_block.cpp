#include "image/pixel_block.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "image/image_data.h"

namespace vrell {

namespace {

constexpr std::size_t kLongestRun = 255;

// Where the run of Color that starts at P ends, Limit at the latest. Line art
// is mostly long runs, so whole words are compared while they can be.
const std::uint8_t* RunEnd(const std::uint8_t* p, const std::uint8_t* limit, std::uint8_t color) {
  const std::uint64_t pattern = 0x0101010101010101ull * color;
  while (limit - p >= 8) {
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    const std::uint64_t differs = word ^ pattern;
    if (differs != 0) {
      // The first byte in memory that differs, found from its bits.
      const int bit = std::endian::native == std::endian::little ? std::countr_zero(differs)
                                                                 : std::countl_zero(differs);
      return p + bit / 8;
    }
    p += 8;
  }
  while (p < limit && *p == color)
    ++p;
  return p;
}

// Unpacks the runs of one row from Data at I into Row (Width pixels);
// answers where the next row's runs start.
std::size_t UnpackRow(const std::vector<std::uint8_t>& data, std::size_t i, std::uint8_t* row,
                      std::size_t width) {
  std::uint8_t* p = row;
  std::uint8_t* const end = row + width;
  while (p < end && i + 2 <= data.size()) {
    const std::size_t length = std::min<std::size_t>(data[i + 1], end - p);
    std::memset(p, data[i], length);
    p += length;
    i += 2;
  }
  return i;
}

}  // namespace

std::shared_ptr<const TPixelBlock> TPixelBlock::Pack(TKP8ImageData& surface) {
  auto block = std::make_shared<TPixelBlock>();
  block->Width = surface.Width;
  block->Height = surface.Height;
  block->Transparent = surface.Transparent;
  block->TransparentIndex = surface.TransparentIndex;
  // Runs go to a buffer kept by the thread, through a plain pointer, and the
  // block gets one allocation of the packed size. A row packs to at most two
  // bytes a pixel.
  thread_local std::vector<std::uint8_t> runs;
  const std::size_t width = surface.Width;
  std::size_t used = 0;
  for (std::int32_t y = 0; y < surface.Height; ++y) {
    if (runs.size() - used < 2 * width) runs.resize(std::max(2 * runs.size(), used + 2 * width));
    std::uint8_t* out = runs.data() + used;
    const std::uint8_t* p = surface.Row(y);
    const std::uint8_t* const end = p + width;
    while (p < end) {
      const std::uint8_t color = *p;
      const std::uint8_t* const limit = p + std::min<std::size_t>(kLongestRun, end - p);
      const std::uint8_t* const q = RunEnd(p + 1, limit, color);
      *out++ = color;
      *out++ = static_cast<std::uint8_t>(q - p);
      p = q;
    }
    used = static_cast<std::size_t>(out - runs.data());
  }
  block->Data.assign(runs.begin(), runs.begin() + static_cast<std::ptrdiff_t>(used));
  return block;
}

bool TPixelBlock::SameAs(const TPixelBlock& other) const {
  return Width == other.Width && Height == other.Height && Transparent == other.Transparent &&
         TransparentIndex == other.TransparentIndex && Data == other.Data;
}

void TPixelBlock::Unpack(TKP8ImageData& surface) const {
  std::size_t i = 0;
  for (std::int32_t y = 0; y < Height; ++y)
    i = UnpackRow(Data, i, surface.Row(y), Width);
  surface.SetTransparency(TransparentIndex, Transparent);
}

TRect TPixelBlock::UnpackChanges(TKP8ImageData& surface) const {
  TRect changed{Width, Height, 0, 0};
  std::vector<std::uint8_t> row(Width);
  std::size_t i = 0;
  for (std::int32_t y = 0; y < Height; ++y) {
    i = UnpackRow(Data, i, row.data(), Width);
    std::uint8_t* const live = surface.Row(y);
    if (std::memcmp(live, row.data(), Width) == 0) continue;
    std::int32_t first = 0;
    while (live[first] == row[static_cast<std::size_t>(first)])
      ++first;
    std::int32_t last = Width;
    while (live[last - 1] == row[static_cast<std::size_t>(last - 1)])
      --last;
    std::memcpy(live, row.data(), Width);
    changed = {std::min(changed.Left, first), std::min(changed.Top, y),
               std::max(changed.Right, last), std::max(changed.Bottom, y + 1)};
  }
  surface.SetTransparency(TransparentIndex, Transparent);
  return IsRectEmpty(changed) ? TRect{} : changed;
}

}  // namespace vrell
