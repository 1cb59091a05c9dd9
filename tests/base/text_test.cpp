/*
 * Checks the text helpers that split words, parse numbers and rectangles, and read lines, along
 * with message lookup and rectangle arithmetic. The extracting helpers change the string they are
 * given, removing what they parsed, so the cases check the remainder as well as the result.
 * Failures come back in different ways: an error position from integer parsing, an exception from
 * rectangles and from the end of a stream.
 */
#include "base/text.h"

#include <gtest/gtest.h>

#include "base/exceptions.h"
#include "base/messages.h"

namespace vrell {
namespace {

// Only A to Z and a to z change: the bytes next to them and letters beyond
// ASCII stay as they are.
TEST(Text, CaseChangesAsciiLettersOnly) {
  EXPECT_EQ(UpperCase("a\xe4z"), "A\xe4Z");
  EXPECT_EQ(UpperCase("`az{@"), "`AZ{@");
  EXPECT_EQ(LowerCase("@AZ[`\xc4"), "@az[`\xc4");
  EXPECT_EQ(UpperCase('q'), 'Q');
  EXPECT_EQ(LowerCase('Q'), 'q');
  EXPECT_EQ(UpperCase('\xe4'), '\xe4');
}

// Only a space ends a word, and the whole run of spaces after it is dropped. A leading space gives
// an empty word.
TEST(Text, SplitFirstWord) {
  struct Case {
    std::string input, word, rest;
  } cases[] = {
      {"GO  12 3", "GO", "12 3"},
      {"GO", "GO", ""},
      {" GO", "", "GO"},
      {"A\tB C", "A\tB", "C"},
  };
  for (Case c : cases) {
    std::string text = c.input;
    EXPECT_EQ(SplitFirstWord(text), c.word) << c.input;
    EXPECT_EQ(text, c.rest) << c.input;
  }
  // The 255 limit applies to the rest, not the input: cutting the 302 characters first would leave
  // 253.
  std::string longRest = "W " + std::string(300, 'x');
  SplitFirstWord(longRest);
  EXPECT_EQ(longRest.size(), 255u);
}

// The result is 0 or the 1-based position where parsing stopped, one past the end if the text ran
// out: two blanks give 3. Hex covers all 32 bits, so $FFFFFFFF is -1, and it takes no minus sign.
// 2147483648 fails at 10, the digit that overflows.
TEST(Text, ParseInteger) {
  struct Case {
    const char* text;
    int error;
    std::int32_t value;
  } cases[] = {
      {"-7", 0, -7},
      {"+7", 0, 7},
      {"$1F", 0, 31},
      {"$1f", 0, 31},
      {"  12", 0, 12},
      {"$FFFFFFFF", 0, -1},
      {"$80000000", 0, INT32_MIN},
      {"-2147483648", 0, INT32_MIN},
      {"2147483647", 0, INT32_MAX},
      {"", 1, 0},
      {"7 ", 2, 0},
      {"1.5", 2, 0},
      {"-$1F", 2, 0},
      {"2147483648", 10, 0},
      {"-", 2, 0},
      {"$", 2, 0},
      {"$100000000", 10, 0},
      {"  ", 3, 0},
  };
  for (const Case& c : cases) {
    std::int32_t value = 0;
    EXPECT_EQ(ParseInteger(c.text, value), c.error) << '"' << c.text << '"';
    if (c.error == 0) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
}

TEST(Text, ExtractRect) {
  // The text holds left, top, width and height, while the result holds edges: 10 + 30 = 40 and 20
  // + 40 = 60.
  std::string text = "10 20 30 40";
  EXPECT_EQ(ExtractRect(text), (TRect{10, 20, 40, 60}));
  EXPECT_EQ(text, "");
  text = "10 20 30 40 extra";
  ExtractRect(text);
  EXPECT_EQ(text, "extra");
  text = "10 20 0 0";
  EXPECT_EQ(ExtractRect(text), (TRect{10, 20, 10, 20}));

  for (const char* bad : {"10 20 -5 40", "10 20 30", "10 x 30 40", "10 20 30 -1"}) {
    std::string s = bad;
    TBounds bounds;
    try {
      ExtractBounds(s, bounds);
      ADD_FAILURE() << bad;
    } catch (const StdException& e) {
      EXPECT_STREQ(e.what(), "ExtractBounds: invalid rectangle");
    }
    EXPECT_EQ(bounds.X, 10) << bad;  // values before the failure are kept
  }
  // Far edges that a 32-bit rectangle cannot hold; the largest that fit.
  for (const char* beyond : {"2147483647 0 241 10", "0 2147483600 10 48"}) {
    // The second case misses by one: 2147483600 + 48 is 2147483648.
    std::string s = beyond;
    EXPECT_THROW(ExtractRect(s), StdException) << beyond;
  }
  // 2147483600 + 47 is exactly INT32_MAX.
  text = "2147483600 -2147483648 47 0";
  EXPECT_EQ(ExtractRect(text), (TRect{2147483600, INT32_MIN, INT32_MAX, INT32_MIN}));
}

TEST(Text, ReadTextLineFiltersAndEndsQuietly) {
  const std::string bytes = std::string("a\tb\r\n") + "x\x96y\xc8z\x7f\n" + "last";
  TMemoryStream stream(bytes.data(), bytes.size());
  // The tab became a space and the carriage return vanished.
  EXPECT_EQ(ReadTextLine(stream), "a b");
  // Bytes 0x96 and 0x7f are dropped, while 0xc8 is kept.
  EXPECT_EQ(ReadTextLine(stream), "xy\xc8z");
  // The last line counts without its line feed; only the end after it stops.
  EXPECT_EQ(ReadTextLine(stream), "last");
  EXPECT_THROW(ReadTextLine(stream), SilentAbort);
  const std::string ended = "one\n";
  TMemoryStream endedStream(ended.data(), ended.size());
  EXPECT_EQ(ReadTextLine(endedStream), "one");
  EXPECT_THROW(ReadTextLine(endedStream), SilentAbort);

  const std::string longLine = std::string(400, 'q') + "\nnext\n";
  TMemoryStream longStream(longLine.data(), longLine.size());
  // The 145 characters beyond the limit are still consumed, or the next read would return them
  // instead of "next".
  EXPECT_EQ(ReadTextLine(longStream).size(), 255u);
  EXPECT_EQ(ReadTextLine(longStream), "next");
}

TEST(Text, MessagesAndRectangles) {
  EXPECT_EQ(LoadResString(1351), "Saved game is damaged.");
  // A number without a message gives empty text, not an error.
  EXPECT_EQ(LoadResString(1347), "");
  EXPECT_EQ(LoadResString(1024), "\"This game\" cannot be played on a monochrome display.'");
  EXPECT_EQ(FormatMessage(LoadResString(1349), "vrell.kp8"),
            "Sorry! We cannot find the needed file \"vrell.kp8\".");
  // The size stays 10 by 20; only the corner moves.
  EXPECT_EQ(RectMoveTo({5, 5, 15, 25}, {100, 200}), (TRect{100, 200, 110, 220}));
  EXPECT_EQ(IntersectRect({0, 0, 10, 10}, {5, 5, 15, 15}), (TRect{5, 5, 10, 10}));
  // Right edges are exclusive, so rectangles that merely touch share nothing, and the result is
  // all zeros.
  EXPECT_EQ(IntersectRect({0, 0, 10, 10}, {10, 0, 15, 15}), (TRect{}));
  EXPECT_EQ(IntersectRect({0, 0, 10, 10}, {5, 5, 5, 15}), (TRect{}));
}

}  // namespace
}  // namespace vrell
