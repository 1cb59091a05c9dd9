/*
 * Makes blocks in the two states IsDiscarded tells apart by the byte pointer alone. Both factories
 * own the block from the moment it exists, so a throw frees it.
 */
#include "image/segment_block.h"

#include <new>

#include "base/exceptions.h"

namespace vrell {

std::unique_ptr<TSegmentBlock> TSegmentBlock::Allocate(std::size_t bytes, bool discardable) {
  // A failed nothrow new gives null, which the check below turns into a KP8Exception.
  std::unique_ptr<TSegmentBlock> block(new (std::nothrow) TSegmentBlock);
  // One spare byte keeps a zero-sized block distinct from a not-loaded one.
  if (block) block->Bytes_.reset(new (std::nothrow) std::uint8_t[bytes + 1]);
  if (!block || !block->Bytes_) throw KP8Exception("Allocate: out of memory");
  block->Size_ = bytes;
  block->Discardable_ = discardable;
  return block;
}

std::unique_ptr<TSegmentBlock> TSegmentBlock::MakeNotLoaded() {
  std::unique_ptr<TSegmentBlock> block(new TSegmentBlock);
  block->Discardable_ = true;
  return block;
}

// A not-loaded block stays unlocked.
std::uint8_t* TSegmentBlock::Lock() {
  if (!Bytes_) return nullptr;
  Locked_ = true;
  return Bytes_.get();
}

}  // namespace vrell
