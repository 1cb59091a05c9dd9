#pragma once
// Row copies 32 bytes at a time with the processor's wide vector unit, where
// it has one. The portable copies in blit_rows.h give the same bytes; these
// only make the transparent and mirrored blits keep pace with a plain copy.

#include <cstdint>

namespace vrell::blit_rows {

// True when the wide copies below can run on this processor.
bool HasWideRows();

void CopyRowTransparentWide(std::uint8_t* dest, const std::uint8_t* source, std::int32_t width,
                            std::uint8_t transparent);
void CopyRowMirroredWide(std::uint8_t* dest, const std::uint8_t* source, std::int32_t width);
void CopyRowMirroredTransparentWide(std::uint8_t* dest, const std::uint8_t* source,
                                    std::int32_t width, std::uint8_t transparent);

}  // namespace vrell::blit_rows
