#pragma once
// The two band decoders. Both write exactly Rows x Stride bytes at Dest and
// read at most SourceSize bytes from Source; data that would need more input
// or more pixels than a row holds is refused with the decoder's error before
// any byte outside either buffer is touched.

#include <cstddef>
#include <cstdint>

namespace vrell {

struct TBandShape {
  std::uint16_t Width = 0;
  std::uint16_t Stride = 0;
  std::uint16_t Rows = 0;
};

// Line-coded rows (or, with RawRows, rows of Width bytes without codes).
void DecodeLineBand(const std::uint8_t* source, std::size_t sourceSize, std::uint8_t* dest,
                    const TBandShape& shape, std::uint8_t runEscape, std::uint8_t tripleEscape,
                    bool rawRows);

// One stream of runs over all rows of the band.
void DecodeSimpleRunBand(const std::uint8_t* source, std::size_t sourceSize, std::uint8_t* dest,
                         const TBandShape& shape, std::uint8_t runEscape);

}  // namespace vrell
