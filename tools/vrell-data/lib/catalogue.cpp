/*
 * Reads a translation catalogue from XML text and looks up translations in it. A recursive-descent
 * reader first builds a tree of elements, each with its line number; ParseCatalogue then walks
 * contexts and messages, copies what it needs into flat entries, and lets the tree go. Lookups
 * scan these entries in file order. Syntax and structure errors are thrown as TPipelineError with
 * the catalogue's name and a line. Two independent helpers get the language code from a file name
 * and tell whether a language runs right to left.
 */
#include "catalogue.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "pixel_font.h"
#include "raster.h"

namespace vrell::pipeline {
namespace {

// A node owns its children, so pointers from Child hold only as long as the root lives. Text
// leaves out the text of child elements: "a<b/>c" gives "ac".
struct TElement {
  std::string Name;
  std::vector<std::pair<std::string, std::string>> Attributes;
  std::vector<std::unique_ptr<TElement>> Children;
  std::string Text;  // the character data directly inside, joined
  int Line = 0;

  // An absent attribute and an empty one look the same to the caller. If a name is repeated, the
  // first value wins.
  std::string Attribute(const std::string& name) const {
    for (const auto& [key, value] : Attributes)
      if (key == name) return value;
    return "";
  }
  // Looks at direct children only and returns the first of that name, or null.
  const TElement* Child(const std::string& name) const {
    for (const auto& child : Children)
      if (child->Name == name) return child.get();
    return nullptr;
  }
};

// At_ is the reading position and Line_ the line it is on, for error messages. Any step that may
// cross a newline goes through Advance, which keeps the two together. The text is held by
// reference and must outlive the reader.
class TXmlReader {
 public:
  TXmlReader(const std::string& text, const std::string& what) : Text_(text), What_(what) {}

  // Allows exactly one root element, with blanks, comments and processing instructions around it.
  // The longer openings are tested before the bare '<', which they all start with and which would
  // send them to Element.
  std::unique_ptr<TElement> Document() {
    std::unique_ptr<TElement> root;
    while (true) {
      SkipBlanks();
      if (At_ >= Text_.size()) break;
      if (Next("<?")) {
        SkipPast("?>");
      } else if (Next("<!--")) {
        SkipPast("-->");
      } else if (Next("<!DOCTYPE")) {
        SkipPast(">");
      } else if (Peek('<')) {
        if (root) Fail("a second root element");
        root = Element();
      } else {
        Fail("text outside the root element");
      }
    }
    if (!root) Fail("no root element");
    return root;
  }

