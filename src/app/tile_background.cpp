#include "app/tile_background.h"

#include <QPaintEvent>
#include <QPainter>

#include "app/zoom.h"
#include "image/image_data.h"
#include "image/kp8_library.h"
#include "image/tile_bg.h"
#include "qt/indexed_image.h"

namespace vrell {

TTileBackground::TTileBackground(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Mouse input goes to the window under it.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

TTileBackground::~TTileBackground() {
  SetLibrary(nullptr);
}

void TTileBackground::SetImageName(const QString& name) {
  DropImage();
  ImageName_ = name;
  LoadTile();
  update();
}

void TTileBackground::SetLibrary(TKP8Library* library) {
  if (Library_) {
    DropImage();
    Library_->UnregisterReference(Library_);
  }
  Library_ = library;
  if (Library_) {
    Library_->RegisterReference(Library_);
    LoadTile();
  }
  update();
}

void TTileBackground::SetZoom(int zoom) {
  if (zoom == Zoom_) return;
  Zoom_ = zoom;
  if (Node_) {
    DropImage();
    LoadTile();
  }
  update();
}

void TTileBackground::DropImage() {
  if (Library_ && Node_) Library_->ReleaseImage(Node_);
  Node_ = nullptr;
  Tile_ = QPixmap();
}

void TTileBackground::LoadTile() {
  if (!Library_ || !Library_->ImageExists(ImageName_.toStdString())) return;
  Node_ = Library_->LoadImage(ImageName_.toStdString());
  try {
    const TKP8ImageData* surface = Library_->GetImageData(Node_);
    TIndexedImage pixels(surface->Width, surface->Height, Zoom_);
    pixels.SelectPalette(Library_->GetHPal());
    Library_->DrawImage(pixels, {0, 0}, Node_);
    Tile_ = QPixmap::fromImage(pixels.Image());
  } catch (...) {
    DropImage();
    throw;
  }
}

void TTileBackground::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  if (Library_ && !Node_) {
    // The library arrived after the name, or lost the image: try again.
    try {
      LoadTile();
    } catch (...) {
    }
  }
  if (!Library_ || Tile_.isNull()) {
    painter.fillRect(rect(), palette().window());
    painter.fillRect(rect(), QBrush(Qt::black, Qt::DiagCrossPattern));
    return;
  }
  // One tiled fill per painted rectangle, started at the tile that holds its
  // top-left pixel, so any part of the window repaints the same pixels.
  for (const QRect& area : event->region()) {
    const TRect clip{area.left(), area.top(), area.right() + 1, area.bottom() + 1};
    const TPoint origin = FirstTileOrigin(clip, Tile_.width(), Tile_.height());
    painter.drawTiledPixmap(area, Tile_, QPoint(clip.Left - origin.X, clip.Top - origin.Y));
  }
}

}  // namespace vrell
