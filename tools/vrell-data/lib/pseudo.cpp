/*
 * Builds a translation file in which each translation is the source text with accented letters
 * between two markers. PseudoCatalogue groups the messages by context and runs each source through
 * PseudoText, which swaps letters by way of Accented; Escaped then guards what goes between the
 * tags. Nothing is kept between calls.
 */
#include "pseudo.h"

#include <cctype>
#include <map>
#include <vector>

namespace vrell::pipeline {

namespace {

// Each ASCII letter's accented look-alike, in UTF-8.
const char* Accented(char letter) {
  static const char* const lower[26] = {
      "\u00e0", "\u0180", "\u00e7", "\u0111", "\u00e9", "\u0192", "\u011d", "\u0125", "\u00ee",
      "\u0135", "\u0137", "\u013a", "\u1e3f", "\u00f1", "\u00f6", "\u00fe", "\u01eb", "\u0155",
      "\u0161", "\u0163", "\u00fc", "\u1e7d", "\u0175", "\u1e8b", "\u00fd", "\u017e"};
  static const char* const upper[26] = {
      "\u00c0", "\u0181", "\u00c7", "\u00d0", "\u00c9", "\u0191", "\u011c", "\u0124", "\u00ce",
      "\u0134", "\u0136", "\u0139", "\u1e3e", "\u00d1", "\u00d6", "\u00de", "\u01ea", "\u0154",
      "\u0160", "\u0162", "\u00dc", "\u1e7c", "\u0174", "\u1e8a", "\u00dd", "\u017d"};
  // Null tells the caller to keep the byte. The bytes of a longer UTF-8 sequence end up there too,
  // so text that already has accents survives.
  if (letter >= 'a' && letter <= 'z') return lower[letter - 'a'];
  if (letter >= 'A' && letter <= 'Z') return upper[letter - 'A'];
  return nullptr;
}

std::string Escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      // An XML parser turns a bare carriage return into a line feed, so it goes out as a character
      // reference.
      case '\r':
        out += "&#xd;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

}  // namespace

std::string PseudoText(const std::string& source) {
  std::string out = kPseudoOpen;
  for (std::size_t i = 0; i < source.size(); ++i) {
    const char c = source[i];
    // "%n" keeps its n because both characters are copied here; in "5% off" the space follows the
    // percent sign, so "off" is accented as usual.
    if (c == '%' && i + 1 < source.size() &&
        std::isalnum(static_cast<unsigned char>(source[i + 1]))) {
      out += c;
      out += source[++i];
      continue;
    }
    const char* accented = Accented(c);
    out += accented != nullptr ? accented : std::string(1, c);
  }
  return out + kPseudoClose;
}

std::string PseudoCatalogue(const TCatalogue& catalogue) {
  // The map puts the contexts in name order, while the messages within one keep their catalogue
  // order. The pointers refer into Catalogue.Messages, which must not change meanwhile.
  std::map<std::string, std::vector<const TCatalogueMessage*>> contexts;
  for (const TCatalogueMessage& message : catalogue.Messages)
    if (!message.Gone) contexts[message.Context].push_back(&message);
  std::string out =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
      "<TS version=\"2.1\" language=\"en_ZZ\" sourcelanguage=\"en\">\n";
  for (const auto& [context, messages] : contexts) {
    out += "<context>\n    <name>" + Escaped(context) + "</name>\n";
    for (const TCatalogueMessage* message : messages) {
      out += "    <message>\n        <source>" + Escaped(message->Source) + "</source>\n";
      if (!message->Comment.empty())
        out += "        <comment>" + Escaped(message->Comment) + "</comment>\n";
      // Accents come first and escaping second; the other way round the letters inside an entity
      // would be accented and the XML broken.
      out += "        <translation>" + Escaped(PseudoText(message->Source)) +
             "</translation>\n    </message>\n";
    }
    out += "</context>\n";
  }
  return out + "</TS>\n";
}

}  // namespace vrell::pipeline
