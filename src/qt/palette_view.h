#pragma once
// A widget that shows a palette-indexed device: the game's 512 x 320 view or a
// thumbnail box. Copies land in a backing image and repaint only the
// rectangle they changed. At zoom Z the widget is Z times the device's size
// and paints every game pixel as a Z x Z block; mouse positions reach the
// game in device pixels. On a high-density screen every block becomes a
// whole square of the screen's own pixels, never smoothed.

#include <QWidget>
#include <cstdint>

#include "platform/user_interface.h"
#include "qt/indexed_image.h"

namespace vrell {

class TPaletteView : public QWidget, public IPaletteDevice {
  Q_OBJECT

 public:
  TPaletteView(int width, int height, QWidget* parent = nullptr);

  const TPlatformPalette* SelectPalette(const TPlatformPalette* palette) override;
  int CopyIndexed(int destX, int destY, int width, int height, int sourceX, int sourceY,
                  const TIndexedBitmap& source) override;

  // The pixels as shown, zoomed (made when asked for).
  const QImage& Image() const { return Pixels_.Image(); }
  int Zoom() const { return Pixels_.Zoom(); }
  void SetZoom(int zoom);
  // The device pixel under a position in the widget.
  QPoint DevicePoint(QPointF widgetPosition) const;
  // The device's size in its own pixels.
  QSize DeviceSize() const { return {Width_, Height_}; }
  // Whether any copy has reached the widget yet.
  bool HasContent() const { return HasContent_; }

  // Key and button bits of an event, as the game reads them.
  static std::uint8_t ShiftState(Qt::KeyboardModifiers keys, Qt::MouseButtons buttons);

 signals:
  // Mouse events in view pixels, with the key and button state of the event.
  void mouseDown(TMouseButton button, std::uint8_t shift, int x, int y);
  void mouseUp(TMouseButton button, std::uint8_t shift, int x, int y);
  void mouseMoved(std::uint8_t shift, int x, int y);
  // A left click (press and release) anywhere in the widget.
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  TIndexedImage Pixels_;
  int Width_;
  int Height_;
  bool Pressed_ = false;
  bool HasContent_ = false;
};

}  // namespace vrell
