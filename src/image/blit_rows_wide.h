#pragma once
// Row copies 32 bytes at a time with the processor's wide vector unit, where
// it has one. The portable copies in blit_rows.h give the same bytes; these
// only make the transparent and mirrored blits keep pace with a plain copy.

#include <cstdint>

#include "image/blit_rows.h"

namespace vrell::blit_rows {

// True when the wide copies below can run on this processor.
bool HasWideRows();

// CopyRows of blit_rows.h, the same bytes.
void CopyRowsWide(const TRowBlock& block, TRowCopy kind, std::uint8_t transparent);

}  // namespace vrell::blit_rows
