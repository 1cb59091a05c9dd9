#pragma once
// Field encodings of saved records, all little-endian with no gaps.
// A read that meets the end of the stream leaves the caller's variable as it
// was; strings come back well formed, shorter or empty.

#include <cstdint>
#include <optional>
#include <string>

#include "base/geometry.h"
#include "base/stream.h"

namespace vrell {

void ReadByte(TStream& stream, std::uint8_t& value);
void ReadByte(TStream& stream, bool& value);  // any byte other than 0 is true
void WriteByte(TStream& stream, std::uint8_t value);
void WriteByte(TStream& stream, bool value);

void ReadWord(TStream& stream, std::uint16_t& value);
void ReadWord(TStream& stream, std::int16_t& value);
void WriteWord(TStream& stream, std::uint16_t value);
void WriteWord(TStream& stream, std::int16_t value);

void ReadLong(TStream& stream, std::int32_t& value);
void WriteLong(TStream& stream, std::int32_t value);

// One length byte, then the text. Texts longer than 255 bytes are cut to 255.
void ReadString(TStream& stream, std::string& value);
void WriteString(TStream& stream, const std::string& value);

// Absent: 0 0; present and empty: 0 1; otherwise as a string.
void ReadOptString(TStream& stream, std::optional<std::string>& value);
void WriteOptString(TStream& stream, const std::optional<std::string>& value);

void ReadPoint(TStream& stream, TPoint& value);
void WritePoint(TStream& stream, const TPoint& value);
void ReadRect(TStream& stream, TRect& value);
void WriteRect(TStream& stream, const TRect& value);

}  // namespace vrell
