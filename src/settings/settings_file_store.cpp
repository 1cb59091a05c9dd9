#include "settings/settings_file_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include "base/exceptions.h"
#include "base/safe_write.h"
#include "base/text.h"

namespace vrell {

namespace {

char Lower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameText(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return Lower(x) == Lower(y); });
}

std::string Quote(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    if (c == '\n') {
      out += "\\n";
      continue;
    }
    out += c;
  }
  return out + '"';
}

// Reads a quoted text starting at Pos (at the opening quote); Pos ends after
// the closing quote. False when the text is not closed.
bool Unquote(const std::string& line, std::size_t& pos, std::string& text) {
  if (pos >= line.size() || line[pos] != '"') return false;
  text.clear();
  for (++pos; pos < line.size(); ++pos) {
    char c = line[pos];
    if (c == '"') {
      ++pos;
      return true;
    }
    if (c == '\\' && pos + 1 < line.size()) {
      c = line[++pos];
      if (c == 'n') c = '\n';
    }
    text += c;
  }
  return false;
}

}  // namespace

// Holds the settings file's lock while it lives, waiting for it first when
// another writer has it. Where no lock can be had (a folder that cannot be
// written, a file system without locks) the write goes ahead without one: it
// is still never half done, and the write itself reports what is wrong.
class TSettingsFileStore::TWriteLock {
 public:
  explicit TWriteLock(TSettingsFileStore& store) {
    std::filesystem::path lockFile = store.File_;
    lockFile += ".lock";
    std::error_code ignored;
    std::filesystem::create_directories(lockFile.parent_path(), ignored);
    Handle_ = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (Handle_ < 0) return;
    if (Lock(LOCK_EX | LOCK_NB)) return;
    if (errno == EWOULDBLOCK) {
      store.LockBusy();
      if (Lock(LOCK_EX)) return;
    }
    ::close(Handle_);
    Handle_ = -1;
  }
  ~TWriteLock() {
    // Closing the file lets the lock go.
    if (Handle_ >= 0) ::close(Handle_);
  }
  TWriteLock(const TWriteLock&) = delete;
  TWriteLock& operator=(const TWriteLock&) = delete;

 private:
  bool Lock(int operation) {
    int result;
    do {
      result = ::flock(Handle_, operation);
    } while (result != 0 && errno == EINTR);
    return result == 0;
  }

  int Handle_ = -1;
};

TSettingsFileStore::TSettingsFileStore(std::filesystem::path file)
    : File_(std::move(file)), Keys_(Read(File_)) {}

std::vector<TSettingsFileStore::TKey> TSettingsFileStore::Read(const std::filesystem::path& file) {
  std::vector<TKey> keys;
  std::ifstream in(file, std::ios::binary);
  if (!in) return keys;
  std::string raw;
  TKey* key = nullptr;
  while (std::getline(in, raw)) {
    const std::string line = Trim(raw);
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    if (line.front() == '[' && line.back() == ']') {
      const std::string path = line.substr(1, line.size() - 2);
      key = FindKey(keys, path);
      if (!key) {
        keys.push_back({path, {}});
        key = &keys.back();
      }
      continue;
    }
    std::size_t pos = 0;
    TValue value;
    if (!key || !Unquote(line, pos, value.Name)) continue;
    while (pos < line.size() && line[pos] == ' ')
      ++pos;
    if (pos >= line.size() || line[pos] != '=') continue;
    const std::string data = Trim(line.substr(pos + 1));
    std::size_t dataPos = 0;
    std::string text;
    if (Unquote(data, dataPos, text) && dataPos == data.size()) {
      value.Kind = TSettingsValueKind::String;
      value.Text = text;
    } else if (data.size() == 14 && data.compare(0, 6, "dword:") == 0 &&
               data.find_first_not_of("0123456789abcdefABCDEF", 6) == std::string::npos) {
      value.Kind = TSettingsValueKind::Integer;
      value.Integer = static_cast<std::uint32_t>(std::strtoul(data.c_str() + 6, nullptr, 16));
    } else {
      value.Kind = TSettingsValueKind::Other;
      value.Text = data;
    }
    auto same = std::find_if(key->Values.begin(), key->Values.end(),
                             [&](const TValue& v) { return SameText(v.Name, value.Name); });
    if (same != key->Values.end()) {
      *same = value;
    } else {
      key->Values.push_back(value);
    }
  }
  return keys;
}

void TSettingsFileStore::Write(const std::vector<TKey>& keys) const {
  std::ostringstream out;
  out << "; Settings of Wemp's Glorb Vrell. Text values are quoted; dword:XXXXXXXX is a\n"
         "; 32-bit number in hexadecimal (SplashScreen: 1 shows the About window at start).\n";
  for (const TKey& key : keys) {
    out << '\n' << '[' << key.Path << "]\n";
    for (const TValue& value : key.Values) {
      out << Quote(value.Name) << '=';
      switch (value.Kind) {
        case TSettingsValueKind::String:
          out << Quote(value.Text);
          break;
        case TSettingsValueKind::Integer: {
          char hex[16];
          std::snprintf(hex, sizeof hex, "dword:%08x", static_cast<unsigned>(value.Integer));
          out << hex;
          break;
        }
        default:
          out << value.Text;
          break;
      }
      out << '\n';
    }
  }
  std::error_code ignored;
  std::filesystem::create_directories(File_.parent_path(), ignored);
  const std::string text = out.str();
  try {
    WriteFileSafely(File_.string(), std::vector<std::uint8_t>(text.begin(), text.end()),
                    TTemporaryName::Unique);
  } catch (const StreamError&) {
    throw SettingsError("Cannot write the settings file " + File_.string());
  }
}

