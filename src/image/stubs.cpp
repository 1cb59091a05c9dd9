// Temporary bodies so that the headers link while the engine is written.
#include "base/exceptions.h"
#include "image/damage.h"
#include "image/hot_image.h"
#include "image/image_data.h"
#include "image/kp8_image.h"
#include "image/kp8_library.h"
#include "image/kp8_writer.h"
#include "image/segment_block.h"
#include "image/tile_bg.h"

namespace vrell {
namespace {
// Because this is declared noreturn, functions that answer a value can end in this call without a
// return statement. The throw happens before a caller could use any result.
[[noreturn]] void Todo() {
  throw KP8Exception("not yet implemented");
}
}  // namespace

// The three TSegmentBlock members here are also defined in segment_block.cpp, so a program can
// link only one of the two files; with both, the linker meets duplicate definitions.
std::unique_ptr<TSegmentBlock> TSegmentBlock::Allocate(std::size_t, bool) {
  Todo();
}
std::unique_ptr<TSegmentBlock> TSegmentBlock::MakeNotLoaded() {
  Todo();
}
// Throws for every block, not loaded or present, so callers get no null to test for.
std::uint8_t* TSegmentBlock::Lock() {
  Todo();
}

TKP8ImageHeader TKP8ImageHeader::FromBytes(const std::uint8_t*) {
  Todo();
}
void TKP8ImageHeader::ToBytes(std::uint8_t*) const {
  Todo();
}
std::string TKP8ImageHeader::GetName() const {
  Todo();
}
// The throw comes before any read, so the stream keeps its position.
void TKP8ImageSegment::ReadHeader(TStream&) {
  Todo();
}
void TKP8ImageSegment::MarkNotLoaded(std::uint16_t) {
  Todo();
}
void TKP8ImageSegment::Allocate(std::uint32_t, bool) {
  Todo();
}
std::uint8_t* TKP8ImageSegment::Lock() {
  Todo();
}
// Returns quietly where Lock throws, so cleanup code can call it at any time. The same holds for
// the other empty bodies below.
void TKP8ImageSegment::Unlock() {}
std::unique_ptr<TSegmentBlock> TKP8ImageSegment::DetachBuffer() {
  Todo();
}
void TKP8ImageSegment::FreeBuffer() {}
void TKP8ImageSegment::Decode(std::uint16_t, std::uint16_t) {
  Todo();
}
void TKP8ImageSegment::SetBusy(bool) {}
std::uint16_t TKP8ImageSegment::RowsInSegment(std::uint16_t, std::uint16_t, std::uint32_t) {
  Todo();
}
std::uint16_t TKP8ImageSegment::SegmentBytes(std::uint16_t, std::uint16_t, std::uint32_t) {
  Todo();
}
std::uint32_t TKP8ImageSegment::SegmentCount(std::uint16_t, std::uint16_t) {
  Todo();
}
// The defaulted body calls nothing itself, FreeSegments included; whatever the image owns goes
// through the destructors of its members.
TKP8Image::~TKP8Image() = default;
void TKP8Image::Load(TStream&) {
  Todo();
}
void TKP8Image::DecodeAll() {
  Todo();
}
void TKP8Image::Build(std::string_view, std::uint16_t, std::uint16_t) {
  Todo();
}
void TKP8Image::ReloadSegment(std::uint16_t) {
  Todo();
}
std::unique_ptr<TKP8ImageData> TKP8Image::MakeImageData(TPBMInfo*, std::string*) {
  Todo();
}
// The empty body still ends the life of the image data: the pointer is taken by value, so the
// parameter destroys its object once the call is over. That needs the complete type, which
// image/image_data.h supplies.
void TKP8Image::ReleaseImageData(std::unique_ptr<TKP8ImageData>) {}
void TKP8Image::FreeSegments() {}
void TKP8Image::Display(IPaletteDevice&, TPoint, TPBMInfo&) {
  Todo();
}
void TKP8Image::CheckHeader(const TKP8ImageHeader&) {
  Todo();
}
TKP8ImageHeader TKP8Image::MakeHeader(std::string_view, std::uint16_t, std::uint16_t) {
  Todo();
}
std::string TKP8Image::ReadName(TStream&) {
  Todo();
}
std::int32_t TKP8Image::ReadStoredSize(TStream&) {
  Todo();
}

// Throws for an empty rectangle too, so adding one is not a harmless no-op here.
void TDamageList::Add(const TRect&) {
  Todo();
}

void TKP8ImageData::Init(std::uint16_t, std::uint16_t, TPBMInfo*, bool, std::uint8_t,
                         TSegmentSpan) {
  Todo();
}
void TKP8ImageData::SetTransparency(std::uint8_t, bool) {
  Todo();
}
void TKP8ImageData::SetClip(const TRect&) {
  Todo();
}
void TKP8ImageData::ResetClip() {
  Todo();
}
// The rectangle is changed in place by reference, so after the throw the caller's copy still holds
// its old values. ClipRect behaves the same way.
void TKP8ImageData::NormalizeRect(TRect&) const {
  Todo();
}
void TKP8ImageData::ClipRect(TRect&) const {
  Todo();
}
std::uint8_t* TKP8ImageData::StartLine(std::int32_t, std::int32_t) {
  Todo();
}
// The int32 reference is an output as well as the result; on the throw neither is set, so a caller
// must not read it afterwards.
std::uint8_t* TKP8ImageData::PrevStartLine(std::uint8_t*, std::int32_t, std::int32_t&) {
  Todo();
}
std::uint8_t* TKP8ImageData::NextStartLine(std::uint8_t*, std::int32_t, std::int32_t&) {
  Todo();
}
void TKP8ImageData::UnlockSegment(std::int32_t, std::int32_t) {
  Todo();
}
std::uint8_t TKP8ImageData::GetPixel(TPoint) {
  Todo();
}
void TKP8ImageData::FillRect(const TRect&, std::uint8_t) {
  Todo();
}
void TKP8ImageData::FrameRect(const TRect&, std::uint8_t) {
  Todo();
}
TRect TKP8ImageData::FloodFill(TPoint, std::uint8_t) {
  Todo();
}
void TKP8ImageData::Blit(TPoint, TKP8ImageData&, TRect) {
  Todo();
}
void TKP8ImageData::StippleBlit(TPoint, TKP8ImageData&, std::uint8_t, TRect) {
  Todo();
}
void TKP8ImageData::ShrinkFrom(TKP8ImageData&, std::uint16_t) {
  Todo();
}
void TKP8ImageData::LockAll() {
  Todo();
}
void TKP8ImageData::AddDamage(TRect) {
  Todo();
}
void TKP8ImageData::DisplayDamage(IPaletteDevice&, TPoint) {
  Todo();
}
int TKP8ImageData::Display(IPaletteDevice&, TPoint, const TRect&) {
  Todo();
}
TRect TKP8ImageData::BandRect(std::uint32_t) const {
  Todo();
}
TKP8ImageSegment& TKP8ImageData::SegmentOfRow(std::int32_t) const {
  Todo();
}

// Sets only Name; the other members start from their own defaults.
TImageNode::TImageNode(std::string_view name) : Name(name) {}
TImageNode::~TImageNode() = default;
// Does not answer null for an unknown name: every lookup ends in the exception.
TImageNode* TImageList::FindLoadedImage(std::string_view) const {
  Todo();
}
// Construction succeeds, so a library object can exist and be destroyed; both forms of Open throw.
TKP8Library::TKP8Library(IDisplay& display) : Display_(display) {}
TKP8Library::~TKP8Library() = default;
void TKP8Library::Open(const std::string&) {
  Todo();
}
// The stream is owned by the parameter, so it is destroyed when the exception leaves and the
// caller cannot try again with it.
void TKP8Library::Open(std::unique_ptr<TStream>, const std::string&) {
  Todo();
}
// Has no effect, so closing twice or without opening is harmless.
void TKP8Library::Close() {}
const TPlatformPalette* TKP8Library::GetHPal() {
  Todo();
}
std::int32_t TKP8Library::ImageOffset(std::string_view) const {
  Todo();
}
void TKP8Library::CheckImage(std::string_view, bool) const {
  Todo();
}
TImageNode* TKP8Library::LoadImage(std::string_view) {
  Todo();
}
void TKP8Library::ReleaseImage(TImageNode*) {}
TImageNode* TKP8Library::CreateBlankImage(std::string_view, std::uint16_t, std::uint16_t) {
  Todo();
}
TKP8ImageData* TKP8Library::GetImageData(TImageNode*) {
  Todo();
}
void TKP8Library::ReleaseImageData(TImageNode*) {}
void TKP8Library::DrawImage(IPaletteDevice&, TPoint, TImageNode*) {
  Todo();
}
// Takes the caller's pointer by reference but leaves it as it was, as does UnregisterReference.
void TKP8Library::RegisterReference(TKP8Library*&) {}
void TKP8Library::UnregisterReference(TKP8Library*&) {}
TKP8ImageHeader TKP8Library::ReadRecordHeader(std::int32_t) {
  Todo();
}
void TKP8Library::ValidateKP8FileHeader() {
  Todo();
}
void TKP8Library::BuildIndex() {
  Todo();
}

// All three constructors throw, so no object comes to exist through them and the destructor below
// does not run for them; only members already built are destroyed.
THotImage::THotImage(std::string_view, TKP8Library*) {
  Todo();
}
THotImage::THotImage(std::uint16_t, std::uint16_t, TKP8Library*) {
  Todo();
}
THotImage::THotImage(TKP8ImageData&, TKP8Library*) {
  Todo();
}
THotImage::~THotImage() = default;
TKP8ImageData* THotImage::GetImageData() {
  Todo();
}
// Answers a reference, which cannot be null, so failure can only be told by an exception.
TKP8Library& THotImage::Choose(TKP8Library*) {
  Todo();
}
void THotImage::MakeBlank(std::uint16_t, std::uint16_t) {
  Todo();
}

// This function and TileOrigins are also defined in tile_bg.cpp, so link only one of the two
// files. Here even an empty area or tile throws.
TPoint FirstTileOrigin(const TRect&, std::int32_t, std::int32_t) {
  Todo();
}
std::vector<TPoint> TileOrigins(const TRect&, std::int32_t, std::int32_t) {
  Todo();
}

TEncodedBand EncodeLineBand(const std::uint8_t*, std::uint16_t, std::uint16_t) {
  Todo();
}
TEncodedBand EncodeSimpleRunBand(const std::uint8_t*, std::uint16_t, std::uint16_t) {
  Todo();
}
TEncodedBand EncodeRawRowsBand(const std::uint8_t*, std::uint16_t, std::uint16_t) {
  Todo();
}
std::vector<std::uint8_t> EncodeImageRecord(std::string_view, const TPixelImage&,
                                            const TEncodeOptions&) {
  Todo();
}
// Throws before Records_ is touched, so the writer keeps the records it had.
void TKP8LibraryWriter::AddImage(std::string_view, const TPixelImage&, const TEncodeOptions&) {
  Todo();
}
void TKP8LibraryWriter::AddRecord(std::vector<std::uint8_t>) {
  Todo();
}
std::vector<std::uint8_t> TKP8LibraryWriter::Bytes() const {
  Todo();
}
void TKP8LibraryWriter::Save(const std::string&) const {
  Todo();
}

}  // namespace vrell
