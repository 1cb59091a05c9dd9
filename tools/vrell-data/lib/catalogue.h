#pragma once
// The translation catalogues (translations/vrell_<code>.ts, Qt Linguist's
// XML): the pipeline reads the words it draws into the pictures and the
// names it speaks from them. A small reader of its own for the part of XML
// these files use: elements, attributes, text, the five named entities and
// numeric references, comments, CDATA, the XML declaration and DOCTYPE.

#include <string>
#include <vector>

namespace vrell::pipeline {

// The context of the words drawn into the pictures and that of the items'
// spoken names (the item is each message's comment).
inline constexpr const char* kPictureWordsContext = "PictureWords";
inline constexpr const char* kItemNamesContext = "ItemNames";

struct TCatalogueMessage {
  std::string Context;
  std::string Source;
  std::string Comment;      // the disambiguation, empty for none
  std::string Translation;  // the first form of a plural
  bool Finished = false;    // translated and marked neither unfinished nor gone
  bool Gone = false;        // marked vanished or obsolete
  int Line = 0;
};

struct TCatalogue {
  std::string FileName;
  std::string Language;  // the TS element's language, "de_DE"
  std::vector<TCatalogueMessage> Messages;

  // The message of Context with Source and Comment that is not gone, or
  // null.
  const TCatalogueMessage* Find(const std::string& context, const std::string& source,
                                const std::string& comment = "") const;
  // Its finished translation; throws TPipelineError naming the file, the
  // context and the text when there is none.
  const std::string& Translate(const std::string& context, const std::string& source,
                               const std::string& comment = "") const;
};

// Throws TPipelineError naming What and the line of the first thing that is
// not well-formed XML or not a catalogue.
TCatalogue ParseCatalogue(const std::string& text, const std::string& what);
TCatalogue ReadCatalogue(const std::string& fileName);

// The language code of a catalogue file name: "vrell_pt_BR.ts" gives
// "pt_BR"; empty for a name of another form.
std::string CatalogueLanguage(const std::string& fileName);

// Whether a language is written right to left (Hebrew among the shipped
// ones).
bool RightToLeft(const std::string& language);

}  // namespace vrell::pipeline
