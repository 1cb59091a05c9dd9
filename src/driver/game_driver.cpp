/*
 * Turns simulated input into calls on a TMainWindowCore that runs on the headless UI, and lets the
 * core idle afterwards, as a message loop would. Start has to create Core before an event method
 * is called, since those use it unchecked. Close ends the round and leaves Core null, which is
 * what Running tests.
 */
#include "driver/game_driver.h"

#include "platform/user_interface.h"

namespace vrell::driver {

TGameDriver::TGameDriver(headless::THeadlessOptions options) : UI(options) {}

TGameDriver::~TGameDriver() = default;

template <class F>
bool TGameDriver::Starting(F&& create) {
  ButtonDown_ = false;
  Core = std::make_unique<TMainWindowCore>(UI);
  // On failure Core stays set, so Running still answers true until the caller resets it, as
  // TScenario::Start does.
  if (!create(*Core)) return false;
  Core->AppIdle();
  return true;
}

bool TGameDriver::Start(const std::string& libraryFile) {
  return Starting([&](TMainWindowCore& core) { return core.FormCreate(libraryFile); });
}

bool TGameDriver::Start(TKP8Library& library) {
  return Starting([&](TMainWindowCore& core) { return core.FormCreate(library); });
}

void TGameDriver::FirstPaint() {
  Core->ViewPaint({0, 0, 512, 320});
  for (int index = 1; index <= 4; ++index)
    Core->PicPaint(index, {0, 0, ThumbBoxWidth(index), kThumbBoxHeight});
  Core->AppIdle();
}

bool TGameDriver::Tick() {
  // The simulated clock moves before the timer event, so Ticks(3) advances it by three intervals.
  UI.Milliseconds += TMainWindowCore::kTickInterval;
  const TTickOutcome outcome = Core->TickTimer(false);
  Core->AppIdle();
  return outcome.Close;
}

void TGameDriver::Ticks(int n) {
  for (int i = 0; i < n; ++i)
    Tick();
}

std::uint8_t TGameDriver::Keys() const {
  std::uint8_t state = 0;
  if (UI.ShiftDown) state |= kShiftStateShift;
  if (UI.ControlDown) state |= kShiftStateCtrl;
  return state;
}

void TGameDriver::Press(int x, int y) {
  ButtonDown_ = true;
  Core->ViewMouseDown(TMouseButton::Left, static_cast<std::uint8_t>(Keys() | kShiftStateLeft), x,
                      y);
  Core->AppIdle();
}

void TGameDriver::Move(int x, int y) {
  Core->ViewMouseMove(static_cast<std::uint8_t>(Keys() | (ButtonDown_ ? kShiftStateLeft : 0)), x,
                      y);
  Core->AppIdle();
}

void TGameDriver::Release(int x, int y) {
  // Cleared first, so later moves no longer carry the left button; the release itself passes only
  // Shift and Ctrl.
  ButtonDown_ = false;
  Core->ViewMouseUp(TMouseButton::Left, Keys(), x, y);
  Core->AppIdle();
}

void TGameDriver::Click(int x, int y) {
  Press(x, y);
  Release(x, y);
}

void TGameDriver::Key(const TKeyStroke& key) {
  Core->KeyDown(key);
  Core->AppIdle();
}

void TGameDriver::Thumb(int index) {
  Core->PicClick(index);
  Core->AppIdle();
}

void TGameDriver::Close() {
  if (!Core) return;
  Core->FormClose();
  Core.reset();
}

}  // namespace vrell::driver
