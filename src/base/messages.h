#pragma once
// The numbered message table of the program's texts.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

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
// Texts the program joins with others or fills in, each translated on its
// own before it is joined.
inline constexpr std::uint16_t kMsgQuitGame = 1360;
inline constexpr std::uint16_t kMsgGameNotSaved = 1361;
inline constexpr std::uint16_t kMsgSavedGameLeftAsIs = 1362;
inline constexpr std::uint16_t kMsgSlotPictureNotKept = 1363;
inline constexpr std::uint16_t kMsgGameNotLoaded = 1364;
inline constexpr std::uint16_t kMsgKeptAside = 1365;
inline constexpr std::uint16_t kMsgStartProblem = 1366;
inline constexpr std::uint16_t kMsgUnknownError = 1367;
inline constexpr std::uint16_t kMsgRemoveAllColoring = 1368;
inline constexpr std::uint16_t kMsgDeleteAllObjects = 1369;

// The text stored under Number (at most 255 characters), or the empty string.
std::string LoadResString(std::uint16_t number);

// Every text of the table, in the order of its numbers: what the
// translation catalogues must hold.
std::span<const std::string_view> MessageTexts();

// Fills the first "%s" of Format with Argument.
std::string FormatMessage(const std::string& format, const std::string& argument);

}  // namespace vrell
