/*
 * Converts between PNG data and pixel arrays in memory through libpng, with thin wrappers that
 * read or write whole files. Both directions give libpng one context object, which carries the
 * byte source or sink and receives the error text. The libpng calls that work on the picture sit
 * in functions that set the jump target and report failure by their return value; their callers
 * then free the libpng structures and throw. Both encoders prepare row pointers and share one
 * writing routine.
 */
#include "png_io.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace vrell::tools {

namespace {

// libpng reports errors by a long jump; the message is kept here so that the
// jump target can throw it as an exception once libpng's frames are gone.
struct TPngContext {
  // Data, Size and Pos serve reading and Out serves writing. Pos never passes Size, which
  // ReadBytes relies on.
  const std::uint8_t* Data = nullptr;
  std::size_t Size = 0;
  std::size_t Pos = 0;
  std::vector<std::uint8_t>* Out = nullptr;
  // This text stands when a failure comes without a call of OnError, as when
  // png_create_info_struct returns null.
  char Message[256] = "damaged PNG data";
};

// libpng requires that an error handler does not return. The message is copied, cut to 255
// characters if longer, because the jump discards the frames it may live in.
void OnError(png_structp png, png_const_charp message) {
  auto* context = static_cast<TPngContext*>(png_get_error_ptr(png));
  std::snprintf(context->Message, sizeof context->Message, "%s", message);
  png_longjmp(png, 1);
}

// Warnings are dropped, so a file that only causes warnings still decodes; with no handler given,
// libpng would print them to stderr.
void OnWarning(png_structp, png_const_charp) {}

void ReadBytes(png_structp png, png_bytep out, png_size_t count) {
  auto* context = static_cast<TPngContext*>(png_get_io_ptr(png));
  // Comparing with the bytes left avoids an overflow in Pos + count. With Size 100 and Pos 90, a
  // request for 10 passes and one for 11 is an error.
  if (count > context->Size - context->Pos) png_error(png, "PNG data cut short");
  std::memcpy(out, context->Data + context->Pos, count);
  context->Pos += count;
}

void WriteBytes(png_structp png, png_bytep data, png_size_t count) {
  auto* context = static_cast<TPngContext*>(png_get_io_ptr(png));
  context->Out->insert(context->Out->end(), data, data + count);
}

// The vector needs no flushing, but a null flush function would make libpng use its stdio default,
// which takes the io pointer for a FILE.
void Flush(png_structp) {}

}  // namespace

namespace {

// NotPalette is kept apart from Failed because libpng has reported no error then, so the context
// holds no message that fits.
enum class TReadResult { Done, NotPalette, Failed };

// Everything libpng does while reading happens inside this frame, so its
// long jump on an error lands here and touches no object of the caller.
TReadResult ReadPalettePng(png_structp png, png_infop info, TPixelImage* image,
                           std::vector<png_bytep>* rows) {
  // setjmp returns 0 at first and the reading goes on; an error in a later libpng call comes back
  // here with 1. The image and rows belong to the caller, so their destructors run normally
  // afterwards.
  if (setjmp(png_jmpbuf(png))) return TReadResult::Failed;
  png_read_info(png, info);
  const png_uint_32 width = png_get_image_width(png, info);
  const png_uint_32 height = png_get_image_height(png, info);
  // The size limit makes the casts to 16 bits below lossless, and it is checked before memory is
  // taken for the pixels.
  if (png_get_color_type(png, info) != PNG_COLOR_TYPE_PALETTE || width > 65535 || height > 65535) {
    return TReadResult::NotPalette;
  }
  // Spreads pixels of 1, 2 or 4 bits to one byte each, so that a row takes exactly width bytes. It
  // has to be set before png_read_update_info to take effect.
  png_set_packing(png);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  image->Width = static_cast<std::uint16_t>(width);
  image->Height = static_cast<std::uint16_t>(height);
  image->Pixels.resize(std::size_t{width} * height);
  rows->resize(height);
  // The row pointers lead into Pixels, so it must have its final size before this loop and must
  // not grow until reading is over.
  for (png_uint_32 y = 0; y < height; ++y) {
    (*rows)[y] = image->Pixels.data() + std::size_t{y} * width;
  }
  png_read_image(png, rows->data());
  // Reads on to the end chunk, so a file damaged or cut off after its pixels fails as well.
  png_read_end(png, nullptr);
  return TReadResult::Done;
}

}  // namespace

