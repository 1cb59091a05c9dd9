/*
 * Renders SVG drawings to pixels and turns those into palette pictures, refusing what cannot be
 * matched exactly. RenderSvgFile and RenderSvgText only load a document; both hand it to Render,
 * which checks its size, draws it and looks for paint beyond its edges. The resulting pixels then
 * go to MapItemColors for the fixed colours of coloring items, or to MapPaletteColors or PasteSvg,
 * which look colours up through TColorMapper. Failures are reported as TPipelineError, with the
 * drawing's name and, for a bad pixel, its place.
 */
#include "svg_render.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <memory>

namespace vrell::pipeline {
namespace {

// Room left around the canvas: a shape drawn there lies outside the picture.
constexpr int kMargin = 16;

std::string At(int x, int y) {
  return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

struct TGObjectUnref {
  void operator()(void* object) const { g_object_unref(object); }
};

// Takes over the handle, so callers must not release it, even when this throws. A negative width
// or height means that the caller expects no particular size.
TSvgPixels Render(RsvgHandle* handle, const std::string& name, int width, int height,
                  TOverflow overflow) {
  std::unique_ptr<RsvgHandle, TGObjectUnref> owner(handle);
  gdouble declaredWidth = 0, declaredHeight = 0;
  if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &declaredWidth, &declaredHeight))
    throw TPipelineError(name + ": the root element needs a width and a height in pixels");
  const int w = static_cast<int>(std::lround(declaredWidth));
  const int h = static_cast<int>(std::lround(declaredHeight));
  // Comparing the rounded size with the declared one catches fractions: 24.5 rounds to 25, which
  // differs, so it is refused.
  if (w != declaredWidth || h != declaredHeight || w <= 0 || h <= 0)
    throw TPipelineError(name + ": its size must be whole pixels");
  if ((width >= 0 && w != width) || (height >= 0 && h != height))
    throw TPipelineError(name + ": size " + std::to_string(w) + " x " + std::to_string(h) +
                         ", its rectangle is " + std::to_string(width) + " x " +
                         std::to_string(height));

  // A 40 x 30 drawing gets a 72 x 62 canvas with its own corner at (16, 16), so paint past an edge
  // lands in the margin, where it can be found.
  const int canvasWidth = w + 2 * kMargin, canvasHeight = h + 2 * kMargin;
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, canvasWidth, canvasHeight);
  cairo_t* cr = cairo_create(surface);
  const RsvgRectangle viewport{kMargin, kMargin, static_cast<double>(w), static_cast<double>(h)};
  GError* error = nullptr;
  const bool rendered = rsvg_handle_render_document(handle, cr, &viewport, &error);
  cairo_destroy(cr);
  // Cairo requires a flush before the surface's memory is read directly.
  cairo_surface_flush(surface);
  // From here to the destroy call, problems are noted rather than thrown, because the surface is a
  // plain pointer that a throw would leak.
  std::string problem;
  if (!rendered) {
    problem = error != nullptr ? error->message : "cannot be rendered";
    g_clear_error(&error);
  }
  TSvgPixels result{w, h, {}};
  if (problem.empty()) {
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    result.Argb.resize(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < canvasHeight && problem.empty(); ++y) {
      // The stride is in bytes, so the row is found on the byte pointer before the cast. Each
      // pixel is then one 32-bit word with alpha in its top 8 bits.
      const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
      for (int x = 0; x < canvasWidth; ++x) {
        const bool inside = x >= kMargin && y >= kMargin && x < kMargin + w && y < kMargin + h;
        if (inside) {
          result.Argb[static_cast<std::size_t>(y - kMargin) * w + (x - kMargin)] = row[x];
        } else if (row[x] >> 24 != 0 && overflow == TOverflow::Refuse) {
          // The place is given in the drawing's own coordinates, so it is negative to the left or
          // above: canvas pixel (14, 20) is reported as (-2, 4).
          problem = "drawn outside its " + std::to_string(w) + " x " + std::to_string(h) +
                    " canvas at " + At(x - kMargin, y - kMargin);
          // This leaves only the inner loop; the outer one stops on its problem.empty() test, so
          // the message names the first stray pixel in reading order.
          break;
        }
      }
    }
  }
  cairo_surface_destroy(surface);
  if (!problem.empty()) throw TPipelineError(name + ": " + problem);
  return result;
}

// The colour of an opaque pixel, or an error for a half-covered one.
std::uint32_t OpaqueColor(const TSvgPixels& pixels, const std::string& name, int x, int y) {
  // Cairo stores colours multiplied by their alpha, so the lower 24 bits are the true colour only
  // at alpha 255. Lesser values arise at smoothed edges or from translucent paint.
  const std::uint32_t argb = pixels.Argb[static_cast<std::size_t>(y) * pixels.Width + x];
  const std::uint32_t alpha = argb >> 24;
  if (alpha != 255)
    throw TPipelineError(name + ": pixel " + At(x, y) + " is partly covered (alpha " +
                         std::to_string(alpha) +
                         "): the root element needs shape-rendering=\"crispEdges\"");
  return argb & 0xffffffu;
}

TRgb ToRgb(std::uint32_t rgb) {
  return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
          static_cast<std::uint8_t>(rgb)};
}

}  // namespace

