#pragma once
// Spoken names: the name table (assets/names.txt, or a translation of it in
// the same form) and the clips a speech program makes of it at build time.
// A table names every item the game has exactly once; its items are safe as
// file names.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "wav.h"

namespace vrell::pipeline {

// Speech needs less than the effects: this rate keeps every language's
// clips small, and words stay clear.
constexpr int kVoiceRate = 11025;
// The silence kept before a word and after it (where it fades out), in
// milliseconds: short enough that every language's clips together stay
// within 16 MB.
constexpr int kVoiceLeadInMs = 10;
constexpr int kVoiceTailMs = 20;
// A name is heard right after the effect of the same click (a colour
// picked, an object placed): its peak is the effects' usual peak, so neither
// drowns the other.
constexpr double kVoicePeakDb = -8;
constexpr int kVoiceWordsPerMinute = 160;  // a little slower than usual, for small children

struct TName {
  std::string Item;
  std::string Name;
};

// "item<TAB>name" lines; blank lines and lines starting with # are skipped.
// Throws TPipelineError naming the file and line of a line without a name,
// an item that is not a plain file name, or an item named twice.
std::vector<TName> ParseNameTable(const std::string& text, const std::string& what);
// A file ending in .ts is a translation catalogue: its item names' context
// gives each item (the message's comment) its translated name.
std::vector<TName> ReadNameTable(const std::string& fileName);

// Every item the game shows and its code names: the paint colours
// ("soft1" to "soft8", "bright1" to "bright8"), the backgrounds and objects
// by their art files ("bg1", "obj08"), and the buttons.
std::vector<std::string> GameItems();
// Throws TPipelineError naming the first item of the game the table lacks,
// or the first item it has that the game does not.
void CheckNameTable(const std::vector<TName>& names, const std::string& what);

// A clip at Rate, band-limited to the lower of the two rates.
TClip Resample(const TClip& clip, int rate);
// A spoken clip made fit for the game: at kVoiceRate, the silence at either
// end cut, its peak at kVoicePeakDb, both ends faded. Empty when the clip is
// silent.
TClip PrepareSpeech(const TClip& spoken);

// The clip Program speaks of Text with Voice, made fit for the game by
// PrepareSpeech; nullopt when Program cannot be run or cannot speak Voice.
// Its files lie in WorkDir meanwhile. Throws TPipelineError when the
// speech is silent.
std::optional<TClip> SpeakName(const std::string& program, const std::string& voice,
                               const std::string& text, const std::string& workDir);

struct TVoiceResult {
  int Clips = 0;
  std::uintmax_t Bytes = 0;
  std::string Note;  // why no clips were made, or empty
};

// Writes OutDir/names.txt (the table's lines) and, for each name, the clip
// Program speaks of it with Voice to OutDir/<item>.wav; clips of items the
// table no longer has are removed. When Program cannot be run or cannot
// speak Voice there are no clips, and the result says why.
TVoiceResult WriteVoiceClips(const std::string& namesFile, const std::string& voice,
                             const std::string& outDir, const std::string& program = "espeak-ng");

}  // namespace vrell::pipeline
