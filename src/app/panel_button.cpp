/*
 * Paints a flat panel in layers: the fill, then the bevel lines, then the caption on top. The
 * setters only store a value and ask for a repaint, so several changes in a row can share one
 * paintEvent.
 */
#include "app/panel_button.h"

#include <QPainter>

namespace vrell {

TPanelButton::TPanelButton(const QString& caption, QWidget* parent) : QAbstractButton(parent) {
  setText(caption);
  setFocusPolicy(Qt::NoFocus);
}

void TPanelButton::SetColor(const QColor& color) {
  Color_ = color;
  update();
}

void TPanelButton::SetBevelWidth(int width) {
  BevelWidth_ = width;
  update();
}

void TPanelButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect area = rect();
  painter.fillRect(area, Color_);
  // A raised bevel: light along the top and left, dark along the bottom and
  // right, BevelWidth_ pixels deep.
  for (int i = 0; i < BevelWidth_; ++i) {
    const QRect r = area.adjusted(i, i, -i - 1, -i - 1);
    painter.setPen(QColor(255, 255, 255));
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    // Drawn after the white lines, so the top right and bottom left corners, which both pairs
    // share, end up dark.
    painter.setPen(QColor(128, 128, 128));
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
  }
  painter.setPen(isEnabled() ? QColor(0, 0, 0) : QColor(128, 128, 128));
  painter.setFont(font());
  painter.drawText(area, Qt::AlignCenter, text());
}

}  // namespace vrell
