/*
 * Turns GIMP palette text into a table of 256 colours and back. Reading a file loads its whole
 * text and hands it to the parser, which collects colours line by line and fills the fixed table
 * once their number is right. Faults are thrown as std::runtime_error, and the file reader puts
 * the file name in front.
 */
#include "gpl_palette.h"

#include "base/text.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace vrell::tools {

namespace {

[[noreturn]] void Fail(int line, const std::string& problem) {
  throw std::runtime_error("palette line " + std::to_string(line) + ": " + problem);
}

}  // namespace

TPaletteEntries ParseGimpPalette(std::string_view text) {
  std::istringstream in{std::string(text)};
  std::string raw;
  int lineNumber = 0;
  std::vector<TPaletteEntry> colours;
  bool headerSeen = false;
  while (std::getline(in, raw)) {
    ++lineNumber;
    const std::string line = Trim(raw);
    // The header has to be the very first line: even a blank line or comment before it is refused.
    if (!headerSeen) {
      if (line != "GIMP Palette") Fail(lineNumber, "not a GIMP palette");
      headerSeen = true;
      continue;
    }
    if (line.empty() || line[0] == '#' || line.rfind("Name:", 0) == 0 ||
        line.rfind("Columns:", 0) == 0) {
      continue;
    }
    std::istringstream fields(line);
    int rgb[3];
    for (int& c : rgb) {
      // Extraction fails on a missing or non-numeric field, so "10 20" is refused. Whatever
      // follows the third number is not read, so "255 0 0 Red" passes.
      if (!(fields >> c) || c < 0 || c > 255) Fail(lineNumber, "expected three values 0 to 255");
    }
    colours.push_back({static_cast<std::uint8_t>(rgb[0]), static_cast<std::uint8_t>(rgb[1]),
                       static_cast<std::uint8_t>(rgb[2]), 0});
  }
  if (!headerSeen) throw std::runtime_error("palette is empty");
  if (colours.size() != 256) {
    throw std::runtime_error("palette has " + std::to_string(colours.size()) +
                             " colours, 256 needed");
  }
  TPaletteEntries palette{};
  for (int i = 0; i < 256; ++i)
    palette[i] = colours[i];
  return palette;
}

TPaletteEntries ReadGimpPalette(const std::string& fileName) {
  std::ifstream file(fileName, std::ios::binary);
  if (!file) throw std::runtime_error("cannot open palette \"" + fileName + "\"");
  std::ostringstream text;
  text << file.rdbuf();
  try {
    return ParseGimpPalette(text.str());
  } catch (const std::runtime_error& e) {
    throw std::runtime_error(fileName + ": " + e.what());
  }
}

std::string FormatGimpPalette(const TPaletteEntries& palette, std::string_view name) {
  // ParseGimpPalette skips these header lines and reads nothing past the third number of a colour,
  // so the output can be read back.
  std::string text = "GIMP Palette\nName: " + std::string(name) + "\nColumns: 16\n#\n";
  for (int i = 0; i < 256; ++i) {
    const TPaletteEntry& e = palette[i];
    text += std::to_string(e.Red) + " " + std::to_string(e.Green) + " " + std::to_string(e.Blue) +
            "\tIndex " + std::to_string(i) + "\n";
  }
  return text;
}

}  // namespace vrell::tools
