#pragma once
// The settings store on Windows: the registry of the current user, through
// Qt's native settings, so values keep their registry kinds (a boolean is a
// DWORD).

#include <QSettings>
#include <QString>
#include <memory>

#include "platform/settings_store.h"

namespace vrell {

class TSettingsNativeStore : public ISettingsStore {
 public:
  // Root is the registry path under which keys are opened.
  explicit TSettingsNativeStore(QString root = "HKEY_CURRENT_USER");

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

 private:
  QSettings& Opened();

  QString Root_;
  std::unique_ptr<QSettings> Key_;
};

}  // namespace vrell
