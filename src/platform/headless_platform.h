#pragma once
// A window system with no windows: devices that keep the pixels they are
// given, a clock and keys set by the caller, and message boxes answered from
// a queue (No when it is empty). Every box, caption change and unhandled
// error is passed to a listener, so a driver can log what a user would have
// seen. Pure standard C++, header-only, so tools and tests share it.

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/user_interface.h"

namespace vrell::headless {

// Keeps the palette indices it is given and the colours they showed through
// the palette selected at the time of the copy.
class THeadlessDevice final : public IPaletteDevice {
 public:
  struct TRgb {
    std::uint8_t Red = 0, Green = 0, Blue = 0;
  };

  THeadlessDevice(int width, int height)
      : Width(width),
        Height(height),
        Indices(static_cast<std::size_t>(width * height), 0),
        Colors(static_cast<std::size_t>(width * height)) {}

  const TPlatformPalette* SelectPalette(const TPlatformPalette* palette) override {
    const TPlatformPalette* previous = Selected;
    Selected = palette;
    return previous;
  }

  int CopyIndexed(int destX, int destY, int width, int height, int sourceX, int sourceY,
                  const TIndexedBitmap& source) override {
    const int stride = (source.Width + 3) & ~3;
    for (int row = 0; row < height; ++row) {
      // Destination row DestY + Row shows bitmap row SourceY + Height - 1 - Row
      // (the bitmap counts its rows from the bottom).
      const int bitmapRow = sourceY + height - 1 - row;
      const int y = destY + row;
      if (y < 0 || y >= Height || bitmapRow < 0 || bitmapRow >= source.Height) continue;
      for (int col = 0; col < width; ++col) {
        const int x = destX + col;
        const int sx = sourceX + col;
        if (x < 0 || x >= Width || sx < 0 || sx >= source.Width) continue;
        const std::uint8_t index = source.Bits[bitmapRow * stride + sx];
        const auto at = static_cast<std::size_t>(y * Width + x);
        Indices[at] = index;
        if (Selected != nullptr) {
          const TPaletteEntry& entry = Selected->Entries[index];
          Colors[at] = {entry.Red, entry.Green, entry.Blue};
        } else {
          Colors[at] = {index, index, index};
        }
      }
    }
    ++CopyCount;
    return height;
  }

  int Width, Height;
  std::vector<std::uint8_t> Indices;  // top row first
  std::vector<TRgb> Colors;           // top row first
  const TPlatformPalette* Selected = nullptr;
  int CopyCount = 0;
};

// A display with no fixed palette entries, like a true-colour screen.
class THeadlessDisplay final : public IDisplay {
 public:
  int ColorDepth() const override { return 24; }
  int ReservedPaletteEntries() const override { return 0; }
  TPaletteEntries SystemPaletteEntries() const override {
    TPaletteEntries entries{};
    entries[255] = {255, 255, 255, 0};
    return entries;
  }
};

class THeadlessUserInterface final : public IUserInterface {
 public:
  struct TListener {
    std::function<void(TMessageKind, TMessageButtons, const std::string&, TAnswer)> Box;
    std::function<void(const std::string&)> Caption;
    std::function<void(const std::string&)> UnhandledError;
  };

  THeadlessUserInterface()
      : Thumbs{THeadlessDevice(ThumbBoxWidth(1), kThumbBoxHeight),
               THeadlessDevice(ThumbBoxWidth(2), kThumbBoxHeight),
               THeadlessDevice(ThumbBoxWidth(3), kThumbBoxHeight),
               THeadlessDevice(ThumbBoxWidth(4), kThumbBoxHeight)} {}

  TAnswer MessageBox(TMessageKind kind, TMessageButtons buttons, const std::string& text) override {
    TAnswer answer = TAnswer::Ok;
    if (buttons == TMessageButtons::YesNo) {
      answer = TAnswer::No;
      if (!Answers.empty()) {
        answer = Answers.front();
        Answers.pop_front();
      }
    }
    if (Listener.Box) Listener.Box(kind, buttons, text, answer);
    return answer;
  }
  void ShowUnhandledError(const std::string& text) override {
    if (Listener.UnhandledError) Listener.UnhandledError(text);
  }
  void ProcessMessages() override {}
  void SetScreenCursor(int code) override { ScreenCursor = code; }
  void SetViewCursor(int code) override { ViewCursor = code; }
  void RefreshCursor() override {}
  bool IsKeyDown(TKey key) override { return key == TKey::Shift ? ShiftDown : ControlDown; }
  bool IsCapsLockOn() override { return CapsLock; }
  std::uint32_t TickCount() override { return Milliseconds; }
  bool IsMainWindowActive() override { return Active; }
  void SetCaption(const std::string& caption) override {
    if (HasCaption && caption == Caption) return;
    HasCaption = true;
    Caption = caption;
    if (Listener.Caption) Listener.Caption(caption);
  }
  IPaletteDevice& ViewDevice() override { return View; }
  IPaletteDevice& ThumbDevice(int index) override {
    return Thumbs.at(static_cast<std::size_t>(index - 1));
  }
  IDisplay& Display() override { return HeadlessDisplay; }

  TListener Listener;
  std::deque<TAnswer> Answers;
  std::string Caption;
  bool HasCaption = false;
  int ScreenCursor = 0, ViewCursor = 0;
  bool ShiftDown = false, ControlDown = false, CapsLock = false, Active = true;
  std::uint32_t Milliseconds = 0;
  THeadlessDevice View{512, 320};
  std::array<THeadlessDevice, 4> Thumbs;
  THeadlessDisplay HeadlessDisplay;
};

}  // namespace vrell::headless
