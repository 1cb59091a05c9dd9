#pragma once
// Whole-pixel zoom of pictures: each design pixel shown as a Z x Z block of
// screen pixels, never smoothed, and a screen position mapped back to the
// design pixel under it by flooring.

#include <QImage>
#include <cstddef>

namespace vrell {

// The design coordinate of a screen coordinate, rounded down so that every
// screen pixel of a block (negative ones too) maps to the block's pixel.
int DesignCoordinate(double screen, int zoom);

// Image with every pixel repeated into a Zoom x Zoom block.
QImage ZoomImage(const QImage& image, int zoom);
// The same for one row: each of the Width pixels of In as Zoom pixels of
// the row Out, and that row Zoom - 1 times again below it (rows Stride
// pixels apart).
void ZoomRow(const QRgb* in, int width, int zoom, QRgb* out, std::size_t stride);

}  // namespace vrell
