#pragma once
// The game's five cursors, drawn here in two colours with a mask, and the
// mapping from the game's cursor codes to Qt cursors.

#include <QCursor>
#include <QPoint>
#include <array>

namespace vrell {

constexpr int kGameCursorCount = 5;
constexpr int kGameCursorSize = 32;

// Cursor Number (1 to 5): hand pointing up, magnifier, open grabbing hand,
// brush, pointing hand with cuff.
QCursor GameCursor(int number);
QPoint GameCursorHotSpot(int number);

// The screen's cursor table: the game's cursors at 1 to 5 once loaded.
class TCursorTable {
 public:
  void Load();
  // Code 1 to 5 a game cursor (the arrow before loading), -1 none, -11 the
  // busy cursor, 0 and any other code the arrow.
  QCursor Cursor(int code) const;

 private:
  std::array<QCursor, kGameCursorCount> Cursors_;
  bool Loaded_ = false;
};

}  // namespace vrell
