#pragma once
// A window system for fuzzing: like the headless platform, but its devices
// keep no pixels (copying them cost most of a run's time) and instead check
// each copy against the bitmap it comes from, touching the first and last
// byte the bitmap says it holds, so a bitmap description larger than its
// pixels shows as a sanitizer report. Yes/No boxes are answered No.

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>

#include "platform/headless_platform.h"
#include "platform/user_interface.h"

namespace vrell::fuzz {

class TCheckingDevice final : public IPaletteDevice {
 public:
  const TPlatformPalette* SelectPalette(const TPlatformPalette* palette) override {
    const TPlatformPalette* previous = Selected_;
    Selected_ = palette;
    return previous;
  }

  int CopyIndexed(int, int, int width, int height, int, int,
                  const TIndexedBitmap& source) override {
    if (width <= 0 || height <= 0 || source.Width <= 0 || source.Height <= 0) return 0;
    if (source.Bits == nullptr) std::abort();
    const std::size_t stride = (static_cast<std::size_t>(source.Width) + 3) & ~std::size_t{3};
    const std::size_t last = stride * static_cast<std::size_t>(source.Height) - 1;
    Sum_ = Sum_ + source.Bits[0] + source.Bits[last];
    return height;
  }

 private:
  const TPlatformPalette* Selected_ = nullptr;
  volatile unsigned Sum_ = 0;
};

class TFuzzUserInterface final : public IUserInterface {
 public:
  TAnswer MessageBox(TMessageKind kind, TMessageButtons buttons, const std::string& text) override {
    const TAnswer answer = buttons == TMessageButtons::YesNo ? TAnswer::No : TAnswer::Ok;
    if (OnBox) OnBox(kind, text);
    return answer;
  }
  void ShowUnhandledError(const std::string& text) override {
    if (OnUnhandledError) OnUnhandledError(text);
  }
  void ProcessMessages() override {}
  void SetScreenCursor(int) override {}
  void SetViewCursor(int) override {}
  void RefreshCursor() override {}
  bool IsKeyDown(TKey) override { return false; }
  bool IsCapsLockOn() override { return false; }
  std::uint32_t TickCount() override { return Milliseconds; }
  bool IsMainWindowActive() override { return true; }
  void SetCaption(const std::string&) override {}
  IPaletteDevice& ViewDevice() override { return View_; }
  IPaletteDevice& ThumbDevice(int) override { return Thumb_; }
  IDisplay& Display() override { return Display_; }

  std::function<void(TMessageKind, const std::string&)> OnBox;
  std::function<void(const std::string&)> OnUnhandledError;
  std::uint32_t Milliseconds = 0;

 private:
  TCheckingDevice View_;
  TCheckingDevice Thumb_;
  headless::THeadlessDisplay Display_;
};

}  // namespace vrell::fuzz
