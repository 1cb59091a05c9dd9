#pragma once
// Row copies of the blits: plain, leaving out one transparent value, and
// left-right mirrored. Mirrored rows are turned round eight bytes at a time
// by reversing the bytes of a word. Kept inline: a blit calls them once per
// row, and rows are short.

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "image/span_scan.h"

namespace vrell::blit_rows {

inline std::uint64_t ByteSwap(std::uint64_t v) {
#if defined(__GNUC__)
  return __builtin_bswap64(v);
#else
  v = ((v & 0x00FF00FF00FF00FFull) << 8) | ((v >> 8) & 0x00FF00FF00FF00FFull);
  v = ((v & 0x0000FFFF0000FFFFull) << 16) | ((v >> 16) & 0x0000FFFF0000FFFFull);
  return (v << 32) | (v >> 32);
#endif
}

// 0xFF in every byte where Source differs from Pattern, 0x00 elsewhere.
inline std::uint64_t OpaqueMask(std::uint64_t source, std::uint64_t pattern) {
  return (span_scan::NonZeroBytes(source ^ pattern) >> 7) * 0xFF;
}

// Dest[k] = Source[k] for k < Width; the two may overlap. Rows of two
// different images, the usual case, go through memcpy: the address
// sanitizer's memmove copies byte by byte, and row copies were a twentieth
// of a fuzzed game's time with it.
inline void CopyRow(std::uint8_t* dest, const std::uint8_t* source, std::int32_t width) {
  if (width <= 0) return;
  const auto size = static_cast<std::size_t>(width);
  const auto d = reinterpret_cast<std::uintptr_t>(dest);
  const auto s = reinterpret_cast<std::uintptr_t>(source);
  if (d + size <= s || s + size <= d)
    std::memcpy(dest, source, size);
  else
    std::memmove(dest, source, size);
}

// As CopyRow, leaving Dest[k] where Source[k] is Transparent.
inline void CopyRowTransparent(std::uint8_t* dest, const std::uint8_t* source, std::int32_t width,
                               std::uint8_t transparent) {
  // Written as a select so that the compiler turns it into vector code.
  for (std::int32_t k = 0; k < width; ++k) {
    const std::uint8_t s = source[k];
    dest[k] = s == transparent ? dest[k] : s;
  }
}

// Dest[Width - 1 - k] = Source[k]; the two must not overlap.
inline void CopyRowMirrored(std::uint8_t* dest, const std::uint8_t* source, std::int32_t width) {
  using span_scan::Load;
  using span_scan::Store;
  std::int32_t k = 0;
  if constexpr (span_scan::kWordScan) {
    for (; k + 16 <= width; k += 16) {
      const std::uint64_t a = Load(source + k), b = Load(source + k + 8);
      Store(dest + width - 8 - k, ByteSwap(a));
      Store(dest + width - 16 - k, ByteSwap(b));
    }
    for (; k + 8 <= width; k += 8)
      Store(dest + width - 8 - k, ByteSwap(Load(source + k)));
  }
  for (; k < width; ++k)
    dest[width - 1 - k] = source[k];
}

inline void CopyRowMirroredTransparent(std::uint8_t* dest, const std::uint8_t* source,
                                       std::int32_t width, std::uint8_t transparent) {
  using span_scan::Load;
  using span_scan::Store;
  std::int32_t k = 0;
  if constexpr (span_scan::kWordScan) {
    const std::uint64_t pattern = transparent * span_scan::kOnes;
    for (; k + 8 <= width; k += 8) {
      const std::uint64_t s = Load(source + k);
      std::uint8_t* d = dest + width - 8 - k;
      if (s == pattern) continue;  // wholly transparent: the usual case around an object
      const std::uint64_t keep = OpaqueMask(s, pattern);
      Store(d, ByteSwap((s & keep) | (ByteSwap(Load(d)) & ~keep)));
    }
  }
  for (; k < width; ++k) {
    if (source[k] != transparent) dest[width - 1 - k] = source[k];
  }
}

// Rows of the blits: Rows rows of Width pixels, row k of the destination at
// Dest + k * DestStep and of the source at Source + k * SourceStep (steps may
// be negative: bands hold their rows bottom-up).
enum class TRowCopy { Plain, Transparent, Mirrored, MirroredTransparent };

struct TRowBlock {
  std::uint8_t* Dest;
  std::ptrdiff_t DestStep;
  const std::uint8_t* Source;
  std::ptrdiff_t SourceStep;
  std::int32_t Width;
  std::int32_t Rows;
};

inline void CopyRows(const TRowBlock& b, TRowCopy kind, std::uint8_t transparent) {
  for (std::int32_t k = 0; k < b.Rows; ++k) {
    std::uint8_t* d = b.Dest + k * b.DestStep;
    const std::uint8_t* s = b.Source + k * b.SourceStep;
    switch (kind) {
      case TRowCopy::Plain:
        CopyRow(d, s, b.Width);
        break;
      case TRowCopy::Transparent:
        CopyRowTransparent(d, s, b.Width, transparent);
        break;
      case TRowCopy::Mirrored:
        CopyRowMirrored(d, s, b.Width);
        break;
      case TRowCopy::MirroredTransparent:
        CopyRowMirroredTransparent(d, s, b.Width, transparent);
        break;
    }
  }
}

}  // namespace vrell::blit_rows
