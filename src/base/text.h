#pragma once
// Small text helpers with which the room script is taken apart. A blank is
// byte 32 only; tabs and other white space are not blanks here.

#include <cstdint>
#include <string>
#include <string_view>

#include "base/geometry.h"
#include "base/stream.h"

namespace vrell {

// ASCII-only case mapping: bytes outside A-Z / a-z stay as they are, in
// every locale.
char UpperCase(char c);
char LowerCase(char c);
std::string UpperCase(std::string_view text);
std::string LowerCase(std::string_view text);

// Text without the bytes 0 to 32 (blanks, tabs, line ends and other control
// bytes) at both ends.
std::string Trim(std::string_view text);

// Text without the bytes 0 to 32 at both ends, as a part of Text.
std::string_view TrimView(std::string_view text);

// Takes the first blank-delimited word off Text. The rest keeps at most 255
// bytes after the blank, without its leading blanks.
std::string SplitFirstWord(std::string& text);
// The same on a view: the word and the rest are parts of what Text viewed.
std::string_view SplitFirstWord(std::string_view& text);

// Decimal with optional sign, or "$" and hexadecimal (all 32 bits, no sign),
// after any leading blanks. Returns 0 when the whole text is a number, else
// the 1-based position of the first byte that cannot belong to it.
int ParseInteger(std::string_view text, std::int32_t& value);

struct TBounds {
  std::int32_t X = 0;
  std::int32_t Y = 0;
  std::int32_t Width = 0;
  std::int32_t Height = 0;
};

// Takes x, y, width and height off Text; raises StdException
// "ExtractBounds: invalid rectangle" when a number is bad or a size negative.
// Values parsed before a failure stay in Bounds.
void ExtractBounds(std::string& text, TBounds& bounds);
void ExtractBounds(std::string_view& text, TBounds& bounds);
// ExtractBounds, as the rectangle (x, y, x + width, y + height).
TRect ExtractRect(std::string& text);
TRect ExtractRect(std::string_view& text);

// One line of a byte stream: tabs become blanks, bytes outside 32..126 and
// 160..255 are dropped, at most 255 bytes are kept. A last line without a
// line feed is returned like any other; SilentAbort is raised when the
// stream has no byte left.
std::string ReadTextLine(TStream& stream);

}  // namespace vrell
