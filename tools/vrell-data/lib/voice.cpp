/*
 * Makes one short sound clip for each named item of the game. Names are read from tab-separated
 * lines or a translation catalogue and checked against the game's own item list. Each is then
 * spoken by an outside program, whose WAV output is resampled, trimmed, levelled and faded. The
 * table is checked before the output directory is touched. Clips are all or nothing: if the
 * program fails for one name, the directory keeps the name list but no WAV files.
 */
#include "voice.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
#include <set>
#include <sstream>

#include "catalogue.h"
#include "items.h"
#include "raster.h"

// POSIX leaves this declaration to the program, and it must stand outside the namespaces to mean
// the C library's variable. RunSpeech passes it on, so the speech program gets this process's
// environment.
extern char** environ;

namespace vrell::pipeline {
namespace fs = std::filesystem;
namespace {

// The buttons and boxes of the rooms and the main window, as the table
// names them.
const char* const kButtons[] = {
    "eraser",   "mirror",   "half",     "bank",     "panel_back", "panel_next", "games",
    "picture1", "picture2", "picture3", "picture4", "undo",       "redo",       "about",
    "start",    "slot1",    "slot2",    "slot3",    "slot4",      "slot5",      "slot6",
    "slot7",    "slot8",    "save",     "quit",     "back",       "cancel",
};

// Items become file names in WriteVoiceClips, so "obj08" passes while "Obj 8", "a/b" and an empty
// string do not.
bool PlainItem(const std::string& item) {
  return !item.empty() && std::all_of(item.begin(), item.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
  });
}

// Cutting \r lets files with CRLF line ends read the same, since getline leaves it on the line.
// Spaces inside the text stay.
std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// At 0 the formula would divide 0 by 0; the limit there is 1.
double Sinc(double x) {
  return x == 0 ? 1 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
}

// A raised-cosine ramp from 0 (at 0) to 1 (at 1).
double Ramp(double x) {
  return 0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(x, 0.0, 1.0));
}

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw TPipelineError(path.string() + ": cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteText(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out) throw TPipelineError(path.string() + ": cannot be written");
}

// Runs Program on Text with Voice into WavFile; false when the program is
// missing or fails. Its own messages are not shown: the caller says what
// went wrong in one line.
bool RunSpeech(const std::string& program, const std::string& voice, const fs::path& textFile,
               const fs::path& wavFile) {
  const std::string speed = std::to_string(kVoiceWordsPerMinute);
  // The arguments reach the program without a shell, so spaces or quotes in a path or voice need
  // no escaping.
  std::vector<std::string> args = {
      program, "-v", voice, "-s", speed, "-w", wavFile.string(), "-f", textFile.string()};
  // These pointers lead into the strings of args, so args must be complete before the loop and
  // unchanged until the spawn.
  std::vector<char*> argv;
  for (std::string& arg : args)
    argv.push_back(arg.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const int failed = posix_spawnp(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) return false;
  int status = 0;
  if (waitpid(child, &status, 0) != child) return false;
  // A clean exit without a WAV file still counts as failure. The existence test means something
  // only because SpeakName deletes any earlier file first.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 && fs::exists(wavFile);
}

}  // namespace

std::vector<TName> ParseNameTable(const std::string& text, const std::string& what) {
  std::vector<TName> names;
  std::set<std::string> seen;
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    const std::string where = what + ":" + std::to_string(number) + ": ";
    // Skipped lines still advance the number, so errors name the line an editor shows.
    if (Trimmed(line).empty() || line[0] == '#') continue;
    const auto tab = line.find('\t');
    // Without a tab the whole line becomes the item and the name stays empty, which the next check
    // refuses. Only the name is trimmed: a space before the tab stays in the item and fails
    // PlainItem.
    const TName name{line.substr(0, tab),
                     tab == std::string::npos ? "" : Trimmed(line.substr(tab + 1))};
    if (name.Name.empty()) throw TPipelineError(where + "no name after a tab");
    if (!PlainItem(name.Item))
      throw TPipelineError(where + "\"" + name.Item + "\" is not an item (a-z, 0-9 and _ only)");
    if (!seen.insert(name.Item).second)
      throw TPipelineError(where + "\"" + name.Item + "\" is named twice");
    names.push_back(name);
  }
  return names;
}

