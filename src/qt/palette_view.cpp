/*
 * Copies travel inward and mouse events outward. CopyIndexed writes to the backing image and asks
 * Qt to repaint the rectangle that changed; paintEvent later draws the exposed region from that
 * image. The mouse handlers turn widget positions into device pixels and emit them with one byte
 * of key and button bits. The zoom is kept in the backing image alone, and SetZoom changes it
 * together with the widget's size.
 */
#include "qt/palette_view.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "qt/pixel_zoom.h"

namespace vrell {

namespace {

// Side buttons and other extra ones count as left here. The click logic below tests Qt's own
// button instead, so such a button emits mouseDown with Left but never leads to clicked.
TMouseButton ButtonOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::RightButton:
      return TMouseButton::Right;
    case Qt::MiddleButton:
      return TMouseButton::Middle;
    default:
      return TMouseButton::Left;
  }
}

}  // namespace

TPaletteView::TPaletteView(int width, int height, QWidget* parent)
    : QWidget(parent), Pixels_(width, height), Width_(width), Height_(height) {
  setFixedSize(width, height);
  // Every pixel comes from the backing image: no background fill first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Without tracking, Qt sends moves only while a button is held, and hovering would emit no
  // mouseMoved.
  setMouseTracking(true);
}

void TPaletteView::SetZoom(int zoom) {
  if (zoom == Pixels_.Zoom()) return;
  Pixels_.SetZoom(zoom);
  setFixedSize(Width_ * zoom, Height_ * zoom);
  update();
}

// Nothing is clamped: a drag that leaves the widget gives negative coordinates or ones past the
// device's size. At zoom 3, x = 7.5 gives device column 2.
QPoint TPaletteView::DevicePoint(QPointF widgetPosition) const {
  return QPoint(DesignCoordinate(widgetPosition.x(), Pixels_.Zoom()),
                DesignCoordinate(widgetPosition.y(), Pixels_.Zoom()));
}

const TPlatformPalette* TPaletteView::SelectPalette(const TPlatformPalette* palette) {
  return Pixels_.SelectPalette(palette);
}

int TPaletteView::CopyIndexed(int destX, int destY, int width, int height, int sourceX, int sourceY,
                              const TIndexedBitmap& source) {
  const int rows = Pixels_.CopyIndexed(destX, destY, width, height, sourceX, sourceY, source);
  if (!Pixels_.LastCopied().isEmpty()) {
    HasContent_ = true;
    // The rectangle goes to update as it is, so LastCopied must be in widget pixels, zoom
    // included.
    update(Pixels_.LastCopied());
  }
  return rows;
}

void TPaletteView::paintEvent(QPaintEvent* event) {
  // The window's scale is a whole number (set at start).
  QPainter painter(this);
  PaintZoomed(painter, Pixels_, event->region());
}

std::uint8_t TPaletteView::ShiftState(Qt::KeyboardModifiers keys, Qt::MouseButtons buttons) {
  std::uint8_t state = 0;
  if (keys & Qt::ShiftModifier) state |= kShiftStateShift;
  if (keys & Qt::AltModifier) state |= kShiftStateAlt;
  if (keys & Qt::ControlModifier) state |= kShiftStateCtrl;
  if (buttons & Qt::LeftButton) state |= kShiftStateLeft;
  if (buttons & Qt::RightButton) state |= kShiftStateRight;
  if (buttons & Qt::MiddleButton) state |= kShiftStateMiddle;
  return state;
}

void TPaletteView::mousePressEvent(QMouseEvent* event) {
  const QPoint at = DevicePoint(event->position());
  if (event->button() == Qt::LeftButton) Pressed_ = true;
  emit mouseDown(ButtonOf(event->button()), ShiftState(event->modifiers(), event->buttons()),
                 at.x(), at.y());
}

void TPaletteView::mouseDoubleClickEvent(QMouseEvent* event) {
  // A double click is a second press, as the game counts them.
  const QPoint at = DevicePoint(event->position());
  // Qt sends this event in place of the second press, so without this the second release would not
  // emit clicked.
  if (event->button() == Qt::LeftButton) Pressed_ = true;
  emit mouseDown(ButtonOf(event->button()),
                 ShiftState(event->modifiers(), event->buttons()) | kShiftStateDouble, at.x(),
                 at.y());
}

void TPaletteView::mouseReleaseEvent(QMouseEvent* event) {
  // Decided before Pressed_ is cleared below. A left press released outside the widget still emits
  // mouseUp, but not clicked.
  const bool click =
      event->button() == Qt::LeftButton && Pressed_ && rect().contains(event->position().toPoint());
  const QPoint at = DevicePoint(event->position());
  if (event->button() == Qt::LeftButton) Pressed_ = false;
  emit mouseUp(ButtonOf(event->button()), ShiftState(event->modifiers(), event->buttons()), at.x(),
               at.y());
  if (click) emit clicked();
}

void TPaletteView::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = DevicePoint(event->position());
  emit mouseMoved(ShiftState(event->modifiers(), event->buttons()), at.x(), at.y());
}

}  // namespace vrell
