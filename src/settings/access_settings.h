#pragma once
// How a child who plays with switches wants the game to scan, kept in the
// settings store: "Scanning" (0 off, 1 one switch, 2 two switches) and
// "ScanInterval" (milliseconds between two steps of one-switch scanning).
// The game never writes them; a parent sets them with the settings tool.

#include "platform/settings_store.h"

namespace vrell {

inline constexpr char kScanningValue[] = "Scanning";
inline constexpr char kScanIntervalValue[] = "ScanInterval";
inline constexpr int kDefaultScanInterval = 1500;
// The interval's bounds: quicker than a child can press, or a minute.
inline constexpr int kShortestScanInterval = 200;
inline constexpr int kLongestScanInterval = 60000;

struct TAccessSettings {
  int Scanning = 0;  // 0, 1 or 2
  int ScanInterval = kDefaultScanInterval;

  bool operator==(const TAccessSettings&) const = default;
};

// The settings as stored; a value that is missing, of another kind or out of
// range reads as its default (off, 1500 ms).
TAccessSettings ReadAccessSettings(ISettingsStore& store);

}  // namespace vrell
