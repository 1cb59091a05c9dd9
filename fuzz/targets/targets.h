#pragma once
// What each fuzz harness does with one input. The libFuzzer programs in
// fuzz/ and the regression tests that replay damaged files (tests/
// reliability/) share these, so a crashing input found by a fuzzer becomes a
// test by dropping the file into tests/data/bad/<harness>/.
// Every function must return normally for any input: a crash, a sanitizer
// report, a hang or an error escaping it is a fault of the reader.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vrell::fuzz {

// Opens the bytes as an image library and loads and decodes every image in
// it.
void FuzzImageLibrary(const std::uint8_t* data, std::size_t size);
// Starts the game on the real data with the bytes as the automatic saved
// game, plays a fixed round in the picture the input's length chooses and
// closes (saving again).
void FuzzSavedGame(const std::uint8_t* data, std::size_t size);
// Starts the game with the bytes as the room script text (compiled at
// start), then visits every room it declared and clicks each of its boxes.
void FuzzRoomScript(const std::uint8_t* data, std::size_t size);
// The same with the bytes as the compiled, scrambled room script.
void FuzzCompiledScript(const std::uint8_t* data, std::size_t size);
// Reads the bytes as the picture map and builds every background and object
// of it into a picture, filling each region and drawing the thumbnail.
void FuzzPictureMap(const std::uint8_t* data, std::size_t size);

// The folder that holds the built game data (vrell.kp8 and dat/), ending in
// a separator: VRELL_DATA_DIR from the environment, else the build's bin/.
std::string GameDataFolder();

// Texts the platform was asked to show as unhandled errors during the last
// game run: errors that are not the game's own and reached the window
// system. Kept for review; VRELL_FUZZ_LOG=1 also prints them.
const std::vector<std::string>& LastUnhandledErrors();

}  // namespace vrell::fuzz
