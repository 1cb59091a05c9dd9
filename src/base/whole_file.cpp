/*
 * Moves a file's full contents between disk and memory in binary mode, so no line end is
 * translated. Two private helpers do the work and turn stream failures into StreamError, while the
 * public functions choose the container.
 */
#include "base/whole_file.h"

#include <fstream>
#include <iterator>

#include "base/exceptions.h"

namespace vrell {

namespace {

template <class T>
T Read(const std::string& fileName) {
  std::ifstream file(fileName, std::ios::binary);
  if (!file) throw StreamError("cannot open \"" + fileName + "\"");
  T result(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>{});
  if (file.bad()) throw StreamError("cannot read \"" + fileName + "\"");
  return result;
}

void Write(const std::string& fileName, const void* data, std::size_t size) {
  std::ofstream file(fileName, std::ios::binary | std::ios::trunc);
  file.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
  // Closing flushes the buffer, so a failure that shows up this late still reaches the test below.
  // A failed open is caught there too, since the stream stays in its failed state.
  file.close();
  if (!file) throw StreamError("cannot write \"" + fileName + "\"");
}

}  // namespace

std::vector<std::uint8_t> ReadWholeFile(const std::string& fileName) {
  return Read<std::vector<std::uint8_t>>(fileName);
}

void WriteWholeFile(const std::string& fileName, const std::vector<std::uint8_t>& bytes) {
  Write(fileName, bytes.data(), bytes.size());
}

std::string ReadTextFile(const std::string& fileName) {
  return Read<std::string>(fileName);
}

void WriteTextFile(const std::string& fileName, const std::string& text) {
  Write(fileName, text.data(), text.size());
}

}  // namespace vrell
