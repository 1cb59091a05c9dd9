#pragma once
// The memory of one image band. A block is either not loaded (it exists,
// knows nothing of its bytes and reports itself discarded, so the band is read
// from the library on first use) or present (Size bytes, stable address for
// its whole life). A present block's address never moves, so a locked address
// stays valid until the block is freed.

#include <cstddef>
#include <cstdint>
#include <memory>

namespace vrell {

class TSegmentBlock {
 public:
  // A present block of Bytes bytes, contents undefined. Throws KP8Exception
  // "Allocate: out of memory" when the memory is not there.
  static std::unique_ptr<TSegmentBlock> Allocate(std::size_t bytes, bool discardable);
  // An empty block in the not-loaded state.
  static std::unique_ptr<TSegmentBlock> MakeNotLoaded();

  TSegmentBlock(const TSegmentBlock&) = delete;
  TSegmentBlock& operator=(const TSegmentBlock&) = delete;

  bool IsDiscarded() const { return !Bytes_; }
  bool IsDiscardable() const { return Discardable_; }
  void SetDiscardable(bool discardable) { Discardable_ = discardable; }
  bool IsLocked() const { return Locked_; }
  std::size_t Size() const { return Size_; }

  // The block's address, or null for a not-loaded block. Locks are not
  // counted: one Unlock ends any number of Locks.
  std::uint8_t* Lock();
  void Unlock() { Locked_ = false; }

 private:
  TSegmentBlock() = default;

  std::unique_ptr<std::uint8_t[]> Bytes_;
  std::size_t Size_ = 0;
  bool Discardable_ = false;
  bool Locked_ = false;
};

}  // namespace vrell
