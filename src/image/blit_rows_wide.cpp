/*
 * Copies blocks of rows with AVX2 on x86-64 builds by GCC or Clang, and hands them to the portable
 * CopyRows on others. CopyRowsWide picks a routine for each row; the transparent and mirrored ones
 * take 32 bytes at a time and leave the rest to the narrower copies of blit_rows.h. It does not
 * test the processor itself, so a caller has to ask HasWideRows first.
 */
#include "image/blit_rows_wide.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define VRELL_WIDE_ROWS 1
// Only functions marked with this may use AVX2 instructions; the others, HasWideRows among them,
// still run on a processor without it.
#define VRELL_WIDE __attribute__((target("avx2")))
#endif

namespace vrell::blit_rows {

#if defined(VRELL_WIDE_ROWS)

bool HasWideRows() {
  // The processor is asked once, on the first call, and the answer is kept.
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}

namespace {

// Reverses the 32 bytes of V: bytes within each 16-byte lane, then the lanes.
VRELL_WIDE inline __m256i Reverse(__m256i v) {
  // The byte shuffle cannot cross a 16-byte lane, so the same reversed order is given for both
  // lanes.
  const __m256i order = _mm256_setr_epi8(15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 15,
                                         14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0);
  // 0x4E takes the 8-byte quarters in the order 2, 3, 0, 1, which swaps the lanes: source byte 0
  // goes to 15 in the shuffle and to 31 here.
  return _mm256_permute4x64_epi64(_mm256_shuffle_epi8(v, order), 0x4E);
}

VRELL_WIDE inline __m256i LoadWide(const std::uint8_t* p) {
  // The unaligned form is needed because a row may start at any pixel.
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}

VRELL_WIDE inline void StoreWide(std::uint8_t* p, __m256i v) {
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v);
}

// The rest of a row after its 32-byte lanes goes 16 and 8 bytes at a time
// before single bytes: objects are rarely a multiple of 32 wide, and in the
// sanitizer's build each byte of the plain loop costs as much as a lane.
VRELL_WIDE inline void TransparentRow(std::uint8_t* dest, const std::uint8_t* source,
                                      std::int32_t width, std::uint8_t transparent) {
  const __m256i clear = _mm256_set1_epi8(static_cast<char>(transparent));
  std::int32_t k = 0;
  for (; k + 32 <= width; k += 32) {
    const __m256i s = LoadWide(source + k);
    const __m256i skip = _mm256_cmpeq_epi8(s, clear);
    // The blend takes the old destination byte where skip is 0xFF. All 32 bytes are written back,
    // the kept ones with their old value.
    StoreWide(dest + k, _mm256_blendv_epi8(s, LoadWide(dest + k), skip));
  }
  // Fewer than 32 bytes are left, so one test each for 16 and 8 is enough: width 61 goes as 32,
  // 16, 8 and 5 single bytes.
  if (k + 16 <= width) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + k));
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dest + k));
    const __m128i skip = _mm_cmpeq_epi8(s, _mm256_castsi256_si128(clear));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dest + k), _mm_blendv_epi8(s, d, skip));
    k += 16;
  }
  if (k + 8 <= width) {
    const std::uint64_t pattern = transparent * span_scan::kOnes;
    const std::uint64_t s = span_scan::Load(source + k);
    const std::uint64_t keep = OpaqueMask(s, pattern);
    span_scan::Store(dest + k, (s & keep) | (span_scan::Load(dest + k) & ~keep));
    k += 8;
  }
  CopyRowTransparent(dest + k, source + k, width - k, transparent);
}

VRELL_WIDE inline void MirroredRow(std::uint8_t* dest, const std::uint8_t* source,
                                   std::int32_t width) {
  std::int32_t k = 0;
  for (; k + 32 <= width; k += 32)
    StoreWide(dest + width - 32 - k, Reverse(LoadWide(source + k)));
  // Only source moves on: the end of a mirrored row belongs at the start of dest. With width 40,
  // the lane fills dest 8 to 39 and the remaining 8 bytes fill dest 0 to 7.
  CopyRowMirrored(dest, source + k, width - k);
}

VRELL_WIDE inline void MirroredTransparentRow(std::uint8_t* dest, const std::uint8_t* source,
                                              std::int32_t width, std::uint8_t transparent) {
  const __m256i clear = _mm256_set1_epi8(static_cast<char>(transparent));
  std::int32_t k = 0;
  for (; k + 32 <= width; k += 32) {
    // Reversed before the comparison, so that the mask matches the order of the bytes at d.
    const __m256i s = Reverse(LoadWide(source + k));
    std::uint8_t* d = dest + width - 32 - k;
    StoreWide(d, _mm256_blendv_epi8(s, LoadWide(d), _mm256_cmpeq_epi8(s, clear)));
  }
  CopyRowMirroredTransparent(dest, source + k, width - k, transparent);
}

}  // namespace

VRELL_WIDE void CopyRowsWide(const TRowBlock& b, TRowCopy kind, std::uint8_t transparent) {
  for (std::int32_t k = 0; k < b.Rows; ++k) {
    std::uint8_t* d = b.Dest + k * b.DestStep;
    const std::uint8_t* s = b.Source + k * b.SourceStep;
    switch (kind) {
      case TRowCopy::Plain:
        CopyRow(d, s, b.Width);
        break;
      case TRowCopy::Transparent:
        TransparentRow(d, s, b.Width, transparent);
        break;
      case TRowCopy::Mirrored:
        MirroredRow(d, s, b.Width);
        break;
      case TRowCopy::MirroredTransparent:
        MirroredTransparentRow(d, s, b.Width, transparent);
        break;
    }
  }
}

#else

bool HasWideRows() {
  return false;
}

void CopyRowsWide(const TRowBlock& block, TRowCopy kind, std::uint8_t transparent) {
  CopyRows(block, kind, transparent);
}

#endif

}  // namespace vrell::blit_rows
