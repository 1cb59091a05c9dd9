/*
 * Turns a layout file into images, one line at a time. Each step line is split into words and the
 * first word picks the step: "image" appends a raster, and the drawing steps after it paint the
 * raster appended last, so file order is paint order. Lettering first settles the options, then
 * takes the phrase through the catalogue, checks its glyphs and tries arrangements until one fits
 * the width. The runner keeps the current line, its words and the images for a single run, and
 * most errors get their file and line from that state.
 */
#include "layout.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>

#include "svg_render.h"

namespace vrell::pipeline {
namespace {

// Words of a line; a word in double quotes may hold blanks.
std::vector<std::string> SplitWords(const std::string& line, const std::string& where) {
  std::vector<std::string> words;
  std::size_t at = 0;
  while (at < line.size()) {
    if (std::isspace(static_cast<unsigned char>(line[at]))) {
      ++at;
    } else if (line[at] == '"') {
      // Quotes have no escape, so the next one always ends the word; "" gives an empty word.
      const std::size_t end = line.find('"', at + 1);
      if (end == std::string::npos) throw TPipelineError(where + ": text without closing quote");
      words.push_back(line.substr(at + 1, end - at - 1));
      at = end + 1;
    } else {
      std::size_t end = at;
      while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end])))
        ++end;
      words.push_back(line.substr(at, end - at));
      at = end;
    }
  }
  return words;
}

// Keeps references to the palette and the font, so both must outlive the runner. Run hands the
// images out and is meant to be called once.
class TLayoutRunner {
 public:
  TLayoutRunner(const std::string& fileName, const TPalette& palette, const TPixelFont& font,
                const TLayoutLanguage& language, std::vector<TLayoutPhrase>* phrases)
      : FileName_(fileName),
        Palette_(palette),
        Font_(font),
        Language_(language),
        Phrases_(phrases) {}

  std::vector<TNamedImage> Run() {
    std::ifstream in(FileName_);
    if (!in) throw TPipelineError(FileName_ + ": cannot be read");
    std::string line;
    while (std::getline(in, line)) {
      ++LineNo_;
      // With '\r' among the blanks, an empty line of a CRLF file still counts as empty.
      const std::size_t first = line.find_first_not_of(" \t\r");
      if (first == std::string::npos || line[first] == '#') continue;
      Words_ = SplitWords(line, Where());
      Step();
    }
    // A member is not moved on return by itself; without std::move every raster would be copied.
    return std::move(Images_);
  }

 private:
  std::string Where() const { return FileName_ + ":" + std::to_string(LineNo_); }
  [[noreturn]] void Fail(const std::string& what) const {
    throw TPipelineError(Where() + ": " + what);
  }

  int Number(std::size_t i) const {
    if (i >= Words_.size()) Fail("'" + Words_[0] + "' needs more arguments");
    std::size_t used = 0;
    int value = 0;
    try {
      // std::stoi stops at the first character it cannot use, so "12px" gives 12 with used = 2;
      // comparing used with the word's length, 4, rejects it. Words that do not convert or
      // overflow an int leave used at 0 and fail the same way.
      value = std::stoi(Words_[i], &used);
    } catch (const std::exception&) {
      used = 0;
    }
    if (used == 0 || used != Words_[i].size()) Fail("'" + Words_[i] + "' is not a number");
    return value;
  }
  std::uint8_t Index(std::size_t i) const {
    const int value = Number(i);
    if (value < 0 || value > 255) Fail(Words_[i] + " is not a palette index");
    return static_cast<std::uint8_t>(value);
  }
  void Arguments(std::size_t least, std::size_t most) const {
    // The command word itself is not counted as an argument.
    if (Words_.size() - 1 < least || Words_.size() - 1 > most)
      Fail("'" + Words_[0] + "' takes " + std::to_string(least) +
           (most > least ? " to " + std::to_string(most) : "") + " arguments");
  }
  // The reference points into Images_, so it holds only until the next "image" step appends to the
  // vector.
  TRaster& Image() {
    if (Images_.empty()) Fail("'" + Words_[0] + "' before the first 'image'");
    return Images_.back().Pixels;
  }

