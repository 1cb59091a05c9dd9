/*
 * Reads the two scanning values over a set of defaults. Each has its own try, so a bad one does
 * not cost the other, and the key is still closed.
 */
#include "settings/access_settings.h"

#include "settings/settings.h"

namespace vrell {

TAccessSettings ReadAccessSettings(ISettingsStore& store) {
  TAccessSettings settings;
  if (!store.OpenKey(kProductKey, false)) return settings;
  try {
    const std::int32_t scanning = store.ReadInteger(kScanningValue);
    if (scanning >= 0 && scanning <= 2) settings.Scanning = scanning;
  } catch (const SettingsError&) {
  }
  try {
    const std::int32_t interval = store.ReadInteger(kScanIntervalValue);
    // A stored 100 is below 200, so 1500 stays.
    if (interval >= kShortestScanInterval && interval <= kLongestScanInterval) {
      settings.ScanInterval = interval;
    }
  } catch (const SettingsError&) {
  }
  store.CloseKey();
  return settings;
}

}  // namespace vrell
