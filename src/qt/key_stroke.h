#pragma once
// A Qt key press as the game reads it: a letter or digit, or one of the
// named keys of play without a mouse, with the Shift, Alt and Ctrl held.

#include <QKeyEvent>
#include <optional>

#include "platform/user_interface.h"

namespace vrell {

// The stroke of Event; none for a key the game does not take.
std::optional<TKeyStroke> KeyStrokeOf(const QKeyEvent& event);

}  // namespace vrell
