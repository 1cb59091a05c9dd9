#pragma once
// Writing a whole file so that a crash, a full disk or a failed write never
// leaves it half written: the bytes go to a temporary file in the same
// folder, which is flushed to the disk and then renamed over the target.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/stream.h"

namespace vrell {

// The file operations a safe write is made of. The program uses the disk;
// a test can put in a layer that fails at any chosen point, to prove that
// no failure harms the old file.
class TFileLayer {
 public:
  virtual ~TFileLayer() = default;
  // An existing file open for reading; throws StreamError.
  virtual std::unique_ptr<TStream> Open(const std::string& fileName);
  // A new, empty file open for writing; throws StreamError.
  virtual std::unique_ptr<TStream> Create(const std::string& fileName);
  // Pushes the file's bytes to the disk and closes it; throws StreamError.
  virtual void Commit(std::unique_ptr<TStream> file);
  // Puts From in the place of To in one step; throws StreamError.
  virtual void Rename(const std::string& from, const std::string& to);
  virtual void Remove(const std::string& fileName) noexcept;
};

// The layer in use: the disk, unless SetFileLayer put in another.
TFileLayer& FileLayer();
// Layer (not owned) serves every safe write from now on; null puts the disk
// back.
void SetFileLayer(TFileLayer* layer);

// Throws StreamError naming FileName when the file cannot be written; the
// old file is then untouched and no temporary file is left behind.
void WriteFileSafely(const std::string& fileName, const std::vector<std::uint8_t>& bytes);

// Moves a file that cannot be read aside, to FileName + ".damaged" (or
// ".damaged2", ".damaged3", ... when that is taken), so it is neither read
// again nor overwritten. Returns the new name, or "" when it could not be
// moved.
std::string KeepDamagedFile(const std::string& fileName);

}  // namespace vrell
