#pragma once
// Whole-pixel zoom of the game's windows. Everything is laid out and drawn at
// its design size; a zoom Z shows each design pixel as a Z x Z block of
// screen pixels, never smoothed, and a screen position maps back to the
// design pixel under it by flooring. Z always lies within 1 and kLargestZoom.

#include <QFont>
#include <QImage>
#include <QSize>
#include <cstddef>

#include "qt/zoom_style.h"
#include "settings/display_settings.h"

class QWidget;

namespace vrell {

// The main window's client area as designed.
inline constexpr int kDesignClientWidth = 538;
inline constexpr int kDesignClientHeight = 433;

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

// Font with its size (pixels or points, whichever it was given in) taken
// from zoom From to zoom To.
QFont RezoomFont(QFont font, int from, int to);

// Takes a window laid out at zoom From to zoom To: the place and size of it
// and of every widget in it, their fixed sizes, the fonts they set
// themselves (inherited ones follow by themselves) and their frame widths.
void RezoomWidgets(QWidget* root, int from, int to);

}  // namespace vrell
