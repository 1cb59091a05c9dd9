#include "app/zoom.h"

#include <QApplication>
#include <QFrame>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "app/panel_button.h"

namespace vrell {

int FitZoom(QSize area) {
  const int zoom = std::min(area.width() / kDesignClientWidth, area.height() / kDesignClientHeight);
  return std::clamp(zoom, 1, kLargestZoom);
}

int ChosenZoom(int choice, QSize area) {
  const int fit = FitZoom(area);
  return choice >= 1 && choice <= kLargestZoom ? std::min(choice, fit) : fit;
}

int ZoomedIn(int current) {
  return std::clamp(current + 1, 1, kLargestZoom);
}

int ZoomedOut(int current) {
  return std::clamp(current - 1, 1, kLargestZoom);
}

QFont RezoomFont(QFont font, int from, int to) {
  if (font.pixelSize() > 0)
    font.setPixelSize(font.pixelSize() * to / from);
  else if (font.pointSizeF() > 0)
    font.setPointSizeF(font.pointSizeF() * to / from);
  return font;
}

namespace {

int Rezoom(int value, int from, int to) {
  return value * to / from;
}

QRect Rezoom(const QRect& rect, int from, int to) {
  return QRect(Rezoom(rect.x(), from, to), Rezoom(rect.y(), from, to),
               Rezoom(rect.width(), from, to), Rezoom(rect.height(), from, to));
}

void RezoomWidget(QWidget* widget, bool topLevel, int from, int to) {
  const bool fixedWidth = widget->minimumWidth() == widget->maximumWidth();
  const bool fixedHeight = widget->minimumHeight() == widget->maximumHeight();
  const QRect place = Rezoom(widget->geometry(), from, to);
  if (fixedWidth) widget->setFixedWidth(place.width());
  if (fixedHeight) widget->setFixedHeight(place.height());
  // A window keeps its place on the screen; its owner moves it where it goes.
  if (topLevel)
    widget->resize(place.size());
  else
    widget->setGeometry(place);
  if (widget->testAttribute(Qt::WA_SetFont)) widget->setFont(RezoomFont(widget->font(), from, to));
  if (auto* frame = qobject_cast<QFrame*>(widget)) {
    frame->setLineWidth(Rezoom(frame->lineWidth(), from, to));
    frame->setMidLineWidth(Rezoom(frame->midLineWidth(), from, to));
  }
  if (auto* button = qobject_cast<TPanelButton*>(widget))
    button->SetBevelWidth(Rezoom(button->BevelWidth(), from, to));
}

void RezoomTree(QWidget* widget, bool window, int from, int to) {
  RezoomWidget(widget, window, from, to);
  for (QObject* object : widget->children()) {
    auto* child = qobject_cast<QWidget*>(object);
    // Windows of their own (dialogs owned by this one) are zoomed on their own.
    if (child && !child->isWindow()) RezoomTree(child, false, from, to);
  }
}

}  // namespace

void RezoomWidgets(QWidget* root, int from, int to) {
  if (!root || from == to) return;
  RezoomTree(root, root->isWindow(), from, to);
}

TWindowZoom::TWindowZoom(QWidget& window) : QObject(&window), Window_(window) {}

void TWindowZoom::SetDisplay(const TDisplaySettings& stored, std::optional<int> zoomForThisRun,
                             bool fullScreenForThisRun) {
  Display_ = stored;
  DisplaySet_ = true;
  ZoomChoice_ = zoomForThisRun.value_or(stored.Zoom);
  ZoomChoicePastFit_ = zoomForThisRun.has_value();
  FullScreen_ = stored.FullScreen || fullScreenForThisRun;
  PlaceOnScreen();
  Update();
}

void TWindowZoom::PlaceOnScreen() {
  // Without a window manager the size alone makes the window fill the screen.
  const QScreen* screen = Window_.screen();
  if (FullScreen_) {
    if (screen) Window_.setGeometry(screen->geometry());
    Window_.setWindowState((Window_.windowState() & ~Qt::WindowMaximized) | Qt::WindowFullScreen);
  } else {
    if (screen) {
      const QRect area = screen->availableGeometry();
      if (!Window_.isVisible()) Window_.move(area.topLeft());
      Window_.resize(area.size());
    }
    Window_.setWindowState((Window_.windowState() & ~Qt::WindowFullScreen) | Qt::WindowMaximized);
  }
}

void TWindowZoom::ToggleFullScreen() {
  FullScreen_ = !FullScreen_;
  Display_.FullScreen = FullScreen_;
  PlaceOnScreen();
  Update();
}

// Never past the zoom that fits: a larger one cuts the game off at the
// screen's edges. Only the command line goes past it, for its run alone.
void TWindowZoom::ZoomIn() {
  const int fit = FitZoom(ZoomArea());
  if (Zoom_ <= fit) ChooseZoom(std::min(ZoomedIn(Zoom_), fit));
}

void TWindowZoom::ZoomOut() {
  ChooseZoom(ZoomedOut(Zoom_));
}

void TWindowZoom::ZoomToFit() {
  ChooseZoom(FitZoom(ZoomArea()));
}

// A key that lands on the fit keeps "fit", not the number: the next start
// may be on a smaller screen, where that number would cut the game off. A
// zoom still past the fit is the command line's stepped down: shown for this
// run, kept as "fit" too.
void TWindowZoom::ChooseZoom(int zoom) {
  const int fit = FitZoom(ZoomArea());
  Display_.Zoom = zoom >= fit ? kZoomToFit : zoom;
  ZoomChoicePastFit_ = zoom > fit;
  ZoomChoice_ = ZoomChoicePastFit_ ? zoom : Display_.Zoom;
  DisplaySet_ = true;
  Update();
}

// Fit means the screen's area left to windows, or all of it in fullscreen.
QSize TWindowZoom::ZoomArea() const {
  const QScreen* screen = Window_.screen();
  return !screen       ? QSize(kDesignClientWidth, kDesignClientHeight)
         : FullScreen_ ? screen->geometry().size()
                       : screen->availableGeometry().size();
}

void TWindowZoom::Update() {
  if (!DisplaySet_) return;
  const bool asIs = ZoomChoicePastFit_ && ZoomChoice_ >= 1 && ZoomChoice_ <= kLargestZoom;
  const int zoom = asIs ? ZoomChoice_ : ChosenZoom(ZoomChoice_, ZoomArea());
  if (zoom == Zoom_) return;
  const int from = Zoom_;
  Zoom_ = zoom;
  emit zoomChanged(from, zoom);
}

// The zoom follows the screen the window is on: to another screen, or the
// same one changing its size.
void TWindowZoom::WatchScreen(QScreen* screen) {
  for (const QMetaObject::Connection& connection : ScreenWatch_)
    disconnect(connection);
  ScreenWatch_ = {};
  if (!screen) return;
  const auto update = [this] { Update(); };
  ScreenWatch_ = {connect(screen, &QScreen::geometryChanged, this, update),
                  connect(screen, &QScreen::availableGeometryChanged, this, update)};
}

}  // namespace vrell
