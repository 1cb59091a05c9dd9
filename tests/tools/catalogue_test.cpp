// The translation catalogues: the pipeline's reader of their XML, and the
// shipped catalogues complete for every text that comes from the data.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>
#include <sstream>

#include "base/whole_file.h"
#include "catalogue.h"
#include "languages.h"
#include "pixel_font.h"
#include "pseudo.h"
#include "voice.h"

namespace vrell::pipeline {
namespace {
namespace fs = std::filesystem;

// Two levels up from the test data, so the tests read assets, translations and source from the
// source tree, not from the build.
const std::string kRoot = std::string(VRELL_TEST_DATA_DIR) + "/../..";

// Turns the outcome into text, so that a table of cases can compare it directly. A text that
// parses without complaint gives "(no error)", which matches no expected message and so fails its
// case.
std::string ParseError(const std::string& text) {
  try {
    ParseCatalogue(text, "de.ts");
  } catch (const TPipelineError& error) {
    return error.what();
  }
  return "(no error)";
}

// One small document holds every state a message can have, and the checks below go from the plain
// fields to lookups and then to the refusal of an unfinished text.
TEST(CatalogueReader, ReadsMessagesWithEntitiesCommentsAndStates) {
  const TCatalogue catalogue = ParseCatalogue(
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
      "<TS version='2.1' language=\"de_DE\"><!-- a note -->\n"
      "<context><name>ItemNames</name>\n"
      "  <message><source>cat &amp; dog</source><comment>obj08</comment>"
      "<translation>Katze &amp; Hund</translation></message>\n"
      "  <message><source>it&apos;s</source><translation>&#233;t&#xE9; &lt;&gt;&quot;"
      "<![CDATA[<b>]]></translation></message>\n"
      "  <message><source>new</source><translation type=\"unfinished\">neu</translation>"
      "</message>\n"
      "  <message><source>old</source><translation type=\"vanished\">alt</translation>"
      "</message>\n"
      "  <message numerus=\"yes\"><source>%n games</source><translation>"
      "<numerusform>%n Spiel</numerusform><numerusform></numerusform></translation>"
      "</message>\n"
      "  <message><source>empty</source><translation/></message>\n"
      "</context></TS>\n",
      "de.ts");
  EXPECT_EQ(catalogue.Language, "de_DE");
  ASSERT_EQ(catalogue.Messages.size(), 6u);
  EXPECT_EQ(catalogue.Translate("ItemNames", "cat & dog", "obj08"), "Katze & Hund");
  EXPECT_EQ(catalogue.Messages[0].Line, 5);
  // Decimal 233 and hexadecimal E9 are the same letter, and the CDATA part joins the text around
  // it with its brackets kept as text.
  EXPECT_EQ(catalogue.Translate("ItemNames", "it's"), "\u00e9t\u00e9 <>\"<b>");
  // In document order: an empty plural form or an empty translation leaves a message unfinished,
  // even without a type that says so.
  const bool finished[] = {true, true, false, false, false, false};
  for (std::size_t i = 0; i < 6; ++i)
    EXPECT_EQ(catalogue.Messages[i].Finished, finished[i]) << catalogue.Messages[i].Source;
  // A vanished message still counts among the six in Messages, but a lookup does not see it.
  EXPECT_EQ(catalogue.Find("ItemNames", "old"), nullptr);
  EXPECT_EQ(catalogue.Find("ItemNames", "cat & dog"), nullptr);  // only with its item
  try {
    catalogue.Translate("ItemNames", "new");
    ADD_FAILURE();
  } catch (const TPipelineError& error) {
    EXPECT_STREQ(error.what(), "de.ts:7: the translation of ItemNames \"new\" is not finished");
  }
}

TEST(CatalogueReader, NamesFileAndLineOfWhatIsNotWellFormed) {
  const struct {
    const char* Text;
    const char* Error;
  } cases[] = {
      {"<TS>\n<context>\n</TS>", "de.ts:3: '</TS>' closes 'context'"},
      {"<TS>\n<context>", "de.ts:2: element 'context' not closed"},
      {"<TS>\n\n&nbsp;</TS>", "de.ts:3: unknown entity '&nbsp;'"},
      {"<TS>&#xD800;</TS>", "de.ts:1: '&#xD800;' is no character"},
      {"<TS>a & b</TS>", "de.ts:1: '&' without an entity"},
      {"<TS language=de_DE></TS>", "de.ts:1: attribute 'language' without quotes"},
      {"<TS></TS>\n<TS></TS>", "de.ts:2: a second root element"},
      {"<!-- only a comment", "de.ts:1: no closing '-->'"},
      {"", "de.ts:1: no root element"},
      {"<ts></ts>", "de.ts:1: the root element is not 'TS'"},
      {"<TS><context><name>A</name>\n<message><source>x</source></message></context></TS>",
       "de.ts:2: a message without a translation"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ParseError(c.Text), c.Error) << c.Text;
}

// The language is what stands between "vrell_" and ".ts", whatever the folder, and it may itself
// contain an underscore. Another prefix, or nothing after it, gives an empty string.
TEST(CatalogueReader, LanguageOfAFileName) {
  EXPECT_EQ(CatalogueLanguage("translations/vrell_pt_BR.ts"), "pt_BR");
  EXPECT_EQ(CatalogueLanguage("vrell_de.ts"), "de");
  EXPECT_EQ(CatalogueLanguage("vrell_.ts"), "");
  EXPECT_EQ(CatalogueLanguage("qt_de.ts"), "");
  EXPECT_TRUE(RightToLeft("he"));
  EXPECT_FALSE(RightToLeft("de"));
}

// Splits the build's list at white space and keeps its order; the first language serves as the
// reference when the catalogues are compared with each other.
std::vector<std::string> ShippedLanguages() {
  std::istringstream words(VRELL_LANGUAGES);
  std::vector<std::string> languages;
  for (std::string word; words >> word;)
    languages.push_back(word);
  return languages;
}

// Each shipped language has a catalogue and each catalogue is a shipped
// language; none has an unfinished message; every phrase the pictures draw
// and every item's name is translated, the phrases in letters the pixel
// font has; and the names make a full name table for the voice.
TEST(ShippedCatalogues, AreCompleteForEveryTextOfTheData) {
  const std::vector<std::string> languages = ShippedLanguages();
  // The iterator does not descend, so the catalogues in translations/qt stay out. A .ts file with
  // a foreign prefix would add an empty language and break the equality below.
  std::set<std::string> files;
  for (const auto& entry : fs::directory_iterator(kRoot + "/translations"))
    if (entry.path().extension() == ".ts") files.insert(CatalogueLanguage(entry.path().string()));
  EXPECT_EQ(files, std::set<std::string>(languages.begin(), languages.end()));

  const std::vector<TLayoutPhrase> phrases = LayoutPhrases(kRoot + "/assets");
  const std::vector<TName> names = ReadNameTable(kRoot + "/assets/names.txt");
  const TPixelFont font = TPixelFont::Load(kRoot + "/assets/ui/font.txt");
  // Without a minimum, an empty list of phrases would let the loops below pass with nothing
  // checked.
  ASSERT_GE(phrases.size(), 10u);
  for (const std::string& language : languages) {
    SCOPED_TRACE(language);
    const TCatalogue catalogue = ReadCatalogue(kRoot + "/translations/vrell_" + language + ".ts");
    // Gone messages are let through here; the test of every context below is the one that refuses
    // them.
    for (const TCatalogueMessage& message : catalogue.Messages)
      EXPECT_TRUE(message.Finished || message.Gone)
          << catalogue.FileName << ":" << message.Line << ": " << message.Source;
    for (const TLayoutPhrase& phrase : phrases) {
      // Translate throws for an unfinished text, so this check comes first and names the phrase.
      // Being an assertion, it ends the test at the first such phrase, and later languages are
      // then not looked at.
      ASSERT_NO_THROW(catalogue.Translate(kPictureWordsContext, phrase.Text)) << phrase.Text;
      const std::string& drawn = catalogue.Translate(kPictureWordsContext, phrase.Text);
      EXPECT_EQ(font.Missing(drawn), 0u) << drawn;
      EXPECT_NE(drawn, phrase.Text);  // no phrase left in English
    }
    // The same reader that took names.txt above is given the catalogue itself here, so the names
    // are checked as they come out of the translated file.
    const std::vector<TName> spoken = ReadNameTable(catalogue.FileName);
    EXPECT_NO_THROW(CheckNameTable(spoken, catalogue.FileName));
    ASSERT_NO_THROW(TranslatedNames(names, catalogue));
  }
}

// The placeholders of a text (%1, %2, %n, %s), in order of their numbers.
std::multiset<std::string> Placeholders(const std::string& text) {
  // Takes one character after the percent sign, so "%10" counts as "%1". The result is a multiset:
  // a translation may reorder its placeholders, but if the source has "%1" twice, dropping one of
  // them is noticed.
  static const std::regex placeholder("%[0-9ns]");
  std::multiset<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder);
       it != std::sregex_iterator(); ++it)
    found.insert(it->str());
  return found;
}

// Every context, not only the data's: each catalogue holds the same
// messages (lupdate was run for all of them), none gone, each finished and
// with the placeholders of its source; our entries for Qt's own texts are
// finished too.
TEST(ShippedCatalogues, EveryLanguageHasEveryTextOfEveryContext) {
  std::set<std::string> expected;
  std::string first;
  for (const std::string& language : ShippedLanguages()) {
    SCOPED_TRACE(language);
    const TCatalogue catalogue = ReadCatalogue(kRoot + "/translations/vrell_" + language + ".ts");
    std::set<std::string> messages;
    for (const TCatalogueMessage& message : catalogue.Messages) {
      const std::string where = catalogue.FileName + ":" + std::to_string(message.Line);
      EXPECT_FALSE(message.Gone) << where << ": run lupdate with -no-obsolete";
      EXPECT_TRUE(message.Finished) << where;
      EXPECT_EQ(Placeholders(message.Translation), Placeholders(message.Source)) << where;
      // The comment belongs to the key because the same source may stand for several items. The
      // translation stays out, since it is what differs between languages.
      messages.insert(message.Context + "|" + message.Source + "|" + message.Comment);
    }
    // The first language sets the reference and is the only one searched for the contexts; the
    // others must equal it, so they need no search of their own.
    if (first.empty()) {
      first = language;
      expected = messages;
      for (const char* context :
           {"AboutWindow", "CommandLine", "InstructionsWindow", "MainWindow", "Messages",
            "Pictures", "Rooms", kPictureWordsContext, kItemNamesContext})
        EXPECT_TRUE(std::any_of(messages.begin(), messages.end(), [&](const std::string& m) {
          // The bar ends the name, so "Rooms" is not satisfied by a longer context that merely
          // begins that way.
          return m.starts_with(std::string(context) + "|");
        })) << context;
    } else {
      EXPECT_EQ(messages, expected) << "differs from " << first;
    }
  }
  // There is no filter on the extension, so whatever lies in this folder is read as a catalogue.
  for (const auto& entry : fs::directory_iterator(kRoot + "/translations/qt")) {
    const TCatalogue catalogue = ReadCatalogue(entry.path().string());
    EXPECT_FALSE(catalogue.Messages.empty()) << catalogue.FileName;
    for (const TCatalogueMessage& message : catalogue.Messages)
      EXPECT_TRUE(message.Finished && !message.Translation.empty())
          << catalogue.FileName << ":" << message.Line;
  }
}

TEST(PseudoLanguage, MarksAndAccentsEveryTextButKeepsItsWorkings) {
  // The numbered placeholders pass unchanged, while "png" gets accents like other letters: a file
  // extension is not spared.
  EXPECT_EQ(PseudoText("Picture %1 %2.png"),
            "[\u00bb\u00de\u00ee\u00e7\u0163\u00fc\u0155\u00e9 %1 %2.\u00fe\u00f1\u011d\u00ab]");
  // The & stays in front of its letter, and the s of "%s" stays plain although the s of "Yes" is
  // accented.
  EXPECT_EQ(PseudoText("&Yes?\n%s"), "[\u00bb&\u00dd\u00e9\u0161?\n%s\u00ab]");
  // Reads the made catalogue back in, so this also shows that brackets, ampersands and quotes are
  // escaped properly on writing.
  const TCatalogue pseudo = ParseCatalogue(
      PseudoCatalogue(ParseCatalogue(
          "<TS><context><name>A</name><message><source>a &lt;b&gt; &amp; \"c\"</source>"
          "<comment>x</comment><translation>z</translation></message>"
          "<message><source>old</source><translation type=\"vanished\">y</translation>"
          "</message></context></TS>",
          "in.ts")),
      "pseudo.ts");
  // The vanished message is dropped, leaving one of two.
  ASSERT_EQ(pseudo.Messages.size(), 1u);
  // The text is made from the source, not from the old translation "z", and is still found by its
  // comment "x".
  EXPECT_EQ(pseudo.Translate("A", "a <b> & \"c\"", "x"),
            "[\u00bb\u00e0 <\u0180> & \"\u00e7\"\u00ab]");
}

// lupdate keeps the data's texts in the catalogues because the app's
// source lists them: the list must be exactly the data's.
TEST(ShippedCatalogues, TheListOfDataTextsForLupdateMatchesTheAssets) {
  const std::vector<std::uint8_t> bytes = ReadWholeFile(kRoot + "/src/app/data_texts.cpp");
  const std::string source(bytes.begin(), bytes.end());
  // The groups are the context, the text with its backslash escapes, and the comment that only the
  // longer macro has. The raw string needs its own delimiter because the pattern contains a
  // parenthesis followed by a quote.
  const std::regex entry(
      R"re(QT_TRANSLATE_NOOP3?\(\s*"(\w+)",\s*"((?:[^"\\]|\\.)*)"(?:,\s*"(\w*)")?\s*\))re");
  std::vector<std::string> listed;
  // A missing third group reads as an empty string, so a phrase ends in a bare bar, just as in the
  // expected list.
  for (auto it = std::sregex_iterator(source.begin(), source.end(), entry);
       it != std::sregex_iterator(); ++it)
    listed.push_back((*it)[1].str() + "|" + (*it)[2].str() + "|" + (*it)[3].str());
  std::vector<std::string> expected;
  for (const TLayoutPhrase& phrase : LayoutPhrases(kRoot + "/assets"))
    expected.push_back(std::string(kPictureWordsContext) + "|" + phrase.Text + "|");
  for (const TName& name : ReadNameTable(kRoot + "/assets/names.txt"))
    expected.push_back(std::string(kItemNamesContext) + "|" + name.Name + "|" + name.Item);
  // Vectors compare in order, so the phrases must come first and the names after them, each in the
  // order of the assets.
  EXPECT_EQ(listed, expected)
      << "src/app/data_texts.cpp is out of date: make it again with "
         "`vrell-data texts assets > src/app/data_texts.cpp`, clang-format it and run lupdate";
}

}  // namespace
}  // namespace vrell::pipeline
