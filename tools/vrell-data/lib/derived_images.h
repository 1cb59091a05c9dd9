#pragma once
// Library images made from the coloring items themselves, so they always
// match the art: the background variants, the object sheets, the icon sheet
// and the faces of the panel buttons.

#include <vector>

#include "items.h"
#include "layout.h"
#include "palette.h"

namespace vrell::pipeline {

// All 40 items, in item order.
using TItemSet = std::vector<TItemArt>;

// "vrlbgN" (regions in random colours) and "vrlbgNm" (plain) for the eight
// backgrounds.
std::vector<TNamedImage> BuildBackgrounds(const TItemSet& items);
// The random colour of every region of background Item: the same on every
// build.
TRaster RandomVariant(const TItemArt& background);

// The four full-size and four half-size object sheets, every object at its
// rectangle, the rest see-through (217). The sheets carry no transparency
// setting: the program cuts objects out of them with a plain copy.
std::vector<TNamedImage> BuildSheets(const TItemSet& items);

// "smvrlicn": 4 icons a row, items 8 to 39, then the same in the selected look.
TNamedImage BuildIcons(const TItemSet& items, const TPalette& palette);

// "btnface1" to "btnface4": per panel the plain and random look of its two
// backgrounds and its eight objects, raised faces left, pressed right.
std::vector<TNamedImage> BuildFaces(const TItemSet& items, const TPalette& palette);

}  // namespace vrell::pipeline
