#pragma once
// What the world's files share: the busy state held for the length of a
// piece of work, the errors of work done for the window system, and the
// thumbnails drawn afresh. Internal to the world.

#include "base/exceptions.h"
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

// Runs Work for the window system. The game's own errors are reported (the
// child may quit the game); any other is told as Message and passed on.
template <class F>
void ReportingErrors(TWorld& world, const char* message, F&& work) {
  try {
    work();
  } catch (const ZefException& e) {
    world.ReportError(e.what());
  } catch (...) {
    world.UI().MessageBox(TMessageKind::Plain, TMessageButtons::Ok, message);
    throw;
  }
}

// Draws the four pictures' thumbnails afresh; with Paint also on the screen.
void DrawThumbnails(TWorld& world, bool paint);

}  // namespace vrell
