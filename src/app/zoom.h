#pragma once
// Whole-pixel zoom of the game's windows. Everything is laid out and drawn at
// its design size; a zoom Z shows each design pixel as a Z x Z block of
// screen pixels, never smoothed, and a screen position maps back to the
// design pixel under it by flooring. Z always lies within 1 and kLargestZoom.

#include <QFont>
#include <QImage>
#include <QObject>
#include <QSize>
#include <array>
#include <cstddef>
#include <optional>

#include "qt/zoom_style.h"
#include "settings/display_settings.h"

class QScreen;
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

// How a window is shown: its zoom and whether it fills the screen. Holds the
// stored choice (the keys change it; DisplaySettings gives it back to be
// stored), the command line's choice for this run, and the fit of the screen
// the window is on, which it follows. Places the window on its screen,
// maximized or filling it. Until SetDisplay the zoom is 1.
class TWindowZoom : public QObject {
  Q_OBJECT

 public:
  explicit TWindowZoom(QWidget& window);

  void SetDisplay(const TDisplaySettings& stored, std::optional<int> zoomForThisRun,
                  bool fullScreenForThisRun);
  const TDisplaySettings& DisplaySettings() const { return Display_; }
  // The zoom shown now, 1 to kLargestZoom.
  int Zoom() const { return Zoom_; }
  bool FullScreen() const { return FullScreen_; }
  void ZoomIn();
  void ZoomOut();
  void ZoomToFit();
  void ToggleFullScreen();
  // The zoom again for the window's screen, which changed or is another.
  void Update();
  // Follows Screen's changes of size.
  void WatchScreen(QScreen* screen);

 signals:
  void zoomChanged(int from, int to);

 private:
  void PlaceOnScreen();
  void ChooseZoom(int zoom);
  QSize ZoomArea() const;

  QWidget& Window_;
  TDisplaySettings Display_;
  bool DisplaySet_ = false;
  int ZoomChoice_ = 0;  // what this run shows: the setting or the command line's
  // ZoomChoice_ is shown as it is, past the fit too: the command line's.
  bool ZoomChoicePastFit_ = false;
  std::array<QMetaObject::Connection, 2> ScreenWatch_;
  int Zoom_ = 1;
  bool FullScreen_ = false;
};

}  // namespace vrell
