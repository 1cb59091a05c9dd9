#pragma once
// A fresh folder below the system's temporary folder, removed with its
// contents (also ones a test made read-only) when it goes. Every instance
// has its own folder, also several alive at once in one process.

#include <filesystem>
#include <string>
#include <utility>

namespace vrell::testing {

// A folder's path as text ending in a separator, as the program keeps its
// folders; "/" joins a name to it as a filesystem path does.
class TFolderPath : public std::string {
 public:
  TFolderPath() = default;
  explicit TFolderPath(std::string text) : std::string(std::move(text)) {}
  std::filesystem::path operator/(const std::filesystem::path& name) const {
    return std::filesystem::path(static_cast<const std::string&>(*this)) / name;
  }
  operator std::filesystem::path() const {  // NOLINT: used where a path is wanted
    return std::filesystem::path(static_cast<const std::string&>(*this));
  }
  // As a filesystem path spells it: without the final separator.
  std::string string() const { return substr(0, empty() ? 0 : size() - 1); }
};

class TTempFolder {
 public:
  // Name only helps to tell the folders apart when looking at them.
  explicit TTempFolder(const std::string& name = "test");
  ~TTempFolder();
  TTempFolder(const TTempFolder&) = delete;
  TTempFolder& operator=(const TTempFolder&) = delete;

  const TFolderPath& Path() const { return Path_; }
  // The same text; kept for the callers that name a folder so.
  const std::string& Folder() const { return Path_; }

  // Makes an empty-looking file Relative (and its folders) inside.
  void Touch(const std::filesystem::path& relative) const;

 private:
  TFolderPath Path_;
};

}  // namespace vrell::testing