TSvgPixels RenderSvgFile(const std::string& fileName, int width, int height, TOverflow overflow) {
  GError* error = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_file(fileName.c_str(), &error);
  if (handle == nullptr) {
    // The message is copied before g_clear_error frees the memory it lives in.
    const std::string message = error != nullptr ? error->message : "cannot be read";
    g_clear_error(&error);
    throw TPipelineError(fileName + ": " + message);
  }
  return Render(handle, fileName, width, height, overflow);
}

TSvgPixels RenderSvgText(const std::string& text, const std::string& name, int width, int height,
                         TOverflow overflow) {
  GError* error = nullptr;
  RsvgHandle* handle =
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error);
  if (handle == nullptr) {
    const std::string message = error != nullptr ? error->message : "cannot be parsed";
    g_clear_error(&error);
    throw TPipelineError(name + ": " + message);
  }
  return Render(handle, name, width, height, overflow);
}

TRaster MapItemColors(const TSvgPixels& pixels, const std::string& name, std::uint8_t white) {
  TRaster raster(pixels.Width, pixels.Height);
  for (int y = 0; y < pixels.Height; ++y) {
    for (int x = 0; x < pixels.Width; ++x) {
      // A whole word of 0 means that nothing was drawn there, since premultiplied colour is 0
      // wherever alpha is 0. Black paint is 0xff000000, so the two cannot be confused.
      if (pixels.Argb[static_cast<std::size_t>(y) * pixels.Width + x] == 0) {
        raster.At(x, y) = kBlankBackground;
        continue;
      }
      const std::uint32_t rgb = OpaqueColor(pixels, name, x, y);
      if (rgb == 0x000000u)
        raster.At(x, y) = kOutline;
      else if (rgb == 0xffffffu)
        raster.At(x, y) = white;
      else
        throw TPipelineError(name + ": pixel " + At(x, y) + " has colour " + FormatRgb(ToRgb(rgb)) +
                             "; coloring items use only #000000 and #ffffff");
    }
  }
  return raster;
}

namespace {

// Source colours to palette indices, remembering what it found.
class TColorMapper {
 public:
  // The recolor table is copied in as the first known colours, so its entries win over the palette
  // and may even name colours the palette lacks. Its keys are 0xRRGGBB without alpha, as
  // OpaqueColor returns them.
  TColorMapper(const TPalette& palette, int avoid,
               const std::map<std::uint32_t, std::uint8_t>& recolor)
      : Palette_(palette), Avoid_(avoid), Known_(recolor) {}

  std::uint8_t Map(const TSvgPixels& pixels, const std::string& name, int x, int y) {
    const std::uint32_t rgb = OpaqueColor(pixels, name, x, y);
    auto found = Known_.find(rgb);
    if (found == Known_.end()) {
      // Each colour is looked up in the palette once; later pixels of that colour are answered
      // from Known_.
      const int index = Palette_.Find(ToRgb(rgb), Avoid_);
      if (index < 0)
        throw TPipelineError(name + ": pixel " + At(x, y) + " has colour " + FormatRgb(ToRgb(rgb)) +
                             ", which is not in the palette");
      found = Known_.emplace(rgb, static_cast<std::uint8_t>(index)).first;
    }
    return found->second;
  }

 private:
  // Held by reference, so the palette must outlive the mapper; both users below keep the mapper
  // local to one call.
  const TPalette& Palette_;
  int Avoid_;
  std::map<std::uint32_t, std::uint8_t> Known_;
};

}  // namespace

TRaster MapPaletteColors(const TSvgPixels& pixels, const std::string& name, const TPalette& palette,
                         int transparent, const std::map<std::uint32_t, std::uint8_t>& recolor) {
  TRaster raster(pixels.Width, pixels.Height);
  // The see-through index is also handed to the palette search as the one to avoid, besides
  // filling the uncovered pixels below.
  TColorMapper mapper(palette, transparent, recolor);
  for (int y = 0; y < pixels.Height; ++y) {
    for (int x = 0; x < pixels.Width; ++x) {
      if (pixels.Argb[static_cast<std::size_t>(y) * pixels.Width + x] != 0) {
        raster.At(x, y) = mapper.Map(pixels, name, x, y);
      } else if (transparent < 0) {
        throw TPipelineError(name + ": pixel " + At(x, y) +
                             " is not covered, and this image has no see-through colour");
      } else {
        raster.At(x, y) = static_cast<std::uint8_t>(transparent);
      }
    }
  }
  return raster;
}

void PasteSvg(TRaster& dest, int left, int top, const TSvgPixels& pixels, const std::string& name,
              const TPalette& palette, int avoid,
              const std::map<std::uint32_t, std::uint8_t>& recolor) {
  // Uncovered pixels leave Dest as it was. Pixels that fall outside Dest are skipped before their
  // colour is looked up, so an unknown colour there raises no error. One inside throws after
  // earlier pixels have been written, leaving Dest partly painted.
  TColorMapper mapper(palette, avoid, recolor);
  for (int y = 0; y < pixels.Height; ++y)
    for (int x = 0; x < pixels.Width; ++x)
      if (pixels.Argb[static_cast<std::size_t>(y) * pixels.Width + x] != 0 &&
          dest.Contains(left + x, top + y))
        dest.At(left + x, top + y) = mapper.Map(pixels, name, x, y);
}

}  // namespace vrell::pipeline
