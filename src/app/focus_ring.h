#pragma once
// The focus ring of play without a mouse (docs/keyboard.md): a see-through
// widget over the whole main window that outlines the focused item (or, while
// scanning picks a group, the whole group) at the current zoom. It is drawn
// over the game's pictures, never into them, so it reaches no thumbnail,
// saved picture or export; it never takes the mouse.

#include <QVector>
#include <QWidget>

namespace vrell {

class TFocusRing : public QWidget {
  Q_OBJECT

 public:
  explicit TFocusRing(QWidget* parent);

  // The rectangles to outline, in the parent's coordinates; none hides it.
  void SetRects(const QVector<QRect>& rects);
  const QVector<QRect>& Rects() const { return Rects_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QVector<QRect> Rects_;
};

}  // namespace vrell
