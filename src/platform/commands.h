#pragma once
// Every command of the game and its main window, with the keys that give it,
// in one table. Undo and redo are the game's: the core takes them through
// its undo path (and through KeyDown where no window is). The rest are the
// window's. The keys are set explicitly, never from a platform's standard
// sequences, which differ between platforms (on some there is no F11 for
// fullscreen, no Ctrl+Y for redo). Escape is left out on purpose: a child
// presses it by accident, and it must never leave fullscreen.

#include <array>
#include <cstddef>

namespace vrell {

enum class TCommand {
  Undo,
  Redo,
  Instructions,
  FullScreen,
  ZoomIn,
  ZoomOut,
  ZoomToFit,
  SavePicture,
  PrintPicture,
  Sound,
};

struct TCommandEntry {
  TCommand Command;
  const char* Name;
  // Portable key texts; unused places are null.
  std::array<const char*, 3> Keys;
  // Whether a held key repeats the command.
  bool Repeats;
  // Whether the command turns something on and off: its action is
  // checkable, and checked while that is on.
  bool Toggles;
};

inline constexpr std::array<TCommandEntry, 10> kCommands = {{
    {TCommand::Undo, "Undo", {"Ctrl+Z"}, true, false},
    {TCommand::Redo, "Redo", {"Ctrl+Y", "Ctrl+Shift+Z"}, true, false},
    {TCommand::Instructions, "Instructions", {"F1"}, true, false},
    {TCommand::FullScreen, "Full screen", {"F11"}, false, false},
    // Plus needs Shift on many keyboards (TWindowActions::TriggerShifted), and
    // its key without Shift is "=".
    {TCommand::ZoomIn, "Zoom in", {"Ctrl++", "Ctrl+="}, true, false},
    {TCommand::ZoomOut, "Zoom out", {"Ctrl+-"}, true, false},
    {TCommand::ZoomToFit, "Zoom to fit", {"Ctrl+0"}, true, false},
    {TCommand::SavePicture, "Save picture", {"Ctrl+S"}, true, false},
    {TCommand::PrintPicture, "Print picture", {"Ctrl+P"}, true, false},
    // All sound off and on again; the game uses no Ctrl+M.
    {TCommand::Sound, "Sound on or off", {"Ctrl+M"}, false, true},
}};

inline constexpr std::size_t CommandIndex(TCommand command) {
  return static_cast<std::size_t>(command);
}

}  // namespace vrell
