#include "script/obf_text.h"

#include <algorithm>

#include "base/exceptions.h"
#include "base/file_source.h"
#include "base/safe_write.h"
#include "base/stream.h"
#include "base/text.h"

namespace vrell {

std::size_t TObfText::BlockCount(std::size_t size) {
  // The fewest blocks, at least MinBlocks, whose length stays within
  // MaxBlockLength: size / n <= MaxBlockLength exactly when
  // n > size / (MaxBlockLength + 1).
  return std::max(MinBlocks, size / (MaxBlockLength + 1) + 1);
}

void TObfText::Scramble(std::vector<std::uint8_t>& bytes) {
  if (bytes.empty()) return;
  const std::size_t n = BlockCount(bytes.size());
  if (bytes.size() % n != 0) return;
  const std::size_t length = bytes.size() / n;
  std::uint8_t* data = bytes.data();
  for (std::size_t j = 0; j + 1 < n; ++j) {
    for (std::size_t k = 0; k < length; ++k)
      data[j * length + k] ^= data[(j + 1) * length + k];
  }
  for (std::size_t k = 0; k < length; ++k)
    data[(n - 1) * length + k] ^= data[k];
}

void TObfText::Unscramble(std::vector<std::uint8_t>& bytes) {
  if (bytes.empty()) return;
  const std::size_t n = BlockCount(bytes.size());
  // A size that no writer produces: leave the bytes as they are.
  if (bytes.size() % n != 0) return;
  const std::size_t length = bytes.size() / n;
  std::uint8_t* data = bytes.data();
  for (std::size_t k = 0; k < length; ++k)
    data[(n - 1) * length + k] ^= data[k];
  for (std::size_t j = n - 1; j-- > 0;) {
    for (std::size_t k = 0; k < length; ++k)
      data[j * length + k] ^= data[(j + 1) * length + k];
  }
}

void TObfText::Compile(const std::string& textFile, const std::string& compiledFile,
                       const TLineFilter& filter) {
  std::vector<std::uint8_t> bytes;
  {
    const std::unique_ptr<TStream> text = OpenFileForReading(textFile);
    // The end of the text, or any failure on a line, ends the lines quietly.
    try {
      for (;;) {
        std::string line = ReadTextLine(*text);
        if (!filter(line)) continue;
        if (line.size() > MaxLineLength) line.resize(MaxLineLength);
        bytes.push_back(static_cast<std::uint8_t>(line.size()));
        bytes.insert(bytes.end(), line.begin(), line.end());
      }
    } catch (...) {
    }
  }
  // At least one zero byte, up to a whole number of blocks of the final size.
  std::size_t size = bytes.size() + 1;
  while (size % BlockCount(size) != 0)
    ++size;
  bytes.resize(size, 0);
  Scramble(bytes);

  // A compiled form cut short would be newer than its text and so never be
  // rebuilt: it is replaced whole or not at all.
  WriteFileSafely(compiledFile, bytes);
}

TObfText::TObfText(const std::string& fileName) {
  if (FileExists(fileName)) {
    const std::unique_ptr<TStream> file = OpenFileForReading(fileName);
    const std::int64_t size = file->Size();
    if (size > 0) {
      Content_.resize(static_cast<std::size_t>(size));
      Content_.resize(file->Read(Content_.data(), Content_.size()));
    }
  }
  Unscramble(Content_);
}

TObfText::TObfText(std::vector<std::uint8_t> scrambled) : Content_(std::move(scrambled)) {
  Unscramble(Content_);
}

std::string_view TObfText::ReadLine() {
  if (EndOfText()) return {};
  const std::size_t length = Content_[Position_++];
  const std::size_t available = std::min(length, Content_.size() - Position_);
  const std::string_view line(reinterpret_cast<const char*>(Content_.data() + Position_),
                              available);
  Position_ += available;
  return line;
}

}  // namespace vrell
