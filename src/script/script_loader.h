#pragma once
// The room script: a line-oriented text that declares the rooms with their
// pictures, captions, flags, hit boxes, cursors and frame sets. The game
// reads its compiled form, rebuilt from the text form when that is newer.
// Bad lines are reported in a "Script Error:" box and loading goes on;
// malformed numbers and rectangles end the loading with an error.

#include <cstdint>
#include <string>
#include <string_view>

namespace vrell {

class TRoom;
class TWorld;

// " HITBOX_HBX INFORMONENTRY_IOE HITACTION_HACT HITCURSOR_HCUR FRAMESET_FS "
extern const char* const CommandAbbreviations;

// Reads DataFolder's script into World: rooms and start room.
void LoadScript(TWorld& world);
// The same from the given files (the text form may be missing).
void LoadScriptFiles(TWorld& world, const std::string& textFile, const std::string& compiledFile);

// The compile filter: trims the line and abbreviates its command word.
bool CompileScriptLine(std::string& line);
std::string AbbreviateCommand(std::string_view word);
std::string ExpandCommand(std::string_view word);
// The cursor code of a keyword (any case); raises StdException otherwise.
std::int16_t CursorKeyword(const std::string& word);

// Carries out one line; returns the room that is current after it.
TRoom* ParseScriptLine(TWorld& world, std::string_view line, TRoom* room);

// Shows "Script Error:", two line breaks and Message in an OK error box.
void ScriptError(TWorld& world, const std::string& message);

}  // namespace vrell
