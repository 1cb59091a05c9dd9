#pragma once
// The window system with no windows, shared by the tests, the benchmarks,
// the fuzzers, the headless driver and the export of saved pictures. Its
// devices keep the pixels they are given (or, for fuzzing, only check them),
// its clock and keys are set by the caller, and Yes/No boxes are answered
// from a queue (No when it is empty). It can keep a record of what the
// program asked (the sounds among it), and tells a listener what a user
// would have seen.

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/user_interface.h"

namespace vrell::headless {

enum class TDeviceMode {
  // Keeps the pixels shown, as palette indices and as the colours they
  // showed through the palette selected at the time of the copy.
  Keep,
  // Keeps no pixels (copying them costs most of a fuzz run's time); instead
  // touches the first and last byte each bitmap says it holds, so that a
  // bitmap description larger than its pixels shows as a sanitizer report.
  Check,
};

struct TRgb {
  std::uint8_t Red = 0, Green = 0, Blue = 0;
  friend bool operator==(const TRgb&, const TRgb&) = default;
};

class THeadlessDevice final : public IPaletteDevice {
 public:
  struct TCopy {
    int DestX, DestY, Width, Height, SourceX, SourceY, BitmapWidth, BitmapHeight;
  };

  // Record keeps every copy in Copies.
  THeadlessDevice(int width, int height, TDeviceMode mode = TDeviceMode::Keep, bool record = true);

  const TPlatformPalette* SelectPalette(const TPlatformPalette* palette) override;
  int CopyIndexed(int destX, int destY, int width, int height, int sourceX, int sourceY,
                  const TIndexedBitmap& source) override;

  int Width, Height;
  std::vector<std::uint8_t> Pixels;  // top row first; empty when checking
  std::vector<TRgb> Colors;          // top row first; empty when checking
  std::vector<TCopy> Copies;
  const TPlatformPalette* Selected = nullptr;

 private:
  TDeviceMode Mode_;
  bool Record_;
  volatile unsigned Checksum_ = 0;
};

// A display with no fixed palette entries, like the true-colour screens the
// application runs on.
class THeadlessDisplay final : public IDisplay {
 public:
  int ColorDepth() const override { return Depth; }
  int ReservedPaletteEntries() const override { return Reserved; }
  TPaletteEntries SystemPaletteEntries() const override { return System; }

  int Depth = 24;
  int Reserved = 0;
  TPaletteEntries System{};
};

struct THeadlessOptions {
  TDeviceMode Devices = TDeviceMode::Keep;
  // Keeps every box, caption, unhandled error and device copy in the lists
  // of the interface. Long runs turn it off: the lists would only grow.
  bool Record = true;
};

// Speakers that keep what they were asked: each effect by its name
// ("fill"), each spoken name as "say " and the item ("say obj17").
class THeadlessSound final : public ISoundOutput {
 public:
  explicit THeadlessSound(bool record) : Record_(record) {}
  void Play(TSound sound) override;
  void Say(std::string_view item) override;

  std::vector<std::string> Heard;
  // Told of each request, whether or not it is recorded.
  std::function<void(const std::string&)> Listener;

 private:
  void Hear(std::string what);
  bool Record_;
};

class THeadlessUserInterface : public IUserInterface {
 public:
  struct TBox {
    TMessageKind Kind;
    TMessageButtons Buttons;
    std::string Text;
    TAnswer Answer;
  };
  // Told what a user would have seen, whether or not it is recorded.
  struct TListener {
    std::function<void(TMessageKind, TMessageButtons, const std::string&, TAnswer)> Box;
    // Called only when the caption really changes.
    std::function<void(const std::string&)> Caption;
    std::function<void(const std::string&)> UnhandledError;
  };

  explicit THeadlessUserInterface(THeadlessOptions options = {});

  TAnswer MessageBox(TMessageKind kind, TMessageButtons buttons, const std::string& text) override;
  void ShowUnhandledError(const std::string& text) override;
  void ProcessMessages() override {
    ++ProcessMessagesCalls;
    if (OnProcessMessages) OnProcessMessages();
  }
  void SetScreenCursor(int code) override { ScreenCursor = code; }
  void SetViewCursor(int code) override { ViewCursor = code; }
  void RefreshCursor() override { ++CursorRefreshes; }
  bool IsKeyDown(TKey key) override { return key == TKey::Shift ? ShiftDown : ControlDown; }
  bool IsCapsLockOn() override { return CapsLock; }
  std::uint32_t TickCount() override { return Milliseconds; }
  bool IsMainWindowActive() override { return Active; }
  void SetCaption(const std::string& caption) override;
  IPaletteDevice& ViewDevice() override { return View; }
  IPaletteDevice& ThumbDevice(int index) override {
    return Thumbs.at(static_cast<std::size_t>(index - 1));
  }
  IDisplay& Display() override { return HeadlessDisplay; }
  ISoundOutput* Sound() override { return Speakers ? &Sounds : nullptr; }
  // From the table when it has the text, else the English.
  std::string Translate(TTextKind kind, const std::string& english) override;

  TListener Listener;
  // Events that arrive while the program lets pending messages through.
  std::function<void()> OnProcessMessages;
  // Answers for the next Yes/No boxes, oldest first.
  std::deque<TAnswer> Answers;
  // The record (kept when THeadlessOptions::Record is set).
  std::vector<TBox> Boxes;
  std::vector<std::string> UnhandledErrors;
  std::vector<std::string> Captions;  // every caption set, repeats included

  std::string Caption;  // the caption shown now
  int ScreenCursor = 0, ViewCursor = 0, CursorRefreshes = 0, ProcessMessagesCalls = 0;
  bool ShiftDown = false, ControlDown = false, CapsLock = false, Active = true;
  std::uint32_t Milliseconds = 0;
  THeadlessDevice View;
  std::array<THeadlessDevice, 4> Thumbs;
  THeadlessDisplay HeadlessDisplay;
  THeadlessSound Sounds;
  // Off: the program has no speakers at all.
  bool Speakers = true;
  // The translations a test gives, by kind and English text; empty: English.
  std::map<std::pair<TTextKind, std::string>, std::string> Translations;

 private:
  bool Record_;
  bool HasCaption_ = false;
};

}  // namespace vrell::headless
