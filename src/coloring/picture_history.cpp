/*
 * Keeps a room's changes in a deque that Done_ cuts in two: steps before that index are done, the
 * others can be redone. Undo and Redo only move the index and return a stored state, which the
 * caller has to apply to the picture.
 */
#include "coloring/picture_history.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

namespace vrell::coloring {

void TPictureHistory::SetLimit(int limit) {
  Limit_ = std::max(limit, 0);
  Trim();
}

void TPictureHistory::Clear() {
  Steps_.clear();
  Done_ = 0;
}

void TPictureHistory::Push(TRoomPictureState before, TRoomPictureState after) {
  if (Limit_ == 0) return;
  Steps_.erase(Steps_.begin() + static_cast<std::ptrdiff_t>(Done_), Steps_.end());
  Steps_.push_back({std::move(before), std::move(after)});
  Done_ = Steps_.size();
  Trim();
}

void TPictureHistory::Trim() {
  // The oldest done step goes first; with none done, the furthest redo.
  while (Steps_.size() > static_cast<std::size_t>(Limit_)) {
    // With a limit of 2, five steps and Done_ at 1, the done step leaves at the front, then two
    // redo steps at the back.
    if (Done_ > 0) {
      Steps_.pop_front();
      --Done_;
    } else {
      Steps_.pop_back();
    }
  }
}

const TRoomPictureState& TPictureHistory::Undo() {
  // Done_ is unsigned and would wrap at 0. The reference returned points into the deque, so use it
  // before the next Push, Clear or SetLimit.
  --Done_;
  return Steps_[Done_].Before;
}

const TRoomPictureState& TPictureHistory::Redo() {
  return Steps_[Done_++].After;
}

std::size_t TPictureHistory::Bytes() const {
  std::unordered_set<const TPixelBlock*> seen;
  std::size_t bytes = sizeof(*this);
  const auto add = [&](const TRoomPictureState& state) {
    bytes += sizeof(state) + state.Picture.Objects.capacity() * sizeof(TObjectState);
    const auto addObject = [&](const TObjectState& o) {
      bytes += o.Map.capacity();
      if (o.Pixels && seen.insert(o.Pixels.get()).second) bytes += o.Pixels->Bytes();
    };
    if (state.Picture.Background) addObject(*state.Picture.Background);
    for (const TObjectState& o : state.Picture.Objects)
      addObject(o);
  };
  for (const TStep& step : Steps_) {
    add(step.Before);
    add(step.After);
  }
  return bytes;
}

}  // namespace vrell::coloring