 private:
  [[noreturn]] void Fail(const std::string& what) const {
    throw TPipelineError(What_ + ":" + std::to_string(Line_) + ": " + what);
  }
  bool Peek(char c) const { return At_ < Text_.size() && Text_[At_] == c; }
  // Consumes the word only when it matches, so callers can try one word after another. At_ never
  // passes the end of the text, which keeps compare from throwing; at the very end it just finds
  // no match.
  bool Next(const char* word) {
    const std::string_view w(word);
    if (Text_.compare(At_, w.size(), w) != 0) return false;
    Advance(w.size());
    return true;
  }
  void Advance(std::size_t count) {
    for (std::size_t i = 0; i < count && At_ < Text_.size(); ++i)
      if (Text_[At_++] == '\n') ++Line_;
  }
  void SkipPast(const char* end) {
    const std::size_t found = Text_.find(end, At_);
    // At_ has not moved yet, so the error names the line where the unclosed part begins, not the
    // end of the file.
    if (found == std::string::npos) Fail(std::string("no closing '") + end + "'");
    // The count runs from At_ to just behind the end mark: with At_ 10 and "-->" found at 25 it is
    // 25 + 3 - 10 = 18, which leads to 28.
    Advance(found + std::string_view(end).size() - At_);
  }
  void SkipBlanks() {
    while (At_ < Text_.size() && std::isspace(static_cast<unsigned char>(Text_[At_])))
      Advance(1);
  }
  // Steps At_ without Advance, which is fine because no newline can be part of a name.
  std::string Name() {
    const std::size_t start = At_;
    while (At_ < Text_.size() &&
           (std::isalnum(static_cast<unsigned char>(Text_[At_])) || Text_[At_] == '_' ||
            Text_[At_] == '-' || Text_[At_] == ':' || Text_[At_] == '.'))
      ++At_;
    if (At_ == start) Fail("a name was expected");
    return Text_.substr(start, At_ - start);
  }
  // Character data up to Stop, entities replaced.
  std::string CharacterData(char stop) {
    std::string out;
    // Stops in front of the stop character and leaves it unread. It also returns at the end of the
    // text, so the callers have to tell the two apart.
    while (At_ < Text_.size() && Text_[At_] != stop) {
      // Applies to attribute values; when reading element text, '<' is the stop character and ends
      // the loop first.
      if (Text_[At_] == '<') Fail("'<' inside a value");
      if (Text_[At_] != '&') {
        out += Text_[At_];
        Advance(1);
        continue;
      }
      const std::size_t end = Text_.find(';', At_);
      // The distance limit allows at most 11 characters between '&' and ';', so a stray '&' is not
      // paired with a semicolon far behind it.
      if (end == std::string::npos || end - At_ > 12) Fail("'&' without an entity");
      const std::string entity = Text_.substr(At_ + 1, end - At_ - 1);
      Advance(end + 1 - At_);
      if (entity == "amp") {
        out += '&';
      } else if (entity == "lt") {
        out += '<';
      } else if (entity == "gt") {
        out += '>';
      } else if (entity == "quot") {
        out += '"';
      } else if (entity == "apos") {
        out += '\'';
      } else if (entity.size() > 1 && entity[0] == '#') {
        // Both "&#233;" and "&#xE9;" give code 233: the digits start after "#" in the first and
        // after "#x" in the second.
        const bool hex = entity[1] == 'x' || entity[1] == 'X';
        const std::string digits = entity.substr(hex ? 2 : 1);
        std::size_t used = 0;
        unsigned long code = 0;
        try {
          code = std::stoul(digits, &used, hex ? 16 : 10);
        } catch (const std::exception&) {
          used = 0;
        }
        // Refuses trailing characters, zero, values beyond the last Unicode code point and
        // surrogates, which UTF-8 cannot encode. A number too large for stoul leaves used at 0 and
        // fails the length test.
        if (digits.empty() || used != digits.size() || code == 0 || code > 0x10ffff ||
            (code >= 0xd800 && code <= 0xdfff))
          Fail("'&" + entity + ";' is no character");
        out += EncodeUtf8(std::u32string(1, static_cast<char32_t>(code)));
      } else {
        Fail("unknown entity '&" + entity + ";'");
      }
    }
    return out;
  }
  // Expects At_ on the '<' and returns just behind the closing tag. Nested elements are read by
  // recursion, so the call depth follows the nesting of the document.
  std::unique_ptr<TElement> Element() {
    auto element = std::make_unique<TElement>();
    element->Line = Line_;
    Advance(1);  // '<'
    element->Name = Name();
    while (true) {
      SkipBlanks();
      if (Next("/>")) return element;
      if (Next(">")) break;
      const std::string key = Name();
      SkipBlanks();
      if (!Next("=")) Fail("attribute '" + key + "' without a value");
      SkipBlanks();
      if (!Peek('"') && !Peek('\'')) Fail("attribute '" + key + "' without quotes");
      const char quote = Text_[At_];
      Advance(1);
      std::string value = CharacterData(quote);
      // CharacterData may have stopped at the end of the text instead of at the quote.
      if (!Peek(quote)) Fail("attribute '" + key + "' not closed");
      Advance(1);
      element->Attributes.emplace_back(key, std::move(value));
    }
    while (true) {
      if (At_ >= Text_.size()) Fail("element '" + element->Name + "' not closed");
      // As in Document, the special openings come before the bare '<', which starts a child
      // element.
      if (Next("</")) {
        const std::string name = Name();
        if (name != element->Name) Fail("'</" + name + ">' closes '" + element->Name + "'");
        SkipBlanks();
        if (!Next(">")) Fail("'</" + name + "' without '>'");
        return element;
      }
      if (Next("<!--")) {
        SkipPast("-->");
      } else if (Next("<![CDATA[")) {
        const std::size_t end = Text_.find("]]>", At_);
        if (end == std::string::npos) Fail("CDATA not closed");
        // CDATA is taken as it stands: "&amp;" inside it stays five characters.
        element->Text += Text_.substr(At_, end - At_);
        Advance(end + 3 - At_);
      } else if (Next("<?")) {
        SkipPast("?>");
      } else if (Peek('<')) {
        element->Children.push_back(Element());
      } else {
        element->Text += CharacterData('<');
      }
    }
  }

