/*
 * Copies a button's frames out of the library and paints from those copies. SetLibrary and SetZoom
 * drop the copies and fetch them again through LoadFrames and FramesOf; paintEvent then picks an
 * image with ShowsOffImage and a strip of it with Frame. The image names are kept, so library,
 * zoom and off image can be set in any order.
 */
#include "app/image_button.h"

#include <QPainter>

#include "image/image_data.h"
#include "image/kp8_library.h"
#include "qt/indexed_image.h"

namespace vrell {

TImageButton::TImageButton(const QString& imageName, int frameHeight, QWidget* parent)
    : QAbstractButton(parent), ImageName_(imageName), FrameHeight_(frameHeight) {
  // Qt no longer clears the background first, so paintEvent must fill the area itself when there
  // are no frames.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
}

TImageButton::~TImageButton() {
  SetLibrary(nullptr);
}

void TImageButton::SetLibrary(TKP8Library* library) {
  // The registration is for the member itself, so it has to end before the member points to
  // another library.
  if (Library_) Library_->UnregisterReference(Library_);
  Library_ = library;
  Frames_ = OffFrames_ = QImage();
  if (Library_) {
    Library_->RegisterReference(Library_);
    LoadFrames();
  }
  update();
}

void TImageButton::SetZoom(int zoom) {
  if (zoom == Zoom_) return;
  Zoom_ = zoom;
  Frames_ = OffFrames_ = QImage();
  LoadFrames();
  update();
}

void TImageButton::SetOffImage(const QString& imageName) {
  OffImageName_ = imageName;
  setCheckable(true);
  OffFrames_ = FramesOf(OffImageName_);
  update();
}

bool TImageButton::ShowsOffImage() const {
  return isCheckable() && !isChecked() && !OffFrames_.isNull();
}

// Disabled wins over pressed.
int TImageButton::Frame() const {
  return !isEnabled() ? 2 : isDown() ? 1 : 0;
}

void TImageButton::LoadFrames() {
  Frames_ = FramesOf(ImageName_);
  if (!OffImageName_.isEmpty()) OffFrames_ = FramesOf(OffImageName_);
}

// The pixels are copied out once; the image itself goes back to the library.
// Null while the library or the image is missing, or it has too few frames.
QImage TImageButton::FramesOf(const QString& imageName) const {
  const std::string name = imageName.toStdString();
  if (!Library_ || !Library_->ImageExists(name)) return {};
  TImageNode* node = Library_->LoadImage(name);
  QImage frames;
  try {
    const TKP8ImageData* surface = Library_->GetImageData(node);
    TIndexedImage pixels(surface->Width, surface->Height, Zoom_);
    pixels.SelectPalette(Library_->GetHPal());
    Library_->DrawImage(pixels, {0, 0}, node);
    // The test uses the unzoomed height: with frames of 20 an image 60 high passes, while 59 gives
    // a null image.
    if (surface->Height >= 3 * FrameHeight_) frames = pixels.Image();
  } catch (...) {
    Library_->ReleaseImage(node);
    throw;
  }
  Library_->ReleaseImage(node);
  return frames;
}

void TImageButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (Frames_.isNull()) {
    painter.fillRect(rect(), palette().window());
    return;
  }
  // With frames of 20 at zoom 2, the disabled frame is the strip from y 80, 40 high.
  const int height = FrameHeight_ * Zoom_;
  const QImage& frames = ShowsOffImage() ? OffFrames_ : Frames_;
  painter.drawImage(QPoint(0, 0), frames, QRect(0, Frame() * height, frames.width(), height));
}

}  // namespace vrell
