/*
 * Registers a replacement family for one face name and builds fonts sized in pixels, independent
 * of screen DPI.
 */
#include "app/fonts.h"

namespace vrell {

void InstallFontSubstitutes() {
  QFont::insertSubstitutions("MS Sans Serif", QStringList{"Liberation Sans", "Arial"});
}

QFont DesignFont(const QString& family, int pixels, bool bold) {
  QFont font(family);
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

}  // namespace vrell
