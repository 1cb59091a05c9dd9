#pragma once
// What the world's files share: the busy state held for the length of a
// piece of work, and the thumbnails drawn afresh. Internal to the world.

#include "engine/world.h"

namespace vrell {

// Clears the busy state on every way out of the work that set it; a scope
// inside other busy work leaves the state to the outer one.
class TBusyScope {
 public:
  explicit TBusyScope(TWorld& world) : World_(world), Outermost_((world.Flags & wfBusy) == 0) {
    World_.SetBusy(true);
  }
  ~TBusyScope() {
    try {
      if (Outermost_) World_.SetBusy(false);
    } catch (...) {
    }
  }
  TBusyScope(const TBusyScope&) = delete;
  TBusyScope& operator=(const TBusyScope&) = delete;

 private:
  TWorld& World_;
  bool Outermost_;
};

// Draws the four pictures' thumbnails afresh; with Paint also on the screen.
void DrawThumbnails(TWorld& world, bool paint);

}  // namespace vrell
