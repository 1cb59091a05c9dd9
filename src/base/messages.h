#pragma once
// The numbered message table of the program's texts.

#include <cstdint>
#include <string>

namespace vrell {

// The numbers of the table's messages.
inline constexpr std::uint16_t kMsgMonochromeDisplay = 1024;
inline constexpr std::uint16_t kMsgFewColorsDisplay = 1025;
inline constexpr std::uint16_t kMsgInvalidImageData = 1345;
inline constexpr std::uint16_t kMsgUnknownScript = 1346;
inline constexpr std::uint16_t kMsgReallyQuit = 1348;
inline constexpr std::uint16_t kMsgFileMissing = 1349;
inline constexpr std::uint16_t kMsgNilPointer = 1350;
inline constexpr std::uint16_t kMsgSavedGameDamaged = 1351;
inline constexpr std::uint16_t kMsgAbandonGame = 1352;

// The text stored under Number (at most 255 characters), or the empty string.
std::string LoadResString(std::uint16_t number);

// Fills the first "%s" of Format with Argument.
std::string FormatMessage(const std::string& format, const std::string& argument);

}  // namespace vrell
