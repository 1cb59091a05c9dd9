#pragma once
// GIMP palette files (.gpl): the header line "GIMP Palette", optional
// "Name:" and "Columns:" lines and "#" comments, then one colour per line as
// three decimal numbers 0 to 255, optionally followed by a name.

#include <string>
#include <string_view>

#include "platform/palette_device.h"

namespace vrell::tools {

// The colours of a palette that must hold exactly 256 of them. Throws
// std::runtime_error naming the line at fault.
TPaletteEntries ParseGimpPalette(std::string_view text);
TPaletteEntries ReadGimpPalette(const std::string& fileName);

// The palette as GIMP writes it.
std::string FormatGimpPalette(const TPaletteEntries& palette, std::string_view name);

}  // namespace vrell::tools
