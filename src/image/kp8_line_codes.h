#pragma once
// The codes of a line-coded band, shared by its decoder and its encoder.
// Every row begins with a line code. Codes 1 to 5 are followed by items up to
// the row's end: plain bytes are pixels, except the band's two escape values,
// the run escape X and the triple escape Y, which begin a two- or three-byte
// item. After Y: X stands for Y itself, Y for Y twice, any other value for
// three of it.

#include <cstdint>

namespace vrell {

// The first byte of a row, or of what remains of it after a copy code.
inline constexpr std::uint8_t kLineRaw = 0;       // the rest of the row follows as it is
inline constexpr std::uint8_t kLineItems = 1;     // items (3 to 5 are read alike)
inline constexpr std::uint8_t kLineXorItems = 2;  // items, then the row XOR the row above
inline constexpr std::uint8_t kLineFill = 6;      // one byte fills the rest of the row
inline constexpr std::uint8_t kLineCopyRest = 7;  // the rest of the row is the row above's
// 8 to 255: that many pixels from the row above, then another line code.
inline constexpr std::uint8_t kLineFirstCopyCount = 8;

// The byte after the run escape X.
inline constexpr std::uint8_t kRunOneEscape = 0;   // X itself
inline constexpr std::uint8_t kRunTwoEscapes = 1;  // X twice
// A count byte follows: that many pixels from the row above, 0 for the
// rest of the row.
inline constexpr std::uint8_t kRunCopy = 2;
// 3 to 255: a run of that many of the value in the next byte.
inline constexpr std::uint8_t kRunFirstCount = 3;

}  // namespace vrell
