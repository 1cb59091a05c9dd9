#pragma once
// The settings store as one human-readable text file, for platforms without
// a registry. Keys are sections, values keep their kind:
//
//   [Software\Zef! Software\Vrell]
//   "Directory"="/home/ann/.local/share/vrell/saves"
//   "SplashScreen"=dword:00000001
//
// Key paths and value names are matched without regard to ASCII case, as the
// registry does. Every change is written to the file at once (through a
// temporary file of its own and a rename, so a crash never leaves half a
// file), and on top of the file as it is at that moment: an entry changed by
// hand while the game runs is kept, as the registry keeps other writers'
// values. Writers in several processes at once (two starts, the settings
// tool beside the game) take turns: each holds an advisory lock on
// File + ".lock" from reading the file to replacing it, so none writes over
// another's change. The lock lies in a file of its own because the rename
// replaces the settings file itself.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/settings_store.h"

namespace vrell {

class TSettingsFileStore : public ISettingsStore {
 public:
  // Reads File when it exists; a missing or unreadable file is an empty store.
  explicit TSettingsFileStore(std::filesystem::path file);

  bool OpenKey(const std::string& key, bool canCreate) override;
  void CloseKey() override;
  bool ValueExists(const std::string& name) override;
  TSettingsValueKind ValueKind(const std::string& name) override;
  std::string ReadString(const std::string& name) override;
  void WriteString(const std::string& name, const std::string& value) override;
  bool ReadBool(const std::string& name) override;
  void WriteBool(const std::string& name, bool value) override;
  std::int32_t ReadInteger(const std::string& name) override;
  void WriteInteger(const std::string& name, std::int32_t value) override;

  const std::filesystem::path& File() const { return File_; }

 protected:
  // Called when another writer holds the lock, before waiting for it: tests
  // interleave two writers with it.
  virtual void LockBusy() {}

 private:
  class TWriteLock;

  struct TValue {
    std::string Name;
    TSettingsValueKind Kind = TSettingsValueKind::Other;
    std::string Text;  // String: the text; Other: the raw text after '='
    std::uint32_t Integer = 0;
  };
  struct TKey {
    std::string Path;
    std::vector<TValue> Values;
  };

  static std::vector<TKey> Read(const std::filesystem::path& file);
  void Write(const std::vector<TKey>& keys) const;
  static TKey* FindKey(std::vector<TKey>& keys, const std::string& path);
  bool KeyExists(const std::string& path) const;
  TValue* FindValue(const std::string& name);
  TKey& OpenedKey();
  void Put(TValue value);

  std::filesystem::path File_;
  std::vector<TKey> Keys_;
  int Open_ = -1;  // index into Keys_, -1 when no key is open
};

// $XDG_CONFIG_HOME/vrell/vrell.conf, with ~/.config when the variable is unset.
std::filesystem::path DefaultSettingsFile();

// $XDG_DATA_HOME/vrell/saves, with ~/.local/share when the variable is unset:
// where a first start puts the saved games.
std::filesystem::path DefaultSavesFolder();

}  // namespace vrell
