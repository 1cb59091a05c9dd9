#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include "settings/language.h"

namespace vrell {

namespace {

std::string Text(const QString& text) {
  return text.toStdString();
}

TCommandLine UsageError(const QString& program, const QString& problem) {
  TCommandLine result;
  result.Exit = true;
  result.ExitCode = kUsageExitCode;
  result.Error =
      Text(program + ": " + problem + "\n" +
           QCoreApplication::translate("CommandLine", "Try '%1 --help' for more information.")
               .arg(program) +
           "\n");
  return result;
}

// A whole number in [Low, High], or nothing.
std::optional<int> WholeNumber(const QString& text, int low, int high) {
  bool ok = false;
  const int value = text.toInt(&ok, 10);
  if (!ok || value < low || value > high) return std::nullopt;
  return value;
}

// Qt's standard options, which the application object takes out of the
// command line when it starts: those of the GUI and widget application
// classes and of the X11 platform. A session manager restarts the program
// with -session ID, and a desktop or a person may give -platform, -display,
// -style and the others; they are left to Qt, which reads them from the same
// command line. Qt also takes them with two dashes.
struct TQtOption {
  const char* Name;
  bool TakesValue;        // the next argument
  bool TakesJoinedValue;  // or, for a few, "-name=value" in one argument
};

constexpr TQtOption kQtOptions[] = {
    {"platform", true, false},
    {"platformpluginpath", true, false},
    {"platformtheme", true, false},
    {"plugin", true, false},
    {"qwindowgeometry", true, false},
    {"qwindowicon", true, false},
    {"qwindowtitle", true, false},
    {"session", true, false},
    {"display", true, false},
    {"geometry", true, false},
    {"title", true, false},
    {"icon", true, false},
    {"name", true, false},
    {"visual", true, false},
    {"style", true, true},
    {"stylesheet", true, true},
    {"qmljsdebugger", true, true},
    {"reverse", false, false},
    {"widgetcount", false, false},
    {"nograb", false, false},
    {"dograb", false, false},
    {"testability", false, false},
    {"qdevel", false, false},
    {"qdebug", false, false},
};

// The arguments without Qt's options, or the Qt option given last without
// the value it needs.
struct TOwnArguments {
  QStringList Arguments;
  QString MissingValueAfter;
};

TOwnArguments WithoutQtOptions(const QStringList& arguments) {
  TOwnArguments result;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    // The program's name is never an option.
    const QString name = i == 0 || !argument.startsWith('-')         ? QString()
                         : argument.startsWith(QStringLiteral("--")) ? argument.mid(2)
                                                                     : argument.mid(1);
    const TQtOption* qtOption = nullptr;
    bool joined = false;
    for (const TQtOption& option : kQtOptions) {
      if (name == QLatin1String(option.Name)) {
        qtOption = &option;
      } else if (option.TakesJoinedValue &&
                 name.startsWith(QLatin1String(option.Name) + QLatin1Char('='))) {
        qtOption = &option;
        joined = true;
      }
      if (qtOption) break;
    }
    if (!qtOption) {
      result.Arguments << argument;
      continue;
    }
    if (qtOption->TakesValue && !joined && ++i == arguments.size()) {
      result.MissingValueAfter = argument;
      break;
    }
  }
  return result;
}

}  // namespace

