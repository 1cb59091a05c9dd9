#pragma once
// Whole-pixel zoom of the game's windows. Everything is laid out and drawn at
// its design size; a zoom Z shows each design pixel as a Z x Z block of
// screen pixels, never smoothed, and a screen position maps back to the
// design pixel under it by flooring. Z always lies within 1 and kLargestZoom.

#include <QFont>
#include <QImage>
#include <QProxyStyle>
#include <QSize>
#include <cstddef>

class QWidget;

namespace vrell {

// The main window's client area as designed.
inline constexpr int kDesignClientWidth = 538;
inline constexpr int kDesignClientHeight = 433;
// The stored zoom that means "fit the screen".
inline constexpr int kZoomToFit = 0;
inline constexpr int kLargestZoom = 8;

// The largest zoom at which the designed client area fits Area; 1 when even
// the design does not fit.
int FitZoom(QSize area);
// The zoom a stored choice gives on a screen of Area: Choice itself when it
// is 1 to kLargestZoom and fits, the fit otherwise (kZoomToFit, a value out
// of range, or a zoom larger than the screen takes). A remembered choice so
// never cuts the game off on a smaller screen than it was made on.
int ChosenZoom(int choice, QSize area);
// One step larger or smaller than Current, kept within 1 and kLargestZoom.
int ZoomedIn(int current);
int ZoomedOut(int current);

// The design coordinate of a screen coordinate, rounded down so that every
// screen pixel of a block (negative ones too) maps to the block's pixel.
int DesignCoordinate(double screen, int zoom);

// Image with every pixel repeated into a Zoom x Zoom block.
QImage ZoomImage(const QImage& image, int zoom);
// The same for one row: each of the Width pixels of In as Zoom pixels of
// the row Out, and that row Zoom - 1 times again below it (rows Stride
// pixels apart).
void ZoomRow(const QRgb* in, int width, int zoom, QRgb* out, std::size_t stride);

// Font with its size (pixels or points, whichever it was given in) taken
// from zoom From to zoom To.
QFont RezoomFont(QFont font, int from, int to);

// Takes a window laid out at zoom From to zoom To: the place and size of it
// and of every widget in it, their fixed sizes, the fonts they set
// themselves (inherited ones follow by themselves) and their frame widths.
void RezoomWidgets(QWidget* root, int from, int to);

// The application's style at a zoom: the style's own pictures next to text
// (check boxes, radio buttons, the icons of message boxes and buttons) grow
// with the zoom, as the text does; everything else is the style's own.
class TZoomStyle : public QProxyStyle {
 public:
  TZoomStyle() = default;
  void SetZoom(int zoom) { Zoom_ = zoom; }
  int Zoom() const { return Zoom_; }
  int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;

 private:
  int Zoom_ = 1;
};

// Gives the application a TZoomStyle (at zoom 1, where it changes nothing).
void InstallZoomStyle();
// The zoom of the application's TZoomStyle, if it has one.
void SetStyleZoom(int zoom);
// That zoom; 1 without a TZoomStyle.
int StyleZoom();

}  // namespace vrell
