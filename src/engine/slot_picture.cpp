/*
 * Turns an image into the bytes of a slot's picture file and reads such a file back into an image
 * the caller has already sized. Both directions share one layout: a 9-byte header, then Width
 * bytes for each row. The reader accepts only a file whose length, header and dimensions agree
 * with the target image.
 */
#include "engine/slot_picture.h"

#include <cstring>
#include <filesystem>
#include <vector>

#include "base/exceptions.h"
#include "base/file_source.h"
#include "base/stream.h"
#include "base/stream_fields.h"
#include "image/image_data.h"

namespace vrell {

namespace {

constexpr char kMagic[4] = {'Q', 'V', 'B', 'P'};
constexpr std::uint8_t kVersion = 1;

}  // namespace

std::string SlotPictureFileName(const std::string& slotFileName) {
  const std::string ending = ".dat";
  // The size test comes first because the subtraction is unsigned. "game1.dat" gives "game1.pic",
  // while "game1" only gains the ending.
  if (slotFileName.size() >= ending.size() &&
      slotFileName.compare(slotFileName.size() - ending.size(), ending.size(), ending) == 0) {
    return slotFileName.substr(0, slotFileName.size() - ending.size()) + ".pic";
  }
  return slotFileName + ".pic";
}

std::vector<std::uint8_t> EncodeSlotPicture(TKP8ImageData& picture) {
  TMemoryStream bytes;
  bytes.Write(kMagic, sizeof kMagic);
  WriteByte(bytes, kVersion);
  WriteWord(bytes, picture.Width);
  WriteWord(bytes, picture.Height);
  for (std::int32_t y = 0; y < picture.Height && picture.Width > 0; ++y) {
    bytes.Write(picture.StartLine(0, y), picture.Width);
    picture.UnlockSegment(0, y);
  }
  return bytes.Bytes();
}

bool ReadSlotPicture(const std::string& fileName, TKP8ImageData& picture) {
  try {
    if (!FileExists(fileName)) return false;
    const std::unique_ptr<TStream> stream = OpenFileForReading(fileName);
    TStream& file = *stream;
    // The header takes 4 + 1 + 2 + 2 = 9 bytes, so a 102 x 64 picture needs 9 + 6528 = 6537.
    const std::int64_t expected = 9 + std::int64_t{picture.Width} * picture.Height;
    if (file.Size() != expected) return false;
    char magic[4] = {};
    std::uint8_t version = 0;
    std::uint16_t width = 0, height = 0;
    if (file.Read(magic, sizeof magic) != sizeof magic) return false;
    ReadByte(file, version);
    ReadWord(file, width);
    ReadWord(file, height);
    if (std::memcmp(magic, kMagic, sizeof magic) != 0 || version != kVersion ||
        width != picture.Width || height != picture.Height) {
      return false;
    }
    // Each row goes through a buffer, so a failed read returns before StartLine and leaves no line
    // waiting for its UnlockSegment.
    std::vector<std::uint8_t> row(width);
    for (std::int32_t y = 0; y < height; ++y) {
      if (file.Read(row.data(), row.size()) != row.size()) return false;
      std::uint8_t* line = picture.StartLine(0, y);
      std::memcpy(line, row.data(), row.size());
      picture.UnlockSegment(0, y);
    }
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace vrell
