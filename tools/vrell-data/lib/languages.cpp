/*
 * Produces what translations need: a library of pictures lettered in one language, and C++ source
 * that lists the texts to translate. Both rest on running the layout files: LayoutPhrases gathers
 * the texts they draw, and LetteredImages runs them with a catalogue and keeps the images marked
 * as lettered. BuildLanguageLibrary packs those images into a file, while DataTextsSource adds the
 * item names to the phrases. Palette and font are loaded anew in each call, so the functions share
 * no state and can be called in any order.
 */
#include "languages.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "data_build.h"

namespace vrell::pipeline {
namespace fs = std::filesystem;
namespace {

// Sorted, because directory order is not fixed and the order of phrases and images follows from
// it.
std::vector<fs::path> LayoutFiles(const fs::path& assets) {
  std::vector<fs::path> layouts;
  for (const auto& entry : fs::directory_iterator(assets / "ui"))
    if (entry.path().extension() == ".layout") layouts.push_back(entry.path());
  std::sort(layouts.begin(), layouts.end());
  return layouts;
}

// Text as a C++ string literal.
std::string Literal(const std::string& text) {
  // Quotes and backslashes get a backslash in front, so they do not end or alter the literal.
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

}  // namespace

std::vector<TLayoutPhrase> LayoutPhrases(const std::string& assetsDir) {
  const fs::path assets(assetsDir);
  const TPalette palette = TPalette::Load((assets / "palette.gpl").string());
  const TPixelFont font = TPixelFont::Load((assets / "ui" / "font.txt").string());
  // The layouts are run just for the phrases they report; the images they return are dropped.
  std::vector<TLayoutPhrase> all;
  for (const fs::path& layout : LayoutFiles(assets))
    RunLayoutFile(layout.string(), palette, font, {}, &all);
  std::vector<TLayoutPhrase> phrases;
  std::set<std::string> seen;
  // The first use of a text wins, so its image, place and width are the ones a translator sees
  // when several pictures share the text.
  for (TLayoutPhrase& phrase : all)
    if (seen.insert(phrase.Text).second) phrases.push_back(std::move(phrase));
  return phrases;
}

std::vector<TNamedImage> LetteredImages(const std::string& assetsDir, const std::string& language,
                                        const TCatalogue* catalogue) {
  const fs::path assets(assetsDir);
  const TPalette palette = TPalette::Load((assets / "palette.gpl").string());
  const TPixelFont font = TPixelFont::Load((assets / "ui" / "font.txt").string());
  std::vector<TNamedImage> lettered;
  // The layouts are run in full for the language, and images without lettering are then left out,
  // as they do not depend on it.
  for (const fs::path& layout : LayoutFiles(assets))
    for (TNamedImage& image : RunLayoutFile(layout.string(), palette, font, {language, catalogue}))
      if (image.Lettered) lettered.push_back(std::move(image));
  return lettered;
}

// The item is passed as the disambiguation, matching the third argument that DataTextsSource
// writes for each name. If the two differed, lookups would miss their entries.
std::vector<TName> TranslatedNames(const std::vector<TName>& english, const TCatalogue& catalogue) {
  std::vector<TName> names;
  for (const TName& name : english)
    names.push_back({name.Item, catalogue.Translate(kItemNamesContext, name.Name, name.Item)});
  return names;
}

void BuildLanguageLibrary(const std::string& assetsDir, const std::string& catalogueFile,
                          const std::string& outFile) {
  const std::string language = CatalogueLanguage(catalogueFile);
  // The language comes from the file name alone, so a wrong name is refused before the catalogue
  // is read.
  if (language.empty())
    throw TPipelineError(catalogueFile + ": a catalogue is named vrell_<language>.ts");
  const TCatalogue catalogue = ReadCatalogue(catalogueFile);
  // LetteredImages loads the same palette file for itself, so the pixel values and the entries
  // stored with them agree.
  const TPalette palette = TPalette::Load((fs::path(assetsDir) / "palette.gpl").string());
  WriteDataFile(outFile, LibraryBytes(palette, LetteredImages(assetsDir, language, &catalogue)));
}

std::string DataTextsSource(const std::string& assetsDir) {
  std::string text =
      "// The texts of the translation catalogues that come from the data, listed\n"
      "// here so that lupdate keeps them: the words drawn into the pictures\n"
      "// (assets/ui/*.layout), which translators write in capitals, and the\n"
      "// items' names (assets/names.txt), each told apart by its item. Made by\n"
      "// `vrell-data texts assets`; the tools' tests check it against the assets.\n"
      "#include \"app/data_texts.h\"\n\n"
      "#include <QtGlobal>\n\n"
      "namespace vrell {\n"
      "namespace {\n\n"
      "const TDataText kPictureWords[] = {\n";
  // A comment beginning with a colon is passed on by lupdate to translators with the message that
  // follows. Where is cut at its first colon; without one it is kept whole. QT_TRANSLATE_NOOP
  // yields only the text, so the braces and the empty second string are written out here.
  for (const TLayoutPhrase& phrase : LayoutPhrases(assetsDir))
    text += "    //: Drawn in capitals into the picture " + phrase.Image + " (" +
            phrase.Where.substr(0, phrase.Where.find(':')) + "), in a place " +
            std::to_string(phrase.Width) + " pixels wide.\n    {QT_TRANSLATE_NOOP(\"" +
            kPictureWordsContext + "\", " + Literal(phrase.Text) + "), \"\"},\n";
  text += "};\n\nconst TDataText kItemNames[] = {\n";
  // QT_TRANSLATE_NOOP3 expands to a braced pair of text and comment by itself, so these entries
  // need no braces of their own.
  for (const TName& name : ReadNameTable((fs::path(assetsDir) / "names.txt").string()))
    text += "    QT_TRANSLATE_NOOP3(\"" + std::string(kItemNamesContext) + "\", " +
            Literal(name.Name) + ", " + Literal(name.Item) + "),\n";
  text +=
      "};\n\n"
      "}  // namespace\n\n"
      "std::span<const TDataText> PictureWords() {\n  return kPictureWords;\n}\n\n"
      "std::span<const TDataText> ItemNames() {\n  return kItemNames;\n}\n\n"
      "}  // namespace vrell\n";
  return text;
}

}  // namespace vrell::pipeline
