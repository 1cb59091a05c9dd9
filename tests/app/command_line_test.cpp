// The command line: every option's accepted values and the mistakes that end
// the program with exit code 2 before any window.

#include <gtest/gtest.h>

#include <optional>

#include "app/command_line.h"

namespace vrell {
namespace {

// Puts a program name in front, as in a real argument list, so the tests list only what a user
// types after it. The list is taken by value, so the caller's copy stays as it was.
TCommandLine Parse(QStringList arguments) {
  arguments.prepend("/usr/games/vrell");
  return ParseCommandLine(arguments);
}

// An absent --zoom is an empty optional, not a number, while the export scale has a plain default
// of 4.
TEST(CommandLine, NoOptionsRunsWithDefaults) {
  const TCommandLine line = Parse({});
  EXPECT_FALSE(line.Exit);
  EXPECT_FALSE(line.Options.Zoom.has_value());
  EXPECT_FALSE(line.Options.FullScreen);
  EXPECT_FALSE(line.Options.NoSound);
  EXPECT_FALSE(line.Options.ExportPicturesFolder.has_value());
  EXPECT_EQ(line.Options.ExportScale, 4);
}

TEST(CommandLine, AcceptedOptions) {
  // Zoom 0 is a real choice and must stay distinct from no choice, which leaves the optional
  // empty.
  const TCommandLine zoom = Parse({"--zoom", "0", "--fullscreen"});
  // ASSERT ends the test here, since the options of a refused line would only add misleading
  // failures.
  ASSERT_FALSE(zoom.Exit) << zoom.Error;
  EXPECT_EQ(zoom.Options.Zoom, 0);
  EXPECT_TRUE(zoom.Options.FullScreen);
  EXPECT_FALSE(zoom.Options.NoSound);
  // One dash or two, and a value after '=' or as the next argument, are equivalent spellings.
  EXPECT_TRUE(Parse({"--no-sound", "--zoom=2"}).Options.NoSound);
  EXPECT_TRUE(Parse({"-no-sound"}).Options.NoSound);
  EXPECT_EQ(Parse({"--zoom=8"}).Options.Zoom, 8);
  EXPECT_EQ(Parse({"-zoom", "3"}).Options.Zoom, 3);

  // The folder name holds a space but is a single argument, so it must arrive whole. Scales 16 and
  // 1 are the ends of the accepted range; 17 and 0 are refused in the test of mistakes.
  const TCommandLine exported = Parse({"--export-pictures", "out dir", "--scale", "16"});
  ASSERT_FALSE(exported.Exit) << exported.Error;
  EXPECT_EQ(exported.Options.ExportPicturesFolder, "out dir");
  EXPECT_EQ(exported.Options.ExportScale, 16);
  EXPECT_EQ(Parse({"--export-pictures=x", "--scale=1"}).Options.ExportScale, 1);
  EXPECT_EQ(Parse({"--export-pictures=x"}).Options.ExportScale, 4);

  // The words are turned into numbers: "one" gives 1 and "two" gives 2.
  EXPECT_EQ(Parse({"--scan", "one"}).Options.Scanning, 1);
  EXPECT_EQ(Parse({"--scan=two"}).Options.Scanning, 2);
  EXPECT_FALSE(Parse({}).Options.Scanning);
  EXPECT_FALSE(Parse({}).Options.Language.has_value());
  EXPECT_EQ(Parse({"--lang", "pt_BR"}).Options.Language, "pt_BR");
  EXPECT_EQ(Parse({"--lang=he"}).Options.Language, "he");
  // English is accepted by its code although ShippedLanguages lists only the languages besides it.
  EXPECT_EQ(Parse({"-lang", "en"}).Options.Language, "en");
}

// Qt's standard options are Qt's to read: a session manager restores the game
// with -session ID, and a desktop may choose the platform, display or style.
TEST(CommandLine, QtOptionsAreLeftToQt) {
  // A Zoom after Qt's options shows that parsing picks up again at the right argument. In the
  // third case, if "gtk3" were not consumed as the value of -platformtheme, it would be left over
  // as an unexpected argument.
  const struct {
    QStringList Arguments;
    std::optional<int> Zoom;
  } cases[] = {
      {{"-session", "10ab3c4d5e6f7000", "--zoom", "2"}, 2},
      {{"--session", "10ab3c4d5e6f7000"}, std::nullopt},
      {{"-platform", "xcb", "-display", ":1", "-platformtheme", "gtk3", "-zoom", "3"}, 3},
      {{"-style", "Fusion", "-stylesheet=a.qss", "--style=Windows", "-stylesheet", "b.qss"},
       std::nullopt},
      {{"-platformpluginpath", "/p", "-plugin", "evdevtouch", "-qmljsdebugger=port:1"},
       std::nullopt},
      {{"-qwindowgeometry", "640x480", "-qwindowicon", "i.png", "-qwindowtitle", "T"},
       std::nullopt},
      {{"-geometry", "+0+0", "-title", "T", "-icon", "i.png", "-name", "n", "-visual", "33"},
       std::nullopt},
      {{"-reverse", "-widgetcount", "-nograb", "-dograb", "-testability", "--zoom=4"}, 4},
  };
  for (const auto& c : cases) {
    const std::string arguments = c.Arguments.join(' ').toStdString();
    const TCommandLine line = Parse(c.Arguments);
    // EXPECT lets the loop go on after a failure, and the joined arguments tell which case it was.
    EXPECT_FALSE(line.Exit) << arguments << ": " << line.Error;
    EXPECT_EQ(line.Options.Zoom, c.Zoom) << arguments;
  }
  // Qt takes the next argument as the value, whatever it looks like, so "5"
  // is left over once "--zoom" has become the session's name.
  EXPECT_NE(Parse({"-session", "--zoom", "5"}).Error.find("Unexpected argument '5'"),
            std::string::npos);
}

TEST(CommandLine, HelpAndVersionEndWithoutError) {
  const TCommandLine help = Parse({"--help"});
  EXPECT_TRUE(help.Exit);
  EXPECT_EQ(help.ExitCode, 0);
  EXPECT_TRUE(help.Error.empty());
  // Each option must appear in the help together with its value placeholder, so a new option needs
  // an entry here as well as in the help text.
  for (const char* option :
       {"--zoom <N>", "--fullscreen", "--no-sound", "--export-pictures <DIR>", "--scale <N>",
        "--scan <one|two>", "--lang <CODE>", "--version", "--help"})
    EXPECT_NE(help.Output.find(option), std::string::npos) << option;
  // Help wins over a mistake further on, as a person asking for it expects.
  EXPECT_EQ(Parse({"--help", "--zoom", "99"}).ExitCode, 0);

  const TCommandLine version = Parse({"--version"});
  EXPECT_TRUE(version.Exit);
  EXPECT_EQ(version.ExitCode, 0);
  EXPECT_EQ(version.Output, std::string("vrell ") + VRELL_VERSION + "\n");
  // The short form must print exactly what the long one does.
  EXPECT_EQ(Parse({"-v"}).Output, version.Output);
}

TEST(CommandLine, MistakesEndWithCodeTwoAndSayWhat) {
  // Says is a fragment of the expected message. Several cases sit just beside an accepted form:
  // "-platforms" is one letter longer than Qt's option, so names must match whole, and "DE"
  // differs from "de" only in case. "-1" has to be taken as the value of --zoom, not as another
  // option. "--scale 2" has a good number but lacks the export folder it depends on.
  const struct {
    QStringList Arguments;
    const char* Says;
  } cases[] = {
      {{"--colour"}, "Unknown option 'colour'"},
      {{"-platforms", "xcb"}, "Unknown option 'platforms'"},
      {{"-style", "Fusion", "--zoom", "9"}, "Bad value '9' for --zoom"},
      {{"--zoom", "2", "-session"}, "Missing value after '-session'"},
      {{"picture.png"}, "Unexpected argument 'picture.png'"},
      {{"--zoom"}, "Missing value after '--zoom'"},
      {{"--zoom", "9"}, "Bad value '9' for --zoom"},
      {{"--zoom", "-1"}, "Bad value '-1' for --zoom"},
      {{"--zoom", "2.5"}, "Bad value '2.5' for --zoom"},
      {{"--zoom", "two"}, "Bad value 'two' for --zoom"},
      {{"--zoom", "2", "--zoom", "3"}, "'--zoom' given twice"},
      {{"--fullscreen=yes"}, "Unexpected value after '--fullscreen'"},
      {{"--no-sound=1"}, "Unexpected value after '--no-sound'"},
      {{"--nosound"}, "Unknown option 'nosound'"},
      {{"--export-pictures", ""}, "--export-pictures needs a folder"},
      {{"--scale", "2"}, "--scale works only with --export-pictures"},
      {{"--export-pictures", "x", "--scale", "0"}, "Bad value '0' for --scale"},
      {{"--export-pictures", "x", "--scale", "17"}, "Bad value '17' for --scale"},
      {{"--scan", "three"}, "Bad value 'three' for --scan"},
      {{"--scan", "one", "--scan", "two"}, "'--scan' given twice"},
      {{"--lang", "pt"},
       "Unknown language 'pt' for --lang: give one of en, de, fr, es, it, "
       "pt_BR, nl, pl, sv, tr, ru, el, he."},
      {{"--lang", "DE"}, "Unknown language 'DE'"},
      {{"--lang", "de", "--lang", "fr"}, "'--lang' given twice"},
  };
  for (const auto& c : cases) {
    const TCommandLine line = Parse(c.Arguments);
    const std::string arguments = c.Arguments.join(' ').toStdString();
    EXPECT_TRUE(line.Exit) << arguments;
    EXPECT_EQ(line.ExitCode, kUsageExitCode) << arguments;
    // A mistake fills Error alone, whereas help and version fill Output.
    EXPECT_TRUE(line.Output.empty()) << arguments;
    // Searching backwards from position 0 can match only at the very start, so this checks the
    // prefix.
    EXPECT_EQ(line.Error.rfind("vrell: ", 0), 0u) << line.Error;
    EXPECT_NE(line.Error.find(c.Says), std::string::npos) << line.Error;
    EXPECT_NE(line.Error.find("Try 'vrell --help'"), std::string::npos) << line.Error;
  }
}

}  // namespace
}  // namespace vrell