TPixelImage DecodeIndexedPng(const std::uint8_t* data, std::size_t size) {
  TPngContext context{data, size};
  TPixelImage image;
  std::vector<png_bytep> rows;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &context, OnError, OnWarning);
  if (png == nullptr) throw std::runtime_error("out of memory");
  png_infop info = png_create_info_struct(png);
  png_set_read_fn(png, &context, ReadBytes);
  const TReadResult result =
      info == nullptr ? TReadResult::Failed : ReadPalettePng(png, info, &image, &rows);
  // Frees the libpng structures before either throw below, so no outcome leaks them. The message
  // survives because it lies in context.
  png_destroy_read_struct(&png, &info, nullptr);
  if (result == TReadResult::Failed) {
    throw std::runtime_error(std::string("PNG: ") + context.Message);
  }
  if (result == TReadResult::NotPalette) {
    throw std::runtime_error("PNG: not a palette image of at most 65535 x 65535 pixels");
  }
  return image;
}

TPixelImage ReadIndexedPng(const std::string& fileName) {
  const std::vector<std::uint8_t> bytes = ReadWholeFile(fileName);
  try {
    return DecodeIndexedPng(bytes.data(), bytes.size());
  } catch (const std::runtime_error& e) {
    throw std::runtime_error(fileName + ": " + e.what());
  }
}

namespace {

// Everything libpng does while writing happens inside this frame, so that
// its long jump on an error leaves no C++ object half-done.
bool WriteRows(png_structp png, png_infop info, png_uint_32 width, png_uint_32 height,
               int colorType, const png_color* colours, int level, png_bytep* rows) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_compression_level(png, level);
  png_set_IHDR(png, info, width, height, 8, colorType, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // The colour table has to be set before png_write_info, which writes the chunks that precede the
  // pixels. RGB pictures pass null and get none.
  if (colours != nullptr) png_set_PLTE(png, info, colours, 256);
  png_write_info(png, info);
  png_write_image(png, rows);
  png_write_end(png, nullptr);
  return true;
}

// An 8-bit PNG of the rows; Colours (256 entries) makes it a palette PNG.
std::vector<std::uint8_t> Encode(png_uint_32 width, png_uint_32 height, int colorType,
                                 const png_color* colours, int level,
                                 std::vector<png_bytep>& rows) {
  std::vector<std::uint8_t> out;
  TPngContext context;
  context.Out = &out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &context, OnError, OnWarning);
  if (png == nullptr) throw std::runtime_error("out of memory");
  png_infop info = png_create_info_struct(png);
  bool written = false;
  if (info != nullptr) {
    png_set_write_fn(png, &context, WriteBytes, Flush);
    written = WriteRows(png, info, width, height, colorType, colours, level, rows.data());
  }
  png_destroy_write_struct(&png, &info);
  if (!written) throw std::runtime_error(std::string("PNG: ") + context.Message);
  return out;
}

}  // namespace

std::vector<std::uint8_t> EncodeIndexedPng(const TPixelImage& image, const TPaletteEntries& palette,
                                           int level) {
  std::vector<png_bytep> rows(image.Height);
  for (std::size_t y = 0; y < image.Height; ++y) {
    // libpng's row type is not const, but writing only reads the rows.
    rows[y] = const_cast<png_bytep>(image.Pixels.data() + y * image.Width);
  }
  png_color colours[256];
  for (int i = 0; i < 256; ++i)
    colours[i] = {palette[i].Red, palette[i].Green, palette[i].Blue};
  return Encode(image.Width, image.Height, PNG_COLOR_TYPE_PALETTE, colours, level, rows);
}

void WriteIndexedPng(const std::string& fileName, const TPixelImage& image,
                     const TPaletteEntries& palette, int level) {
  WriteWholeFile(fileName, EncodeIndexedPng(image, palette, level));
}

std::vector<std::uint8_t> EncodeRgbPng(int width, int height, const std::vector<std::uint8_t>& rgb,
                                       int level) {
  // The signs are tested first, since a negative size would turn into a huge one when cast. A 2 x
  // 3 picture needs 2 * 3 * 3 = 18 bytes.
  if (width <= 0 || height <= 0 ||
      rgb.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3) {
    throw std::runtime_error("PNG: the pixels do not fill the picture");
  }
  std::vector<png_bytep> rows(static_cast<std::size_t>(height));
  for (std::size_t y = 0; y < rows.size(); ++y)
    rows[y] = const_cast<png_bytep>(rgb.data() + y * static_cast<std::size_t>(width) * 3);
  return Encode(static_cast<png_uint_32>(width), static_cast<png_uint_32>(height),
                PNG_COLOR_TYPE_RGB, nullptr, level, rows);
}

void WriteRgbPng(const std::string& fileName, int width, int height,
                 const std::vector<std::uint8_t>& rgb) {
  WriteWholeFile(fileName, EncodeRgbPng(width, height, rgb));
}

}  // namespace vrell::tools
