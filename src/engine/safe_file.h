#pragma once
// The saved games' files: written through the crash-safe write, and moved
// aside when they cannot be read.

#include <string>

#include "base/safe_write.h"

namespace vrell {

// Moves a file that cannot be read aside, to FileName + ".damaged" (or
// ".damaged2", ".damaged3", ... when that is taken), so it is neither read
// again nor overwritten. Returns the new name, or "" when it could not be
// moved.
std::string KeepDamagedFile(const std::string& fileName);

}  // namespace vrell
