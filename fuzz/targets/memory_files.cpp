/*
 * Keeps whole files as shared, immutable byte blocks in a map from name to bytes, and registers
 * itself as the process's file source and file layer while it lives. Reading hands out a stream
 * over the stored block. Writing goes to a separate buffer that enters the map only at Commit, so
 * a file dropped before that leaves the stored one untouched. Replacing or removing a file changes
 * the map alone: streams already open hold their own reference and go on reading the old bytes.
 * Built game data has its own cache, which outlives these objects.
 */
#include "memory_files.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include "base/exceptions.h"
#include "base/whole_file.h"
#include "targets.h"

namespace vrell::fuzz {

namespace {

// Reads shared bytes without copying them; the game data files are read
// many times per second.
class TBytesReader final : public TStream {
 public:
  explicit TBytesReader(TSharedBytes bytes) : Bytes_(std::move(bytes)) {}

  std::size_t Read(void* buffer, std::size_t count) override {
    // Text is read a byte at a time.
    if (count == 1 && Position_ >= 0 && Position_ < Size()) {
      *static_cast<std::uint8_t*>(buffer) = (*Bytes_)[static_cast<std::size_t>(Position_++)];
      return 1;
    }
    // A read near the end is cut short: with 10 bytes and the position at 8, a request for 4
    // copies 2 and returns 2, and the next one returns 0. Seek allows positions past the end,
    // which make this negative, so it must be tested before the cast to an unsigned size.
    const std::int64_t available = Size() - Position_;
    if (available <= 0 || count == 0) return 0;
    const std::size_t n = std::min(count, static_cast<std::size_t>(available));
    std::memcpy(buffer, Bytes_->data() + Position_, n);
    Position_ += static_cast<std::int64_t>(n);
    return n;
  }
  void Write(const void*, std::size_t) override {
    throw StreamError("Cannot write a file opened for reading");
  }
  std::int64_t Position() const override { return Position_; }
  void Seek(std::int64_t position) override { Position_ = position < 0 ? 0 : position; }
  std::int64_t Size() const override { return static_cast<std::int64_t>(Bytes_->size()); }

 private:
  TSharedBytes Bytes_;
  std::int64_t Position_ = 0;
};

// A file being written; Commit stores its bytes under its name.
class TPendingFile final : public TStream {
 public:
  explicit TPendingFile(std::string fileName) : FileName(std::move(fileName)) {}

  std::size_t Read(void* buffer, std::size_t count) override { return Bytes.Read(buffer, count); }
  void Write(const void* buffer, std::size_t count) override { Bytes.Write(buffer, count); }
  std::int64_t Position() const override { return Bytes.Position(); }
  void Seek(std::int64_t position) override { Bytes.Seek(position); }
  std::int64_t Size() const override { return Bytes.Size(); }

  std::string FileName;
  TMemoryStream Bytes;
};

}  // namespace

TMemoryFiles::TMemoryFiles() {
  SetFileSource(this);
  SetFileLayer(this);
}

TMemoryFiles::~TMemoryFiles() {
  SetFileLayer(nullptr);
  SetFileSource(nullptr);
}

void TMemoryFiles::Put(const std::string& fileName, TSharedBytes bytes) {
  Files_[fileName] = std::move(bytes);
}

void TMemoryFiles::Put(const std::string& fileName, const std::uint8_t* data, std::size_t size) {
  Put(fileName, std::make_shared<const TBytes>(data, data + size));
}

std::unique_ptr<TStream> TMemoryFiles::OpenRead(const std::string& fileName) {
  const auto found = Files_.find(fileName);
  if (found == Files_.end()) throw StreamError("Cannot open file \"" + fileName + "\"");
  // Counted after the lookup, so a failed open does not add to Opens.
  ++Opens_[fileName];
  return std::make_unique<TBytesReader>(found->second);
}

bool TMemoryFiles::Exists(const std::string& fileName) {
  return Files_.count(fileName) != 0;
}

int TMemoryFiles::Opens(const std::string& fileName) const {
  const auto found = Opens_.find(fileName);
  return found == Opens_.end() ? 0 : found->second;
}

std::unique_ptr<TStream> TMemoryFiles::Create(const std::string& fileName) {
  return std::make_unique<TPendingFile>(fileName);
}

std::unique_ptr<TStream> TMemoryFiles::CreateUnique(const std::string& prefix,
                                                    std::string& fileName) {
  int n = 0;
  // Takes the lowest free number: with prefix0 and prefix1 stored, the result is prefix2.
  while (Files_.count(prefix + std::to_string(n)) != 0)
    ++n;
  fileName = prefix + std::to_string(n);
  return Create(fileName);
}

void TMemoryFiles::Commit(std::unique_ptr<TStream> file) {
  // The name to store under lives in the stream itself, so only streams made by Create or
  // CreateUnique are accepted.
  auto* pending = dynamic_cast<TPendingFile*>(file.get());
  if (pending == nullptr) throw StreamError("Cannot commit a file that was not created here");
  Files_[pending->FileName] = std::make_shared<const TBytes>(pending->Bytes.Bytes());
}

void TMemoryFiles::Rename(const std::string& from, const std::string& to) {
  const auto found = Files_.find(from);
  if (found == Files_.end()) throw StreamError("Cannot rename file \"" + from + "\"");
  // The bytes are held here because erase destroys the map entry. Erasing before storing also lets
  // a rename onto the same name keep the file, and a file already stored under the new name is
  // replaced.
  TSharedBytes bytes = found->second;
  Files_.erase(found);
  Files_[to] = std::move(bytes);
}

void TMemoryFiles::Remove(const std::string& fileName) noexcept {
  Files_.erase(fileName);
}

const TSharedBytes& GameDataFile(const std::string& name) {
  // Entries are never removed, and a map does not move its elements when others are added, so a
  // returned reference stays valid through later calls.
  static std::map<std::string, TSharedBytes> cache;
  auto found = cache.find(name);
  if (found == cache.end()) {
    TBytes bytes;
    try {
      bytes = ReadWholeFile(GameDataFolder() + name);
    } catch (const StreamError&) {
      std::fprintf(stderr, "fuzz: the game data file %s%s is missing; build the data first\n",
                   GameDataFolder().c_str(), name.c_str());
      std::abort();
    }
    found = cache.emplace(name, std::make_shared<const TBytes>(std::move(bytes))).first;
  }
  return found->second;
}

}  // namespace vrell::fuzz
