/*
 * Reads and writes single fields of a binary format over any TStream, low byte first whatever the
 * machine's own byte order. Fields carry no tags, so a reader must ask for them in the order and
 * with the types they were written. When the data runs out, numbers, points and rectangles keep
 * the value the caller passed in, while strings come back shortened or empty. No reader reports
 * this; errors from writing pass through from the stream.
 */
#include "base/stream_fields.h"

#include <array>

namespace vrell {

namespace {

// Reads N little-endian bytes; false (and nothing decoded) when fewer arrive.
template <std::size_t N>
bool ReadBytes(TStream& stream, std::array<std::uint8_t, N>& bytes) {
  // A short read still uses up the bytes that did arrive.
  return stream.Read(bytes.data(), N) == N;
}

std::uint32_t Little32(const std::uint8_t* b) {
  // The top byte is widened to unsigned first, since shifting 128 or more by 24 would run into the
  // sign bit of an int. Bytes 78 56 34 12 (hex) give 0x12345678.
  return b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
}

void Put32(std::uint8_t* b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i)
    b[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

}  // namespace

void ReadByte(TStream& stream, std::uint8_t& value) {
  std::array<std::uint8_t, 1> b;
  if (ReadBytes(stream, b)) value = b[0];
}

void ReadByte(TStream& stream, bool& value) {
  std::array<std::uint8_t, 1> b;
  // Any byte other than 0 counts as true, though WriteByte stores only 0 or 1.
  if (ReadBytes(stream, b)) value = b[0] != 0;
}

void WriteByte(TStream& stream, std::uint8_t value) {
  stream.Write(&value, 1);
}

void WriteByte(TStream& stream, bool value) {
  WriteByte(stream, static_cast<std::uint8_t>(value ? 1 : 0));
}

void ReadWord(TStream& stream, std::uint16_t& value) {
  std::array<std::uint8_t, 2> b;
  if (ReadBytes(stream, b)) value = static_cast<std::uint16_t>(b[0] | (b[1] << 8));
}

void ReadWord(TStream& stream, std::int16_t& value) {
  // Starts from the old value, so that when too few bytes arrive the conversion back leaves it as
  // it was.
  std::uint16_t raw = static_cast<std::uint16_t>(value);
  ReadWord(stream, raw);
  value = static_cast<std::int16_t>(raw);
}

void WriteWord(TStream& stream, std::uint16_t value) {
  const std::uint8_t b[2] = {static_cast<std::uint8_t>(value),
                             static_cast<std::uint8_t>(value >> 8)};
  stream.Write(b, 2);
}

void WriteWord(TStream& stream, std::int16_t value) {
  WriteWord(stream, static_cast<std::uint16_t>(value));
}

void ReadLong(TStream& stream, std::int32_t& value) {
  std::array<std::uint8_t, 4> b;
  if (ReadBytes(stream, b)) value = static_cast<std::int32_t>(Little32(b.data()));
}

void WriteLong(TStream& stream, std::int32_t value) {
  std::uint8_t b[4];
  Put32(b, static_cast<std::uint32_t>(value));
  stream.Write(b, 4);
}

void ReadString(TStream& stream, std::string& value) {
  // Stays 0 when the length byte is missing, which empties the string instead of keeping its old
  // text.
  std::uint8_t length = 0;
  std::array<std::uint8_t, 1> b;
  if (ReadBytes(stream, b)) length = b[0];
  value.assign(length, '\0');
  // Cuts the string to the bytes that arrived: a length of 10 with 4 bytes left gives 4
  // characters.
  if (length > 0) value.resize(stream.Read(value.data(), length));
}

void WriteString(TStream& stream, const std::string& value) {
  // The length is stored in one byte, so longer text is cut: of 300 characters the first 255 are
  // written.
  const std::size_t length = std::min<std::size_t>(value.size(), 255);
  WriteByte(stream, static_cast<std::uint8_t>(length));
  stream.Write(value.data(), length);
}

void ReadOptString(TStream& stream, std::optional<std::string>& value) {
  // Cleared first, so data ending before the length byte means "no value", not the old one.
  value.reset();
  std::array<std::uint8_t, 1> b;
  if (!ReadBytes(stream, b)) return;
  if (b[0] > 0) {
    std::string text(b[0], '\0');
    text.resize(stream.Read(text.data(), b[0]));
    value = std::move(text);
    return;
  }
  // A zero length is followed by a marker byte: 0 0 is no value, 0 1 an empty string. Without the
  // marker the value stays absent.
  if (ReadBytes(stream, b) && b[0] != 0) value = std::string();
}

void WriteOptString(TStream& stream, const std::optional<std::string>& value) {
  // Both short forms take two bytes, and ReadOptString relies on the second being there. Other
  // text has the same layout as WriteString, so "abc" is 3, a, b, c.
  if (!value) {
    WriteByte(stream, std::uint8_t{0});
    WriteByte(stream, std::uint8_t{0});
  } else if (value->empty()) {
    WriteByte(stream, std::uint8_t{0});
    WriteByte(stream, std::uint8_t{1});
  } else {
    WriteString(stream, *value);
  }
}

void ReadPoint(TStream& stream, TPoint& value) {
  std::array<std::uint8_t, 8> b;
  // Both coordinates are read in one go, so a point is replaced whole or not at all.
  if (!ReadBytes(stream, b)) return;
  value.X = static_cast<std::int32_t>(Little32(&b[0]));
  value.Y = static_cast<std::int32_t>(Little32(&b[4]));
}

void WritePoint(TStream& stream, const TPoint& value) {
  std::uint8_t b[8];
  Put32(&b[0], static_cast<std::uint32_t>(value.X));
  Put32(&b[4], static_cast<std::uint32_t>(value.Y));
  stream.Write(b, sizeof b);
}

void ReadRect(TStream& stream, TRect& value) {
  std::array<std::uint8_t, 16> b;
  if (!ReadBytes(stream, b)) return;
  value.Left = static_cast<std::int32_t>(Little32(&b[0]));
  value.Top = static_cast<std::int32_t>(Little32(&b[4]));
  value.Right = static_cast<std::int32_t>(Little32(&b[8]));
  value.Bottom = static_cast<std::int32_t>(Little32(&b[12]));
}

void WriteRect(TStream& stream, const TRect& value) {
  // The edges lie at offsets 0, 4, 8 and 12 as left, top, right, bottom; ReadRect depends on this
  // order.
  std::uint8_t b[16];
  Put32(&b[0], static_cast<std::uint32_t>(value.Left));
  Put32(&b[4], static_cast<std::uint32_t>(value.Top));
  Put32(&b[8], static_cast<std::uint32_t>(value.Right));
  Put32(&b[12], static_cast<std::uint32_t>(value.Bottom));
  stream.Write(b, sizeof b);
}

}  // namespace vrell
