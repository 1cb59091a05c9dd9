#pragma once
// A fresh folder below the system's temporary folder, removed with its
// contents when the test ends.

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace vrell::testing {

class TTempFolder {
 public:
  TTempFolder() {
    std::random_device seed;
    Path_ = std::filesystem::temp_directory_path() /
            ("vrell-app-test-" + std::to_string(seed()) + std::to_string(seed()));
    std::filesystem::create_directories(Path_);
  }
  ~TTempFolder() {
    std::error_code error;
    std::filesystem::permissions(Path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, error);
    std::filesystem::remove_all(Path_, error);
  }
  TTempFolder(const TTempFolder&) = delete;
  TTempFolder& operator=(const TTempFolder&) = delete;

  const std::filesystem::path& Path() const { return Path_; }
  // Path as text with a final separator, as the program's folders are kept.
  std::string Folder() const { return Path_.string() + "/"; }

  void Touch(const std::filesystem::path& relative) const {
    std::filesystem::create_directories((Path_ / relative).parent_path());
    std::ofstream(Path_ / relative) << "x";
  }

 private:
  std::filesystem::path Path_;
};

}  // namespace vrell::testing
