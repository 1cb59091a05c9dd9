#pragma once
// The small picture kept beside a saved game: the 102 x 64 current-screen
// picture of the moment of saving, so that the disk-operations room can show
// each occupied slot. File: "QVBP", a version byte 1, 16-bit width and
// height, then the palette indices row by row from the top.

#include <cstdint>
#include <string>
#include <vector>

namespace vrell {

class TKP8ImageData;

// The picture file that belongs to a slot's saved-game file.
std::string SlotPictureFileName(const std::string& slotFileName);

// The picture file's bytes for Picture.
std::vector<std::uint8_t> EncodeSlotPicture(TKP8ImageData& picture);

// Fills Picture from FileName when the file exists, is well formed and has
// Picture's size; answers whether it did. Never throws for a bad file.
bool ReadSlotPicture(const std::string& fileName, TKP8ImageData& picture);

}  // namespace vrell