TCommandLine ParseCommandLine(const QStringList& arguments) {
  const QString program =
      arguments.isEmpty() ? QStringLiteral("vrell") : QFileInfo(arguments.first()).fileName();

  QCommandLineParser parser;
  parser.setApplicationDescription(QCoreApplication::translate(
      "CommandLine",
      "Wemp's Glorb Vrell, a coloring toy for young children.\n\n"
      "Qt's standard options, such as -platform, -display, -style and -session, "
      "are passed on to Qt."));
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  // Help and version are declared here rather than with Qt's helpers, which
  // expect an application object; the command line is read before there is
  // one.
  const QCommandLineOption help(
      {QStringLiteral("h"), QStringLiteral("help")},
      QCoreApplication::translate("CommandLine", "Show this help and end."));
  const QCommandLineOption version(
      {QStringLiteral("v"), QStringLiteral("version")},
      QCoreApplication::translate("CommandLine", "Show the program's version and end."));
  const QCommandLineOption zoom(
      QStringLiteral("zoom"),
      QCoreApplication::translate(
          "CommandLine",
          "Draw every pixel of the game as an N x N block: 1 to %1, or 0 to fit the "
          "screen.")
          .arg(kMaxZoom),
      QStringLiteral("N"));
  const QCommandLineOption fullScreen(
      QStringLiteral("fullscreen"),
      QCoreApplication::translate("CommandLine", "Start in fullscreen."));
  const QCommandLineOption noSound(
      QStringLiteral("no-sound"),
      QCoreApplication::translate("CommandLine",
                                  "Play without sound this time (the sound setting is kept)."));
  const QCommandLineOption exportPictures(
      QStringLiteral("export-pictures"),
      QCoreApplication::translate(
          "CommandLine",
          "Write the four pictures of the last game as PNG files into DIR and end, "
          "without a window."),
      QStringLiteral("DIR"));
  const QCommandLineOption scale(
      QStringLiteral("scale"),
      QCoreApplication::translate(
          "CommandLine",
          "With --export-pictures: draw every picture pixel as an N x N block, 1 to "
          "%1 (default 4).")
          .arg(kMaxExportScale),
      QStringLiteral("N"), QStringLiteral("4"));
  const QCommandLineOption scan(
      QStringLiteral("scan"),
      QCoreApplication::translate("CommandLine",
                                  "Play with switches this run: 'one' (the highlight steps by "
                                  "itself, Space presses) or 'two' (Space steps, Enter presses)."),
      QStringLiteral("one|two"));
  const QCommandLineOption language(
      QStringLiteral("lang"),
      QCoreApplication::translate(
          "CommandLine", "Play in the language CODE this time (the language setting is kept)."),
      QStringLiteral("CODE"));
  parser.addOptions(
      {help, version, zoom, fullScreen, noSound, exportPictures, scale, scan, language});

  const TOwnArguments own = WithoutQtOptions(arguments);
  if (!own.MissingValueAfter.isEmpty())
    return UsageError(program,
                      QCoreApplication::translate("CommandLine", "Missing value after '%1'.")
                          .arg(own.MissingValueAfter));
  const bool parsed = parser.parse(own.Arguments);
  // The help and the mistakes speak the language asked for, when it is one
  // (the parser keeps the values it read past an unknown option).
  const auto asked = [&]() -> std::optional<std::string> {
    if (parser.values(language).size() != 1) return std::nullopt;
    const std::string code = Text(parser.value(language));
    if (IsShippedLanguage(code) || code == kEnglish) return code;
    return std::nullopt;
  };
  const auto mistake = [&](const QString& problem) {
    TCommandLine line = UsageError(program, problem);
    line.Options.Language = asked();
    return line;
  };
  if (!parsed) return mistake(parser.errorText());

  TCommandLine result;
  if (parser.isSet(help)) {
    result.Exit = true;
    result.Options.Language = asked();
    // Without an application object the parser cannot know the program's name.
    // With one (made to translate the help) it names the program as it was
    // called, path and all.
    QString text = parser.helpText();
    const QString called = QCoreApplication::instance() != nullptr
                               ? QCoreApplication::arguments().value(0)
                               : QStringLiteral("<executable_name>");
    if (const qsizetype at = text.indexOf(called); at >= 0 && !called.isEmpty())
      text.replace(at, called.size(), program);
    result.Output = Text(text);
    return result;
  }
  if (parser.isSet(version)) {
    result.Exit = true;
    result.Output = Text(program) + " " + VRELL_VERSION + "\n";
    return result;
  }
  if (!parser.positionalArguments().isEmpty())
    return mistake(QCoreApplication::translate(
                       "CommandLine", "Unexpected argument '%1'; the program takes options only.")
                       .arg(parser.positionalArguments().first()));

  // A value given twice is a mistake the parser would hide by taking the last.
  for (const QCommandLineOption* option : {&zoom, &exportPictures, &scale, &scan, &language})
    if (parser.values(*option).size() > 1)
      return mistake(QCoreApplication::translate("CommandLine", "Option '--%1' given twice.")
                         .arg(option->names().first()));

  if (parser.isSet(zoom)) {
    result.Options.Zoom = WholeNumber(parser.value(zoom), 0, kMaxZoom);
    if (!result.Options.Zoom)
      return mistake(QCoreApplication::translate("CommandLine",
                                                 "Bad value '%1' for --zoom: give a whole "
                                                 "number from 0 (fit the screen) to %2.")
                         .arg(parser.value(zoom))
                         .arg(kMaxZoom));
  }
  if (parser.isSet(language)) {
    const std::string code = Text(parser.value(language));
    if (!IsShippedLanguage(code) && code != kEnglish) {
      QStringList codes{QString::fromLatin1(kEnglish)};
      for (std::string_view shipped : ShippedLanguages())
        codes << QString::fromLatin1(shipped.data(), static_cast<qsizetype>(shipped.size()));
      return mistake(QCoreApplication::translate(
                         "CommandLine", "Unknown language '%1' for --lang: give one of %2.")
                         .arg(parser.value(language), codes.join(QStringLiteral(", "))));
    }
    result.Options.Language = code;
  }
  result.Options.FullScreen = parser.isSet(fullScreen);
  result.Options.NoSound = parser.isSet(noSound);
  if (parser.isSet(scan)) {
    const QString mode = parser.value(scan);
    if (mode == QStringLiteral("one")) {
      result.Options.Scanning = 1;
    } else if (mode == QStringLiteral("two")) {
      result.Options.Scanning = 2;
    } else {
      return mistake(
          QCoreApplication::translate("CommandLine", "Bad value '%1' for --scan: give one or two.")
              .arg(mode));
    }
  }
  if (parser.isSet(exportPictures)) {
    if (parser.value(exportPictures).isEmpty())
      return mistake(
          QCoreApplication::translate("CommandLine", "--export-pictures needs a folder."));
    result.Options.ExportPicturesFolder = Text(parser.value(exportPictures));
  }
  if (parser.isSet(scale)) {
    if (!result.Options.ExportPicturesFolder)
      return mistake(
          QCoreApplication::translate("CommandLine", "--scale works only with --export-pictures."));
    const std::optional<int> factor = WholeNumber(parser.value(scale), 1, kMaxExportScale);
    if (!factor)
      return mistake(QCoreApplication::translate("CommandLine",
                                                 "Bad value '%1' for --scale: give a whole "
                                                 "number from 1 to %2.")
                         .arg(parser.value(scale))
                         .arg(kMaxExportScale));
    result.Options.ExportScale = *factor;
  }
  return result;
}

QStringList ProcessArguments(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i)
    arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}

}  // namespace vrell
