/*
 * Manages the buffer of one band, from its three header bytes through allocation and locking to
 * decoding in place of the encoded data. Handle owns the block and Data caches its locked address,
 * so Unlock must come before the block is given up. Replacing or freeing the buffer also clears
 * kSegEncoded.
 */
#include <algorithm>

#include "base/exceptions.h"
#include "image/kp8_decode.h"
#include "image/kp8_image.h"

namespace vrell {

void TKP8ImageSegment::ReadHeader(TStream& stream) {
  std::uint8_t bytes[3];
  if (stream.Read(bytes, 3) != 3) throw KP8Exception("Load: image record truncated");
  RunEscape = bytes[0];
  TripleEscape = bytes[1];
  Flags = bytes[2];
}

void TKP8ImageSegment::MarkNotLoaded(std::uint16_t size) {
  FreeBuffer();
  Handle = TSegmentBlock::MakeNotLoaded();
  Size = size;
}

void TKP8ImageSegment::Allocate(std::uint32_t bytes, bool discardable) {
  FreeBuffer();
  Handle = TSegmentBlock::Allocate(bytes, discardable);
  Size = static_cast<std::uint16_t>(bytes);
}

// Repeated calls return the cached address without locking the block again, so one Unlock ends
// them all. ReloadSegment may replace Handle or lock it itself, hence the second look at both.
std::uint8_t* TKP8ImageSegment::Lock() {
  if (!Handle) throw KP8Exception("Segment Lock: segment buffer not allocated");
  if (Data == nullptr) Data = Handle->Lock();
  if (Data == nullptr && Handle->IsDiscarded()) {
    if (Owner != nullptr) Owner->ReloadSegment(Index);
    if (Handle && Data == nullptr) Data = Handle->Lock();
  }
  // A band that could not be brought in has no rows to hand out.
  if (Data == nullptr) throw KP8Exception("Segment Lock: segment buffer not allocated");
  return Data;
}

void TKP8ImageSegment::Unlock() {
  if (Handle) Handle->Unlock();
  Data = nullptr;
}

std::unique_ptr<TSegmentBlock> TKP8ImageSegment::DetachBuffer() {
  // Locking first brings a discarded block's contents back before it is made non-discardable.
  Lock();
  Unlock();
  Handle->SetDiscardable(false);
  Size = 0;
  Flags &= static_cast<std::uint8_t>(~kSegEncoded);
  return std::move(Handle);
}

void TKP8ImageSegment::FreeBuffer() {
  Unlock();
  Flags &= static_cast<std::uint8_t>(~kSegEncoded);
  Handle.reset();
  Size = 0;
}

void TKP8ImageSegment::SetBusy(bool busy) {
  if (busy) {
    Flags |= kSegBusy;
  } else {
    Flags &= static_cast<std::uint8_t>(~kSegBusy);
  }
}

void TKP8ImageSegment::Decode(std::uint16_t width, std::uint16_t height) {
  if ((Flags & kSegEncoded) == 0) return;
  // DetachBuffer zeroes Size and clears kSegEncoded, so both values are saved before it runs.
  const std::size_t stored = Size;
  const std::uint8_t coding = Flags;
  std::unique_ptr<TSegmentBlock> source = DetachBuffer();
  const std::uint8_t* src = source->Lock();
  const std::size_t srcSize = std::min(stored, source->Size());
  const TBandShape shape{width, TKP8Image::Stride(width), RowsInSegment(width, height, Index)};
  try {
    Allocate(SegmentBytes(width, height, Index), true);
    std::uint8_t* dst = Lock();
    if ((coding & kSegSimpleRuns) != 0) {
      DecodeSimpleRunBand(src, srcSize, dst, shape, RunEscape);
    } else {
      DecodeLineBand(src, srcSize, dst, shape, RunEscape, TripleEscape,
                     (coding & kSegRawRows) != 0);
    }
  } catch (...) {
    // A partly decoded band is dropped, so a later Lock throws instead of handing out unfinished
    // rows.
    FreeBuffer();
    throw;
  }
  Flags &= static_cast<std::uint8_t>(~kSegEncoded);
  Unlock();
}

}  // namespace vrell