  void Step() {
    const std::string& command = Words_[0];
    if (command == "image") {
      Arguments(3, 5);
      TNamedImage image{Words_[1], TRaster(Number(2), Number(3)), -1};
      // Arguments lets four arguments through too, but only three or five make a whole step: with
      // four, Words_ has 5 entries and ends in the Fail below.
      if (Words_.size() == 6 && Words_[4] == "see-through")
        image.Transparent = Index(5);
      else if (Words_.size() != 4)
        Fail("image NAME WIDTH HEIGHT [see-through INDEX]");
      if (image.Name.empty() || image.Name.size() > 8) Fail("image names have 1 to 8 characters");
      // Starting from the see-through index leaves every pixel that no later step paints
      // see-through.
      if (image.Transparent >= 0)
        FillRect(image.Pixels, 0, 0, image.Pixels.Width, image.Pixels.Height, image.Transparent);
      Images_.push_back(std::move(image));
    } else if (command == "fill") {
      Arguments(1, 1);
      TRaster& image = Image();
      FillRect(image, 0, 0, image.Width, image.Height, Index(1));
    } else if (command == "rect" || command == "frame") {
      Arguments(5, 5);
      (command == "rect" ? FillRect : FrameRect)(Image(), Number(1), Number(2), Number(3),
                                                 Number(4), Index(5));
    } else if (command == "bevel") {
      Arguments(6, 7);
      const int x = Number(1), y = Number(2), w = Number(3), h = Number(4);
      const int depth = Words_.size() > 7 ? Number(7) : 1;
      // Each pass draws a ring one pixel further in: for a 10 by 8 bevel at (0, 0), the second
      // starts at (1, 1) and is 8 by 6. The bottom and right strips come last, so the two corners
      // they share with the top and left strips take the second index.
      for (int d = 0; d < depth; ++d) {
        FillRect(Image(), x + d, y + d, w - 2 * d, 1, Index(5));
        FillRect(Image(), x + d, y + d, 1, h - 2 * d, Index(5));
        FillRect(Image(), x + d, y + h - 1 - d, w - 2 * d, 1, Index(6));
        FillRect(Image(), x + w - 1 - d, y + d, 1, h - 2 * d, Index(6));
      }
    } else if (command == "svg") {
      if (Words_.size() < 4) Fail("svg X Y FILE [#rrggbb=INDEX ...]");
      std::map<std::uint32_t, std::uint8_t> recolor;
      for (std::size_t i = 4; i < Words_.size(); ++i) {
        const std::string& pair = Words_[i];
        // The shortest mapping, "#rrggbb=0", has 9 characters.
        if (pair.size() < 9 || pair[0] != '#' || pair[7] != '=')
          Fail("'" + pair + "': #rrggbb=INDEX");
        // Unlike Number, these conversions let std::invalid_argument escape; RunLayoutFile turns
        // it into a TPipelineError.
        const int index = std::stoi(pair.substr(8));
        if (index < 0 || index > 255) Fail(pair + ": not a palette index");
        // The key is the colour as one 24-bit number: "#ff8000=12" maps 0xff8000 to 12. If a
        // colour is given twice, the last index counts.
        recolor[static_cast<std::uint32_t>(std::stoul(pair.substr(1, 6), nullptr, 16))] =
            static_cast<std::uint8_t>(index);
      }
      const std::string file =
          (std::filesystem::path(FileName_).parent_path() / Words_[3]).string();
      PasteSvg(Image(), Number(1), Number(2), RenderSvgFile(file), file, Palette_,
               Images_.back().Transparent, recolor);
    } else if (command == "text" || command == "ctext") {
      Lettering(command == "ctext");
    } else {
      Fail("unknown step '" + command + "'");
    }
  }

