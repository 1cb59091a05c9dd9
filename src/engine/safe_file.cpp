#include "engine/safe_file.h"

#include <filesystem>
#include <system_error>

#include "base/exceptions.h"

namespace vrell {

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
