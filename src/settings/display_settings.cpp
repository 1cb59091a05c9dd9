/*
 * Moves the zoom and full-screen choice between the settings store and a TDisplaySettings. Reading
 * starts from the defaults and replaces each value on its own.
 */
#include "settings/display_settings.h"

#include "settings/settings.h"

namespace vrell {

TDisplaySettings ReadDisplaySettings(ISettingsStore& store) {
  TDisplaySettings settings;
  if (!store.OpenKey(kProductKey, false)) return settings;
  try {
    const std::int32_t zoom = store.ReadInteger(kZoomValue);
    if (zoom >= kZoomToFit && zoom <= kLargestZoom) settings.Zoom = zoom;
  } catch (const SettingsError&) {
  }
  try {
    settings.FullScreen = store.ReadBool(kFullScreenValue);
  } catch (const SettingsError&) {
  }
  store.CloseKey();
  return settings;
}

void WriteDisplaySettings(ISettingsStore& store, const TDisplaySettings& settings,
                          const std::optional<TDisplaySettings>& read) {
  // With zoom 2 read and 3 now, and FullScreen unchanged, only the zoom is written. With no
  // difference the key is not even opened.
  const bool zoom = !read || read->Zoom != settings.Zoom;
  const bool fullScreen = !read || read->FullScreen != settings.FullScreen;
  if ((!zoom && !fullScreen) || !store.OpenKey(kProductKey, true)) return;
  try {
    // If this write fails, the next is skipped, but the key is still closed.
    if (zoom) store.WriteInteger(kZoomValue, settings.Zoom);
    if (fullScreen) store.WriteBool(kFullScreenValue, settings.FullScreen);
  } catch (const SettingsError&) {
  }
  store.CloseKey();
}

}  // namespace vrell
