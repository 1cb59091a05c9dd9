#pragma once
// The name table (assets/names.txt, installed as dat/names.txt): what every
// thing the child meets is called, one line per item, "item<TAB>name"; '#'
// starts a comment line. The accessible names and the spoken names both
// come from it.

#include <functional>
#include <map>
#include <string>

namespace vrell {

struct TFocusItem;

class TNameTable {
 public:
  // Reads FileName; a table that cannot be read stays empty (every item is
  // then named by its item word).
  void Read(const std::string& fileName);
  void Parse(const std::string& text);

  // The name of Item in the game's language, or Item itself when the table
  // has none.
  std::string Name(const std::string& item) const;
  // A focus item's name: an area adds its number ("meadow 2"), a background
  // button in colours the bright colours' name ("meadow, bright colours").
  std::string Name(const TFocusItem& item) const;
  bool Empty() const { return Names_.empty(); }

  // Gives each name in the game's language: called with the item and its
  // English name; none keeps the English.
  std::function<std::string(const std::string& item, const std::string& english)> Translate;

 private:
  std::map<std::string, std::string> Names_;
};

// DataFolder followed by "names.txt".
std::string NameTableFileName();

}  // namespace vrell
