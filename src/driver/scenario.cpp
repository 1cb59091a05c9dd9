/*
 * Interprets scenario text one line at a time. Execute takes the first word as a command, parses
 * the rest with small helpers that throw TScenarioError on bad input, and calls the driver or
 * changes the headless UI's state. In the other direction, listeners installed by the constructor
 * write message boxes, captions and errors to Out as they happen. Start comes first: without a
 * running core, Execute does nothing and returns false.
 */
#include "driver/scenario.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <ostream>
#include <sstream>
#include <utility>
#include <vector>

#include "base/text.h"
#include "platform/user_interface.h"

namespace vrell::driver {

namespace {

const char* KindName(TMessageKind kind) {
  switch (kind) {
    case TMessageKind::Error:
      return "error";
    case TMessageKind::Warning:
      return "warning";
    case TMessageKind::Confirm:
      return "confirm";
    case TMessageKind::Plain:
      break;
  }
  return "plain";
}

const char* AnswerName(TAnswer answer) {
  switch (answer) {
    case TAnswer::Yes:
      return "yes";
    case TAnswer::No:
      return "no";
    case TAnswer::Ok:
      break;
  }
  return "ok";
}

// One output line per event: line breaks of a text become the two
// characters \n.
std::string OneLine(const std::string& text) {
  std::string result;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      // A "\r\n" pair counts as one break, so the second character is skipped; a lone '\r' or '\n'
      // also gives one "\n" in the output.
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
      result += "\\n";
    } else if (text[i] == '\n') {
      result += "\\n";
    } else {
      result += text[i];
    }
  }
  return result;
}

std::vector<std::uint8_t> Rgb(const headless::THeadlessDevice& device) {
  // An empty colour buffer means there is nothing to convert, so the shot fails here rather than
  // handing the writer an empty picture.
  if (device.Colors.empty()) throw TScenarioError("the devices keep no pixels to shoot");
  std::vector<std::uint8_t> rgb;
  rgb.reserve(device.Colors.size() * 3);
  for (const auto& color : device.Colors)
    rgb.insert(rgb.end(), {color.Red, color.Green, color.Blue});
  return rgb;
}

bool OnOff(const std::string& word, const std::string& line) {
  if (word == "on") return true;
  if (word == "off") return false;
  throw TScenarioError("expected on or off: " + line);
}

std::int32_t Number(std::istringstream& words, const std::string& line) {
  std::string word;
  std::int32_t value = 0;
  // A missing word and a word that ParseInteger rejects with a nonzero code end in the same error.
  if (!(words >> word) || ParseInteger(word, value) != 0) {
    throw TScenarioError("expected a number: " + line);
  }
  return value;
}

std::string Word(std::istringstream& words, const std::string& line) {
  std::string word;
  if (!(words >> word)) throw TScenarioError("missing argument: " + line);
  return word;
}

// The named keys of the keyboard play, as scenario lines spell them.
struct TKeyName {
  const char* Name;
  TNamedKey Key;
};
constexpr TKeyName kKeyNames[] = {
    {"tab", TNamedKey::Tab},     {"left", TNamedKey::Left},    {"right", TNamedKey::Right},
    {"up", TNamedKey::Up},       {"down", TNamedKey::Down},    {"space", TNamedKey::Space},
    {"enter", TNamedKey::Enter}, {"return", TNamedKey::Enter}, {"escape", TNamedKey::Escape},
    {"esc", TNamedKey::Escape},
};

// "ctrl+shift+z", "shift+tab": modifiers and one letter, digit or named key,
// joined by '+', in any case and order.
TKeyStroke KeyNamed(const std::string& name, const std::string& line) {
  TKeyStroke key;
  bool haveKey = false;
  std::istringstream parts(name);
  std::string part;
  const std::string expected = "expected a key such as ctrl+z or shift+tab: " + line;
  // Each part is either a modifier, which adds its bit, or the key itself. "ctrl+shift+z" sets the
  // Ctrl and Shift bits and then Key to 'Z'; "shift+tab" sets the Shift bit and Named to Tab.
  while (std::getline(parts, part, '+')) {
    const std::string lower = LowerCase(part);
    if (lower == "ctrl") {
      key.Shift |= kShiftStateCtrl;
      continue;
    }
    if (lower == "shift") {
      key.Shift |= kShiftStateShift;
      continue;
    }
    if (lower == "alt") {
      key.Shift |= kShiftStateAlt;
      continue;
    }
    // Only one key is allowed, so "a+b" is refused at "b", while a repeated modifier merely sets
    // its bit again.
    if (haveKey) throw TScenarioError(expected);
    haveKey = true;
    // The cast matters: isalnum is undefined for negative values, which a plain char can hold for
    // non-ASCII text.
    if (lower.size() == 1 && std::isalnum(static_cast<unsigned char>(lower[0]))) {
      key.Key = UpperCase(lower[0]);
      continue;
    }
    const auto* found = std::find_if(std::begin(kKeyNames), std::end(kKeyNames),
                                     [&](const TKeyName& k) { return lower == k.Name; });
    // An empty part, as in "ctrl++z", matches no name either and ends here.
    if (found == std::end(kKeyNames)) throw TScenarioError(expected);
    key.Named = found->Key;
  }
  // Modifiers alone, such as "ctrl+shift", do not make a keystroke.
  if (!haveKey) throw TScenarioError(expected);
  return key;
}

}  // namespace

