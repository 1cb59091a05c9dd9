#pragma once
// The numbered message table of the program's texts.

#include <cstdint>
#include <string>

namespace vrell {

// The text stored under Number (at most 255 characters), or the empty string.
std::string LoadResString(std::uint16_t number);

// Fills the first "%s" of Format with Argument.
std::string FormatMessage(const std::string& format, const std::string& argument);

}  // namespace vrell
