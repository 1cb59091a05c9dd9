#pragma once
// Row copies of the blits: plain, leaving out one transparent value, and
// left-right mirrored. Mirrored rows are turned round eight bytes at a time
// by reversing the bytes of a word.

#include <cstdint>

namespace vrell::blit_rows {

// Dest[k] = Source[k] for k < Width; the two may overlap.
void CopyRow(std::uint8_t* dest, const std::uint8_t* source, std::int32_t width);
// As CopyRow, leaving Dest[k] where Source[k] is Transparent.
void CopyRowTransparent(std::uint8_t* dest, const std::uint8_t* source, std::int32_t width,
                        std::uint8_t transparent);
// Dest[Width - 1 - k] = Source[k]; the two must not overlap.
void CopyRowMirrored(std::uint8_t* dest, const std::uint8_t* source, std::int32_t width);
void CopyRowMirroredTransparent(std::uint8_t* dest, const std::uint8_t* source, std::int32_t width,
                                std::uint8_t transparent);

}  // namespace vrell::blit_rows
