#include "base/messages.h"

#include <array>
#include <string_view>

namespace vrell {

namespace {

struct TMessage {
  std::uint16_t Number;
  std::string_view Text;
};

constexpr std::array<TMessage, 9> kMessages{{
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
}};

}  // namespace

std::string LoadResString(std::uint16_t number) {
  for (const TMessage& message : kMessages) {
    if (message.Number == number) return std::string(message.Text.substr(0, 255));
  }
  return {};
}

std::string FormatMessage(const std::string& format, const std::string& argument) {
  std::string result = format;
  if (auto at = result.find("%s"); at != std::string::npos) result.replace(at, 2, argument);
  return result;
}

}  // namespace vrell