  // text X Y INDEX "TEXT" [SCALE] [within W] [wrap] [shrink S] [untranslated]
  // ctext X Y W INDEX "TEXT" [SCALE] [wrap] [shrink S] [untranslated]
  void Lettering(bool centred) {
    // ctext has the extra argument W before the index, which moves the text one word on; the index
    // is the word before the text in both forms.
    const std::size_t textAt = centred ? 5 : 4;
    if (Words_.size() <= textAt)
      Fail(centred ? "ctext X Y W INDEX \"TEXT\" [SCALE] [wrap] [shrink S] [untranslated]"
                   : "text X Y INDEX \"TEXT\" [SCALE] [within W] [wrap] [shrink S] [untranslated]");
    TRaster& image = Image();
    const int x = Number(1), y = Number(2);
    const std::uint8_t color = Index(textAt - 1);
    std::size_t i = textAt + 1;
    int scale = 1;
    // The scale is known by its leading digit and must follow the text directly; anything else
    // there is read as an option.
    if (i < Words_.size() && std::isdigit(static_cast<unsigned char>(Words_[i][0])))
      scale = Number(i++);
    // Without "within", a text may run to the image's right edge: at x = 200 in an image 320 wide
    // it has 120 pixels.
    int place = centred ? Number(3) : image.Width - x;
    bool wrap = false, translated = true;
    int smaller = 0;
    for (; i < Words_.size(); ++i) {
      if (Words_[i] == "within" && !centred) {
        // The increment steps over the option's value; if the line ends here, Number reports the
        // missing argument.
        place = Number(++i);
      } else if (Words_[i] == "wrap") {
        wrap = true;
      } else if (Words_[i] == "shrink") {
        smaller = Number(++i);
        // Needs the final scale, which is why the scale is read before the options. At scale 1 no
        // shrink value passes.
        if (smaller < 1 || smaller >= scale) Fail("shrink takes a scale below the text's");
      } else if (Words_[i] == "untranslated") {
        translated = false;
      } else {
        Fail("'" + Words_[i] + "' is not a lettering option");
      }
    }
    // The digit test above keeps out signs but not "0".
    if (scale < 1) Fail("a text's scale is at least 1");
    const std::string& english = Words_[textAt];
    std::string text = english;
    if (translated) {
      // Recording waits until the options are read, because "within" may still change place and
      // "untranslated" keeps a phrase out altogether. The English text is recorded whatever the
      // language, once for each time it is drawn.
      Images_.back().Lettered = true;
      if (Phrases_ != nullptr)
        Phrases_->push_back(
            {english, Images_.back().Name,
             std::filesystem::path(FileName_).filename().string() + ":" + std::to_string(LineNo_),
             place});
      if (Language_.Catalogue != nullptr)
        text = Language_.Catalogue->Translate(kPictureWordsContext, english);
    }
    // Asked before measuring, since TextWidth would throw for the same character without naming
    // the language or the phrase.
    if (const char32_t missing = Font_.Missing(text))
      Fail(Language_.Code + ": no glyph for '" + EncodeUtf8(std::u32string(1, missing)) +
           "' in \"" + text + "\"");

    // One line at the text's scale, else two, else one or two at the smaller
    // scale, the first arrangement that fits.
    std::vector<std::pair<int, int>> tries = {{scale, 1}};
    // With scale 3, "wrap" and "shrink 2" the order is {3, 1}, {3, 2}, {2, 1}, {2, 2}: breaking
    // the line is preferred to smaller letters.
    if (wrap) tries.push_back({scale, 2});
    if (smaller > 0) tries.push_back({smaller, 1});
    if (smaller > 0 && wrap) tries.push_back({smaller, 2});
    // The smallest overflow of all tries, for the error message. The one-line try is always
    // measured, so it is set whenever the loop ends without drawing.
    int leastOverflow = -1;
    for (const auto& [size, count] : tries) {
      const std::vector<std::string> lines =
          count == 1 ? std::vector<std::string>{text} : Split(text, size);
      // Split found no blank to break at.
      if (lines.empty()) continue;
      int widest = 0;
      for (const std::string& line : lines)
        widest = std::max(widest, Font_.TextWidth(line, size));
      if (widest > place) {
        if (leastOverflow < 0 || widest - place < leastOverflow) leastOverflow = widest - place;
        continue;
      }
      const int height = Font_.Height();
      // Distance from one line's top to the next, with three font pixels between the lines.
      const int pitch = (height + 3) * size;
      // Other arrangements are centred on the line as it would stand at full scale. With height 7,
      // y = 10 and scale 3 this is 41; one line at size 2 starts at (41 - 14) / 2 = 13, and two
      // lines with a pitch of 20 start at 3 and 23. Doubling puts off the rounding to the last
      // division.
      const int centre2 = 2 * y + height * scale;  // twice the line's middle
      int top =
          lines.size() == 1 ? (centre2 - height * size) / 2 : (centre2 - height * size - pitch) / 2;
      if (lines.size() == 1 && size == scale) top = y;
      for (const std::string& line : lines) {
        const int left = centred ? x + (place - Font_.TextWidth(line, size)) / 2 : x;
        // Draw reverses each line by itself, after the text was split in reading order, so the
        // first words stay on the upper line.
        Font_.Draw(image, left, top, color, line, size,
                   Language_.Catalogue != nullptr && RightToLeft(Language_.Code));
        top += pitch;
      }
      return;
    }
    Fail(Language_.Code + ": \"" + english + "\"" +
         (text == english ? "" : " as \"" + text + "\"") + " is " + std::to_string(leastOverflow) +
         (leastOverflow == 1 ? " pixel" : " pixels") + " too wide for its place (" +
         std::to_string(place) + " pixels)");
  }

  // Text in two lines, broken at the blank that makes the wider line
  // narrowest; none when it has no blank.
  std::vector<std::string> Split(const std::string& text, int scale) const {
    // Every blank is tried and dropped from the result. The comparison is strict, so of equally
    // wide breaks the first stays: with letters of one width, "AB CD EF" becomes "AB" and "CD EF".
    std::vector<std::string> best;
    int bestWidth = 0;
    for (std::size_t at = text.find(' '); at != std::string::npos; at = text.find(' ', at + 1)) {
      std::vector<std::string> lines{text.substr(0, at), text.substr(at + 1)};
      const int width =
          std::max(Font_.TextWidth(lines[0], scale), Font_.TextWidth(lines[1], scale));
      if (best.empty() || width < bestWidth) {
        best = std::move(lines);
        bestWidth = width;
      }
    }
    return best;
  }

  std::string FileName_;
  const TPalette& Palette_;
  const TPixelFont& Font_;
  TLayoutLanguage Language_;
  // Null when nobody collects the phrases; not owned.
  std::vector<TLayoutPhrase>* Phrases_ = nullptr;
  int LineNo_ = 0;
  std::vector<std::string> Words_;
  std::vector<TNamedImage> Images_;
};

}  // namespace

std::vector<TNamedImage> RunLayoutFile(const std::string& fileName, const TPalette& palette,
                                       const TPixelFont& font, const TLayoutLanguage& language,
                                       std::vector<TLayoutPhrase>* phrases) {
  try {
    // The runner is gone when the handler runs, and its line number with it, so that message names
    // the file alone.
    return TLayoutRunner(fileName, palette, font, language, phrases).Run();
  } catch (const std::invalid_argument&) {
    throw TPipelineError(fileName + ": a colour mapping holds something that is no number");
  }
}

}  // namespace vrell::pipeline
