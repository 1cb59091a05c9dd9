#pragma once
// Byte streams with a current position: files for the program, memory for
// tests and fuzzers. Reads return how many bytes arrived and never fail at the
// end of the data; writes either store every byte or throw StreamError.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace vrell {

class TStream {
 public:
  virtual ~TStream() = default;
  TStream() = default;
  TStream(const TStream&) = delete;
  TStream& operator=(const TStream&) = delete;

  // Reads up to Count bytes into Buffer; returns how many were read.
  virtual std::size_t Read(void* buffer, std::size_t count) = 0;
  // Writes all Count bytes, or throws StreamError.
  virtual void Write(const void* buffer, std::size_t count) = 0;
  virtual std::int64_t Position() const = 0;
  // Moves to Position (clamped to 0); reading past the end then reads nothing.
  virtual void Seek(std::int64_t position) = 0;
  virtual std::int64_t Size() const = 0;

  // Skips Count bytes forward.
  void Skip(std::int64_t count) { Seek(Position() + count); }
};

// A file opened for reading (shared with other readers and writers) or
// created (truncated) for writing.
class TFileStream final : public TStream {
 public:
  enum class TMode { Read, Create };

  // Throws StreamError naming the file when it cannot be opened.
  TFileStream(const std::string& fileName, TMode mode);
  // Takes over File, open for writing as FileName.
  TFileStream(const std::string& fileName, std::FILE* file) : FileName_(fileName), File_(file) {}
  ~TFileStream() override;

  std::size_t Read(void* buffer, std::size_t count) override;
  void Write(const void* buffer, std::size_t count) override;
  std::int64_t Position() const override;
  void Seek(std::int64_t position) override;
  std::int64_t Size() const override;

  // Pushes written bytes to the disk (fsync); throws StreamError on failure.
  void Flush();
  // Flushes and closes; throws StreamError when the data could not be stored.
  void Close();

  const std::string& FileName() const { return FileName_; }

 private:
  std::string FileName_;
  std::FILE* File_ = nullptr;
};

// A stream over bytes in memory; writing past the end grows it.
class TMemoryStream final : public TStream {
 public:
  TMemoryStream() = default;
  explicit TMemoryStream(std::vector<std::uint8_t> bytes) : Bytes_(std::move(bytes)) {}
  TMemoryStream(const void* data, std::size_t size);

  std::size_t Read(void* buffer, std::size_t count) override;
  void Write(const void* buffer, std::size_t count) override;
  std::int64_t Position() const override { return Position_; }
  void Seek(std::int64_t position) override { Position_ = position < 0 ? 0 : position; }
  std::int64_t Size() const override { return static_cast<std::int64_t>(Bytes_.size()); }

  const std::vector<std::uint8_t>& Bytes() const { return Bytes_; }

 private:
  std::vector<std::uint8_t> Bytes_;
  std::int64_t Position_ = 0;
};

bool FileExists(const std::string& fileName);

}  // namespace vrell
