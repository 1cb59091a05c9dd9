#include "image/kp8_decode.h"

#include <cstring>

#include "base/exceptions.h"
#include "image/kp8_line_codes.h"

namespace vrell {

namespace {

[[noreturn]] void SourceOverflow() {
  throw KP8Exception("Decode: source buffer overflow");
}
[[noreturn]] void LineOverflow() {
  throw KP8Exception("Decode: output line overflow");
}
[[noreturn]] void InvalidCode() {
  throw KP8Exception("Decode: invalid line code");
}

// Spans are written 32 bytes at a time: a library call, or the string
// instructions compilers put in its place for the short spans that make up
// most of a picture, costs more than the span itself. A store may run up to
// 31 bytes past its span, into the rest of the row, the padding and later
// rows, all of which are written again before the band is done; never past
// the band's block, where spans fall back to exact copies.
constexpr std::size_t kLane = 32;

bool RoomForLanes(const std::uint8_t* at, std::size_t count, const std::uint8_t* end) {
  return static_cast<std::size_t>(end - at) >= count + (kLane - 1);
}

void FillSpan(std::uint8_t* at, std::uint8_t value, std::size_t count, const std::uint8_t* end) {
  if (!RoomForLanes(at, count, end)) {
    std::memset(at, value, count);
    return;
  }
  std::uint8_t lane[kLane];
  std::memset(lane, value, kLane);
  for (std::size_t i = 0; i < count; i += kLane)
    std::memcpy(at + i, lane, kLane);
}

// From the row above, which lies wholly before the span: no store of the
// span reaches a byte it still has to read.
void CopySpan(std::uint8_t* at, const std::uint8_t* from, std::size_t count,
              const std::uint8_t* end) {
  if (!RoomForLanes(at, count, end)) {
    std::memcpy(at, from, count);
    return;
  }
  for (std::size_t i = 0; i < count; i += kLane) {
    std::uint8_t lane[kLane];
    std::memcpy(lane, from + i, kLane);
    std::memcpy(at + i, lane, kLane);
  }
}

// The zero padding of a row, written after its pixels (whose wide stores may
// have run into it).
void ZeroPadding(std::uint8_t* at, std::size_t count, const std::uint8_t* end) {
  if (count == 0) return;
  if (end - at >= 4) {
    std::memset(at, 0, 4);
  } else {
    std::memset(at, 0, count);
  }
}

// The decoders keep their positions in local pointers, not in objects: every
// byte they store could otherwise alias those objects in the compiler's eyes
// and force them back to memory after each pixel.

// Where a band is being written: the block's end and the distance to the row
// above (0 in a band's first row, which has none).
struct TBandOut {
  const std::uint8_t* End;
  std::size_t Up;
};

// Items of one row from At to RowEnd; Src advances over what they use.
void DecodeItems(const std::uint8_t*& src, const std::uint8_t* srcEnd, std::uint8_t* at,
                 std::uint8_t* rowEnd, TBandOut band, std::uint8_t x, std::uint8_t y) {
  const std::uint8_t* in = src;
  auto reserve = [&](std::size_t count) {
    if (count > static_cast<std::size_t>(rowEnd - at)) LineOverflow();
  };
  // Pairs and triples are too short to be worth a lane.
  auto repeat = [&](std::uint8_t value, std::size_t count) {
    reserve(count);
    for (std::size_t i = 0; i < count; ++i)
      at[i] = value;
    at += count;
  };
  auto item = [&](auto read) {
    const std::uint8_t a = read();
    if (a == y) {
      const std::uint8_t d = read();
      if (d == x) {
        *at++ = y;
      } else if (d == y) {
        repeat(y, 2);
      } else {
        repeat(d, 3);
      }
    } else if (a == x) {
      const std::uint8_t d = read();
      if (d == kRunOneEscape) {
        *at++ = x;
      } else if (d == kRunTwoEscapes) {
        repeat(x, 2);
      } else if (d == kRunCopy) {
        const std::uint8_t n = read();
        const std::size_t count = n == 0 ? static_cast<std::size_t>(rowEnd - at) : n;
        reserve(count);
        // The first row of a band has nothing above it to copy.
        if (band.Up == 0) InvalidCode();
        CopySpan(at, at - band.Up, count, band.End);
        at += count;
      } else {
        const std::uint8_t value = read();
        reserve(d);
        FillSpan(at, value, d, band.End);
        at += d;
      }
    } else {
      *at++ = a;
    }
  };
  // No item is longer than 3 bytes: only near the end of the data does every
  // read need its own check.
  constexpr std::ptrdiff_t kLongestItem = 3;
  while (at < rowEnd) {
    if (srcEnd - in >= kLongestItem) {
      item([&] { return *in++; });
    } else {
      item([&] {
        if (in == srcEnd) SourceOverflow();
        return *in++;
      });
    }
  }
  src = in;
}

}  // namespace

void DecodeLineBand(const std::uint8_t* source, std::size_t sourceSize, std::uint8_t* dest,
                    const TBandShape& shape, std::uint8_t runEscape, std::uint8_t tripleEscape,
                    bool rawRows) {
  const std::uint8_t* in = source;
  const std::uint8_t* const inEnd = source + sourceSize;
  const std::size_t width = shape.Width, stride = shape.Stride;
  const std::uint8_t* const end = dest + stride * shape.Rows;
  for (std::uint32_t r = 0; r < shape.Rows; ++r) {
    std::uint8_t* const out = dest + stride * r;
    std::uint8_t* const rowEnd = out + width;
    const TBandOut band{end, r == 0 ? 0 : stride};
    std::uint8_t* at = out;
    while (at < rowEnd) {
      if (in == inEnd) SourceOverflow();
      const std::uint8_t code = rawRows ? 0 : *in++;
      if (r == 0 && (code == kLineXorItems || code >= kLineCopyRest)) InvalidCode();
      const std::size_t rest = static_cast<std::size_t>(rowEnd - at);
      if (code == kLineRaw) {
        if (rest > static_cast<std::size_t>(inEnd - in)) SourceOverflow();
        std::memcpy(at, in, rest);
        in += rest;
        at = rowEnd;
      } else if (code == kLineFill) {
        if (in == inEnd) SourceOverflow();
        FillSpan(at, *in++, rest, end);
        at = rowEnd;
      } else if (code == kLineCopyRest) {
        CopySpan(at, at - stride, rest, end);
        at = rowEnd;
      } else if (code >= kLineFirstCopyCount) {
        if (code > rest) LineOverflow();
        CopySpan(at, at - stride, code, end);
        at += code;
      } else {
        DecodeItems(in, inEnd, at, rowEnd, band, runEscape, tripleEscape);
        at = rowEnd;
        if (code == kLineXorItems) {
          const std::uint8_t* above = out - stride;
          for (std::size_t i = 0; i < width; ++i)
            out[i] ^= above[i];
        }
      }
    }
    ZeroPadding(rowEnd, stride - width, end);
  }
}

void DecodeSimpleRunBand(const std::uint8_t* source, std::size_t sourceSize, std::uint8_t* dest,
                         const TBandShape& shape, std::uint8_t runEscape) {
  const std::uint8_t* in = source;
  const std::uint8_t* const inEnd = source + sourceSize;
  auto next = [&]() -> std::uint8_t {
    if (in == inEnd) SourceOverflow();
    return *in++;
  };
  std::size_t pending = 0;  // repeats of Value still owed, possibly to later rows
  std::uint8_t value = 0;
  const std::size_t width = shape.Width, stride = shape.Stride;
  const std::uint8_t* const end = dest + stride * shape.Rows;
  for (std::uint32_t r = 0; r < shape.Rows; ++r) {
    std::uint8_t* const out = dest + stride * r;
    std::uint8_t* const rowEnd = out + width;
    std::uint8_t* at = out;
    while (at < rowEnd) {
      if (pending > 0) {
        const std::size_t rest = static_cast<std::size_t>(rowEnd - at);
        const std::size_t count = pending < rest ? pending : rest;
        FillSpan(at, value, count, end);
        at += count;
        pending -= count;
        continue;
      }
      const std::uint8_t a = next();
      if (a != runEscape) {
        *at++ = a;
        continue;
      }
      const std::uint8_t d = next();
      if (d >= 2) {
        value = next();
        pending = d;
      } else {
        value = runEscape;
        pending = d + 1u;
      }
    }
    ZeroPadding(rowEnd, stride - width, end);
  }
}

}  // namespace vrell
