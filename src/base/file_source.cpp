/*
 * Keeps one process-wide choice of file source, which opening and existence checks both ask, with
 * a built-in disk source as the fallback.
 */
#include "base/file_source.h"

#include <filesystem>
#include <system_error>

namespace vrell {

namespace {

TFileSource* CurrentSource = nullptr;

}  // namespace

std::unique_ptr<TStream> TFileSource::OpenRead(const std::string& fileName) {
  return std::make_unique<TFileStream>(fileName, TFileStream::TMode::Read);
}

bool TFileSource::Exists(const std::string& fileName) {
  std::error_code error;
  // The error_code overload gives false instead of throwing; a folder counts as missing too.
  return std::filesystem::is_regular_file(fileName, error);
}

TFileSource& FileSource() {
  static TFileSource disk;
  return CurrentSource != nullptr ? *CurrentSource : disk;
}

void SetFileSource(TFileSource* source) {
  CurrentSource = source;
}

std::unique_ptr<TStream> OpenFileForReading(const std::string& fileName) {
  return FileSource().OpenRead(fileName);
}

}  // namespace vrell
