/*
 * Turns scenario lines into calls on the main window core, and what the core shows back into
 * output lines. The constructor connects the listeners of UI_ to Out_, Start brings the program
 * up, and Execute then parses and carries out one line per call. UI_ carries the state that lines
 * leave for later ones: held keys, queued answers, the clock and the drawn surfaces. Ended_ is set
 * by a failed start, a tick that asks to close or the close command, and from then on Execute
 * refuses every line.
 */
#include "scenario.h"

#include <cctype>
#include <ostream>
#include <sstream>
#include <vector>

#include "base/text.h"
#include "platform/user_interface.h"
#include "png_writer.h"

namespace vrell::sim {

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
      // A "\r\n" pair counts as one break, so the second character is skipped here.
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

// Takes the next word from the stream, so successive calls read successive arguments.
std::int32_t Number(std::istringstream& words, const std::string& line) {
  std::string word;
  std::int32_t value = 0;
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

// "ctrl+shift+z": modifiers and one letter or digit, joined by '+', in any
// case and order.
TKeyStroke KeyNamed(const std::string& name, const std::string& line) {
  TKeyStroke key;
  std::istringstream parts(name);
  std::string part;
  // For "Ctrl+z" the parts are "ctrl", which sets a modifier bit, and "z", which becomes the key
  // 'Z'. A second letter, as in "a+b", is refused because Key is already set, and so is an empty
  // part, as in "ctrl++z".
  while (std::getline(parts, part, '+')) {
    std::string lower;
    for (char c : part)
      lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "ctrl") {
      key.Shift |= kShiftStateCtrl;
    } else if (lower == "shift") {
      key.Shift |= kShiftStateShift;
    } else if (lower == "alt") {
      key.Shift |= kShiftStateAlt;
    } else if (lower.size() == 1 && std::isalnum(static_cast<unsigned char>(lower[0])) &&
               key.Key == '\0') {
      key.Key = static_cast<char>(std::toupper(static_cast<unsigned char>(lower[0])));
    } else {
      throw TScenarioError("expected a key such as ctrl+z: " + line);
    }
  }
  // Modifiers alone, such as "ctrl+shift", do not make a key stroke.
  if (key.Key == '\0') throw TScenarioError("expected a key such as ctrl+z: " + line);
  return key;
}

}  // namespace

TSimulator::TSimulator(std::ostream& out) : Out_(out) {
  // The listeners are set before the core exists, so that events raised while it is created or
  // started are printed too.
  UI_.Listener.Box = [this](TMessageKind kind, TMessageButtons, const std::string& text,
                            TAnswer answer) {
    Out_ << "box " << KindName(kind) << ' ' << OneLine(text) << " -> " << AnswerName(answer)
         << '\n';
  };
  UI_.Listener.Caption = [this](const std::string& caption) {
    Out_ << "caption " << OneLine(caption) << '\n';
  };
  UI_.Listener.UnhandledError = [this](const std::string& text) {
    Out_ << "error " << OneLine(text) << '\n';
  };
  Core_ = std::make_unique<TMainWindowCore>(UI_);
}

// Members go in reverse order of declaration, so the core is destroyed while UI_, which it was
// given, still exists.
TSimulator::~TSimulator() = default;

bool TSimulator::Start(const std::string& libraryFile) {
  if (!Core_->FormCreate(libraryFile)) {
    Ended_ = true;
    return false;
  }
  // The window's first paint, as the message loop delivers it once shown.
  Core_->ViewPaint({0, 0, 512, 320});
  for (int index = 1; index <= 4; ++index)
    Core_->PicPaint(index, {0, 0, kThumbBoxWidth, kThumbBoxHeight});
  Core_->AppIdle();
  return true;
}

// Builds the modifier bits for mouse calls from the keys that the shift and ctrl commands hold
// down. The left-button bit is passed for presses only, not for moves or releases, even during a
// drag.
std::uint8_t TSimulator::ShiftState(bool withLeft) const {
  std::uint8_t state = withLeft ? kShiftStateLeft : 0;
  if (UI_.ShiftDown) state |= kShiftStateShift;
  if (UI_.ControlDown) state |= kShiftStateCtrl;
  return state;
}

