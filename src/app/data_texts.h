#pragma once
// The catalogue texts that come from the game's data: the words the data
// build draws into the pictures (context "PictureWords", source text in
// capitals) and the items' spoken names (context "ItemNames", told apart by
// the item as the disambiguation). The pictures are drawn per language at
// build time; the names are for what the app says or shows of an item.

#include <span>

namespace vrell {

struct TDataText {
  const char* Source;
  const char* Comment;  // the disambiguation: the item, or empty
};

std::span<const TDataText> PictureWords();
std::span<const TDataText> ItemNames();

}  // namespace vrell
