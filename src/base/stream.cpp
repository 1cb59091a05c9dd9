/*
 * Implements the file stream on C stdio and the memory stream on a growing byte vector. File
 * writes pass through stdio's buffer, and Flush or Close carries them on to the disk. Failures in
 * opening, writing and flushing become StreamError with the file's name and, when errno holds one,
 * the system's reason. FileExists goes to the current file source, so it agrees with where files
 * are opened from.
 */
#include "base/stream.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "base/exceptions.h"
#include "base/file_source.h"

namespace vrell {

namespace {

// Reads errno, so callers zero it before the operation; otherwise a stale value from an earlier
// call would be given as the reason.
std::string Describe(const std::string& what, const std::string& fileName) {
  std::string text = what + " \"" + fileName + "\"";
  if (errno != 0) text += ": " + std::string(std::strerror(errno));
  return text;
}

}  // namespace

TFileStream::TFileStream(const std::string& fileName, TMode mode) : FileName_(fileName) {
  errno = 0;
  File_ = std::fopen(fileName.c_str(), mode == TMode::Read ? "rb" : "wb");
  if (File_ == nullptr) {
    throw StreamError(
        Describe(mode == TMode::Read ? "Cannot open file" : "Cannot create file", fileName));
  }
}

TFileStream::~TFileStream() {
  // Neither syncs nor reports a failure; a writer that must know its data is stored calls Close
  // first.
  if (File_ != nullptr) std::fclose(File_);
}

std::size_t TFileStream::Read(void* buffer, std::size_t count) {
  if (File_ == nullptr || count == 0) return 0;
  return std::fread(buffer, 1, count, File_);
}

void TFileStream::Write(const void* buffer, std::size_t count) {
  errno = 0;
  if (File_ == nullptr || std::fwrite(buffer, 1, count, File_) != count) {
    throw StreamError(Describe("Cannot write file", FileName_));
  }
}

std::int64_t TFileStream::Position() const {
  return File_ == nullptr ? 0 : static_cast<std::int64_t>(std::ftell(File_));
}

void TFileStream::Seek(std::int64_t position) {
  if (File_ != nullptr) std::fseek(File_, static_cast<long>(position < 0 ? 0 : position), SEEK_SET);
}

std::int64_t TFileStream::Size() const {
  if (File_ == nullptr) return 0;
  // Measuring moves the one position that reads and writes share, so it is put back afterwards.
  const long here = std::ftell(File_);
  std::fseek(File_, 0, SEEK_END);
  const long size = std::ftell(File_);
  std::fseek(File_, here, SEEK_SET);
  return size;
}

void TFileStream::Flush() {
  errno = 0;
  // The order matters: fflush hands stdio's buffer to the system, and only then can fsync push
  // those bytes to the disk.
  if (File_ == nullptr || std::fflush(File_) != 0 || ::fsync(::fileno(File_)) != 0) {
    throw StreamError(Describe("Cannot write file", FileName_));
  }
}

void TFileStream::Close() {
  if (File_ == nullptr) return;
  std::FILE* file = File_;
  // Cleared before anything can fail, so that after a throw the destructor does not close the same
  // file again.
  File_ = nullptr;
  errno = 0;
  const bool flushed = std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
  // Closes even when flushing failed, so the handle is released either way.
  const bool closed = std::fclose(file) == 0;
  if (!flushed || !closed) throw StreamError(Describe("Cannot write file", FileName_));
}

TMemoryStream::TMemoryStream(const void* data, std::size_t size)
    : Bytes_(static_cast<const std::uint8_t*>(data),
             static_cast<const std::uint8_t*>(data) + size) {}

std::size_t TMemoryStream::Read(void* buffer, std::size_t count) {
  // Signed, because Seek may go past the end: with 10 bytes and position 12 this is -2, and
  // nothing is read.
  const std::int64_t available = Size() - Position_;
  if (available <= 0 || count == 0) return 0;
  const std::size_t n = std::min(count, static_cast<std::size_t>(available));
  std::memcpy(buffer, Bytes_.data() + Position_, n);
  Position_ += static_cast<std::int64_t>(n);
  return n;
}

void TMemoryStream::Write(const void* buffer, std::size_t count) {
  if (count == 0) return;
  const std::size_t end = static_cast<std::size_t>(Position_) + count;
  // Growing fills with zeros, so a gap left by Seek reads as zeros: 4 bytes, position 6 and a
  // write of 2 give 8 bytes, with bytes 4 and 5 zero.
  if (end > Bytes_.size()) Bytes_.resize(end);
  std::memcpy(Bytes_.data() + Position_, buffer, count);
  Position_ = static_cast<std::int64_t>(end);
}

bool FileExists(const std::string& fileName) {
  return FileSource().Exists(fileName);
}

}  // namespace vrell
