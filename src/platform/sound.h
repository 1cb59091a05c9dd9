#pragma once
// What the game asks of the speakers: a short sound for each thing the child
// does, and the spoken name of what the child picked. The window system
// decides whether anything is heard (no device, muted, names turned off);
// the game only asks.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vrell {

// The sound effects, each played from sounds/<SoundName>.wav.
enum class TSound : std::uint8_t {
  Fill,
  Color,
  Background,
  Place,
  PickUp,
  Drop,
  Mirror,
  Shrink,
  Grow,
  Delete,
  DeleteAll,
  Clear,
  Undo,
  Redo,
  Picture,
  Start,
  Save,
  Load,
  Refused,
  Bank,
  Panel,
};

inline constexpr std::array<std::string_view, 21> kSoundNames = {
    "fill",    "color", "background", "place",      "pickup",  "drop", "mirror",
    "shrink",  "grow",  "delete",     "delete_all", "clear",   "undo", "redo",
    "picture", "start", "save",       "load",       "refused", "bank", "panel"};

constexpr std::string_view SoundName(TSound sound) {
  return kSoundNames[static_cast<std::size_t>(sound)];
}

class ISoundOutput {
 public:
  virtual ~ISoundOutput() = default;
  // Starts Sound; the same sound still playing starts again from its
  // beginning.
  virtual void Play(TSound sound) = 0;
  // Speaks the name of Item ("soft1", "bg3", "obj17": the names of the
  // name table) in the game's language.
  virtual void Say(std::string_view item) = 0;
};

}  // namespace vrell
