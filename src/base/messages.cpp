/*
 * Holds the program's texts in one table built at compile time and looks them up by number with a
 * linear search. A second array, derived from the first, carries the texts alone for callers that
 * want all of them. Placeholders stay in the stored texts and are filled by FormatMessage after
 * the lookup.
 */
#include "base/messages.h"

#include <array>
#include <string_view>

namespace vrell {

namespace {

struct TMessage {
  std::uint16_t Number;
  std::string_view Text;
};

// Keep the entries in ascending number, because MessageTexts hands them out in table order. The
// size is written by hand: a surplus entry does not compile, but a size too large would add blank
// entries numbered 0.
constexpr std::array<TMessage, 19> kMessages{{
    {kMsgMonochromeDisplay, "\"This game\" cannot be played on a monochrome display.'"},
    {kMsgFewColorsDisplay,
     "\"This game\" is designed for a minimum 256-color display. You are running a 16-color "
     "display. This will adversely affect the appearance of the graphics used in the game. "
     "Continue anyway?"},
    {kMsgInvalidImageData, "Display: invalid ImageData"},
    {kMsgUnknownScript, "Caught an attempt to run an unknown script called \"%s\""},
    {kMsgReallyQuit, "Do you really want to quit the game?"},
    {kMsgFileMissing, "Sorry! We cannot find the needed file \"%s\"."},
    {kMsgNilPointer, "NIL pointer detected"},
    {kMsgSavedGameDamaged, "Saved game is damaged."},
    {kMsgAbandonGame,
     "Your current game has not been saved. Do you really wish to abandon it and load in the "
     "selected game?"},
    {kMsgQuitGame, "Quit game?"},
    {kMsgGameNotSaved, "The game could not be saved."},
    {kMsgSavedGameLeftAsIs, "The saved game \"%s\" could not be read and is left as it is."},
    {kMsgSlotPictureNotKept, "The picture of the saved game could not be kept."},
    {kMsgGameNotLoaded, "The saved game could not be loaded."},
    {kMsgKeptAside, "It has been kept as \"%s\". The pictures start afresh."},
    {kMsgStartProblem, "%s encountered a problem on start-up: %s"},
    {kMsgUnknownError, "Unknown error"},
    {kMsgRemoveAllColoring, "Remove all coloring in scene?"},
    {kMsgDeleteAllObjects, "Delete all objects in scene?"},
}};

// A span of texts needs them side by side, and in kMessages the numbers lie between them.
constexpr std::array<std::string_view, kMessages.size()> TextsOf(
    const std::array<TMessage, kMessages.size()>& messages) {
  std::array<std::string_view, kMessages.size()> texts{};
  for (std::size_t i = 0; i < messages.size(); ++i)
    texts[i] = messages[i].Text;
  return texts;
}

constexpr std::array<std::string_view, kMessages.size()> kTexts = TextsOf(kMessages);

}  // namespace

std::string LoadResString(std::uint16_t number) {
  for (const TMessage& message : kMessages) {
    if (message.Number == number) return std::string(message.Text.substr(0, 255));
  }
  // Reached for a number the table skips, such as 1347.
  return {};
}

std::span<const std::string_view> MessageTexts() {
  return kTexts;
}

std::string FormatMessage(const std::string& format, const std::string& argument) {
  std::string result = format;
  // Only the first placeholder is filled, so a text with two, like kMsgStartProblem, takes two
  // calls: the first puts in the name, the second the problem. An argument that itself contains
  // "%s" would catch the next call's text.
  if (auto at = result.find("%s"); at != std::string::npos) result.replace(at, 2, argument);
  return result;
}

}  // namespace vrell