std::vector<TName> ReadNameTable(const std::string& fileName) {
  if (fs::path(fileName).extension() != ".ts") return ParseNameTable(ReadText(fileName), fileName);
  const TCatalogue catalogue = ReadCatalogue(fileName);
  std::vector<TName> names;
  std::set<std::string> seen;
  for (const TCatalogueMessage& message : catalogue.Messages) {
    // A catalogue holds other texts as well, so messages of other contexts and those marked Gone
    // are passed over before any check can refuse them.
    if (message.Gone || message.Context != kItemNamesContext) continue;
    const std::string where = fileName + ":" + std::to_string(message.Line) + ": ";
    if (!PlainItem(message.Comment))
      throw TPipelineError(where + "\"" + message.Comment +
                           "\" is not an item (a-z, 0-9 and _ only)");
    if (!message.Finished)
      throw TPipelineError(where + "the name of \"" + message.Comment + "\" is not finished");
    if (!seen.insert(message.Comment).second)
      throw TPipelineError(where + "\"" + message.Comment + "\" is named twice");
    names.push_back({message.Comment, Trimmed(message.Translation)});
  }
  return names;
}

// The list CheckNameTable measures a table against: 16 paint colours, then kItemCount art items,
// then the buttons. An item added to the game needs a line in every name table, or the voice step
// fails.
std::vector<std::string> GameItems() {
  std::vector<std::string> items;
  for (const char* bank : {"soft", "bright"})
    for (int colour = 1; colour <= 8; ++colour)
      items.push_back(bank + std::to_string(colour));
  for (int item = 0; item < kItemCount; ++item) {
    const std::string file = ItemFileName(item, false);
    // Drops the last four characters, a dot and a three-letter extension, to leave a bare name
    // such as "bg1".
    items.push_back(file.substr(0, file.size() - 4));
  }
  items.insert(items.end(), std::begin(kButtons), std::end(kButtons));
  return items;
}

// Missing items are reported first, in the game's order, then unknown ones in the table's order.
// Duplicates vanish in the set here; both table readers have already refused them.
void CheckNameTable(const std::vector<TName>& names, const std::string& what) {
  const std::vector<std::string> game = GameItems();
  std::set<std::string> named;
  for (const TName& name : names)
    named.insert(name.Item);
  for (const std::string& item : game)
    if (named.count(item) == 0) throw TPipelineError(what + ": no name for \"" + item + "\"");
  for (const TName& name : names)
    if (std::find(game.begin(), game.end(), name.Item) == game.end())
      throw TPipelineError(what + ": the game has no item \"" + name.Item + "\"");
}

// Windowed-sinc resampling: each output sample is a weighted sum of the input samples around its
// position. From 22050 to 11025, step is 2, cutoff 0.46 and reach 35, so up to 70 inputs count for
// each output.
TClip Resample(const TClip& clip, int rate) {
  if (clip.Rate == rate || clip.Samples.empty()) return {rate, clip.Samples};
  const double step = static_cast<double>(clip.Rate) / rate;  // input samples an output sample
  // The pass band ends a little below the lower half rate, so nothing folds
  // back; 16 zero crossings of the kernel each side.
  const double cutoff = std::min(1.0, 1 / step) * 0.92;
  const int reach = static_cast<int>(std::ceil(16 / cutoff));
  const std::vector<double> in = ToSamples(clip);
  // Rounded down, so the last output position never lies past the end of the input.
  const auto count = static_cast<std::size_t>(std::floor(in.size() / step));
  std::vector<double> out(count);
  for (std::size_t j = 0; j < count; ++j) {
    const double x = static_cast<double>(j) * step;
    const auto centre = static_cast<long>(std::floor(x));
    double sum = 0;
    for (long i = centre - reach + 1; i <= centre + reach; ++i) {
      // Positions beyond either end count as silence.
      if (i < 0 || i >= static_cast<long>(in.size())) continue;
      const double d = x - static_cast<double>(i);
      const double window = 0.5 + 0.5 * std::cos(std::numbers::pi * d / reach);
      // The window falls to 0 at reach, so the kernel ends without a jump. The factor cutoff keeps
      // the level about the same whatever the width of the kernel.
      sum += in[static_cast<std::size_t>(i)] * cutoff * Sinc(cutoff * d) * window;
    }
    out[j] = sum;
  }
  return ToClip(out, rate);
}

