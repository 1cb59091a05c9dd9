#pragma once
// The game's message boxes. Their text grows with the zoom, and so does the
// box: a sentence is wrapped only where the screen has no room for it on
// one line, never at the narrower width a box keeps at design size. A
// paragraph wider than that width is broken between its sentences first.

#include <QFontMetrics>
#include <QMessageBox>
#include <QString>

#include "platform/user_interface.h"

namespace vrell {

// The design-size width a paragraph may take on one line; it grows with
// the zoom.
inline constexpr int kMessageLineWidth = 500;

// Text as a box shows it: line breaks as "\n", each paragraph on one line
// where Metrics gives it at most Width pixels, else each of its sentences
// starting a line of its own. A sentence is never broken here; a word wider
// than Width (a long file name) gets a break chance between any two of its
// characters, for the box to use where the screen is too narrow for it.
QString MessageLines(const QString& text, const QFontMetrics& metrics, int width);

class TMessageBox : public QMessageBox {
  Q_OBJECT

 public:
  // Title is the box's window title, the game's name.
  TMessageBox(TMessageKind kind, TMessageButtons buttons, const QString& text, QWidget* parent,
              const QString& title = QString());

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // QMessageBox wraps any text wider than about 500 pixels, whatever the
  // font's size; this sizes the box again after it, wrapping only text
  // wider than the screen's room.
  void Fit();
  int Widest() const;
};

}  // namespace vrell
