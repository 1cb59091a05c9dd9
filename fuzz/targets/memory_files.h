#pragma once
// Files held in memory, standing in for the disk while a harness runs: the
// game reads its data files and saved games from here and writes its saved
// games and compiled script back here, through the same reading and writing
// code as on the disk. A harness thus starts the game without touching the
// disk, and the built data files are read from the disk once per process.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/file_source.h"
#include "base/safe_write.h"
#include "base/stream.h"

namespace vrell::fuzz {

using TBytes = std::vector<std::uint8_t>;
using TSharedBytes = std::shared_ptr<const TBytes>;

class TMemoryFiles final : public TFileSource, public TFileLayer {
 public:
  // Makes these files the ones every read and safe write of the process
  // uses, until the destructor puts the disk back.
  TMemoryFiles();
  ~TMemoryFiles() override;
  TMemoryFiles(const TMemoryFiles&) = delete;
  TMemoryFiles& operator=(const TMemoryFiles&) = delete;

  void Put(const std::string& fileName, TSharedBytes bytes);
  void Put(const std::string& fileName, const std::uint8_t* data, std::size_t size);

  // TFileSource.
  std::unique_ptr<TStream> OpenRead(const std::string& fileName) override;
  bool Exists(const std::string& fileName) override;
  // How often FileName was opened for reading.
  int Opens(const std::string& fileName) const;

  // TFileLayer.
  std::unique_ptr<TStream> Create(const std::string& fileName) override;
  std::unique_ptr<TStream> CreateUnique(const std::string& prefix, std::string& fileName) override;
  void Commit(std::unique_ptr<TStream> file) override;
  void Rename(const std::string& from, const std::string& to) override;
  void Remove(const std::string& fileName) noexcept override;

 private:
  std::map<std::string, TSharedBytes> Files_;
  std::map<std::string, int> Opens_;
};

// The bytes of a file of the built game data (GameDataFolder), read from the
// disk on first use and kept for the life of the process.
const TSharedBytes& GameDataFile(const std::string& name);

}  // namespace vrell::fuzz
