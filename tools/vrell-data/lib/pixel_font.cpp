#include "pixel_font.h"

#include <fstream>

#include "base/text.h"

namespace vrell::pipeline {

TPixelFont TPixelFont::Load(const std::string& fileName) {
  std::ifstream in(fileName);
  if (!in) throw TPipelineError(fileName + ": cannot be read");
  TPixelFont font;
  font.FileName_ = fileName;
  std::string line;
  int lineNo = 0;
  std::vector<std::string>* glyph = nullptr;
  auto fail = [&](const std::string& what) {
    throw TPipelineError(fileName + ":" + std::to_string(lineNo) + ": " + what);
  };
  while (std::getline(in, line)) {
    ++lineNo;
    // Rows are made of '.' and '#' alone; other lines starting with '#' are
    // comments.
    const bool row = !line.empty() && line.find_first_not_of(".#") == std::string::npos;
    if (line.empty() || (line[0] == '#' && !row)) {
      if (glyph != nullptr && line.empty() && static_cast<int>(glyph->size()) != font.Height_)
        fail("glyph needs " + std::to_string(font.Height_) + " rows");
      continue;
    }
    if (line.rfind("height ", 0) == 0) {
      font.Height_ = std::stoi(line.substr(7));
    } else if (line.rfind("glyph ", 0) == 0) {
      const std::string name = line.substr(6);
      const char c = name == "space" ? ' ' : name.size() == 1 ? name[0] : '\0';
      if (c == '\0') fail("glyph name must be one character or 'space'");
      glyph = &font.Glyphs_[c];
      glyph->clear();
    } else if (glyph != nullptr && row) {
      if (!glyph->empty() && line.size() != glyph->front().size()) fail("rows differ in width");
      glyph->push_back(line);
    } else {
      fail("not understood");
    }
  }
  if (font.Height_ <= 0) throw TPipelineError(fileName + ": no height");
  for (const auto& [c, rows] : font.Glyphs_)
    if (static_cast<int>(rows.size()) != font.Height_)
      throw TPipelineError(fileName + ": glyph '" + std::string(1, c) + "' has " +
                           std::to_string(rows.size()) + " rows");
  return font;
}

const std::vector<std::string>& TPixelFont::Glyph(char c) const {
  const char key = UpperCase(c);
  auto found = Glyphs_.find(key);
  if (found == Glyphs_.end())
    throw TPipelineError(FileName_ + ": no glyph for '" + std::string(1, c) + "'");
  return found->second;
}

int TPixelFont::TextWidth(const std::string& text, int scale) const {
  int width = 0;
  for (char c : text)
    width += (static_cast<int>(Glyph(c).front().size()) + 1) * scale;
  return text.empty() ? 0 : width - scale;
}

void TPixelFont::Draw(TRaster& raster, int x, int y, std::uint8_t color, const std::string& text,
                      int scale) const {
  for (char c : text) {
    const std::vector<std::string>& rows = Glyph(c);
    for (int row = 0; row < Height_; ++row)
      for (int col = 0; col < static_cast<int>(rows[row].size()); ++col)
        if (rows[row][col] == '#')
          FillRect(raster, x + col * scale, y + row * scale, scale, scale, color);
    x += (static_cast<int>(rows.front().size()) + 1) * scale;
  }
}

}  // namespace vrell::pipeline
