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
    {1024, "\"This game\" cannot be played on a monochrome display.'"},
    {1025,
     "\"This game\" is designed for a minimum 256-color display. You are running a 16-color "
     "display. This will adversely affect the appearance of the graphics used in the game. "
     "Continue anyway?"},
    {1345, "Display: invalid ImageData"},
    {1346, "Caught an attempt to run an unknown script called \"%s\""},
    {1348, "Do you really want to quit the game?"},
    {1349, "Sorry! We cannot find the needed file \"%s\"."},
    {1350, "NIL pointer detected"},
    {1351, "Saved game is damaged."},
    {1352,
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
