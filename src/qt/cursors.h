#pragma once
// The game's five cursors, drawn here in two colours with a mask, and the
// mapping from the game's cursor codes to Qt cursors. At zoom Z a cursor is
// Z times its size, every pixel a Z x Z block, its hot spot Z times as far
// from its top-left, so it points at the same game pixel.

#include <QCursor>
#include <QPoint>
#include <array>

namespace vrell {

constexpr int kGameCursorCount = 5;
constexpr int kGameCursorSize = 32;

// Cursor Number (1 to 5): hand pointing up, magnifier, open grabbing hand,
// brush, pointing hand with cuff.
QCursor GameCursor(int number, int zoom = 1);
QPoint GameCursorHotSpot(int number);

// The screen's cursor table: the game's cursors at 1 to 5 once loaded.
class TCursorTable {
 public:
  void Load();
  // Draws the loaded cursors again at Zoom; later loads use it too.
  void SetZoom(int zoom);
  int Zoom() const { return Zoom_; }
  // Code 1 to 5 a game cursor (the arrow before loading), -1 none, -11 the
  // busy cursor, 0 and any other code the arrow.
  QCursor Cursor(int code) const;

 private:
  std::array<QCursor, kGameCursorCount> Cursors_;
  bool Loaded_ = false;
  int Zoom_ = 1;
};

}  // namespace vrell
