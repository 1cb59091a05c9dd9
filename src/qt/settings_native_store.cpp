/*
 * On Windows, settings are read and written through one QSettings object, which stands for the
 * single registry key open at the time. OpenKey has to succeed first: without an open key, reads
 * and writes throw SettingsError, while ValueExists answers false and ValueKind Missing. Reads
 * check the stored kind before they convert, and writes sync at once, so that a failure is thrown
 * by the call that caused it.
 */
#include "qt/settings_native_store.h"

#ifdef _WIN32

#include <QStringList>

namespace vrell {

TSettingsNativeStore::TSettingsNativeStore(QString root) : Root_(std::move(root)) {}

bool TSettingsNativeStore::OpenKey(const std::string& key, bool canCreate) {
  // The previous key is let go even if the new one cannot be opened, so after a false result no
  // key is open.
  CloseKey();
  const QString path = Root_ + "\\" + QString::fromStdString(key);
  if (!canCreate) {
    // QSettings makes keys when it writes; an existing key is one its parent
    // lists among its child groups.
    const int cut = path.lastIndexOf('\\');
    // For the key "Software\Game" under HKEY_CURRENT_USER, this opens "HKEY_CURRENT_USER\Software"
    // and looks for "Game" among its groups. Case is ignored because registry key names ignore it
    // too.
    QSettings parent(path.left(cut), QSettings::NativeFormat);
    if (!parent.childGroups().contains(path.mid(cut + 1), Qt::CaseInsensitive)) return false;
  }
  Key_ = std::make_unique<QSettings>(path, QSettings::NativeFormat);
  if (Key_->status() != QSettings::NoError) {
    Key_.reset();
    return false;
  }
  return true;
}

void TSettingsNativeStore::CloseKey() {
  if (Key_) Key_->sync();
  Key_.reset();
}

// Gives the other methods a key they can use without a null check of their own.
QSettings& TSettingsNativeStore::Opened() {
  if (!Key_) throw SettingsError("No settings key is open");
  return *Key_;
}

bool TSettingsNativeStore::ValueExists(const std::string& name) {
  return Key_ && Key_->contains(QString::fromStdString(name));
}

TSettingsValueKind TSettingsNativeStore::ValueKind(const std::string& name) {
  if (!ValueExists(name)) return TSettingsValueKind::Missing;
  const QVariant value = Key_->value(QString::fromStdString(name));
  switch (value.typeId()) {
    case QMetaType::QString:
      return TSettingsValueKind::String;
    // Both signed and unsigned numbers count as Integer, the kind that ReadInteger and ReadBool
    // accept.
    case QMetaType::Int:
    case QMetaType::UInt:
      return TSettingsValueKind::Integer;
    default:
      return TSettingsValueKind::Other;
  }
}

std::string TSettingsNativeStore::ReadString(const std::string& name) {
  // A missing value has the kind Missing and so throws as well; there is no default to fall back
  // on.
  if (ValueKind(name) != TSettingsValueKind::String)
    throw SettingsError("Invalid data type for '" + name + "'");
  return Opened().value(QString::fromStdString(name)).toString().toStdString();
}

bool TSettingsNativeStore::ReadBool(const std::string& name) {
  if (ValueKind(name) != TSettingsValueKind::Integer)
    throw SettingsError("Invalid data type for '" + name + "'");
  return Opened().value(QString::fromStdString(name)).toInt() != 0;
}

std::int32_t TSettingsNativeStore::ReadInteger(const std::string& name) {
  if (ValueKind(name) != TSettingsValueKind::Integer)
    throw SettingsError("Invalid data type for '" + name + "'");
  return Opened().value(QString::fromStdString(name)).toInt();
}

void TSettingsNativeStore::WriteInteger(const std::string& name, std::int32_t value) {
  Opened().setValue(QString::fromStdString(name), value);
  // The status is asked only after the sync, so that it covers this write.
  Opened().sync();
  if (Opened().status() != QSettings::NoError) throw SettingsError("Cannot write '" + name + "'");
}

void TSettingsNativeStore::WriteString(const std::string& name, const std::string& value) {
  Opened().setValue(QString::fromStdString(name), QString::fromStdString(value));
  Opened().sync();
  if (Opened().status() != QSettings::NoError) throw SettingsError("Cannot write '" + name + "'");
}

void TSettingsNativeStore::WriteBool(const std::string& name, bool value) {
  // Stored as a number because ReadBool accepts only the Integer kind; it takes any value but 0 as
  // true.
  Opened().setValue(QString::fromStdString(name), value ? 1 : 0);
  Opened().sync();
  if (Opened().status() != QSettings::NoError) throw SettingsError("Cannot write '" + name + "'");
}

}  // namespace vrell

#endif
