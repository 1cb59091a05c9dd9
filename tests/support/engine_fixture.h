#pragma once
// The engine tests' game data: a tiny image library built from the pixel
// recipes in engine_fixture.cpp and the room script tests/data/engine/
// qvb_init.txt, laid out as the program expects them (HOME/vrell.kp8,
// HOME/dat/qvb_init.txt, saved games in INSTALL/).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/whole_file.h"
#include "platform/palette_device.h"
#include "support/temp_folder.h"

namespace vrell::testing {

// The fixture's palette: entry I is (I, 255 - I, (I * 7) mod 256).
TPaletteEntries EnginePalette();
// The bytes of the fixture's image library.
std::vector<std::uint8_t> EngineLibraryBytes();

// Writes HOME (library and script) and INSTALL under Root and sets
// HomeFolder, DataFolder and InstallFolder to them. ScriptText replaces the
// fixture script when given.
void MakeEngineHome(const std::string& root, const std::string* scriptText = nullptr);

// The text of the fixture script.
std::string EngineScriptText();

}  // namespace vrell::testing
