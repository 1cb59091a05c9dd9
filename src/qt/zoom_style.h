#pragma once
// The application's style at the game's whole-pixel zoom.

#include <QProxyStyle>

namespace vrell {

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
