#include "app/panel_button.h"

#include <QMouseEvent>
#include <QPainter>

namespace vrell {

TPanelButton::TPanelButton(const QString& caption, QWidget* parent)
    : QFrame(parent), Caption_(caption) {}

void TPanelButton::SetCaption(const QString& caption) {
  Caption_ = caption;
  update();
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
    painter.setPen(QColor(128, 128, 128));
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
  }
  painter.setPen(isEnabled() ? QColor(0, 0, 0) : QColor(128, 128, 128));
  painter.setFont(font());
  painter.drawText(area, Qt::AlignCenter, Caption_);
}

void TPanelButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) Pressed_ = true;
}

void TPanelButton::mouseReleaseEvent(QMouseEvent* event) {
  const bool inside = rect().contains(event->position().toPoint());
  if (event->button() != Qt::LeftButton || !Pressed_) return;
  Pressed_ = false;
  if (inside && isEnabled()) emit clicked();
}

void TPanelButton::changeEvent(QEvent* event) {
  if (event->type() == QEvent::EnabledChange) {
    Pressed_ = false;
    update();
  }
  QFrame::changeEvent(event);
}

}  // namespace vrell
