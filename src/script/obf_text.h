#pragma once
// The compiled, scrambled form of a text: length-prefixed line records
// followed by 1 or more zero bytes up to a whole number of blocks, the blocks
// combined with each other by exclusive-or. TObfText writes that form from a
// text file and reads it back line by line from memory; damaged input gives
// garbage lines, never a crash.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vrell {

class TObfText {
 public:
  // Scrambling parameters; writer and reader must agree on them.
  static constexpr std::size_t MinBlocks = 4;
  static constexpr std::size_t MaxBlockLength = 512;
  // Longer lines are cut to this when written.
  static constexpr std::size_t MaxLineLength = 254;

  // Receives a line, may change it, answers whether to write it.
  using TLineFilter = std::function<bool(std::string& line)>;

  // Writes CompiledFile from the lines of TextFile that Filter keeps. The
  // file is replaced whole through the safe file layer; when that fails,
  // StreamError is raised and the old file stays as it was.
  static void Compile(const std::string& textFile, const std::string& compiledFile,
                      const TLineFilter& filter);

  // Reads FileName whole; a missing file reads as empty.
  explicit TObfText(const std::string& fileName);
  // Reads from bytes already in memory (scrambled form).
  explicit TObfText(std::vector<std::uint8_t> scrambled);

  // The next line; empty at the end. The view holds while the reader lives.
  std::string_view ReadLine();
  bool EndOfText() const { return Position_ >= Content_.size(); }

  static std::size_t BlockCount(std::size_t size);
  static void Scramble(std::vector<std::uint8_t>& bytes);
  static void Unscramble(std::vector<std::uint8_t>& bytes);

 private:
  std::vector<std::uint8_t> Content_;
  std::size_t Position_ = 0;
};

}  // namespace vrell
