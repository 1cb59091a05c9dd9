#pragma once
// A bitmap font read from a text file, so that lettering comes out in exact
// palette colours with no smoothing. Every glyph has the font's Height rows
// on the line; accented capitals may add rows above it and letters with a
// tail rows below. Texts are UTF-8.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "raster.h"

namespace vrell::pipeline {

// The code points of a UTF-8 text; throws TPipelineError for bytes that are
// not UTF-8.
std::u32string DecodeUtf8(const std::string& text);
std::string EncodeUtf8(const std::u32string& text);

class TPixelFont {
 public:
  static TPixelFont Load(const std::string& fileName);

  int Height() const { return Height_; }
  // Width of Text at Scale, one blank column (times Scale) between glyphs.
  int TextWidth(const std::string& text, int scale = 1) const;
  // Draws Text with the top-left of its line at (X, Y): rows above the line
  // go above Y. Right to left draws the last character first, at X. Throws
  // for a character the font lacks.
  void Draw(TRaster& raster, int x, int y, std::uint8_t color, const std::string& text,
            int scale = 1, bool rightToLeft = false) const;
  // The first character of Text the font lacks, or 0.
  char32_t Missing(const std::string& text) const;

 private:
  struct TGlyph {
    std::vector<std::string> Rows;  // Above + Height + Below rows
    int Above = 0;
    int Below = 0;
    int Width() const { return static_cast<int>(Rows.front().size()); }
  };
  const TGlyph& Glyph(char32_t c) const;
  int Height_ = 0;
  std::map<char32_t, TGlyph> Glyphs_;
  std::string FileName_;
};

}  // namespace vrell::pipeline
