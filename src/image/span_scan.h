#pragma once
// Finding the ends of runs of one byte value a machine word at a time. Eight
// bytes are compared at once: XOR with the value repeated leaves zero bytes
// exactly where the row holds the value, and on a little-endian machine the
// lowest set bit of a word names its first byte. All loads go through
// memcpy, so rows need no alignment and no byte outside the given range is
// read.

#include <bit>
#include <cstdint>
#include <cstring>

namespace vrell::span_scan {

constexpr std::uint64_t kOnes = 0x0101010101010101ull;
constexpr std::uint64_t kHigh = 0x8080808080808080ull;
constexpr bool kWordScan = std::endian::native == std::endian::little;

inline std::uint64_t Load(const std::uint8_t* p) {
  std::uint64_t v;
  std::memcpy(&v, p, 8);
  return v;
}
inline void Store(std::uint8_t* p, std::uint64_t v) {
  std::memcpy(p, &v, 8);
}

// High bit of each byte set exactly when that byte of V is not 0. No carry
// crosses a byte: (b & 0x7F) + 0x7F is at most 0xFE.
inline std::uint64_t NonZeroBytes(std::uint64_t v) {
  return (((v & ~kHigh) + ~kHigh) | v) & kHigh;
}

// Nonzero when V has a zero byte; its lowest set bit lies in the first one
// (a borrow only runs upwards from a zero byte, so later bits may be wrong,
// never earlier ones).
inline std::uint64_t FirstZeroByte(std::uint64_t v) {
  return (v - kOnes) & ~v & kHigh;
}

// First X in [From, End) with Row[X] != Value, or End.
inline std::int32_t SkipEqual(const std::uint8_t* row, std::int32_t from, std::int32_t end,
                              std::uint8_t value) {
  std::int32_t x = from;
  if constexpr (kWordScan) {
    const std::uint64_t pattern = value * kOnes;
    for (; x + 8 <= end; x += 8) {
      const std::uint64_t diff = Load(row + x) ^ pattern;
      if (diff != 0) return x + std::countr_zero(diff) / 8;
    }
  }
  while (x < end && row[x] == value)
    ++x;
  return x;
}

// First X in [From, End) with Row[X] == Value, or End.
inline std::int32_t SkipOther(const std::uint8_t* row, std::int32_t from, std::int32_t end,
                              std::uint8_t value) {
  std::int32_t x = from;
  if constexpr (kWordScan) {
    const std::uint64_t pattern = value * kOnes;
    for (; x + 8 <= end; x += 8) {
      const std::uint64_t same = FirstZeroByte(Load(row + x) ^ pattern);
      if (same != 0) return x + std::countr_zero(same) / 8;
    }
  }
  while (x < end && row[x] != value)
    ++x;
  return x;
}

// Smallest L <= End with Row[L .. End - 1] all Value.
inline std::int32_t SkipEqualLeft(const std::uint8_t* row, std::int32_t end, std::uint8_t value) {
  std::int32_t x = end;
  if (x > 0 && row[x - 1] != value) return x;  // the usual case: a wall right there
  if constexpr (kWordScan) {
    const std::uint64_t pattern = value * kOnes;
    for (; x >= 8; x -= 8) {
      const std::uint64_t diff = Load(row + x - 8) ^ pattern;
      if (diff != 0) return x - 8 + (63 - std::countl_zero(diff)) / 8 + 1;
    }
  }
  while (x > 0 && row[x - 1] == value)
    --x;
  return x;
}

// Like SkipEqual, and every byte passed over becomes Color.
inline std::int32_t FillEqual(std::uint8_t* row, std::int32_t from, std::int32_t end,
                              std::uint8_t value, std::uint8_t color) {
  std::int32_t x = from;
  if constexpr (kWordScan) {
    const std::uint64_t pattern = value * kOnes;
    const std::uint64_t paint = color * kOnes;
    // Long runs (whole rows of a large area) go 32 bytes at a time.
    for (; x + 32 <= end; x += 32) {
      const std::uint64_t differ = (Load(row + x) ^ pattern) | (Load(row + x + 8) ^ pattern) |
                                   (Load(row + x + 16) ^ pattern) | (Load(row + x + 24) ^ pattern);
      if (differ != 0) break;
      Store(row + x, paint);
      Store(row + x + 8, paint);
      Store(row + x + 16, paint);
      Store(row + x + 24, paint);
    }
    for (; x + 8 <= end; x += 8) {
      const std::uint64_t word = Load(row + x);
      if (word != pattern) {
        const std::int32_t stop = x + std::countr_zero(word ^ pattern) / 8;
        while (x < stop)
          row[x++] = color;
        return x;
      }
      Store(row + x, paint);
    }
  }
  while (x < end && row[x] == value)
    row[x++] = color;
  return x;
}

}  // namespace vrell::span_scan
