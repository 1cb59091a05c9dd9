#include "app/zoom.h"

#include <QApplication>
#include <QFrame>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "app/panel_button.h"

namespace vrell {

int FitZoom(QSize area) {
  const int zoom = std::min(area.width() / kDesignClientWidth, area.height() / kDesignClientHeight);
  return std::clamp(zoom, 1, kLargestZoom);
}

int ChosenZoom(int choice, QSize area) {
  const int fit = FitZoom(area);
  return choice >= 1 && choice <= kLargestZoom ? std::min(choice, fit) : fit;
}

int ZoomedIn(int current) {
  return std::clamp(current + 1, 1, kLargestZoom);
}

int ZoomedOut(int current) {
  return std::clamp(current - 1, 1, kLargestZoom);
}

QFont RezoomFont(QFont font, int from, int to) {
  if (font.pixelSize() > 0)
    font.setPixelSize(font.pixelSize() * to / from);
  else if (font.pointSizeF() > 0)
    font.setPointSizeF(font.pointSizeF() * to / from);
  return font;
}

namespace {

int Rezoom(int value, int from, int to) {
  return value * to / from;
}

QRect Rezoom(const QRect& rect, int from, int to) {
  return QRect(Rezoom(rect.x(), from, to), Rezoom(rect.y(), from, to),
               Rezoom(rect.width(), from, to), Rezoom(rect.height(), from, to));
}

void RezoomWidget(QWidget* widget, bool topLevel, int from, int to) {
  const bool fixedWidth = widget->minimumWidth() == widget->maximumWidth();
  const bool fixedHeight = widget->minimumHeight() == widget->maximumHeight();
  const QRect place = Rezoom(widget->geometry(), from, to);
  if (fixedWidth) widget->setFixedWidth(place.width());
  if (fixedHeight) widget->setFixedHeight(place.height());
  // A window keeps its place on the screen; its owner moves it where it goes.
  if (topLevel)
    widget->resize(place.size());
  else
    widget->setGeometry(place);
  if (widget->testAttribute(Qt::WA_SetFont)) widget->setFont(RezoomFont(widget->font(), from, to));
  if (auto* frame = qobject_cast<QFrame*>(widget)) {
    frame->setLineWidth(Rezoom(frame->lineWidth(), from, to));
    frame->setMidLineWidth(Rezoom(frame->midLineWidth(), from, to));
  }
  if (auto* button = qobject_cast<TPanelButton*>(widget))
    button->SetBevelWidth(Rezoom(button->BevelWidth(), from, to));
}

void RezoomTree(QWidget* widget, bool window, int from, int to) {
  RezoomWidget(widget, window, from, to);
  for (QObject* object : widget->children()) {
    auto* child = qobject_cast<QWidget*>(object);
    // Windows of their own (dialogs owned by this one) are zoomed on their own.
    if (child && !child->isWindow()) RezoomTree(child, false, from, to);
  }
}

}  // namespace

void RezoomWidgets(QWidget* root, int from, int to) {
  if (!root || from == to) return;
  RezoomTree(root, root->isWindow(), from, to);
}

}  // namespace vrell
