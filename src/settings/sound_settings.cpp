/*
 * Reads and writes the two sound switches under the product key.
 */
#include "settings/sound_settings.h"

#include "settings/settings.h"

namespace vrell {

namespace {

// Value changes only when ReadBool returns, so the caller's default survives a failure.
void ReadSwitch(ISettingsStore& store, const char* name, bool& value) {
  try {
    value = store.ReadBool(name);
  } catch (const SettingsError&) {
  }
}

}  // namespace

TSoundSettings ReadSoundSettings(ISettingsStore& store) {
  TSoundSettings settings;
  // Reading does not create the key.
  if (!store.OpenKey(kProductKey, false)) return settings;
  ReadSwitch(store, kSoundValue, settings.Sound);
  ReadSwitch(store, kVoiceValue, settings.Voice);
  store.CloseKey();
  return settings;
}

void WriteSoundSettings(ISettingsStore& store, const TSoundSettings& settings,
                        const std::optional<TSoundSettings>& read) {
  // With both read as on and only Voice now off, Sound is not written, so a change made to it
  // meanwhile stays.
  const bool sound = !read || read->Sound != settings.Sound;
  const bool voice = !read || read->Voice != settings.Voice;
  if ((!sound && !voice) || !store.OpenKey(kProductKey, true)) return;
  try {
    if (sound) store.WriteBool(kSoundValue, settings.Sound);
    if (voice) store.WriteBool(kVoiceValue, settings.Voice);
  } catch (const SettingsError&) {
  }
  store.CloseKey();
}

}  // namespace vrell
