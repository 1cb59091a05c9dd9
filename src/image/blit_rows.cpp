/*
 * Copies one row of pixel bytes at a time, straight or mirrored, whole or leaving out one
 * transparent value. The mirrored copies reverse eight bytes per step where kWordScan allows it,
 * walking forwards through the source and backwards through the destination, and finish the last
 * few bytes singly.
 */
#include "image/blit_rows.h"

#include <cstring>

#include "image/span_scan.h"

namespace vrell::blit_rows {

namespace {

using span_scan::kHigh;
using span_scan::kOnes;
using span_scan::kWordScan;
using span_scan::Load;
using span_scan::NonZeroBytes;
using span_scan::Store;

// Swaps neighbouring bytes, then byte pairs, then the two halves: 0x0102030405060708 becomes
// 0x0201040306050807, 0x0403020108070605 and at last 0x0807060504030201.
constexpr std::uint64_t ByteSwap(std::uint64_t v) {
  v = ((v & 0x00FF00FF00FF00FFull) << 8) | ((v >> 8) & 0x00FF00FF00FF00FFull);
  v = ((v & 0x0000FFFF0000FFFFull) << 16) | ((v >> 16) & 0x0000FFFF0000FFFFull);
  return (v << 32) | (v >> 32);
}

// 0xFF in every byte where Source is not Transparent, 0x00 elsewhere.
inline std::uint64_t OpaqueMask(std::uint64_t source, std::uint64_t pattern) {
  // The shift brings each marked byte down to 1, and 1 * 0xFF fills that byte without a carry into
  // the next.
  return (NonZeroBytes(source ^ pattern) >> 7) * 0xFF;
}

}  // namespace

void CopyRow(std::uint8_t* dest, const std::uint8_t* source, std::int32_t width) {
  // A negative width would turn into a huge size_t, so it is stopped here.
  if (width > 0) std::memmove(dest, source, static_cast<std::size_t>(width));
}

void CopyRowTransparent(std::uint8_t* dest, const std::uint8_t* source, std::int32_t width,
                        std::uint8_t transparent) {
  // Written as a select so that the compiler turns it into vector code.
  for (std::int32_t k = 0; k < width; ++k) {
    const std::uint8_t s = source[k];
    dest[k] = s == transparent ? dest[k] : s;
  }
}

void CopyRowMirrored(std::uint8_t* dest, const std::uint8_t* source, std::int32_t width) {
  std::int32_t k = 0;
  if constexpr (kWordScan) {
    // With width 10, source bytes 0 to 7 land reversed in dest 2 to 9, and the byte loop then puts
    // 8 and 9 into dest 1 and 0.
    for (; k + 8 <= width; k += 8)
      Store(dest + width - 8 - k, ByteSwap(Load(source + k)));
  }
  for (; k < width; ++k)
    dest[width - 1 - k] = source[k];
}

void CopyRowMirroredTransparent(std::uint8_t* dest, const std::uint8_t* source, std::int32_t width,
                                std::uint8_t transparent) {
  std::int32_t k = 0;
  if constexpr (kWordScan) {
    const std::uint64_t pattern = transparent * kOnes;
    for (; k + 8 <= width; k += 8) {
      const std::uint64_t s = ByteSwap(Load(source + k));
      std::uint8_t* d = dest + width - 8 - k;
      // s is already reversed, so the mask lines up with the bytes at d.
      const std::uint64_t keep = OpaqueMask(s, pattern);
      Store(d, (s & keep) | (Load(d) & ~keep));
    }
  }
  for (; k < width; ++k) {
    if (source[k] != transparent) dest[width - 1 - k] = source[k];
  }
}

}  // namespace vrell::blit_rows
