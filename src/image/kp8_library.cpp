/*
 * Opens a library stream, checks its header, keeps its palette, walks the records into a name
 * index and lends out decoded images by name. A failure while opening closes the library again.
 * LoadImage and ReleaseImage count the borrowers of a node, while GetImageData and
 * ReleaseImageData separately count the users of its surface. An override is a second library
 * object whose records LoadImage prefers to this library's own.
 */
#include "image/kp8_library.h"

#include <algorithm>
#include <limits>

#include "base/exceptions.h"
#include "base/file_source.h"
#include "base/text.h"

namespace vrell {

TImageNode::TImageNode(std::string_view name) : Name(LowerCase(name)) {}

TImageNode::~TImageNode() {
  // The surface goes back to the image that made it while that image still exists, so this has to
  // come before Image is reset.
  if (ImageData && Image) Image->ReleaseImageData(std::move(ImageData));
  ImageData.reset();
  Image.reset();
}

TImageNode* TImageList::FindLoadedImage(std::string_view name) const {
  const std::string key = LowerCase(name);
  for (TImageNode* node : Nodes<TImageNode>()) {
    if (!node->Blank && node->Name == key) return node;
  }
  return nullptr;
}

TKP8Library::TKP8Library(IDisplay& display) : Display_(display) {}

TKP8Library::~TKP8Library() {
  for (TKP8Library** var : References_)
    *var = nullptr;
  References_.clear();
  Close();
}

void TKP8Library::Open(const std::string& fileName) {
  Close();
  FileName = fileName;
  std::unique_ptr<TStream> file;
  try {
    file = OpenFileForReading(fileName);
  } catch (...) {
    Close();
    throw;
  }
  Open(std::move(file), fileName);
}

void TKP8Library::Open(std::unique_ptr<TStream> stream, const std::string& fileName) {
  Close();
  FileName = fileName;
  File_ = std::move(stream);
  try {
    ValidateKP8FileHeader();
    std::array<std::uint8_t, kKP8PaletteBytes> palette{};
    if (File_->Read(palette.data(), palette.size()) != palette.size()) {
      throw KP8Exception("Open: library file truncated in its palette");
    }
    Palette = palette;
    // GetHPal overwrites entries at both ends of Palette with the display's colours, so the stored
    // bytes are kept apart here. OpenOverride compares these copies, which do not depend on the
    // display.
    FilePalette = palette;
    GetHPal();
    const std::int64_t size = File_->Size();
    if (size > std::numeric_limits<std::int32_t>::max()) {
      throw KP8Exception("Open: library file too large");
    }
    FileSize = static_cast<std::int32_t>(size);
    BuildIndex();
  } catch (...) {
    Close();
    throw;
  }
}

void TKP8Library::OpenOverride(const std::string& fileName) {
  OpenOverride(OpenFileForReading(fileName), fileName);
}

void TKP8Library::OpenOverride(std::unique_ptr<TStream> stream, const std::string& fileName) {
  if (!IsOpen()) throw KP8Exception("OpenOverride: no library loaded");
  // An earlier override is dropped before the new one is checked, so a failure below leaves no
  // override at all. The new library stays in a local until its palette, names and sizes have
  // passed.
  Override_.reset();
  auto library = std::make_unique<TKP8Library>(Display_);
  library->Open(std::move(stream), fileName);
  if (library->FilePalette != FilePalette) {
    throw KP8Exception("OpenOverride: " + fileName + " has another palette");
  }
  for (const auto& [name, position] : library->NameIndex) {
    const std::int32_t own = ImageOffset(name);
    if (own == 0)
      throw KP8Exception("OpenOverride: " + fileName + " holds an unknown image \"" + name + "\"");
    const TKP8ImageHeader theirs = library->ReadRecordHeader(position);
    const TKP8ImageHeader ours = ReadRecordHeader(own);
    if (theirs.Width != ours.Width || theirs.Height != ours.Height) {
      throw KP8Exception("OpenOverride: image \"" + name + "\" in " + fileName +
                         " has another size");
    }
  }
  Override_ = std::move(library);
}

void TKP8Library::ValidateKP8FileHeader() {
  std::uint8_t header[kKP8FileHeaderBytes] = {};
  const bool complete = File_->Read(header, sizeof header) == sizeof header;
  if (!complete || header[0] != 'K' || header[1] != 'P' || header[2] != 8 || header[4] != 2 ||
      header[5] != 0) {
    throw KP8Exception("ValidateKP8FileHeader: header invalid");
  }
}

void TKP8Library::BuildIndex() {
  NameIndex.clear();
  RecordPositions_.clear();
  std::int64_t position = kKP8FirstRecord;
  try {
    while (position < FileSize) {
      File_->Seek(position);
      const std::string name = TKP8Image::ReadName(*File_);
      // ReadName has moved the stream, so it is put back for ReadStoredSize to start at the
      // record's first byte.
      File_->Seek(position);
      const std::int32_t length = TKP8Image::ReadStoredSize(*File_);
      // A length that does not move forward, or moves past the end, would
      // loop for ever or index bytes that are not there.
      if (length <= 0 || position + length > FileSize) {
        throw KP8Exception("BuildIndex: image record length invalid");
      }
      NameIndex[LowerCase(name)] = static_cast<std::int32_t>(position);
      RecordPositions_.push_back(static_cast<std::int32_t>(position));
      // Records lie back to back: with lengths of 500 and 300 bytes they start at 1030 and 1530,
      // and the loop ends at 1830, the file size.
      position += length;
    }
  } catch (...) {
    Close();
    throw;
  }
}

void TKP8Library::Close() {
  // Nodes go before the streams, because a TKP8Image has a bare Source pointer and was loaded from
  // File_ or from the override's stream. Node pointers handed out earlier must not be used
  // afterwards, whatever their RefCount.
  LoadedImages.Clear();
  Override_.reset();
  File_.reset();
  NameIndex.clear();
  RecordPositions_.clear();
  PaletteHandle.reset();
  Palette.reset();
  FilePalette.reset();
  FileName.clear();
  FileSize = 0;
}

// Builds the palette once and keeps it until Close. The display's reserved entries are split
// between both ends: with 20 reserved, half is 10, so 0 to 9 and 246 to 255 come from the system
// and 10 to 245 from the file. An odd count rounds down: 5 reserved takes two at each end.
const TPlatformPalette* TKP8Library::GetHPal() {
  if (PaletteHandle) return PaletteHandle.get();
  if (!Palette) throw KP8Exception("GetHPal: global palette unavailable");
  const int reservedByDisplay = std::clamp(Display_.ReservedPaletteEntries(), 0, 256);
  const int reserved = reservedByDisplay > 0 ? reservedByDisplay : 2;
  const int half = reserved / 2;
  const TPaletteEntries system = Display_.SystemPaletteEntries();
  std::array<std::uint8_t, kKP8PaletteBytes>& palette = *Palette;
  auto takeSystem = [&](int i) {
    palette[4 * i] = system[i].Blue;
    palette[4 * i + 1] = system[i].Green;
    palette[4 * i + 2] = system[i].Red;
  };
  for (int i = 0; i < half; ++i) {
    takeSystem(i);
    takeSystem(255 - i);
  }
  auto result = std::make_unique<TPlatformPalette>();
  for (int i = 0; i < 256; ++i) {
    TPaletteEntry& entry = result->Entries[i];
    if (i >= half && i <= 255 - half) {
      entry = {palette[4 * i + 2], palette[4 * i + 1], palette[4 * i], 4};
    } else {
      entry = {system[i].Red, system[i].Green, system[i].Blue, 0};
    }
  }
  // Black and white go into the handle alone; Palette keeps the system colours that takeSystem
  // copied into entries 0 and 255.
  if (reservedByDisplay == 0) {
    result->Entries[0] = {0, 0, 0, 0};
    result->Entries[255] = {255, 255, 255, 0};
  }
  PaletteHandle = std::move(result);
  return PaletteHandle.get();
}

// 0 can mean "not found" because no record starts before kKP8FirstRecord, which is 1030.
// Lower-casing matches the keys BuildIndex made.
std::int32_t TKP8Library::ImageOffset(std::string_view name) const {
  const auto found = NameIndex.find(LowerCase(name));
  return found == NameIndex.end() ? 0 : found->second;
}

void TKP8Library::CheckImage(std::string_view name, bool mustExist) const {
  if (ImageExists(name) == mustExist) return;
  std::string text = mustExist ? "Image \"" : "Image name \"";
  text.append(name);
  text.append(mustExist ? "\" does not exist" : "\" is already in use");
  throw KP8Exception(text);
}

TImageNode* TKP8Library::LoadImage(std::string_view name) {
  // Not a blank image of the same name (a room script can ask for "work"):
  // the borrower's release would destroy a surface its maker still draws on.
  TImageNode* node = LoadedImages.FindLoadedImage(name);
  if (node == nullptr) {
    CheckImage(name, true);
    // Asking this library's own index above is enough, because OpenOverride rejects names it
    // lacks. The offset must come from the same library whose stream is read.
    const bool replaced = Override_ != nullptr && Override_->ImageExists(name);
    TKP8Library& source = replaced ? *Override_ : *this;
    auto fresh = std::make_unique<TImageNode>(name);
    source.File_->Seek(source.ImageOffset(name));
    fresh->Image = std::make_unique<TKP8Image>();
    fresh->Image->Load(*source.File_);
    fresh->Image->DecodeAll();
    node = fresh.get();
    // The node joins the list only after Load and DecodeAll have returned, so an exception leaves
    // LoadedImages as it was.
    LoadedImages.AddTail(std::move(fresh));
  }
  ++node->RefCount;
  return node;
}

// CreateBlankImage leaves RefCount at 0, so a single release removes a blank node. The count is
// read before the list is searched, so the pointer must still refer to a living node.
void TKP8Library::ReleaseImage(TImageNode* node) {
  if (node == nullptr) return;
  if (node->RefCount > 0) --node->RefCount;
  if (node->RefCount == 0 && LoadedImages.Contains(node)) LoadedImages.Remove(node);
}

TImageNode* TKP8Library::CreateBlankImage(std::string_view name, std::uint16_t width,
                                          std::uint16_t height) {
  auto fresh = std::make_unique<TImageNode>(name);
  fresh->Blank = true;
  fresh->Image = std::make_unique<TKP8Image>();
  fresh->Image->Build(name, height, width);
  TImageNode* node = fresh.get();
  LoadedImages.AddTail(std::move(fresh));
  return node;
}

TKP8ImageData* TKP8Library::GetImageData(TImageNode* node) {
  if (!node->ImageData) {
    std::string error;
    node->ImageData = node->Image->MakeImageData(&PBMInfo_, &error);
    node->DataUses = 0;
    // Handing out no surface would only move the failure to the caller's
    // first pixel; the decoder's own message says what is wrong.
    if (!node->ImageData) throw KP8Exception(error);
  }
  ++node->DataUses;
  return node->ImageData.get();
}

void TKP8Library::ReleaseImageData(TImageNode* node) {
  if (node == nullptr || !node->ImageData) return;
  if (node->DataUses > 0) --node->DataUses;
  // Moving the pointer out leaves ImageData null, which makes the next GetImageData build a new
  // surface.
  if (node->DataUses == 0) node->Image->ReleaseImageData(std::move(node->ImageData));
}

void TKP8Library::DrawImage(IPaletteDevice& device, TPoint point, TImageNode* node) {
  TPBMInfo info = PBMInfo_;
  node->Image->Display(device, point, info);
}

void TKP8Library::RegisterReference(TKP8Library*& var) {
  if (var != this) return;
  // The variable's address is stored, so it must stay alive until it is unregistered or the
  // library is destroyed. Registering it twice keeps one entry.
  if (std::find(References_.begin(), References_.end(), &var) == References_.end()) {
    References_.push_back(&var);
  }
}

void TKP8Library::UnregisterReference(TKP8Library*& var) {
  std::erase(References_, &var);
}

TKP8ImageHeader TKP8Library::ReadRecordHeader(std::int32_t position) {
  if (!File_) throw KP8Exception("ImageOffset: no library loaded");
  std::uint8_t bytes[kKP8ImageHeaderBytes] = {};
  File_->Seek(position);
  if (File_->Read(bytes, sizeof bytes) != sizeof bytes) {
    throw KP8Exception("Load: image record truncated");
  }
  return TKP8ImageHeader::FromBytes(bytes);
}

}  // namespace vrell
