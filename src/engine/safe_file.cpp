#include "engine/safe_file.h"

#include <filesystem>
#include <system_error>

#include "base/exceptions.h"
#include "base/stream.h"

namespace vrell {

void WriteFileSafely(const std::string& fileName, const std::vector<std::uint8_t>& bytes) {
  const std::string temporary = fileName + ".tmp";
  try {
    TFileStream file(temporary, TFileStream::TMode::Create);
    file.Write(bytes.data(), bytes.size());
    file.Close();
    std::error_code error;
    std::filesystem::rename(temporary, fileName, error);
    if (error) throw StreamError(error.message());
  } catch (const StreamError& e) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    throw StreamError("Cannot write file \"" + fileName + "\": " + e.what());
  }
}

}  // namespace vrell
