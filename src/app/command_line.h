#pragma once
// The program's command line, decided before anything needs a display, so
// --help, --version and a mistyped option answer on a machine without one.

#include <QStringList>
#include <optional>
#include <string>

namespace vrell {

// What the options ask of this run. Every value is already checked.
struct TCommandLineOptions {
  std::optional<int> Zoom;  // 0 fits the screen, 1..8 that whole-pixel zoom
  bool FullScreen = false;
  bool NoSound = false;                             // silent for this run; the stored choice stays
  std::optional<std::string> ExportPicturesFolder;  // write the pictures there and end
  int ExportScale = 4;                              // whole-pixel factor of exported pictures
  std::optional<int> Scanning;                      // 1 one switch, 2 two switches, for this run
  std::optional<std::string> Language;              // a shipped code or "en", for this run only
};

inline constexpr int kMaxZoom = 8;
inline constexpr int kMaxExportScale = 16;
inline constexpr int kUsageExitCode = 2;

// Either the options to run with, or an end right away: the text for standard
// output (help, version) or standard error (a usage mistake) and the exit code.
struct TCommandLine {
  TCommandLineOptions Options;
  bool Exit = false;
  int ExitCode = 0;
  std::string Output;
  std::string Error;
};

// Arguments as the process got them, the program's name first.
TCommandLine ParseCommandLine(const QStringList& arguments);

// The process's own arguments, decoded as Qt decodes them.
QStringList ProcessArguments(int argc, char** argv);

}  // namespace vrell
