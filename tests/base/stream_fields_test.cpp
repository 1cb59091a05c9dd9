/*
 * Pins the bytes the field writers put on a stream and what the matching readers do when data runs
 * out. Layout cases capture raw bytes from a fresh memory stream, which catches a format change
 * that a round trip would hide. The short-read cases preload each target with a known value, so an
 * untouched target can be told from a cleared one.
 */
#include "base/stream_fields.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace vrell {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Written(const std::function<void(TStream&)>& write) {
  TMemoryStream stream;
  write(stream);
  return stream.Bytes();
}

TEST(StreamFields, ByteLayouts) {
  EXPECT_EQ(Written([](TStream& s) { WriteString(s, ""); }), Bytes{0});
  EXPECT_EQ(Written([](TStream& s) { WriteString(s, std::string(255, 'a')); }).size(), 256u);
  // The text is cut to 255 characters to fit the one-byte length: 1 + 255 = 256.
  EXPECT_EQ(Written([](TStream& s) { WriteString(s, std::string(300, 'a')); }).size(), 256u);
  // Null and empty both have length 0, so a second byte tells them apart: 0 for null, 1 for empty.
  // Longer text carries no such byte.
  EXPECT_EQ(Written([](TStream& s) { WriteOptString(s, std::nullopt); }), (Bytes{0, 0}));
  EXPECT_EQ(Written([](TStream& s) { WriteOptString(s, std::string()); }), (Bytes{0, 1}));
  EXPECT_EQ(Written([](TStream& s) { WriteOptString(s, "ab"); }), (Bytes{2, 'a', 'b'}));
  EXPECT_EQ(Written([](TStream& s) { WriteWord(s, std::int16_t{-2}); }), (Bytes{0xfe, 0xff}));
  EXPECT_EQ(Written([](TStream& s) {
              WritePoint(s, {1, -1});
            }),
            (Bytes{1, 0, 0, 0, 0xff, 0xff, 0xff, 0xff}));
  // The low byte comes first: 258 is 1 * 256 + 2, stored as 2, 1, 0, 0.
  EXPECT_EQ(Written([](TStream& s) {
              WriteRect(s, {1, 2, 3, 258});
            }),
            (Bytes{1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 2, 1, 0, 0}));
  EXPECT_EQ(Written([](TStream& s) { WriteByte(s, true); }), Bytes{1});
}

TEST(StreamFields, OptionalStringsRoundTrip) {
  for (const std::optional<std::string>& value :
       {std::optional<std::string>(), std::optional<std::string>(""),
        std::optional<std::string>("text")}) {
    TMemoryStream stream;
    WriteOptString(stream, value);
    stream.Seek(0);
    std::optional<std::string> read = "old";
    ReadOptString(stream, read);
    EXPECT_EQ(read, value);
  }
}

TEST(StreamFields, ShortReadsLeaveValuesAndStringsWellFormed) {
  // One byte of the two needed: the word must not end up half overwritten.
  TMemoryStream stream(Bytes{7});
  std::uint16_t word = 1234;
  ReadWord(stream, word);
  EXPECT_EQ(word, 1234);

  TMemoryStream empty;
  TRect rect{1, 2, 3, 4};
  TPoint point{5, 6};
  std::uint8_t byte = 9;
  ReadRect(empty, rect);
  ReadPoint(empty, point);
  ReadByte(empty, byte);
  EXPECT_EQ(rect, (TRect{1, 2, 3, 4}));
  EXPECT_EQ(point, (TPoint{5, 6}));
  EXPECT_EQ(byte, 9);

  // The length promises 10 characters but 3 follow; those are kept.
  TMemoryStream truncated(Bytes{10, 'a', 'b', 'c'});
  std::string text = "old";
  ReadString(truncated, text);
  EXPECT_EQ(text, "abc");

  // Length 0 without its second byte reads as null.
  TMemoryStream truncatedOpt(Bytes{0});
  std::optional<std::string> opt = "old";
  ReadOptString(truncatedOpt, opt);
  EXPECT_FALSE(opt.has_value());

  TMemoryStream anyFlag(Bytes{7});
  bool flag = false;
  ReadByte(anyFlag, flag);
  EXPECT_TRUE(flag);
}

}  // namespace
}  // namespace vrell
