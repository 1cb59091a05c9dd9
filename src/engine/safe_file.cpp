#include "engine/safe_file.h"

#include <filesystem>
#include <system_error>

#include "base/exceptions.h"
#include "base/file_source.h"

namespace vrell {

namespace {

TFileLayer* CurrentLayer = nullptr;

}  // namespace

std::unique_ptr<TStream> TFileLayer::Open(const std::string& fileName) {
  return OpenFileForReading(fileName);
}

std::unique_ptr<TStream> TFileLayer::Create(const std::string& fileName) {
  return std::make_unique<TFileStream>(fileName, TFileStream::TMode::Create);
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

void WriteFileSafely(const std::string& fileName, const std::vector<std::uint8_t>& bytes) {
  TFileLayer& layer = FileLayer();
  const std::string temporary = fileName + ".tmp";
  try {
    std::unique_ptr<TStream> file = layer.Create(temporary);
    file->Write(bytes.data(), bytes.size());
    layer.Commit(std::move(file));
    layer.Rename(temporary, fileName);
  } catch (const StreamError& e) {
    layer.Remove(temporary);
    throw StreamError("Cannot write file \"" + fileName + "\": " + e.what());
  }
}

std::string KeepDamagedFile(const std::string& fileName) {
  // Enough names for every damaged file a child's computer will ever see.
  constexpr int kMaxNames = 1000;
  for (int n = 1; n <= kMaxNames; ++n) {
    const std::string aside = fileName + ".damaged" + (n == 1 ? "" : std::to_string(n));
    std::error_code error;
    if (std::filesystem::exists(aside, error) || error) continue;
    try {
      FileLayer().Rename(fileName, aside);
    } catch (const StreamError&) {
      return {};
    }
    return aside;
  }
  return {};
}

}  // namespace vrell
