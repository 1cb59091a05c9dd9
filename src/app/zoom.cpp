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

int DesignCoordinate(double screen, int zoom) {
  return static_cast<int>(std::floor(screen / zoom));
}

QImage ZoomImage(const QImage& image, int zoom) {
  if (zoom == 1) return image;
  const QImage source = image.convertToFormat(QImage::Format_RGB32);
  QImage zoomed(source.width() * zoom, source.height() * zoom, QImage::Format_RGB32);
  const std::size_t stride = static_cast<std::size_t>(zoomed.bytesPerLine()) / sizeof(QRgb);
  for (int y = 0; y < source.height(); ++y)
    ZoomRow(reinterpret_cast<const QRgb*>(source.constScanLine(y)), source.width(), zoom,
            reinterpret_cast<QRgb*>(zoomed.scanLine(y * zoom)), stride);
  return zoomed;
}

void ZoomRow(const QRgb* in, int width, int zoom, QRgb* out, std::size_t stride) {
  QRgb* next = out;
  for (int x = 0; x < width; ++x)
    next = std::fill_n(next, zoom, in[x]);
  const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(zoom);
  for (int k = 1; k < zoom; ++k)
    std::copy_n(out, count, out + static_cast<std::size_t>(k) * stride);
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

int TZoomStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                            const QWidget* widget) const {
  const int value = QProxyStyle::pixelMetric(metric, option, widget);
  switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
    case PM_CheckBoxLabelSpacing:
    case PM_RadioButtonLabelSpacing:
    case PM_MessageBoxIconSize:
    case PM_ButtonIconSize:
    case PM_SmallIconSize:
      return value * Zoom_;
    default:
      return value;
  }
}

void InstallZoomStyle() {
  QApplication::setStyle(new TZoomStyle);
}

void SetStyleZoom(int zoom) {
  if (auto* style = dynamic_cast<TZoomStyle*>(QApplication::style())) style->SetZoom(zoom);
}

int StyleZoom() {
  const auto* style = dynamic_cast<const TZoomStyle*>(QApplication::style());
  return style ? style->Zoom() : 1;
}

}  // namespace vrell
