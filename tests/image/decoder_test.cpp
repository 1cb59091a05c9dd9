/*
 * Checks the two band decoders, DecodeLineBand and DecodeSimpleRunBand, on small hand-written byte
 * sequences. Each writes rows into a caller's buffer whose stride is the width rounded up to a
 * multiple of four, and must zero the padding. Line data starts each row with a code unless the
 * band holds raw rows, and rows may refer to the one before; simple runs have no row codes and
 * flow across row ends. Damaged line data must raise the exact message for its kind of fault.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/exceptions.h"
#include "image/kp8_decode.h"

namespace vrell {
namespace {

using TBytes = std::vector<std::uint8_t>;

struct TLineCase {
  const char* Name;
  std::uint16_t Width;
  std::uint16_t Rows;
  TBytes Data;
  TBytes Expected;  // rows of Width pixels, band order, no padding
  bool RawRows = false;
};

// Escapes of every line case: X = 5, Y = 9.
constexpr std::uint8_t kX = 5, kY = 9;

// Decodes a case and strips the padding, so Expected can list pixels only. A width of 13 gives a
// stride of 16 and three padding bytes. The 0xEE fill makes a pixel or padding byte that the
// decoder leaves unwritten show up.
TBytes DecodeRows(const TLineCase& c) {
  const std::uint16_t stride = static_cast<std::uint16_t>((c.Width + 3) & ~3);
  TBytes band(std::size_t{stride} * c.Rows, 0xEE);
  DecodeLineBand(c.Data.data(), c.Data.size(), band.data(), {c.Width, stride, c.Rows}, kX, kY,
                 c.RawRows);
  TBytes rows;
  for (std::size_t r = 0; r < c.Rows; ++r) {
    const auto* row = band.data() + r * stride;
    rows.insert(rows.end(), row, row + c.Width);
    for (std::size_t p = c.Width; p < stride; ++p)
      EXPECT_EQ(row[p], 0) << "padding of row " << r;
  }
  return rows;
}

TEST(LineDecoder, EveryCodeAndItem) {
  // Codes from 8 up copy that many pixels from the row above, and another code then covers the
  // rest: 10, 0, 20, 21 copies ten and takes two raw. In item rows, X followed by 0 or 1 is one or
  // two literal X, by 2 a copy with its count (0 means to the row's end), and by 4 or 5 in these
  // cases a run of that length. Y followed by X or Y gives one or two literal Y; otherwise it
  // triples the next byte, so 9, 7 is 7, 7, 7.
  const TLineCase cases[] = {
      {"items and their escapes",
       13,
       1,
       {1, 5, 0, 5, 1, 9, 5, 9, 9, 9, 7, 5, 4, 8},
       {5, 5, 5, 9, 9, 9, 7, 7, 7, 8, 8, 8, 8}},
      {"raw row", 3, 1, {0, 1, 2, 3}, {1, 2, 3}},
      {"fill in the first row", 3, 1, {6, 4}, {4, 4, 4}},
      {"copy of the previous row", 3, 2, {0, 1, 2, 3, 7}, {1, 2, 3, 1, 2, 3}},
      {"copy code then raw rest",
       12,
       2,
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 10, 0, 20, 21},
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20, 21}},
      {"copy code then fill", 10, 2, {6, 3, 8, 6, 4}, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3,
                                                       3, 3, 3, 3, 3, 3, 3, 3, 4, 4}},
      {"copy items, counted and to the end",
       6,
       2,
       {0, 1, 2, 3, 4, 5, 6, 3, 5, 2, 2, 7, 5, 2, 0},
       {1, 2, 3, 4, 5, 6, 1, 2, 7, 4, 5, 6}},
      {"xor row", 4, 2, {0, 1, 2, 3, 4, 2, 0, 3, 0, 7}, {1, 2, 3, 4, 1, 1, 3, 3}},
      {"items under codes 3, 4 and 5",
       3,
       3,
       {3, 1, 2, 3, 4, 4, 4, 4, 5, 6, 6, 6},
       {1, 2, 3, 4, 4, 4, 6, 6, 6}},
      {"raw rows carry no codes", 3, 2, {1, 2, 3, 7, 8, 9}, {1, 2, 3, 7, 8, 9}, true},
      // A band tall enough for runs and copies to be stored many bytes at a
      // time, over the padding and the rows below, which must still come out
      // exact.
      {"runs and copies in a tall band",
       5,
       10,
       {1, 5, 5, 4, 7, 1, 5, 2, 3, 6, 6, 6, 6, 2, 5, 5, 0, 7, 7, 7, 7, 7},
       {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6,
        6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    try {
      EXPECT_EQ(DecodeRows(c), c.Expected);
    } catch (const KP8Exception& e) {
      ADD_FAILURE() << e.what();
    }
  }
}

struct TErrorCase {
  const char* Name;
  std::uint16_t Width;
  std::uint16_t Rows;
  TBytes Data;
  const char* Message;
};

// Three faults are told apart: data that ends too early, output that would pass the row's end, and
// a code that needs a previous row when there is none. For example, 1, 5, 4, 8 asks for a run of
// four in a row of three.
TEST(LineDecoder, DamagedBandsAreRefused) {
  const char* source = "Decode: source buffer overflow";
  const char* line = "Decode: output line overflow";
  const char* code = "Decode: invalid line code";
  const TErrorCase cases[] = {
      {"no data", 3, 1, {}, source},
      {"raw row short", 3, 1, {0, 1, 2}, source},
      {"fill without value", 3, 1, {6}, source},
      {"item escape at the end", 3, 1, {1, 1, 5}, source},
      {"run without value", 4, 1, {1, 5, 4}, source},
      {"second row missing", 3, 2, {6, 1}, source},
      {"run past the row", 3, 1, {1, 5, 4, 8}, line},
      {"triple past the row", 2, 1, {1, 9, 7}, line},
      {"copy code past the row", 4, 2, {6, 1, 9}, line},
      {"copy item past the row", 4, 2, {6, 1, 1, 5, 2, 9}, line},
      {"copy code in the first row", 8, 1, {8}, code},
      {"copy rest in the first row", 3, 1, {7}, code},
      {"xor in the first row", 3, 1, {2, 1, 1, 1}, code},
      {"copy item in the first row", 3, 1, {1, 5, 2, 0}, code},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::uint16_t stride = static_cast<std::uint16_t>((c.Width + 3) & ~3);
    TBytes band(std::size_t{stride} * c.Rows);
    try {
      DecodeLineBand(c.Data.data(), c.Data.size(), band.data(), {c.Width, stride, c.Rows}, kX, kY,
                     false);
      ADD_FAILURE() << "no error";
    } catch (const KP8Exception& e) {
      EXPECT_STREQ(e.what(), c.Message);
    }
  }
}

TEST(SimpleRunDecoder, RunsCarryIntoTheNextRow) {
  // X = 200, rows of 4: 1 2, a run of five 7s starting two pixels before the
  // end of the first row, 8, then the escaped single and double X, then 3.
  const TBytes data = {1, 2, 200, 5, 7, 8, 200, 0, 200, 1, 3};
  const std::uint16_t width = 4, stride = 4, rows = 3;
  TBytes band(std::size_t{stride} * rows, 0xEE);
  DecodeSimpleRunBand(data.data(), data.size(), band.data(), {width, stride, rows}, 200);
  EXPECT_EQ(band, (TBytes{1, 2, 7, 7, 7, 7, 7, 8, 200, 200, 200, 3}));
}

TEST(SimpleRunDecoder, PaddingIsZeroAndShortDataIsRefused) {
  const std::uint16_t width = 3, stride = 4, rows = 2;
  TBytes band(std::size_t{stride} * rows, 0xEE);
  // Six pixels fill two rows of three; the run's count leaves out the padding between them.
  const TBytes data = {200, 6, 4};
  DecodeSimpleRunBand(data.data(), data.size(), band.data(), {width, stride, rows}, 200);
  EXPECT_EQ(band, (TBytes{4, 4, 4, 0, 4, 4, 4, 0}));
  // A run of five leaves the sixth pixel without data, so decoding must throw.
  const TBytes shortData = {200, 5, 4};
  EXPECT_THROW(DecodeSimpleRunBand(shortData.data(), shortData.size(), band.data(),
                                   {width, stride, rows}, 200),
               KP8Exception);
}

}  // namespace
}  // namespace vrell
