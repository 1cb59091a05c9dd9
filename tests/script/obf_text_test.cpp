/*
 * Checks the compiled script format from both ends. TObfText::Compile sends text through a line
 * filter into a scrambled file, and a TObfText reader turns that file back into lines. A kept line
 * is stored as one length byte and its characters, and filler rounds the total up to whole blocks.
 * The fixture's tests use real files in a temporary folder; the block and damage tests hand byte
 * vectors straight to the class.
 */
#include "script/obf_text.h"

#include <gtest/gtest.h>

#include <random>

#include "support/engine_fixture.h"

namespace vrell::testing {
namespace {

class ObfTextTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture while its test is current, so current_test_info() is not null
  // here.
  ObfTextTest() : Folder(::testing::UnitTest::GetInstance()->current_test_info()->name()) {}

  // Compiles Text with Filter and reads every line back.
  std::vector<std::string> RoundTrip(const std::string& text, const TObfText::TLineFilter& filter) {
    WriteTextFile(TextFile(), text);
    TObfText::Compile(TextFile(), DatFile(), filter);
    TObfText reader(DatFile());
    std::vector<std::string> lines;
    // EndOfText has to decide when to stop: filler and a read past the end both give an empty
    // line, so the text itself cannot tell.
    while (!reader.EndOfText())
      lines.emplace_back(reader.ReadLine());
    return lines;
  }
  std::string TextFile() const { return Folder.Path() + "script.txt"; }
  std::string DatFile() const { return Folder.Path() + "script.dat"; }

  TTempFolder Folder;
};

bool KeepAll(std::string&) {
  return true;
}

TEST_F(ObfTextTest, CompiledLinesComeBackFilteredThenFillerAsEmptyLines) {
  const auto filter = [](std::string& line) {
    // The filter gets the line without its line end and with the tab already turned into a space,
    // hence "< two>" below.
    if (line == "drop") return false;
    line = "<" + line + ">";
    return true;
  };
  const auto lines = RoundTrip("one\r\ndrop\n\ttwo\nlast line without feed", filter);
  const auto bytes = ReadWholeFile(DatFile());
  // Records "<one>", "< two>" and the last line, which has no line feed:
  // 6 + 7 + 25 bytes, then filler.
  ASSERT_EQ(bytes.size() % TObfText::BlockCount(bytes.size()), 0u);
  const std::size_t filler = bytes.size() - 38;
  EXPECT_GE(filler, 1u);
  EXPECT_LE(filler, TObfText::BlockCount(bytes.size()));
  std::vector<std::string> expected{"<one>", "< two>", "<last line without feed>"};
  expected.resize(3 + filler);
  EXPECT_EQ(lines, expected);
  // Bytes 1 to 5 would hold "<one>", after its length byte, if nothing were scrambled.
  EXPECT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 6).find("one"), std::string::npos)
      << "the file must not be plain text";
}

TEST_F(ObfTextTest, FilterKeepingNothingGivesOnlyFiller) {
  const auto lines = RoundTrip("a\nb\n", [](std::string&) { return false; });
  ASSERT_FALSE(lines.empty());
  for (const auto& line : lines)
    EXPECT_EQ(line, "");
}

TEST_F(ObfTextTest, LongLinesAreKeptUpTo254Bytes) {
  const std::string exact(254, 'x');
  const std::string longer(300, 'y');
  const auto lines = RoundTrip(exact + "\n" + longer + "\n", KeepAll);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], exact);
  EXPECT_EQ(lines[1], std::string(254, 'y'));
}

TEST_F(ObfTextTest, RecordsFillingWholeBlocksGetAFullBlockOfFiller) {
  // Two records of 4 bytes: 8 bytes, a multiple of the four blocks.
  RoundTrip("abc\ndef\n", KeepAll);
  const auto size = ReadWholeFile(DatFile()).size();
  // Four more bytes, one for each block, make 12: a total that already divides evenly is still
  // extended.
  EXPECT_EQ(size, 8 + TObfText::BlockCount(size));
}

TEST(ObfTextBlocks, BlockCountIsTheFewestBlocksWithinTheLengthLimit) {
  for (std::size_t size : {1u, 100u, 2048u, 2049u, 2052u, 2565u, 100000u}) {
    std::size_t n = TObfText::MinBlocks;
    // Integer division drops the remainder: over four blocks 2048 and 2049 bytes both give 512,
    // and 2052 gives 513.
    while (size / n > TObfText::MaxBlockLength)
      ++n;
    EXPECT_EQ(TObfText::BlockCount(size), n) << size;
  }
}

TEST(ObfTextBlocks, UnscrambleUndoesScramble) {
  std::mt19937 random(7);
  for (std::size_t size : {4u, 12u, 2048u, 6000u}) {
    ASSERT_EQ(size % TObfText::BlockCount(size), 0u);
    std::vector<std::uint8_t> bytes(size);
    for (auto& b : bytes)
      b = static_cast<std::uint8_t>(random());
    auto scrambled = bytes;
    TObfText::Scramble(scrambled);
    EXPECT_NE(scrambled, bytes);
    TObfText::Unscramble(scrambled);
    EXPECT_EQ(scrambled, bytes);
  }
}

TEST(ObfTextDamaged, AnyBytesReadToTheEndWithoutOverrun) {
  std::mt19937 random(11);
  for (std::size_t size = 0; size < 600; size += 7) {
    std::vector<std::uint8_t> bytes(size);
    for (auto& b : bytes)
      b = static_cast<std::uint8_t>(random());
    if (size > 0) bytes[0] = 255;  // the length no writer uses
    TObfText reader(bytes);
    std::size_t reads = 0;
    while (!reader.EndOfText()) {
      reader.ReadLine();
      // Each read must use up at least one byte, so more reads than bytes would mean a loop
      // without end.
      ASSERT_LE(++reads, size);
    }
    EXPECT_EQ(reader.ReadLine(), "");
  }
}

TEST_F(ObfTextTest, MissingFileReadsAsEmpty) {
  TObfText reader(Folder.Path() + "nothing.dat");
  EXPECT_TRUE(reader.EndOfText());
  EXPECT_EQ(reader.ReadLine(), "");
}

}  // namespace
}  // namespace vrell::testing
