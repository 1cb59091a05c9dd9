#pragma once
// A bitmap font read from a text file, so that lettering comes out in exact
// palette colours with no smoothing. Every glyph has the font's Height rows.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "raster.h"

namespace vrell::pipeline {

class TPixelFont {
 public:
  static TPixelFont Load(const std::string& fileName);

  int Height() const { return Height_; }
  // Width of Text at Scale, one blank column (times Scale) between glyphs.
  int TextWidth(const std::string& text, int scale = 1) const;
  // Draws Text with its top-left at (X, Y); throws for a character the font
  // lacks.
  void Draw(TRaster& raster, int x, int y, std::uint8_t color, const std::string& text,
            int scale = 1) const;

 private:
  const std::vector<std::string>& Glyph(char c) const;
  int Height_ = 0;
  std::map<char, std::vector<std::string>> Glyphs_;
  std::string FileName_;
};

}  // namespace vrell::pipeline