// The peak is measured after resampling, because the filter can change it. All-zero input returns
// early, which also keeps the gain below from dividing by zero.
TClip PrepareSpeech(const TClip& spoken) {
  std::vector<double> samples = ToSamples(Resample(spoken, kVoiceRate));
  double peak = 0;
  for (double sample : samples)
    peak = std::max(peak, std::abs(sample));
  if (peak == 0) return {kVoiceRate, {}};
  // Quieter than 2% of the peak counts as the silence around the word; a
  // little is kept before it and more after, where the word fades out.
  const auto loud = [&](double sample) { return std::abs(sample) > 0.02 * peak; };
  // Both searches must succeed, since the peak sample itself is louder than 2% of the peak.
  const auto first = static_cast<std::size_t>(std::find_if(samples.begin(), samples.end(), loud) -
                                              samples.begin());
  const auto last = static_cast<std::size_t>(
      samples.rend() - std::find_if(samples.rbegin(), samples.rend(), loud) - 1);
  // At 11025 Hz the lead-in is 110 samples. Taking the smaller of the two keeps the unsigned
  // subtraction from wrapping: a word starting at sample 50 begins at 0.
  const std::size_t begin =
      first - std::min(first, std::size_t{kVoiceRate * kVoiceLeadInMs / 1000});
  // One past the last sample kept, with 220 samples of tail if the clip has them.
  const std::size_t end = std::min(samples.size(), last + 1 + kVoiceRate * kVoiceTailMs / 1000);
  std::vector<double> word(samples.begin() + static_cast<std::ptrdiff_t>(begin),
                           samples.begin() + static_cast<std::ptrdiff_t>(end));
  // -8 dB is a factor of about 0.398, so a peak of 0.5 gets a gain of about 0.796.
  const double gain = std::pow(10.0, kVoicePeakDb / 20) / peak;
  // About 55 and 220 samples. With a full lead-in and tail both fades stay outside the loud part;
  // a clip with less silence has its word faded too.
  const double fadeIn = kVoiceRate * 0.005, fadeOut = kVoiceRate * 0.02;
  for (std::size_t k = 0; k < word.size(); ++k) {
    const double fromEnd = static_cast<double>(word.size() - k);
    word[k] *= gain * Ramp(static_cast<double>(k) / fadeIn) * Ramp(fromEnd / fadeOut);
  }
  return ToClip(word, kVoiceRate);
}

// WorkDir must exist already. The working files have fixed names, so only one call at a time may
// use a directory.
std::optional<TClip> SpeakName(const std::string& program, const std::string& voice,
                               const std::string& text, const std::string& workDir) {
  const fs::path textFile = fs::path(workDir) / "speak.txt.part";
  const fs::path spokenFile = fs::path(workDir) / "speak.wav.part";
  WriteText(textFile, text);
  fs::remove(spokenFile);
  const bool spoken = RunSpeech(program, voice, textFile, spokenFile);
  std::optional<TClip> clip;
  if (spoken) clip = PrepareSpeech(ReadWavFile(spokenFile.string()));
  fs::remove(textFile);
  fs::remove(spokenFile);
  // Checked after the working files are removed, so this error leaves none behind.
  if (clip && clip->Samples.empty()) throw TPipelineError("\"" + text + "\" is spoken as silence");
  return clip;
}

TVoiceResult WriteVoiceClips(const std::string& namesFile, const std::string& voice,
                             const std::string& outDir, const std::string& program) {
  const std::vector<TName> names = ReadNameTable(namesFile);
  CheckNameTable(names, namesFile);
  const fs::path out(outDir);
  fs::create_directories(out);
  std::string table;
  for (const TName& name : names)
    table += name.Item + "\t" + name.Name + "\n";
  // Written before any speech is tried, so the names are there even when no clips can be made.
  WriteText(out / "names.txt", table);

  TVoiceResult result;
  std::set<std::string> made;
  for (const TName& name : names) {
    const std::optional<TClip> clip = SpeakName(program, voice, name.Name, outDir);
    if (!clip) {
      result.Note = program + " cannot be run or cannot speak \"" + voice + "\": no spoken names";
      // Clips already written in this run become stale too: the sweep below deletes them, and the
      // result counts none.
      made.clear();
      break;
    }
    const fs::path wav = out / (name.Item + ".wav");
    WriteWavFile(wav.string(), *clip);
    made.insert(wav.filename().string());
  }
  // Collected first and removed afterwards, so the directory does not change while it is being
  // iterated.
  std::vector<fs::path> stale;
  for (const auto& entry : fs::directory_iterator(out))
    if (entry.path().extension() == ".wav" && made.count(entry.path().filename().string()) == 0)
      stale.push_back(entry.path());
  for (const fs::path& path : stale)
    fs::remove(path);
  for (const std::string& file : made) {
    ++result.Clips;
    result.Bytes += fs::file_size(out / file);
  }
  return result;
}

}  // namespace vrell::pipeline
