#pragma once
// Whether the game is heard, kept in the settings store beside the display
// settings: "Sound" (every sound) and "Voice" (the spoken names of what the
// child picks), each 1 or 0, both on unless stored as 0.

#include <optional>

#include "platform/settings_store.h"

namespace vrell {

inline constexpr char kSoundValue[] = "Sound";
inline constexpr char kVoiceValue[] = "Voice";

struct TSoundSettings {
  bool Sound = true;
  bool Voice = true;

  bool operator==(const TSoundSettings&) const = default;
};

// The settings as stored; a value that is missing or of another kind reads
// as on.
TSoundSettings ReadSoundSettings(ISettingsStore& store);

// Stores the settings; a store that cannot be written is left as is. Given
// what was read at the start, only the values that differ from it are
// written (as WriteDisplaySettings does).
void WriteSoundSettings(ISettingsStore& store, const TSoundSettings& settings,
                        const std::optional<TSoundSettings>& read = std::nullopt);

}  // namespace vrell
