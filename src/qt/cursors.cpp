/*
 * Draws the game's cursors from vector shapes and hands them out by cursor code. A number picks a
 * shape with its hot spot; the shape is painted into a 32 x 32 one-bit bitmap and mask, and both
 * are enlarged by whole pixel blocks when the zoom is above 1. The table keeps the finished
 * cursors, so a lookup draws nothing; until it is loaded, the game's own codes fall through to the
 * arrow.
 */
#include "qt/cursors.h"

#include <QBitmap>
#include <QPainter>
#include <QPainterPath>
#include <cstddef>
#include <cstring>

#include "platform/user_interface.h"

namespace vrell {

namespace {

// Lines have to stay within Outline: only Outline goes into the mask, and a black bitmap pixel
// outside the mask has no dependable look.
struct TCursorShape {
  QPoint HotSpot;
  QPainterPath Outline;  // filled white, edged black
  QPainterPath Lines;    // extra black lines inside the outline
};

QPainterPath Rounded(qreal x, qreal y, qreal w, qreal h, qreal r) {
  QPainterPath path;
  path.addRoundedRect(QRectF(x, y, w, h), r, r);
  return path;
}

// A hand with one finger up; Cuff adds a shirt cuff below the wrist.
TCursorShape PointingHand(qreal fingerLeft, qreal fingerTop, bool cuff) {
  TCursorShape shape;
  const qreal x = fingerLeft;
  QPainterPath hand = Rounded(x, fingerTop, 5, 15, 2.5);
  // united() merges the parts into one contour, so the black edge runs round the whole hand and
  // not round each finger.
  hand = hand.united(Rounded(x + 4, fingerTop + 9, 4.5, 9, 2));   // middle finger
  hand = hand.united(Rounded(x + 8, fingerTop + 10, 4.5, 8, 2));  // ring finger
  hand = hand.united(Rounded(x + 12, fingerTop + 11, 4, 7, 2));   // little finger
  hand = hand.united(Rounded(x - 5, fingerTop + 12, 7, 4.5, 2));  // thumb
  hand = hand.united(Rounded(x - 1, fingerTop + 13, 17, 11, 4));  // palm
  if (cuff) hand = hand.united(Rounded(x, fingerTop + 22, 15, 7, 1));
  shape.Outline = hand;
  // The merge swallows the edges between neighbouring fingers, so these strokes put them back
  // where the fingers overlap: the first finger ends at x + 5, the next starts at x + 4, the line
  // is at x + 4.5.
  shape.Lines.moveTo(x + 4.5, fingerTop + 12);
  shape.Lines.lineTo(x + 4.5, fingerTop + 17);
  shape.Lines.moveTo(x + 8.5, fingerTop + 13);
  shape.Lines.lineTo(x + 8.5, fingerTop + 17);
  shape.Lines.moveTo(x + 12.5, fingerTop + 14);
  shape.Lines.lineTo(x + 12.5, fingerTop + 17);
  if (cuff) {
    shape.Lines.moveTo(x, fingerTop + 22.5);
    shape.Lines.lineTo(x + 15, fingerTop + 22.5);
  }
  return shape;
}

// The inner circle of radius 6 inside the outline of radius 9 leaves a white rim 3 pixels wide.
// The lens is white too, as the mask covers the whole outline.
TCursorShape Magnifier() {
  TCursorShape shape;
  QPainterPath glass;
  glass.addEllipse(QPointF(11.5, 12.5), 9, 9);
  QPainterPath handle;
  handle.moveTo(17, 16);
  handle.lineTo(21, 16);
  handle.lineTo(30, 26);
  handle.lineTo(27, 30);
  handle.lineTo(16, 20);
  handle.closeSubpath();
  shape.Outline = glass.united(handle);
  shape.Lines.addEllipse(QPointF(11.5, 12.5), 6, 6);
  return shape;
}

TCursorShape GrabbingHand() {
  TCursorShape shape;
  // Fingers reach out to the left; the hot spot is the tip of the top one.
  QPainterPath hand = Rounded(1, 8, 16, 5, 2.5);
  hand = hand.united(Rounded(2, 13, 15, 5, 2.5));
  hand = hand.united(Rounded(3, 18, 14, 5, 2.5));
  hand = hand.united(Rounded(5, 23, 12, 4.5, 2));
  hand = hand.united(Rounded(9, 1, 5, 11, 2.5));  // thumb up
  hand = hand.united(Rounded(12, 6, 14, 22, 5));  // palm
  hand = hand.united(Rounded(24, 10, 7, 14, 2));  // wrist
  shape.Outline = hand;
  // The heights where one finger ends and the next begins: 8 + 5, 13 + 5 and 18 + 5.
  for (qreal y : {13.0, 18.0, 23.0}) {
    shape.Lines.moveTo(4, y);
    shape.Lines.lineTo(13, y);
  }
  return shape;
}

TCursorShape Brush() {
  TCursorShape shape;
  QPainterPath handle;
  handle.moveTo(27, 1);
  handle.lineTo(31, 5);
  handle.lineTo(15, 21);
  handle.lineTo(11, 17);
  handle.closeSubpath();
  QPainterPath ferrule;
  ferrule.moveTo(11, 16);
  ferrule.lineTo(16, 21);
  ferrule.lineTo(12, 25);
  ferrule.lineTo(7, 20);
  ferrule.closeSubpath();
  QPainterPath bristles;
  bristles.moveTo(7, 20);
  bristles.lineTo(12, 25);
  bristles.quadTo(8, 31, 0, 31);
  bristles.quadTo(1, 24, 7, 20);
  shape.Outline = handle.united(ferrule).united(bristles);
  shape.Lines.moveTo(11, 17);
  shape.Lines.lineTo(15, 21);
  shape.Lines.moveTo(7, 20);
  shape.Lines.lineTo(12, 25);
  return shape;
}

// Hot spots are pixels of the unzoomed 32 x 32 grid and must move with the drawing: both pointing
// hands have theirs 2 right of and 1 below the finger's corner, (10, 4) giving (12, 5) and (11, 6)
// giving (13, 7). Any number outside 1 to 4 gets the cuffed hand.
TCursorShape Shape(int number) {
  switch (number) {
    case 1:
      return {{12, 5}, PointingHand(10, 4, false).Outline, PointingHand(10, 4, false).Lines};
    case 2:
      return {{11, 12}, Magnifier().Outline, Magnifier().Lines};
    case 3:
      return {{1, 10}, GrabbingHand().Outline, GrabbingHand().Lines};
    case 4:
      return {{0, 31}, Brush().Outline, Brush().Lines};
    default:
      return {{13, 7}, PointingHand(11, 6, true).Outline, PointingHand(11, 6, true).Lines};
  }
}

}  // namespace

QPoint GameCursorHotSpot(int number) {
  return Shape(number).HotSpot;
}

namespace {

// Every pixel of a one-bit image repeated into a Zoom x Zoom block; the
// colour table stays, so the pixels keep their meaning. Written a row of bits
// at a time: a pixel at a time took milliseconds at the larger zooms.
QBitmap ZoomBitmap(const QBitmap& bitmap, int zoom) {
  const QImage plain = bitmap.toImage().convertToFormat(QImage::Format_MonoLSB);
  QImage zoomed(plain.width() * zoom, plain.height() * zoom, QImage::Format_MonoLSB);
  zoomed.setColorTable(plain.colorTable());
  // The loop below only sets bits, so the image has to start out all 0.
  zoomed.fill(0);
  const auto rowBytes = static_cast<std::size_t>(zoomed.bytesPerLine());
  for (int y = 0; y < plain.height(); ++y) {
    const uchar* from = plain.constScanLine(y);
    uchar* row = zoomed.scanLine(y * zoom);
    for (int x = 0; x < plain.width(); ++x) {
      // In this format pixel x is bit x & 7 of byte x >> 3. At zoom 3, pixel 5 becomes bits 15 to
      // 17: the last bit of byte 1 and the first two of byte 2.
      if (((from[x >> 3] >> (x & 7)) & 1) == 0) continue;
      for (int z = x * zoom; z < (x + 1) * zoom; ++z)
        row[z >> 3] = static_cast<uchar>(row[z >> 3] | (1 << (z & 7)));
    }
    // The first row of a block is complete here, so the other zoom - 1 rows are plain copies of
    // it.
    for (int copy = 1; copy < zoom; ++copy)
      std::memcpy(zoomed.scanLine(y * zoom + copy), row, rowBytes);
  }
  return QBitmap::fromImage(zoomed);
}

}  // namespace

QCursor GameCursor(int number, int zoom) {
  const TCursorShape shape = Shape(number);
  // Bitmap: colour1 is black, colour0 white; the mask says which pixels show.
  QBitmap bitmap(kGameCursorSize, kGameCursorSize);
  QBitmap mask(kGameCursorSize, kGameCursorSize);
  bitmap.fill(Qt::color0);
  mask.fill(Qt::color0);
  {
    // The same pen as in the bitmap below, so that the black edge is also covered by the mask.
    // Each painter has its own block because it must be finished before its bitmap is used.
    QPainter painter(&mask);
    painter.setPen(QPen(Qt::color1, 1));
    painter.setBrush(Qt::color1);
    painter.drawPath(shape.Outline);
  }
  {
    QPainter painter(&bitmap);
    painter.setPen(QPen(Qt::color1, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shape.Outline);
    painter.drawPath(shape.Lines);
  }
  if (zoom == 1) return QCursor(bitmap, mask, shape.HotSpot.x(), shape.HotSpot.y());
  return QCursor(ZoomBitmap(bitmap, zoom), ZoomBitmap(mask, zoom), shape.HotSpot.x() * zoom,
                 shape.HotSpot.y() * zoom);
}

// Needs a running QGuiApplication, as QBitmap does. Calling it again replaces the cursors with
// ones at the current zoom.
void TCursorTable::Load() {
  for (int n = 1; n <= kGameCursorCount; ++n)
    Cursors_[static_cast<std::size_t>(n - 1)] = GameCursor(n, Zoom_);
  Loaded_ = true;
}

void TCursorTable::SetZoom(int zoom) {
  if (zoom == Zoom_) return;
  Zoom_ = zoom;
  // Before the first load only the zoom is stored, and nothing is drawn.
  if (Loaded_) Load();
}

QCursor TCursorTable::Cursor(int code) const {
  if (Loaded_ && code >= 1 && code <= kGameCursorCount)
    return Cursors_[static_cast<std::size_t>(code - 1)];
  if (code == kCursorNone) return QCursor(Qt::BlankCursor);
  if (code == kCursorBusy) return QCursor(Qt::WaitCursor);
  return QCursor(Qt::ArrowCursor);
}

}  // namespace vrell
