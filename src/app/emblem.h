#pragma once
// The product's emblem, drawn in code so that the About window, the window
// icon and the desktop icon (assets/icons/vrell.svg, the same shapes) need
// no picture files: a painter's palette with four dots of paint and a brush
// on a teal tile.

#include <QIcon>
#include <QPainter>
#include <QRectF>

namespace vrell {

void DrawEmblem(QPainter& painter, const QRectF& area);
QIcon EmblemIcon();

}  // namespace vrell
