#pragma once
// A scripted stand-in for the window system: it records what the program
// asked (boxes, cursors, captions, device copies) and answers Yes/No boxes
// from a queue (No when the queue is empty).

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/user_interface.h"

namespace vrell::testing {

// Records every copy and keeps the pixels shown, as palette indices.
class TFakeDevice : public IPaletteDevice {
 public:
  struct TCopy {
    int DestX, DestY, Width, Height, SourceX, SourceY, BitmapWidth, BitmapHeight;
  };

  TFakeDevice(int width, int height) : Width(width), Height(height), Pixels(width * height, 0) {}

  const TPlatformPalette* SelectPalette(const TPlatformPalette* palette) override;
  int CopyIndexed(int destX, int destY, int width, int height, int sourceX, int sourceY,
                  const TIndexedBitmap& source) override;

  int Width, Height;
  std::vector<std::uint8_t> Pixels;  // top row first
  std::vector<TCopy> Copies;
  const TPlatformPalette* Selected = nullptr;
};

class TFakeDisplay : public IDisplay {
 public:
  int ColorDepth() const override { return Depth; }
  int ReservedPaletteEntries() const override { return Reserved; }
  TPaletteEntries SystemPaletteEntries() const override { return System; }

  int Depth = 24;
  int Reserved = 0;
  TPaletteEntries System{};
};

class TFakeUserInterface : public IUserInterface {
 public:
  struct TBox {
    TMessageKind Kind;
    TMessageButtons Buttons;
    std::string Text;
    TAnswer Answer;
  };

  TFakeUserInterface();

  TAnswer MessageBox(TMessageKind kind, TMessageButtons buttons, const std::string& text) override;
  void ShowUnhandledError(const std::string& text) override { UnhandledErrors.push_back(text); }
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
  void SetCaption(const std::string& caption) override { Captions.push_back(caption); }
  IPaletteDevice& ViewDevice() override { return View; }
  IPaletteDevice& ThumbDevice(int index) override { return Thumbs.at(index - 1); }
  IDisplay& Display() override { return FakeDisplay; }

  // Events that arrive while the program lets pending messages through.
  std::function<void()> OnProcessMessages;
  // Answers for the next Yes/No boxes, oldest first.
  std::deque<TAnswer> Answers;
  std::vector<TBox> Boxes;
  std::vector<std::string> UnhandledErrors;
  std::vector<std::string> Captions;
  int ScreenCursor = 0, ViewCursor = 0, CursorRefreshes = 0, ProcessMessagesCalls = 0;
  bool ShiftDown = false, ControlDown = false, CapsLock = false, Active = true;
  std::uint32_t Milliseconds = 0;
  TFakeDevice View{512, 320};
  std::vector<TFakeDevice> Thumbs;
  TFakeDisplay FakeDisplay;
};

}  // namespace vrell::testing
