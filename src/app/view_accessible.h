#pragma once
// The game for assistive technology (AT-SPI on Linux): the view as an
// accessible whose children are the current room's boxes and, in a picture,
// its areas, each with a name from the name table and a press action that
// goes through the same path as a click (TKeyboardFocus::Press); the
// thumbnails as buttons with a press action.
// InstallAccessibility installs the factory once per process.

#include <QAccessibleWidget>
#include <vector>

#include "engine/keyboard_focus.h"
#include "engine/name_table.h"

namespace vrell {

class TMainWindowCore;
class TPaletteView;

// What the accessibles of one main window reach: its core, its view and the
// names. The window sets it when it is made and clears it when it goes.
struct TAccessibleGame {
  TMainWindowCore* Core = nullptr;
  TPaletteView* View = nullptr;
  TNameTable Names;
};
TAccessibleGame& AccessibleGame();

void InstallAccessibility();

// Tells assistive technology that the view's children changed (a room
// change, a press) and where the focus is now.
void NotifyViewChanged(TPaletteView* view);
void NotifyFocus(TPaletteView* view, int child);

}  // namespace vrell