  const std::string& Text_;
  std::string What_;
  std::size_t At_ = 0;
  int Line_ = 1;
};

std::string ReadText(const std::string& fileName) {
  std::ifstream in(fileName, std::ios::binary);
  if (!in) throw TPipelineError(fileName + ": cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

// Skipping gone messages lets a live one be found behind a vanished one with the same texts. An
// empty comment matches only messages without one. The pointer holds until Messages changes.
const TCatalogueMessage* TCatalogue::Find(const std::string& context, const std::string& source,
                                          const std::string& comment) const {
  for (const TCatalogueMessage& message : Messages)
    if (!message.Gone && message.Context == context && message.Source == source &&
        message.Comment == comment)
      return &message;
  return nullptr;
}

const std::string& TCatalogue::Translate(const std::string& context, const std::string& source,
                                         const std::string& comment) const {
  const TCatalogueMessage* message = Find(context, source, comment);
  const std::string what =
      context + " \"" + source + "\"" + (comment.empty() ? std::string() : " (" + comment + ")");
  if (message == nullptr) throw TPipelineError(FileName + ": no translation of " + what);
  // A message that exists but is unfinished is an error as well, with its line, so a partial
  // translation is never returned.
  if (!message->Finished)
    throw TPipelineError(FileName + ":" + std::to_string(message->Line) + ": the translation of " +
                         what + " is not finished");
  return message->Translation;
}

TCatalogue ParseCatalogue(const std::string& text, const std::string& what) {
  const std::unique_ptr<TElement> root = TXmlReader(text, what).Document();
  // The null checks below rely on this throwing: the code after them uses the pointers
  // unconditionally.
  auto fail = [&](int line, const std::string& problem) {
    throw TPipelineError(what + ":" + std::to_string(line) + ": " + problem);
  };
  if (root->Name != "TS") fail(root->Line, "the root element is not 'TS'");
  TCatalogue catalogue;
  catalogue.FileName = what;
  catalogue.Language = root->Attribute("language");
  for (const auto& context : root->Children) {
    if (context->Name != "context") continue;
    const TElement* name = context->Child("name");
    if (name == nullptr) fail(context->Line, "a context without a name");
    for (const auto& message : context->Children) {
      if (message->Name != "message") continue;
      const TElement* source = message->Child("source");
      const TElement* translation = message->Child("translation");
      if (source == nullptr) fail(message->Line, "a message without a source");
      if (translation == nullptr) fail(message->Line, "a message without a translation");
      TCatalogueMessage entry;
      entry.Context = name->Text;
      entry.Source = source->Text;
      entry.Line = message->Line;
      if (const TElement* comment = message->Child("comment")) entry.Comment = comment->Text;
      const std::string type = translation->Attribute("type");
      entry.Gone = type == "vanished" || type == "obsolete";
      // A plural message keeps its text in numerusform children. The first becomes the
      // translation, but one empty form is enough to make the entry unfinished: "Tore" followed by
      // "" gives "Tore" with Finished false.
      bool allForms = true;
      if (const TElement* form = translation->Child("numerusform")) {
        entry.Translation = form->Text;
        for (const auto& each : translation->Children)
          if (each->Name == "numerusform" && each->Text.empty()) allForms = false;
      } else {
        entry.Translation = translation->Text;
      }
      // Any type mark counts against it, so gone entries are not finished either.
      entry.Finished = type.empty() && allForms && !entry.Translation.empty();
      catalogue.Messages.push_back(std::move(entry));
    }
  }
  return catalogue;
}

TCatalogue ReadCatalogue(const std::string& fileName) {
  return ParseCatalogue(ReadText(fileName), fileName);
}

std::string CatalogueLanguage(const std::string& fileName) {
  const std::string name = std::filesystem::path(fileName).filename().string();
  const std::string prefix = "vrell_", suffix = ".ts";
  // At least one character must lie between prefix and suffix: "vrell_.ts" has 9 = 6 + 3
  // characters and gives an empty result. "vrell_pt_BR.ts" has 14, so the 5 from position 6 on are
  // returned.
  if (name.size() <= prefix.size() + suffix.size() || name.rfind(prefix, 0) != 0 ||
      name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
    return "";
  return name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
}

bool RightToLeft(const std::string& language) {
  // Drops the country part: "he_IL" becomes "he". Without '_' find gives npos and the whole code
  // is kept.
  const std::string base = language.substr(0, language.find('_'));
  return base == "he" || base == "ar" || base == "fa" || base == "ur" || base == "yi";
}

}  // namespace vrell::pipeline