TSettingsFileStore::TKey* TSettingsFileStore::FindKey(std::vector<TKey>& keys,
                                                      const std::string& path) {
  for (TKey& key : keys)
    if (SameText(key.Path, path)) return &key;
  return nullptr;
}

// A key also exists when only keys below it are listed, as the registry
// creates every key on the way to a new one.
bool TSettingsFileStore::KeyExists(const std::string& path) const {
  for (const TKey& key : Keys_) {
    if (SameText(key.Path, path)) return true;
    if (key.Path.size() > path.size() && key.Path[path.size()] == '\\' &&
        SameText(key.Path.substr(0, path.size()), path))
      return true;
  }
  return false;
}

bool TSettingsFileStore::OpenKey(const std::string& key, bool canCreate) {
  CloseKey();
  if (key.empty()) return false;
  if (!FindKey(Keys_, key)) {
    const bool implied = KeyExists(key);
    if (!implied && !canCreate) return false;
    if (implied) {
      // Exists only through the keys below it: nothing to write yet.
      Keys_.push_back({key, {}});
    } else {
      // A new key is written at once, as the registry makes it at once.
      TWriteLock lock(*this);
      std::vector<TKey> keys = Read(File_);
      if (!FindKey(keys, key)) keys.push_back({key, {}});
      try {
        Write(keys);
      } catch (const SettingsError&) {
        return false;
      }
      Keys_ = std::move(keys);
    }
  }
  Open_ = static_cast<int>(FindKey(Keys_, key) - Keys_.data());
  return true;
}

void TSettingsFileStore::CloseKey() {
  Open_ = -1;
}

TSettingsFileStore::TKey& TSettingsFileStore::OpenedKey() {
  if (Open_ < 0) throw SettingsError("No settings key is open");
  return Keys_[static_cast<std::size_t>(Open_)];
}

TSettingsFileStore::TValue* TSettingsFileStore::FindValue(const std::string& name) {
  for (TValue& value : OpenedKey().Values)
    if (SameText(value.Name, name)) return &value;
  return nullptr;
}

bool TSettingsFileStore::ValueExists(const std::string& name) {
  return Open_ >= 0 && FindValue(name) != nullptr;
}

TSettingsValueKind TSettingsFileStore::ValueKind(const std::string& name) {
  const TValue* value = Open_ >= 0 ? FindValue(name) : nullptr;
  return value ? value->Kind : TSettingsValueKind::Missing;
}

std::string TSettingsFileStore::ReadString(const std::string& name) {
  const TValue* value = FindValue(name);
  if (!value || value->Kind != TSettingsValueKind::String)
    throw SettingsError("Invalid data type for '" + name + "'");
  return value->Text;
}

bool TSettingsFileStore::ReadBool(const std::string& name) {
  const TValue* value = FindValue(name);
  if (!value || value->Kind != TSettingsValueKind::Integer)
    throw SettingsError("Invalid data type for '" + name + "'");
  return value->Integer != 0;
}

std::int32_t TSettingsFileStore::ReadInteger(const std::string& name) {
  const TValue* value = FindValue(name);
  if (!value || value->Kind != TSettingsValueKind::Integer)
    throw SettingsError("Invalid data type for '" + name + "'");
  return static_cast<std::int32_t>(value->Integer);
}

void TSettingsFileStore::WriteInteger(const std::string& name, std::int32_t value) {
  Put({name, TSettingsValueKind::Integer, {}, static_cast<std::uint32_t>(value)});
}

void TSettingsFileStore::WriteString(const std::string& name, const std::string& value) {
  Put({name, TSettingsValueKind::String, value, 0});
}

void TSettingsFileStore::WriteBool(const std::string& name, bool value) {
  Put({name, TSettingsValueKind::Integer, {}, value ? 1u : 0u});
}

// Puts the one value into the file as it is now, so that whatever else
// changed in it since it was read stays; the store then holds what the file
// holds. On a failed write the store keeps what it held.
void TSettingsFileStore::Put(TValue value) {
  const std::string path = OpenedKey().Path;
  TWriteLock lock(*this);
  std::vector<TKey> keys = Read(File_);
  TKey* key = FindKey(keys, path);
  if (!key) {
    keys.push_back({path, {}});
    key = &keys.back();
  }
  auto existing = std::find_if(key->Values.begin(), key->Values.end(),
                               [&](const TValue& v) { return SameText(v.Name, value.Name); });
  if (existing != key->Values.end()) {
    value.Name = existing->Name;
    *existing = value;
  } else {
    key->Values.push_back(value);
  }
  Write(keys);
  Keys_ = std::move(keys);
  Open_ = static_cast<int>(FindKey(Keys_, path) - Keys_.data());
}

namespace {

// An XDG base folder: the variable when it holds an absolute path (others
// are to be ignored), else the default below the home folder.
std::filesystem::path BaseFolder(const char* variable, const char* belowHome) {
  if (const char* value = std::getenv(variable); value && *value == '/') return value;
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / belowHome;
  return belowHome;
}

}  // namespace

std::filesystem::path DefaultSettingsFile() {
  return BaseFolder("XDG_CONFIG_HOME", ".config") / "vrell" / "vrell.conf";
}

std::filesystem::path DefaultSavesFolder() {
  return BaseFolder("XDG_DATA_HOME", ".local/share") / "vrell" / "saves";
}

}  // namespace vrell
