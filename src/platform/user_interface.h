#pragma once
// What the engine asks of the window system: boxes, cursors, keys, time,
// the main window's caption, the devices it draws on and the speakers.

#include <cstdint>
#include <exception>
#include <string>

#include "platform/palette_device.h"
#include "platform/sound.h"

namespace vrell {

enum class TMessageKind { Error, Warning, Confirm, Plain };
enum class TMessageButtons { Ok, YesNo };
enum class TAnswer { Ok, Yes, No };

// Screen cursor codes: 1 to 5 the game's own cursors, 0 the arrow,
// -1 none, -11 the busy cursor.
constexpr int kCursorDefault = 0;
constexpr int kCursorNone = -1;
constexpr int kCursorBusy = -11;

// The thumbnail boxes under the view: a one-third copy of a picture
// (125 x 75) inside a 2-pixel frame. The fourth box is one pixel narrower,
// as the window's layout has it.
constexpr int kThumbBoxWidth = 129;
constexpr int kThumbBoxHeight = 79;
constexpr int ThumbBoxWidth(int index) {
  return index == 4 ? kThumbBoxWidth - 1 : kThumbBoxWidth;
}

enum class TKey { Shift, Control };

// The mouse button of a press: left 0, right 1, middle 2.
enum class TMouseButton : std::uint8_t { Left = 0, Right = 1, Middle = 2 };

// Bits of the key and button state that comes with a mouse press.
constexpr std::uint8_t kShiftStateShift = 0x01;
constexpr std::uint8_t kShiftStateAlt = 0x02;
constexpr std::uint8_t kShiftStateCtrl = 0x04;
constexpr std::uint8_t kShiftStateLeft = 0x08;
constexpr std::uint8_t kShiftStateRight = 0x10;
constexpr std::uint8_t kShiftStateMiddle = 0x20;

// The keys that play the game without a mouse (docs/keyboard.md); None for
// a letter, a digit or any other key.
enum class TNamedKey : std::uint8_t { None, Tab, Left, Right, Up, Down, Space, Enter, Escape };

// A key pressed in the main window: Key is the upper-case letter or the
// digit of the key ('\0' for any other key), Named the named key ('\0' in
// Key), Shift the kShiftState bits of Shift, Alt and Ctrl held with it.
// Shift+Tab is Tab with kShiftStateShift.
struct TKeyStroke {
  char Key = '\0';
  std::uint8_t Shift = 0;
  TNamedKey Named = TNamedKey::None;
};
constexpr std::uint8_t kShiftStateDouble = 0x40;

// The kinds of the program's own texts, each a part of the translation
// catalogues of its own: the message table (base/messages.h) and the rooms'
// captions (the room script's).
enum class TTextKind { Message, RoomCaption };

class IUserInterface {
 public:
  virtual ~IUserInterface() = default;

  // A modal message box; the answer is Ok for an Ok box.
  virtual TAnswer MessageBox(TMessageKind kind, TMessageButtons buttons,
                             const std::string& text) = 0;
  // Shows an error that no handler of ours took care of; the program goes on.
  virtual void ShowUnhandledError(const std::string& text) = 0;
  // Lets the application handle the messages waiting in its queue.
  virtual void ProcessMessages() = 0;

  virtual void SetScreenCursor(int code) = 0;
  virtual void SetViewCursor(int code) = 0;
  // Makes the window system pick the cursor anew at the mouse position.
  virtual void RefreshCursor() = 0;

  virtual bool IsKeyDown(TKey key) = 0;
  virtual bool IsCapsLockOn() = 0;
  // Milliseconds since some fixed start; wraps around.
  virtual std::uint32_t TickCount() = 0;
  virtual bool IsMainWindowActive() = 0;
  virtual void SetCaption(const std::string& caption) = 0;

  // The 512 x 320 view of the world and the four thumbnail boxes (1 to 4).
  virtual IPaletteDevice& ViewDevice() = 0;
  virtual IPaletteDevice& ThumbDevice(int index) = 0;

  // The display the program runs on.
  virtual IDisplay& Display() = 0;

  // The speakers; null when the program has none (it stays silent).
  virtual ISoundOutput* Sound() { return nullptr; }

  // English in the game's language, looked up by the English text itself;
  // a text with no translation (or in English) answers itself. Every text
  // is translated whole, before anything is filled into it or joined to it.
  virtual std::string Translate(TTextKind kind, const std::string& english) {
    (void)kind;
    return english;
  }
};

// What rooms ask of the main window itself. The platform-independent half of
// the main window implements it, so the engine, tests and tools all run the
// same thumbnail code.
class IMainWindow {
 public:
  virtual ~IMainWindow() = default;
  // Shows thumbnail Index (1 to 4) as its surface now looks.
  virtual void PaintThumb(int index) = 0;
  // Moves the selection frame to thumbnail Index, or takes it away (On false).
  virtual void HighlightThumb(int index, bool on) = 0;
};

// Runs Action; an error it raises is shown in UI's unhandled-error box and
// the program goes on. Every event handler of the main window runs through
// it, so no error reaches the window system's event loop.
template <class F>
void RunGuarded(IUserInterface& ui, F&& action) {
  try {
    action();
  } catch (const std::exception& error) {
    ui.ShowUnhandledError(ui.Translate(TTextKind::Message, error.what()));
  } catch (...) {
    ui.ShowUnhandledError(ui.Translate(TTextKind::Message, "Unknown error"));
  }
}

}  // namespace vrell
