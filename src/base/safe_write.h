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
  // A new, empty file open for writing, named Prefix and a suffix no file in
  // its folder has; FileName is set to the whole name. Throws StreamError.
  virtual std::unique_ptr<TStream> CreateUnique(const std::string& prefix, std::string& fileName);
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

// How the temporary file beside the target is named.
enum class TTemporaryName {
  // FileName + ".tmp", for a file one process at a time writes: a temporary
  // file a crash left behind is taken over by the next write.
  Fixed,
  // FileName + ".tmp-" and a suffix no other write has at the same time, for
  // a file several processes may write at once: with one shared name, one
  // would rename the other's half-written file away. A crash between the
  // two steps leaves its temporary file behind.
  Unique,
};

// Throws StreamError naming FileName when the file cannot be written; the
// old file is then untouched and no temporary file is left behind.
void WriteFileSafely(const std::string& fileName, const std::vector<std::uint8_t>& bytes,
                     TTemporaryName temporary = TTemporaryName::Fixed);

}  // namespace vrell
