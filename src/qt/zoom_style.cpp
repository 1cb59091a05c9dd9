/*
 * Enlarges the base style's pixel sizes for indicators, their label gaps and icons by a
 * whole-number zoom. The two zoom functions look the style up through QApplication, so
 * InstallZoomStyle has to run before SetStyleZoom has an effect.
 */
#include "qt/zoom_style.h"

#include <QApplication>

namespace vrell {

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
      // A 13-pixel check box is 39 pixels wide at zoom 3.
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
