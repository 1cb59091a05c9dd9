/*
 * Draws a picture into an off-screen image and returns the pixels. TExportScope clears the
 * selection flags and remembers the target for the time of the drawing, so the picture object is
 * changed for a moment and must not be drawn elsewhere meanwhile.
 */
#include "coloring/picture_pixels.h"

#include <memory>
#include <vector>

#include "base/exceptions.h"
#include "coloring/catalogue.h"
#include "coloring/drawing.h"
#include "image/hot_image.h"
#include "image/image_data.h"

namespace vrell::coloring {

namespace {

// Hides the selection frames while the picture is drawn elsewhere, and puts
// the frames and the picture's own target back on every way out.
class TExportScope {
 public:
  explicit TExportScope(TVrellDrawing& picture)
      : Picture_(picture), Target_(picture.Target()), Pos_(picture.TargetPos()) {
    for (int k = 1; k <= picture.ObjectCount(); ++k) {
      TVrellDrawingObject* obj = picture.Object(k);
      if (obj->Selected) {
        Selected_.push_back(obj);
        obj->Selected = false;
      }
    }
  }
  ~TExportScope() {
    // Only the objects that were selected at the start are in this list; the others stay
    // unselected.
    for (TVrellDrawingObject* obj : Selected_)
      obj->Selected = true;
    Picture_.SetTarget(Target_, Pos_);
  }
  TExportScope(const TExportScope&) = delete;
  TExportScope& operator=(const TExportScope&) = delete;

 private:
  TVrellDrawing& Picture_;
  TKP8ImageData* Target_;
  TPoint Pos_;
  std::vector<TVrellDrawingObject*> Selected_;
};

}  // namespace

TPixelImage RenderPicturePixels(TVrellDrawing& picture) {
  THotImage canvas(kPictureWidth, kPictureHeight);
  TKP8ImageData& surface = *canvas.GetImageData();
  {
    // The scope closes before canvas is destroyed, so the picture is not left aimed at a surface
    // that no longer exists.
    TExportScope scope(picture);
    picture.SetTarget(&surface, {0, 0});
    picture.RedrawAll();
  }
  return {surface.Width, surface.Height, PixelsOf(surface)};
}

}  // namespace vrell::coloring
