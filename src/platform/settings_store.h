#pragma once
// The settings store of the current user: keys named by paths such as
// "Software\Zef! Software\Vrell", each holding named values of a fixed kind.
// A store has at most one key open at a time; values are read and written in
// the open key.

#include <cstdint>
#include <stdexcept>
#include <string>

namespace vrell {

// The kind a value was stored with. A boolean is stored as a 32-bit integer.
enum class TSettingsValueKind { Missing, String, Integer, Other };

// Raised when a value is missing, has another kind than the one asked for, or
// cannot be written. Callers that keep a default on failure catch it.
class SettingsError : public std::runtime_error {
 public:
  explicit SettingsError(const std::string& message) : std::runtime_error(message) {}
};

class ISettingsStore {
 public:
  virtual ~ISettingsStore() = default;

  // Opens Key, creating it first when it is missing and CanCreate is set.
  // Returns false when the key does not exist (and may not be created) or
  // cannot be made; no key is open then.
  virtual bool OpenKey(const std::string& key, bool canCreate) = 0;
  virtual void CloseKey() = 0;

  virtual bool ValueExists(const std::string& name) = 0;
  virtual TSettingsValueKind ValueKind(const std::string& name) = 0;

  virtual std::string ReadString(const std::string& name) = 0;
  virtual void WriteString(const std::string& name, const std::string& value) = 0;
  // A boolean is an Integer value: not 0 means true; written as 1 or 0.
  virtual bool ReadBool(const std::string& name) = 0;
  virtual void WriteBool(const std::string& name, bool value) = 0;
  // A 32-bit Integer value, read as signed.
  virtual std::int32_t ReadInteger(const std::string& name) = 0;
  virtual void WriteInteger(const std::string& name, std::int32_t value) = 0;
};

}  // namespace vrell
