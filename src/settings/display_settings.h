#pragma once
// How the family wants the game shown, kept in the settings store beside the
// start-up option: the whole-pixel zoom ("Zoom": 0 fits the screen, 1 to 8
// that zoom) and whether the game fills the screen ("FullScreen").

#include <optional>

#include "platform/settings_store.h"

namespace vrell {

inline constexpr char kZoomValue[] = "Zoom";
// The stored zoom that means "fit the screen", and the largest zoom.
inline constexpr int kZoomToFit = 0;
inline constexpr int kLargestZoom = 8;
inline constexpr char kFullScreenValue[] = "FullScreen";

struct TDisplaySettings {
  int Zoom = 0;  // kZoomToFit or 1 to kLargestZoom
  bool FullScreen = false;

  bool operator==(const TDisplaySettings&) const = default;
};

// The settings as stored; a value that is missing, of another kind or out of
// range reads as its default (fit, windowed).
TDisplaySettings ReadDisplaySettings(ISettingsStore& store);

// Stores the settings; a store that cannot be written is left as is. Given
// what was read at the start, only the values that differ from it are
// written, so a value someone else changed meanwhile in the store (a parent
// with the settings tool while the game ran) stays unless this one changed
// too.
void WriteDisplaySettings(ISettingsStore& store, const TDisplaySettings& settings,
                          const std::optional<TDisplaySettings>& read = std::nullopt);

}  // namespace vrell