void TSimulator::Tick() {
  // The clock moves on first, so the timer handler runs at the time when the interval has passed.
  UI_.Milliseconds += TMainWindowCore::kTickInterval;
  const TTickOutcome outcome = Core_->TickTimer(false);
  // After a close the idle step is skipped, since the form is already closed.
  if (outcome.Close) {
    Out_ << "quit\n";
    Close();
    return;
  }
  Core_->AppIdle();
}

void TSimulator::Close() {
  Core_->FormClose();
  Ended_ = true;
}

bool TSimulator::Execute(const std::string& line) {
  if (Ended_) return false;
  std::istringstream words(line);
  std::string command;
  // Blank lines and comments leave the program untouched, without even an idle step.
  if (!(words >> command) || command[0] == '#') return true;

  if (command == "tick") {
    // A bare "tick" means one tick; zero or a negative count does nothing. The loop stops early
    // when a tick ends the program.
    std::int32_t count = 1;
    std::string word;
    if (words >> word && ParseInteger(word, count) != 0) {
      throw TScenarioError("expected a number: " + line);
    }
    for (std::int32_t i = 0; i < count && !Ended_; ++i)
      Tick();
    // Returns here because Tick runs the idle step itself after each tick.
    return !Ended_;
  }
  if (command == "down" || command == "move" || command == "up" || command == "click") {
    // Read in two statements because the order in which call arguments are evaluated is not fixed,
    // and x must be taken before y.
    const std::int32_t x = Number(words, line);
    const std::int32_t y = Number(words, line);
    // A click is a press and a release at the same point, with no idle step or tick between them.
    if (command == "down" || command == "click") {
      Core_->ViewMouseDown(TMouseButton::Left, ShiftState(true), x, y);
    }
    if (command == "move") Core_->ViewMouseMove(ShiftState(false), x, y);
    if (command == "up" || command == "click") {
      Core_->ViewMouseUp(TMouseButton::Left, ShiftState(false), x, y);
    }
  } else if (command == "shift") {
    UI_.ShiftDown = OnOff(Word(words, line), line);
  } else if (command == "ctrl") {
    UI_.ControlDown = OnOff(Word(words, line), line);
  } else if (command == "answer") {
    const std::string answer = Word(words, line);
    if (answer != "yes" && answer != "no") throw TScenarioError("expected yes or no: " + line);
    // The answer is queued, so this line has to come before the one that raises the question.
    UI_.Answers.push_back(answer == "yes" ? TAnswer::Yes : TAnswer::No);
  } else if (command == "key") {
    Core_->KeyDown(KeyNamed(Word(words, line), line));
  } else if (command == "thumb") {
    Core_->PicClick(Number(words, line));
  } else if (command == "active") {
    UI_.Active = OnOff(Word(words, line), line);
  } else if (command == "shot") {
    // The file name is a single word, so a path with spaces would be cut at the first one.
    const std::string file = Word(words, line);
    WritePng(file, UI_.View.Width, UI_.View.Height, Rgb(UI_.View));
  } else if (command == "thumbshot") {
    const std::int32_t index = Number(words, line);
    // Checked before the conversion to an array index, as thumbnail 1 is element 0.
    if (index < 1 || index > 4) throw TScenarioError("thumbnail 1 to 4 expected: " + line);
    const std::string file = Word(words, line);
    const auto& device = UI_.Thumbs[static_cast<std::size_t>(index - 1)];
    WritePng(file, device.Width, device.Height, Rgb(device));
  } else if (command == "close") {
    Close();
    return false;
  } else {
    throw TScenarioError("unknown command: " + line);
  }
  // Commands that only change a flag or queue an answer also get an idle step.
  Core_->AppIdle();
  return true;
}

}  // namespace vrell::sim
