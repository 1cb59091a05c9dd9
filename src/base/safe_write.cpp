#include "base/safe_write.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "base/exceptions.h"
#include "base/file_source.h"

namespace vrell {

namespace {

TFileLayer* CurrentLayer = nullptr;

// Counts the unique names this process has tried, so that its own writes on
// several threads never meet either.
std::atomic<unsigned> NextUniqueName{0};

}  // namespace

std::unique_ptr<TStream> TFileLayer::Open(const std::string& fileName) {
  return OpenFileForReading(fileName);
}

std::unique_ptr<TStream> TFileLayer::Create(const std::string& fileName) {
  return std::make_unique<TFileStream>(fileName, TFileStream::TMode::Create);
}

std::unique_ptr<TStream> TFileLayer::CreateUnique(const std::string& prefix,
                                                  std::string& fileName) {
  // The process number keeps other processes' names apart; creating the file
  // only when it is new catches the rare clash (another computer sharing the
  // folder, a name a crash left behind), which then moves on to the next name.
  constexpr int kMaxTries = 100;
  const std::string stem = prefix + std::to_string(::getpid()) + "-";
  for (int attempt = 0; attempt < kMaxTries; ++attempt) {
    const std::string name = stem + std::to_string(NextUniqueName++);
    const int handle = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (handle < 0) {
      if (errno == EEXIST) continue;
      throw StreamError("Cannot create file \"" + name + "\": " + std::strerror(errno));
    }
    std::FILE* file = ::fdopen(handle, "wb");
    if (file == nullptr) {
      const int error = errno;
      ::close(handle);
      ::unlink(name.c_str());
      throw StreamError("Cannot create file \"" + name + "\": " + std::strerror(error));
    }
    fileName = name;
    return std::make_unique<TFileStream>(name, file);
  }
  throw StreamError("Cannot create file \"" + stem + "...\": every name is taken");
}

void TFileLayer::Commit(std::unique_ptr<TStream> file) {
  if (auto* disk = dynamic_cast<TFileStream*>(file.get())) disk->Close();
}

void TFileLayer::Rename(const std::string& from, const std::string& to) {
  std::error_code error;
  std::filesystem::rename(from, to, error);
  if (error) throw StreamError(error.message());
}

void TFileLayer::Remove(const std::string& fileName) noexcept {
  std::error_code ignored;
  std::filesystem::remove(fileName, ignored);
}

TFileLayer& FileLayer() {
  static TFileLayer disk;
  return CurrentLayer != nullptr ? *CurrentLayer : disk;
}

void SetFileLayer(TFileLayer* layer) {
  CurrentLayer = layer;
}

void WriteFileSafely(const std::string& fileName, const std::vector<std::uint8_t>& bytes,
                     TTemporaryName temporaryName) {
  TFileLayer& layer = FileLayer();
  std::string temporary;
  try {
    std::unique_ptr<TStream> file;
    if (temporaryName == TTemporaryName::Unique) {
      file = layer.CreateUnique(fileName + ".tmp-", temporary);
    } else {
      temporary = fileName + ".tmp";
      file = layer.Create(temporary);
    }
    file->Write(bytes.data(), bytes.size());
    layer.Commit(std::move(file));
    layer.Rename(temporary, fileName);
  } catch (const StreamError& e) {
    // Nothing to remove when even the temporary file could not be made (a
    // unique name is known only once it is made).
    if (!temporary.empty()) layer.Remove(temporary);
    throw StreamError("Cannot write file \"" + fileName + "\": " + e.what());
  }
}

}  // namespace vrell
