#pragma once
// Whole files on the disk, read or written in one go and past the file
// source: for the tools that make files, and for the tests, fuzzers and
// benchmarks that set files up or compare them. The game's own reads go
// through the file source (file_source.h).

#include <cstdint>
#include <string>
#include <vector>

namespace vrell {

// Throw StreamError naming the file when it cannot be read or written.
std::vector<std::uint8_t> ReadWholeFile(const std::string& fileName);
void WriteWholeFile(const std::string& fileName, const std::vector<std::uint8_t>& bytes);
// The same for text, byte for byte.
std::string ReadTextFile(const std::string& fileName);
void WriteTextFile(const std::string& fileName, const std::string& text);

}  // namespace vrell
