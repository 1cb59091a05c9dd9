/*
 * Loads a pixel font from a text file, then measures text and draws it as filled squares. Strings
 * are UTF-8 outside and are decoded to code points before any glyph is looked up. Missing,
 * TextWidth and Draw all find glyphs through GlyphKey, so they agree on what a character looks
 * like. Missing reports a character without a glyph, whereas the other two throw, so a caller that
 * wants its own message asks Missing first.
 */
#include "pixel_font.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace vrell::pipeline {

std::u32string DecodeUtf8(const std::string& text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits tell how many bytes follow; -1 marks a byte that cannot start a
    // character.
    const int extra = lead < 0x80             ? 0
                      : (lead & 0xe0) == 0xc0 ? 1
                      : (lead & 0xf0) == 0xe0 ? 2
                      : (lead & 0xf8) == 0xf0 ? 3
                                              : -1;
    // i + extra is the character's last byte, so this also catches text that breaks off inside a
    // character.
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size())
      throw TPipelineError("\"" + text + "\" is not UTF-8");
    // The shift leaves just the lead byte's payload bits: 5, 4 or 3 of them. For the bytes c3 a9,
    // 0xc3 & 0x1f is 3, and the loop makes it (3 << 6) | 0x29 = 0xe9.
    char32_t c = extra == 0 ? lead : lead & (0x3f >> extra);
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xc0) != 0x80) throw TPipelineError("\"" + text + "\" is not UTF-8");
      c = (c << 6) | (next & 0x3f);
    }
    out.push_back(c);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

std::string EncodeUtf8(const std::u32string& text) {
  std::string out;
  for (char32_t c : text) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xc0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3f));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xe0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
      out += static_cast<char>(0x80 | (c & 0x3f));
    } else {
      out += static_cast<char>(0xf0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3f));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
      out += static_cast<char>(0x80 | (c & 0x3f));
    }
  }
  return out;
}

TPixelFont TPixelFont::Load(const std::string& fileName) {
  std::ifstream in(fileName);
  if (!in) throw TPipelineError(fileName + ": cannot be read");
  TPixelFont font;
  font.FileName_ = fileName;
  std::string line;
  int lineNo = 0;
  // The glyph that rows are added to; null until the first "glyph" line, so rows before it are
  // refused.
  TGlyph* glyph = nullptr;
  auto fail = [&](const std::string& what) {
    throw TPipelineError(fileName + ":" + std::to_string(lineNo) + ": " + what);
  };
  auto rowsWanted = [&] { return glyph->Above + font.Height_ + glyph->Below; };
  while (std::getline(in, line)) {
    ++lineNo;
    // Rows are made of '.' and '#' alone; other lines starting with '#' are
    // comments.
    const bool row = !line.empty() && line.find_first_not_of(".#") == std::string::npos;
    if (line.empty() || (line[0] == '#' && !row)) {
      // An empty line after a glyph checks its row count while the line number is still at hand; a
      // comment line does not. The loop after reading covers a last glyph with no empty line
      // behind it.
      if (glyph != nullptr && line.empty() && static_cast<int>(glyph->Rows.size()) != rowsWanted())
        fail("glyph needs " + std::to_string(rowsWanted()) + " rows");
      continue;
    }
    if (line.rfind("height ", 0) == 0) {
      font.Height_ = std::stoi(line.substr(7));
    } else if (line.rfind("glyph ", 0) == 0) {
      // glyph NAME [above N] [below N]
      std::istringstream words(line.substr(6));
      std::string name, key;
      words >> name;
      // A blank cannot be read as a word, hence its spelled-out name.
      const std::u32string chars = name == "space" ? U" " : DecodeUtf8(name);
      if (chars.size() != 1) fail("glyph name must be one character or 'space'");
      TGlyph fresh;
      while (words >> key) {
        // Stays -1 if the line ends after the key, so a missing number is refused.
        int count = -1;
        words >> count;
        if ((key != "above" && key != "below") || count < 0 || count > 4)
          fail("after the glyph's name: 'above N' or 'below N', N from 0 to 4");
        (key == "above" ? fresh.Above : fresh.Below) = count;
      }
      // A glyph defined again replaces the earlier one, rows included.
      glyph = &(font.Glyphs_[chars[0]] = fresh);
    } else if (glyph != nullptr && row) {
      if (!glyph->Rows.empty() && line.size() != glyph->Rows.front().size())
        fail("rows differ in width");
      glyph->Rows.push_back(line);
    } else {
      fail("not understood");
    }
  }
  if (font.Height_ <= 0) throw TPipelineError(fileName + ": no height");
  for (const auto& [c, g] : font.Glyphs_)
    if (static_cast<int>(g.Rows.size()) != g.Above + font.Height_ + g.Below)
      throw TPipelineError(fileName + ": glyph '" + EncodeUtf8(std::u32string(1, c)) + "' has " +
                           std::to_string(g.Rows.size()) + " rows");
  return font;
}

namespace {

// The glyph a character is drawn with: small letters as capitals, the
// no-break spaces (French puts them before "!", "?" and ":") as a space.
char32_t GlyphKey(char32_t c) {
  // Only a to z are mapped; other small letters need glyphs of their own.
  if (c >= U'a' && c <= U'z') return c - U'a' + U'A';
  if (c == U'\u00a0' || c == U'\u202f') return U' ';
  return c;
}

}  // namespace

const TPixelFont::TGlyph& TPixelFont::Glyph(char32_t c) const {
  auto found = Glyphs_.find(GlyphKey(c));
  if (found == Glyphs_.end())
    throw TPipelineError(FileName_ + ": no glyph for '" + EncodeUtf8(std::u32string(1, c)) + "'");
  return found->second;
}

char32_t TPixelFont::Missing(const std::string& text) const {
  for (char32_t c : DecodeUtf8(text)) {
    if (Glyphs_.count(GlyphKey(c)) == 0) return c;
  }
  return 0;
}

int TPixelFont::TextWidth(const std::string& text, int scale) const {
  int width = 0;
  const std::u32string chars = DecodeUtf8(text);
  for (char32_t c : chars)
    width += (Glyph(c).Width() + 1) * scale;
  // Each glyph is followed by one font pixel of space, and the last one's is taken off: widths 5
  // and 3 at scale 2 give (6 + 4) * 2 - 2 = 18.
  return chars.empty() ? 0 : width - scale;
}

void TPixelFont::Draw(TRaster& raster, int x, int y, std::uint8_t color, const std::string& text,
                      int scale, bool rightToLeft) const {
  std::u32string chars = DecodeUtf8(text);
  // Turns the order of code points around, so x is the left edge in both directions.
  if (rightToLeft) std::reverse(chars.begin(), chars.end());
  for (char32_t c : chars) {
    const TGlyph& glyph = Glyph(c);
    // y is the top of the font's normal height: with Above = 2 the first row lies 2 * scale
    // higher, and rows below it hang under the line. Neither changes the width.
    for (int row = 0; row < static_cast<int>(glyph.Rows.size()); ++row)
      for (int col = 0; col < glyph.Width(); ++col)
        if (glyph.Rows[row][col] == '#')
          FillRect(raster, x + col * scale, y + (row - glyph.Above) * scale, scale, scale, color);
    // Must stay the same advance as in TextWidth, or text that was measured to fit would not.
    x += (glyph.Width() + 1) * scale;
  }
}

}  // namespace vrell::pipeline
