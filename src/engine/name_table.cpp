/*
 * Turns item words into names for display or speech. Parse fills a map from tab-separated lines,
 * and Name looks a word up and passes what it finds through Translate if that is set; the focus
 * item form joins several such lookups.
 */
#include "engine/name_table.h"

#include <sstream>
#include <string_view>

#include "base/text.h"
#include "base/whole_file.h"
#include "engine/globals.h"
#include "engine/keyboard_focus.h"

namespace vrell {

void TNameTable::Read(const std::string& fileName) {
  try {
    Parse(ReadTextFile(fileName));
  } catch (const std::exception&) {
    Names_.clear();
  }
}

void TNameTable::Parse(const std::string& text) {
  Names_.clear();
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    // getline drops only the '\n', so a file with Windows line ends would otherwise leave '\r' in
    // each name.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    const std::size_t tab = line.find('\t');
    if (tab == std::string::npos || tab == 0) continue;
    // The name runs from the first tab to the end of the line, further tabs included. A repeated
    // item replaces the earlier one.
    Names_[line.substr(0, tab)] = line.substr(tab + 1);
  }
}

std::string TNameTable::Name(const std::string& item) const {
  const auto found = Names_.find(item);
  if (found == Names_.end()) return item;
  return Translate ? Translate(item, found->second) : found->second;
}

std::string TNameTable::Name(const TFocusItem& item) const {
  // A background button that paints in colours at once: the background's
  // name with the bright colours' ("meadow, bright colours").
  constexpr std::string_view kColours = "_colours";
  const std::string& word = item.Name;
  std::string name;
  // "meadow_colours" becomes the names of "meadow" and "bank" joined by a comma. The bare word
  // "_colours" is looked up whole, since nothing would remain before the suffix.
  if (word.size() > kColours.size() && word.ends_with(kColours)) {
    name = Name(word.substr(0, word.size() - kColours.size())) + ", " + Name("bank");
  } else {
    name = Name(word);
  }
  if (item.Part > 0) name += " " + std::to_string(item.Part);
  return name;
}

std::string NameTableFileName() {
  return DataFolder + "names.txt";
}

}  // namespace vrell
