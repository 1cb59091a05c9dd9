#pragma once
// Writing a whole file so that a crash, a full disk or a failed write never
// leaves it half written: the bytes go to a temporary file in the same
// folder, which is flushed to the disk and then renamed over the target.

#include <cstdint>
#include <string>
#include <vector>

namespace vrell {

// Throws StreamError naming FileName when the file cannot be written; the
// old file is then untouched and no temporary file is left behind.
void WriteFileSafely(const std::string& fileName, const std::vector<std::uint8_t>& bytes);

}  // namespace vrell
