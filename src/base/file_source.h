#pragma once
// Where the program's files are read from: the disk, unless a test or a
// fuzzer put another source in, so that the same reading code runs on files
// held in memory. FileExists (stream.h) asks the source too.

#include <memory>
#include <string>

#include "base/stream.h"

namespace vrell {

class TFileSource {
 public:
  virtual ~TFileSource() = default;
  // The file open for reading; throws StreamError naming it when it cannot
  // be opened.
  virtual std::unique_ptr<TStream> OpenRead(const std::string& fileName);
  virtual bool Exists(const std::string& fileName);
};

// The source in use: the disk, unless SetFileSource put in another.
TFileSource& FileSource();
// Source (not owned) serves every file read from now on; null puts the disk
// back.
void SetFileSource(TFileSource* source);

// FileSource().OpenRead(FileName).
std::unique_ptr<TStream> OpenFileForReading(const std::string& fileName);

}  // namespace vrell
