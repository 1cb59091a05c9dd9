/*
 * Turns a Qt key event into the game's key stroke. Letters and digits are taken straight from the
 * key code, the named keys are looked up in a small table, and every other key gives no stroke.
 */
#include "qt/key_stroke.h"

#include <array>
#include <utility>

#include "qt/palette_view.h"

namespace vrell {

namespace {

// Shift+Tab arrives as its own key.
constexpr std::array<std::pair<int, TNamedKey>, 10> kNamedKeys = {{
    {Qt::Key_Tab, TNamedKey::Tab},
    {Qt::Key_Backtab, TNamedKey::Tab},
    {Qt::Key_Left, TNamedKey::Left},
    {Qt::Key_Right, TNamedKey::Right},
    {Qt::Key_Up, TNamedKey::Up},
    {Qt::Key_Down, TNamedKey::Down},
    {Qt::Key_Space, TNamedKey::Space},
    {Qt::Key_Return, TNamedKey::Enter},
    {Qt::Key_Enter, TNamedKey::Enter},
    {Qt::Key_Escape, TNamedKey::Escape},
}};

}  // namespace

std::optional<TKeyStroke> KeyStrokeOf(const QKeyEvent& event) {
  const int key = event.key();
  TKeyStroke stroke{'\0', TPaletteView::ShiftState(event.modifiers(), Qt::NoButton)};
  // Qt's codes for these keys equal the ASCII codes of the upper-case letters and digits, so the
  // cast below gives 'A' with or without Shift.
  if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) {
    stroke.Key = static_cast<char>(key);
    return stroke;
  }
  for (const auto& [qtKey, named] : kNamedKeys) {
    if (qtKey != key) continue;
    stroke.Named = named;
    // Backtab already means Shift+Tab, so the Shift bit is set even if the event's modifiers lack
    // it.
    if (key == Qt::Key_Backtab) stroke.Shift |= kShiftStateShift;
    return stroke;
  }
  return std::nullopt;
}

}  // namespace vrell