TScenario::TScenario(std::ostream& out, TShotWriter writeShot)
    : Driver({.Record = false}), Out_(out), WriteShot_(std::move(writeShot)) {
  headless::THeadlessUserInterface& ui = Driver.UI;
  // The listeners capture this and write through the Out_ reference, so the stream must outlive
  // the scenario. The scenario cannot be copied, because its Driver cannot, and so the captured
  // pointer keeps its meaning.
  ui.Listener.Box = [this](TMessageKind kind, TMessageButtons, const std::string& text,
                           TAnswer answer) {
    Out_ << "box " << KindName(kind) << ' ' << OneLine(text) << " -> " << AnswerName(answer)
         << '\n';
  };
  ui.Listener.Caption = [this](const std::string& caption) {
    Out_ << "caption " << OneLine(caption) << '\n';
  };
  ui.Listener.UnhandledError = [this](const std::string& text) {
    Out_ << "error " << OneLine(text) << '\n';
  };
}

bool TScenario::Start(const std::string& libraryFile) {
  if (!Driver.Start(libraryFile)) {
    // The program ends without the closing save: it never got going.
    Driver.Core.reset();
    return false;
  }
  Driver.FirstPaint();
  return true;
}

void TScenario::Quit() {
  // Written before Close, so that whatever the closing save reports follows the quit line.
  Out_ << "quit\n";
  Driver.Close();
}

bool TScenario::Execute(const std::string& line) {
  if (!Driver.Running()) return false;
  std::istringstream words(line);
  std::string command;
  // Blank lines and lines starting with '#' count as done, without an idle call.
  if (!(words >> command) || command[0] == '#') return true;
  headless::THeadlessUserInterface& ui = Driver.UI;

  if (command == "tick") {
    std::int32_t count = 1;
    std::string word;
    // Without a count, "tick" runs once; a count of zero or less runs no tick at all.
    if (words >> word && ParseInteger(word, count) != 0) {
      throw TScenarioError("expected a number: " + line);
    }
    // When a tick asks to quit, Quit resets Core and the Running test drops the remaining ticks.
    // "tick 100" that quits at the third tick therefore runs three and returns false.
    for (std::int32_t i = 0; i < count && Driver.Running(); ++i) {
      if (Driver.Tick()) Quit();
    }
    // Returns here because Core may be null by now, and the idle call at the end would dereference
    // it.
    return Driver.Running();
  }
  if (command == "down" || command == "move" || command == "up" || command == "click") {
    // Both coordinates are parsed before anything is sent, so a bad line causes no half-finished
    // mouse action.
    const std::int32_t x = Number(words, line);
    const std::int32_t y = Number(words, line);
    if (command == "down") Driver.Press(x, y);
    if (command == "move") Driver.Move(x, y);
    if (command == "up") Driver.Release(x, y);
    if (command == "click") Driver.Click(x, y);
  } else if (command == "shift") {
    ui.ShiftDown = OnOff(Word(words, line), line);
  } else if (command == "ctrl") {
    ui.ControlDown = OnOff(Word(words, line), line);
  } else if (command == "answer") {
    const std::string answer = Word(words, line);
    if (answer != "yes" && answer != "no") throw TScenarioError("expected yes or no: " + line);
    Driver.Answer(answer == "yes" ? TAnswer::Yes : TAnswer::No);
  } else if (command == "key") {
    Driver.Key(KeyNamed(Word(words, line), line));
  } else if (command == "thumb") {
    Driver.Thumb(Number(words, line));
  } else if (command == "active") {
    ui.Active = OnOff(Word(words, line), line);
  } else if (command == "shot" || command == "thumbshot") {
    const headless::THeadlessDevice* device = &ui.View;
    if (command == "thumbshot") {
      const std::int32_t index = Number(words, line);
      // Scenario lines count thumbnails from 1 while the array counts from 0: "thumbshot 4 a"
      // shoots Thumbs[3].
      if (index < 1 || index > 4) throw TScenarioError("thumbnail 1 to 4 expected: " + line);
      device = &ui.Thumbs[static_cast<std::size_t>(index - 1)];
    }
    const std::string file = Word(words, line);
    if (!WriteShot_) throw TScenarioError("no way to write pictures here: " + line);
    WriteShot_(file, device->Width, device->Height, Rgb(*device));
  } else if (command == "close") {
    Driver.Close();
    // Close has reset Core, so the idle call below must not be reached.
    return false;
  } else {
    throw TScenarioError("unknown command: " + line);
  }
  // Lets the core notice state changed directly on the UI, such as "shift on". Commands that went
  // through the driver have idled already, so this is an extra pass for them.
  Driver.Core->AppIdle();
  return true;
}

}  // namespace vrell::driver
