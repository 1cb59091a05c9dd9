/*
 * Keeps a scratch folder for the life of one object: the constructor clears and creates it, Touch
 * fills it, the destructor deletes it.
 */
#include "support/temp_folder.h"

#include <unistd.h>

#include <fstream>

namespace vrell::testing {

TTempFolder::TTempFolder(const std::string& name) {
  static int made = 0;
  // The process id separates programs running together, the counter separates folders within one.
  const auto base =
      std::filesystem::temp_directory_path() /
      ("vrell-" + name + "-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
  std::filesystem::remove_all(base);
  std::filesystem::create_directories(base);
  Path_ = TFolderPath(base.string() + "/");
}

TTempFolder::~TTempFolder() {
  // With an error code these calls report failure instead of throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::permissions(Path_.string(), std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(Path_.string(), ignored);
}

void TTempFolder::Touch(const std::filesystem::path& relative) const {
  const std::filesystem::path file = Path_ / relative;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << "x";
}

}  // namespace vrell::testing
