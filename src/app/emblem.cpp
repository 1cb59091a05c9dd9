/*
 * Draws the emblem as vector shapes from back to front: tile, palette, dots, brush. DrawEmblem
 * scales one fixed grid to the area it is given, and EmblemIcon runs it once for each icon size,
 * so small icons are drawn and not shrunk.
 */
#include "app/emblem.h"

#include <QPainterPath>
#include <QPixmap>

namespace vrell {

void DrawEmblem(QPainter& painter, const QRectF& area) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  // The shapes are laid out on a 64 x 64 grid.
  painter.translate(area.topLeft());
  // For a 16 pixel icon the scale is 16 / 64 = 0.25, so the 60 wide tile becomes 15 wide. Pen
  // widths scale too, and an area that is not square stretches the shapes. The restore at the end
  // gives the caller its own transform, pen and brush back.
  painter.scale(area.width() / 64.0, area.height() / 64.0);

  painter.setPen(QPen(QColor(0, 64, 64), 2));
  painter.setBrush(QColor(0, 128, 128));
  painter.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);

  QPainterPath palette;
  palette.addEllipse(QRectF(8, 14, 46, 38));
  QPainterPath thumbHole;
  thumbHole.addEllipse(QRectF(30, 38, 9, 8));
  painter.setPen(QPen(QColor(90, 60, 20), 1.5));
  painter.setBrush(QColor(255, 236, 170));
  // The thumb hole is cut out of the path, so the teal tile shows through it.
  painter.drawPath(palette.subtracted(thumbHole));

  struct TDot {
    qreal X, Y;
    QColor Color;
  };
  const TDot dots[] = {{19, 27, QColor(230, 30, 30)},
                       {31, 21, QColor(255, 210, 0)},
                       {44, 26, QColor(30, 80, 230)},
                       {19, 40, QColor(30, 160, 50)}};
  painter.setPen(Qt::NoPen);
  for (const TDot& dot : dots) {
    painter.setBrush(dot.Color);
    painter.drawEllipse(QPointF(dot.X, dot.Y), 5, 5);
  }

  // The brush lies across the palette, its tip wet with red.
  painter.setPen(QPen(QColor(120, 70, 20), 5, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(57, 7), QPointF(42, 33));
  painter.setPen(QPen(QColor(190, 190, 200), 6, Qt::SolidLine, Qt::FlatCap));
  painter.drawLine(QPointF(42, 33), QPointF(39.5, 37.5));
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(230, 30, 30));
  QPainterPath tip;
  tip.moveTo(36.5, 36);
  tip.lineTo(42.5, 39);
  tip.quadTo(39, 46, 34, 48);
  tip.quadTo(34, 41, 36.5, 36);
  painter.drawPath(tip);
  painter.restore();
}

QIcon EmblemIcon() {
  QIcon icon;
  for (int size : {16, 32, 64}) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    DrawEmblem(painter, QRectF(0, 0, size, size));
    // Painting must end before the pixmap is handed to the icon.
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

}  // namespace vrell
