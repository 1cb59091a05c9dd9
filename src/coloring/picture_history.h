#pragma once
// The undo history of one picture room: the changes the child made, each as
// the room's picture state before and after it, newest last, with the
// number of them that are done (the rest can be redone). It lives only as
// long as the program runs and is never saved.
// Invariants: at most Limit() steps; 0 <= UndoCount() <= the step count.

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>

#include "coloring/picture_state.h"

namespace vrell::coloring {

// A picture with what the room shows of it: the background button pressed
// for it, the icon row and the selection.
struct TRoomPictureState {
  TPictureState Picture;
  std::uint8_t BgButton = 1;
  std::uint8_t ObjectCount = 0;
  std::uint8_t SelectedIcon = 0;
  std::array<std::uint8_t, 16> IconMap{};
  // The eraser, mirror and half-size buttons' states as they were shown,
  // and whether Shift was held then (the eraser's state follows it).
  std::array<std::uint8_t, 3> ToolStates{};
  bool Shift = false;

  bool SameLook(const TRoomPictureState& other) const {
    return BgButton == other.BgButton && ObjectCount == other.ObjectCount &&
           IconMap == other.IconMap && Picture.SameLook(other.Picture);
  }
};

class TPictureHistory {
 public:
  static constexpr int kDefaultLimit = 100;

  explicit TPictureHistory(int limit = kDefaultLimit) : Limit_(limit) {}

  // Limit 0 records nothing. Older steps beyond the limit are dropped.
  void SetLimit(int limit);
  int Limit() const { return Limit_; }
  void Clear();

  // A change from Before to After: the steps that could be redone go, and
  // beyond the limit the oldest step goes.
  void Push(TRoomPictureState before, TRoomPictureState after);
  bool CanUndo() const { return Done_ > 0; }
  bool CanRedo() const { return Done_ < Steps_.size(); }
  // The state before the newest done step, which becomes undone; only when
  // CanUndo.
  const TRoomPictureState& Undo();
  // The state after the oldest undone step, which becomes done; only when
  // CanRedo.
  const TRoomPictureState& Redo();
  std::size_t UndoCount() const { return Done_; }
  std::size_t RedoCount() const { return Steps_.size() - Done_; }
  // Memory the steps hold, every shared pixel block counted once.
  std::size_t Bytes() const;

 private:
  struct TStep {
    TRoomPictureState Before;
    TRoomPictureState After;
  };
  void Trim();

  std::deque<TStep> Steps_;
  std::size_t Done_ = 0;
  int Limit_;
};

}  // namespace vrell::coloring
