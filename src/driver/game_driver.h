#pragma once
// The program driven as its message loop drives it, on the headless
// platform: the start-up, timer ticks, mouse presses, moves and releases,
// keys, thumbnail clicks and answers to questions, each event followed by the
// idle hook. Tests, fuzzers, the scenario runner and the soak all drive the
// game through it.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/main_window_core.h"
#include "headless/headless_platform.h"

namespace vrell {
class TKP8Library;
class TWorld;
}  // namespace vrell

namespace vrell::driver {

class TGameDriver {
 public:
  explicit TGameDriver(headless::THeadlessOptions options = {});
  ~TGameDriver();
  TGameDriver(const TGameDriver&) = delete;
  TGameDriver& operator=(const TGameDriver&) = delete;

  // The program's start-up on LibraryFile (with the folders already set);
  // false when it failed and showed why.
  bool Start(const std::string& libraryFile);
  // The same on Library, open already; it must outlive this round.
  bool Start(TKP8Library& library);
  // The window's first paint, as the message loop delivers it once shown.
  void FirstPaint();

  // One timer event, one tick later than the last; true when the program
  // asked to quit.
  bool Tick();
  void Ticks(int n);

  // The left button at (X, Y) of the view. Presses and moves carry the
  // Shift and Ctrl keys held; a move carries the button while it is down.
  void Press(int x, int y);
  void Move(int x, int y);
  void Release(int x, int y);
  void Click(int x, int y);
  void Key(const TKeyStroke& key);
  void Thumb(int index);
  // The answer for the next Yes/No question.
  void Answer(TAnswer answer) { UI.Answers.push_back(answer); }

  // The automatic save on closing, then the program goes.
  void Close();
  bool Running() const { return Core != nullptr; }
  // The game's world, or null before the start-up made it.
  TWorld* World() const { return Core != nullptr ? Core->GetWorld() : nullptr; }

  headless::THeadlessUserInterface UI;
  std::unique_ptr<TMainWindowCore> Core;

 private:
  std::uint8_t Keys() const;
  template <class F>
  bool Starting(F&& create);
  bool ButtonDown_ = false;
};

}  // namespace vrell::driver
