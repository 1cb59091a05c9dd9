#include "image/blit_rows_wide.h"

#include "image/blit_rows.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define VRELL_WIDE_ROWS 1
#define VRELL_WIDE __attribute__((target("avx2")))
#endif

namespace vrell::blit_rows {

#if defined(VRELL_WIDE_ROWS)

bool HasWideRows() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}

namespace {

// Reverses the 32 bytes of V: bytes within each 16-byte lane, then the lanes.
VRELL_WIDE inline __m256i Reverse(__m256i v) {
  const __m256i order = _mm256_setr_epi8(15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 15,
                                         14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0);
  return _mm256_permute4x64_epi64(_mm256_shuffle_epi8(v, order), 0x4E);
}

VRELL_WIDE inline __m256i LoadWide(const std::uint8_t* p) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}

VRELL_WIDE inline void StoreWide(std::uint8_t* p, __m256i v) {
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v);
}

}  // namespace

VRELL_WIDE void CopyRowTransparentWide(std::uint8_t* dest, const std::uint8_t* source,
                                       std::int32_t width, std::uint8_t transparent) {
  const __m256i clear = _mm256_set1_epi8(static_cast<char>(transparent));
  std::int32_t k = 0;
  for (; k + 32 <= width; k += 32) {
    const __m256i s = LoadWide(source + k);
    const __m256i skip = _mm256_cmpeq_epi8(s, clear);
    StoreWide(dest + k, _mm256_blendv_epi8(s, LoadWide(dest + k), skip));
  }
  CopyRowTransparent(dest + k, source + k, width - k, transparent);
}

VRELL_WIDE void CopyRowMirroredWide(std::uint8_t* dest, const std::uint8_t* source,
                                    std::int32_t width) {
  std::int32_t k = 0;
  for (; k + 32 <= width; k += 32)
    StoreWide(dest + width - 32 - k, Reverse(LoadWide(source + k)));
  CopyRowMirrored(dest, source + k, width - k);
}

VRELL_WIDE void CopyRowMirroredTransparentWide(std::uint8_t* dest, const std::uint8_t* source,
                                               std::int32_t width, std::uint8_t transparent) {
  const __m256i clear = _mm256_set1_epi8(static_cast<char>(transparent));
  std::int32_t k = 0;
  for (; k + 32 <= width; k += 32) {
    const __m256i s = Reverse(LoadWide(source + k));
    std::uint8_t* d = dest + width - 32 - k;
    StoreWide(d, _mm256_blendv_epi8(s, LoadWide(d), _mm256_cmpeq_epi8(s, clear)));
  }
  CopyRowMirroredTransparent(dest, source + k, width - k, transparent);
}

#else

bool HasWideRows() {
  return false;
}

void CopyRowTransparentWide(std::uint8_t* dest, const std::uint8_t* source, std::int32_t width,
                            std::uint8_t transparent) {
  CopyRowTransparent(dest, source, width, transparent);
}
void CopyRowMirroredWide(std::uint8_t* dest, const std::uint8_t* source, std::int32_t width) {
  CopyRowMirrored(dest, source, width);
}
void CopyRowMirroredTransparentWide(std::uint8_t* dest, const std::uint8_t* source,
                                    std::int32_t width, std::uint8_t transparent) {
  CopyRowMirroredTransparent(dest, source, width, transparent);
}

#endif

}  // namespace vrell::blit_rows
