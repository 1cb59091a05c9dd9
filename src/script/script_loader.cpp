/*
 * Turns the room script into the world's rooms, one line at a time. LoadScriptFiles first rebuilds
 * the compiled form when needed, with CompileScriptLine shortening the command words, then hands
 * each line it reads back to ParseScriptLine. That expands the command again and either opens a
 * room or lets RunCommand apply the line to the room opened before. The current room is carried
 * from line to line, so order matters: a box must be declared before a line names it by ID.
 */
#include "script/script_loader.h"

#include <filesystem>
#include <memory>
#include <string_view>
#include <system_error>
#include <vector>

#include "base/exceptions.h"
#include "base/stream.h"
#include "base/text.h"
#include "base/zef_list.h"
#include "engine/frame_set.h"
#include "engine/globals.h"
#include "engine/hit_box.h"
#include "engine/room.h"
#include "engine/world.h"
#include "script/obf_text.h"

namespace vrell {

// Each entry is split at its first underscore, so a full command cannot hold one. Compiled files
// store the short forms: after a change here they have to be rebuilt, or their old short forms are
// no longer expanded.
const char* const CommandAbbreviations =
    " HITBOX_HBX INFORMONENTRY_IOE HITACTION_HACT HITCURSOR_HCUR FRAMESET_FS ";

namespace {

struct TAbbreviation {
  std::string_view Command;
  std::string_view Short;
};

// The pairs of CommandAbbreviations, read from it once.
const std::vector<TAbbreviation>& Abbreviations() {
  // The views point into a string literal, which lives as long as the program, so the kept pairs
  // stay valid.
  static const std::vector<TAbbreviation> pairs = [] {
    std::vector<TAbbreviation> result;
    std::string_view rest = TrimView(CommandAbbreviations);
    while (!rest.empty()) {
      const std::string_view entry = SplitFirstWord(rest);
      // HITBOX_HBX is cut at position 6 into HITBOX and HBX.
      const std::size_t mark = entry.find('_');
      result.push_back({entry.substr(0, mark), entry.substr(mark + 1)});
    }
    return result;
  }();
  return pairs;
}

std::int32_t TakeNumber(std::string_view& rest) {
  const std::string_view word = SplitFirstWord(rest);
  std::int32_t value = 0;
  if (ParseInteger(word, value) != 0) {
    // Nothing up to LoadScriptFiles catches this, so the lines after a bad number are not read.
    throw StdException("\"" + std::string(word) + "\" is not a valid integer value");
  }
  return value;
}

std::string TakeUpperWord(std::string_view& rest) {
  return UpperCase(SplitFirstWord(rest));
}

std::string Quoted(const std::string& text) {
  return "\"" + text + "\"";
}

void SetCursorFromKeyword(TWorld& world, THitBox& box, const std::string& keyword) {
  std::int16_t code = 0;
  try {
    code = CursorKeyword(keyword);
  } catch (const StdException&) {
    ScriptError(world, "Invalid cursor keyword " + Quoted(keyword));
    return;
  }
  box.SetCursorCode(code);
}

// GOBOX, ROOMSCRIPTBOX, SCRIPTBOX, CONTROLBOX and SAYBOX.
void DeclareBox(TWorld& world, TRoom& room, const std::string& command, std::string_view& rest) {
  const std::string id = TakeUpperWord(rest);
  const TRect rect = ExtractRect(rest);
  const std::string action = TakeUpperWord(rest);
  std::unique_ptr<THitBox> box;
  // SAYBOX has no branch of its own: it ends in the last one and makes a TControlBox, as
  // CONTROLBOX does.
  if (command == "GOBOX") {
    auto go = std::make_unique<TGoBox>(id, rect);
    go->SetTarget(action);
    box = std::move(go);
  } else if (command == "SCRIPTBOX") {
    auto script = std::make_unique<TScriptBox>(id, rect);
    script->SetScriptName(action);
    box = std::move(script);
  } else if (command == "ROOMSCRIPTBOX") {
    auto script = std::make_unique<TRoomScriptBox>(id, rect);
    script->SetScriptName(action);
    box = std::move(script);
  } else {
    auto control = std::make_unique<TControlBox>(id, rect);
    control->SetScriptName(action);
    box = std::move(control);
  }
  // The object stays in place when its pointer is moved, so this reference still serves once the
  // room has the box. An invalid cursor word therefore costs only the cursor, not the box.
  THitBox& added = *box;
  room.HitBoxes.AddHead(std::move(box));
  if (!rest.empty()) SetCursorFromKeyword(world, added, std::string(rest));
}

void DeclareHitBox(TWorld& world, TRoom& room, std::string_view& rest) {
  const std::string kind = TakeUpperWord(rest);
  const std::string id = TakeUpperWord(rest);
  const TRect rect = ExtractRect(rest);
  std::unique_ptr<THitBox> box;
  try {
    if (kind == "GO") {
      box = std::make_unique<TGoBox>(id, rect);
    } else if (kind == "RETURN") {
      box = std::make_unique<TReturnBox>(id, rect);
    } else if (kind == "SCRIPT") {
      box = std::make_unique<TScriptBox>(id, rect);
    } else if (kind == "ROOMSCRIPT") {
      box = std::make_unique<TRoomScriptBox>(id, rect);
    } else if (kind == "CONTROL") {
      box = std::make_unique<TControlBox>(id, rect);
    }
  } catch (const std::exception&) {
    box.reset();
  }
  // An unknown kind matches no branch and leaves box null, so it gets the same message as a
  // constructor that throws.
  if (box == nullptr) {
    ScriptError(world, "Invalid hitbox type " + Quoted(kind) + " (ID=" + Quoted(id) + ")");
    return;
  }
  room.HitBoxes.AddHead(std::move(box));
}

THitBox* FindBoxOrReport(TWorld& world, TRoom& room, const std::string& id) {
  THitBox* box = room.FindHitBox(id);
  if (box == nullptr) ScriptError(world, "Invalid hitbox ID " + Quoted(id));
  return box;
}

void SetHitAction(TWorld& world, TRoom& room, std::string_view& rest) {
  const std::string id = TakeUpperWord(rest);
  THitBox* box = FindBoxOrReport(world, room, id);
  if (box == nullptr) return;
  if (auto* go = dynamic_cast<TGoBox*>(box)) {
    go->SetTarget(UpperCase(rest));
  } else if (auto* script = dynamic_cast<TScriptBox*>(box)) {
    script->SetScriptName(rest);
  } else if (auto* roomScript = dynamic_cast<TRoomScriptBox*>(box)) {
    roomScript->SetScriptName(rest);
  }
}

// FRAMESET LAMP Lamp 40 3 10 20 1 makes the set LAMP from the image lamp with height 40, count 3,
// point (10, 20) and CurrentFrame 1. Without the last number CurrentFrame stays as constructed.
void DeclareFrameSet(TRoom& room, std::string_view& rest) {
  const std::string id = TakeUpperWord(rest);
  const std::string image = LowerCase(SplitFirstWord(rest));
  const auto height = static_cast<std::int16_t>(TakeNumber(rest));
  const auto count = static_cast<std::int16_t>(TakeNumber(rest));
  const auto x = static_cast<std::int16_t>(TakeNumber(rest));
  const auto y = static_cast<std::int16_t>(TakeNumber(rest));
  auto set = std::make_unique<TFrameSet>(id, ImageLibrary, image, height, count, TPoint{x, y});
  if (!rest.empty()) set->CurrentFrame = static_cast<std::int16_t>(TakeNumber(rest));
  room.AddFrameSet(std::move(set));
}

// The new room belongs to the world; the returned pointer only marks it as current. On failure the
// room passed in comes back, so the lines that follow still go to that one, or to the prologue
// when it is null.
TRoom* DeclareRoom(TWorld& world, const std::string& command, std::string_view& rest, TRoom* room) {
  const std::string id = TakeUpperWord(rest);
  try {
    const TRoomFactory* factory = FindRoomKind(command);
    if (factory == nullptr) throw StdException("no room kind " + command);
    std::unique_ptr<TRoom> created = (*factory)(id);
    if (created == nullptr) throw StdException("no room made for " + command);
    created->SetCaption(rest);
    TRoom* added = created.get();
    world.AddRoom(std::move(created));
    return added;
  } catch (const std::exception&) {
    ScriptError(world, "Can't create room " + Quoted(id));
    return room;
  }
}

void RunCommand(TWorld& world, TRoom& room, const std::string& command, std::string_view& rest) {
  if (command == "PIC") {
    room.SetImageName(SplitFirstWord(rest));
  } else if (command == "INFORMONENTRY") {
    room.SetInformText(rest);
  } else if (command == "ROOMFLAG") {
    const std::int32_t flag = TakeNumber(rest);
    // Numbers other than 1, 2 and 3 set rfMirrored. Flags add up: ROOMFLAG 1 and then ROOMFLAG 3
    // leave both rfKeep and rfFlipped set.
    room.RoomFlags |= flag == 1 ? rfKeep : flag == 2 ? rfFlag2 : flag == 3 ? rfFlipped : rfMirrored;
  } else if (command == "GOBOX" || command == "ROOMSCRIPTBOX" || command == "SCRIPTBOX" ||
             command == "CONTROLBOX" || command == "SAYBOX") {
    DeclareBox(world, room, command, rest);
  } else if (command == "HITBOX") {
    DeclareHitBox(world, room, rest);
  } else if (command == "HITACTION") {
    SetHitAction(world, room, rest);
  } else if (command == "HITDISABLE") {
    if (THitBox* box = FindBoxOrReport(world, room, TakeUpperWord(rest))) box->SetEnabled(false);
  } else if (command == "HITCURSOR") {
    const std::string id = TakeUpperWord(rest);
    const std::string keyword = TakeUpperWord(rest);
    if (THitBox* box = FindBoxOrReport(world, room, id)) SetCursorFromKeyword(world, *box, keyword);
  } else if (command == "FRAMESET") {
    DeclareFrameSet(room, rest);
  }
  // TRAP and unknown commands change nothing.
}

// A first file whose time cannot be read counts as older, which leads to a rebuild; a second one
// does not. Equal times are not older, so no rebuild follows.
bool IsOlder(const std::string& file, const std::string& than) {
  std::error_code error;
  const auto a = std::filesystem::last_write_time(file, error);
  if (error) return true;
  const auto b = std::filesystem::last_write_time(than, error);
  if (error) return false;
  return a < b;
}

}  // namespace

void ScriptError(TWorld& world, const std::string& message) {
  world.UI().MessageBox(TMessageKind::Error, TMessageButtons::Ok,
                        "Script Error:\r\n\r\n" + message);
}

std::string AbbreviateCommand(std::string_view word) {
  const std::string upper = UpperCase(word);
  for (const TAbbreviation& pair : Abbreviations()) {
    if (pair.Command == upper) return std::string(pair.Short);
  }
  return upper;
}

// Compares the case as it stands, because AbbreviateCommand has already put compiled commands in
// upper case. A word that is no short form, such as PIC, comes back unchanged.
std::string ExpandCommand(std::string_view word) {
  for (const TAbbreviation& pair : Abbreviations()) {
    if (pair.Short == word) return std::string(pair.Command);
  }
  return std::string(word);
}

std::int16_t CursorKeyword(const std::string& word) {
  static constexpr struct {
    const char* Keyword;
    std::int16_t Code;
  } kKeywords[] = {
      {"NONE", kCursorCodeNone},         {"DEFAULT", kCursorCodeDefault},
      {"ACTION", kCursorCodeAction},     {"EXAMINE", kCursorCodeExamine},
      {"TAKE", kCursorCodeTake},         {"BRUSH", kCursorCodeBrush},
      {"DYNAMIC1", kCursorCodeDynamic1}, {"DYNAMIC2", kCursorCodeDynamic2},
  };
  const std::string upper = UpperCase(word);
  for (const auto& entry : kKeywords) {
    if (upper == entry.Keyword) return entry.Code;
  }
  throw StdException("Invalid cursor keyword");
}

bool CompileScriptLine(std::string& line) {
  std::string_view rest = TrimView(line);
  const std::string command = AbbreviateCommand(SplitFirstWord(rest));
  // rest is a view into line, so the new text is built in full before line is overwritten:
  // "hitaction door hall" becomes "HACT door hall".
  line = rest.empty() ? command : command + " " + std::string(rest);
  // Blank lines are left out of the compiled form; lines starting with # are kept there and
  // skipped by ParseScriptLine.
  return !line.empty();
}

TRoom* ParseScriptLine(TWorld& world, std::string_view line, TRoom* room) {
  std::string_view rest = TrimView(line);
  if (rest.empty() || rest[0] == '#') return room;
  const std::string command = ExpandCommand(SplitFirstWord(rest));
  // Tested before the prologue check, since a room line is what ends the prologue. The length test
  // keeps size() - 4 from wrapping round on shorter words.
  if (command.size() >= 4 && command.compare(command.size() - 4, 4, "ROOM") == 0) {
    return DeclareRoom(world, command, rest, room);
  }
  if (room == nullptr) {
    if (command == "BEGIN") {
      world.SetStartRoom(TakeUpperWord(rest));
    } else {
      ScriptError(world, "Unknown command " + Quoted(command) + " in prologue");
    }
    return nullptr;
  }
  RunCommand(world, *room, command, rest);
  return room;
}

void LoadScriptFiles(TWorld& world, const std::string& textFile, const std::string& compiledFile) {
  if (FileExists(textFile) && (!FileExists(compiledFile) || IsOlder(compiledFile, textFile))) {
    TObfText::Compile(textFile, compiledFile, CompileScriptLine);
  }
  TObfText reader(compiledFile);
  TRoom* room = nullptr;
  // Zero bytes that pad the compiled form come back as empty lines, which leave the room
  // unchanged. An empty reader yields one such line, as the body runs before the end is tested.
  do {
    room = ParseScriptLine(world, reader.ReadLine(), room);
    world.UI().ProcessMessages();
  } while (!reader.EndOfText());
}

void LoadScript(TWorld& world) {
  LoadScriptFiles(world, DataFolder + "qvb_init.txt", DataFolder + "qvb_init.dat");
}

}  // namespace vrell
