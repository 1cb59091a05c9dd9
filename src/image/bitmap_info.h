#pragma once
// The description of an 8-bit bottom-up bitmap handed to a device with every
// copy: a 40-byte header followed by 256 16-bit indices into the palette
// selected into the device. The layout is fixed at 552 bytes because the
// display code copies it as one block.

#include <array>
#include <cstdint>

namespace vrell {

struct TBitmapInfoHeader {
  std::uint32_t Size = 40;
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  std::uint16_t Planes = 1;
  std::uint16_t BitCount = 8;
  std::uint32_t Compression = 0;
  std::uint32_t SizeImage = 0;
  std::int32_t XPelsPerMeter = 0;
  std::int32_t YPelsPerMeter = 0;
  std::uint32_t ClrUsed = 0;
  std::uint32_t ClrImportant = 0;
};

struct TPBMInfo {
  TBitmapInfoHeader Header;
  // Entry i is i, so a pixel value is the palette index it shows.
  std::array<std::uint16_t, 256> Colors{};

  static TPBMInfo MakeDefault() {
    TPBMInfo info;
    for (int i = 0; i < 256; ++i)
      info.Colors[i] = static_cast<std::uint16_t>(i);
    return info;
  }
};

static_assert(sizeof(TBitmapInfoHeader) == 40);
static_assert(sizeof(TPBMInfo) == 552);

}  // namespace vrell
