#pragma once
// The image library: one open library file with its palette, an index of the
// image records it holds, and the images handed out by name with counts.
// Every node of LoadedImages has a lower-case Name and an Image; ImageData is
// set exactly while DataUses counts a use.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "base/stream.h"
#include "base/zef_list.h"
#include "image/bitmap_info.h"
#include "image/image_data.h"
#include "image/kp8_image.h"
#include "platform/palette_device.h"

namespace vrell {

constexpr std::int32_t kKP8FileHeaderBytes = 6;
constexpr std::int32_t kKP8PaletteBytes = 1024;
constexpr std::int32_t kKP8FirstRecord = kKP8FileHeaderBytes + kKP8PaletteBytes;

class TImageNode : public TZefNode {
 public:
  explicit TImageNode(std::string_view name);
  ~TImageNode() override;

  std::string Name;
  // Made by CreateBlankImage: a surface of its maker's, never handed out by
  // LoadImage.
  bool Blank = false;
  std::int32_t RefCount = 0;
  std::int32_t DataUses = 0;
  std::unique_ptr<TKP8ImageData> ImageData;
  std::unique_ptr<TKP8Image> Image;
};

class TImageList : public TZefList {
 public:
  // The first node of that name read from the library file, passing over
  // blank images.
  TImageNode* FindLoadedImage(std::string_view name) const;
};

class TKP8Library {
 public:
  explicit TKP8Library(IDisplay& display);
  ~TKP8Library();
  TKP8Library(const TKP8Library&) = delete;
  TKP8Library& operator=(const TKP8Library&) = delete;

  void Open(const std::string& fileName);
  // Opens a library held in Stream (tests, fuzzers, tools).
  void Open(std::unique_ptr<TStream> stream, const std::string& fileName);
  void Close();
  bool IsOpen() const { return File_ != nullptr; }
  // Opens a second library after this one, whose images replace those of
  // the same name (a language's lettered images over the English ones). It
  // must hold this library's palette and only images this one has, each at
  // the same size; otherwise it throws KP8Exception and nothing is replaced.
  // Close and Open drop it.
  void OpenOverride(const std::string& fileName);
  void OpenOverride(std::unique_ptr<TStream> stream, const std::string& fileName);
  const TKP8Library* Override() const { return Override_.get(); }

  const TPlatformPalette* GetHPal();
  std::int32_t ImageOffset(std::string_view name) const;
  bool ImageExists(std::string_view name) const { return ImageOffset(name) > 0; }
  void CheckImage(std::string_view name, bool mustExist) const;
  TImageNode* LoadImage(std::string_view name);
  void ReleaseImage(TImageNode* node);
  TImageNode* CreateBlankImage(std::string_view name, std::uint16_t width, std::uint16_t height);
  // The node's surface, made on first use. Throws the decoding error when the
  // image cannot be decoded.
  TKP8ImageData* GetImageData(TImageNode* node);
  void ReleaseImageData(TImageNode* node);
  void DrawImage(IPaletteDevice& device, TPoint point, TImageNode* node);

  // Var is set to null when this library is destroyed.
  void RegisterReference(TKP8Library*& var);
  void UnregisterReference(TKP8Library*& var);

  TPBMInfo& SharedPBMInfo() { return PBMInfo_; }
  // Record positions in file order (NameIndex keeps only the last of a name).
  const std::vector<std::int32_t>& RecordPositions() const { return RecordPositions_; }
  // The stored header of the record at Position (not checked).
  TKP8ImageHeader ReadRecordHeader(std::int32_t position);

  std::string FileName;
  TImageList LoadedImages;
  // The file's palette in file order: blue, green, red, reserved per entry.
  std::optional<std::array<std::uint8_t, kKP8PaletteBytes>> Palette;
  // The palette exactly as stored, before the display's entries go in.
  std::optional<std::array<std::uint8_t, kKP8PaletteBytes>> FilePalette;
  std::unique_ptr<TPlatformPalette> PaletteHandle;
  std::map<std::string, std::int32_t> NameIndex;
  std::int32_t FileSize = 0;

 private:
  void ValidateKP8FileHeader();
  void BuildIndex();

  IDisplay& Display_;
  std::unique_ptr<TStream> File_;
  std::unique_ptr<TKP8Library> Override_;
  TPBMInfo PBMInfo_ = TPBMInfo::MakeDefault();
  std::vector<TKP8Library**> References_;
  std::vector<std::int32_t> RecordPositions_;
};

}  // namespace vrell
