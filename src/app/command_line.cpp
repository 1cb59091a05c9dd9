#include "app/command_line.h"

#include <QCommandLineParser>
#include <QFileInfo>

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
      Text(program + ": " + problem + "\nTry '" + program + " --help' for more information.\n");
  return result;
}

// A whole number in [Low, High], or nothing.
std::optional<int> WholeNumber(const QString& text, int low, int high) {
  bool ok = false;
  const int value = text.toInt(&ok, 10);
  if (!ok || value < low || value > high) return std::nullopt;
  return value;
}

}  // namespace

TCommandLine ParseCommandLine(const QStringList& arguments) {
  const QString program =
      arguments.isEmpty() ? QStringLiteral("vrell") : QFileInfo(arguments.first()).fileName();

  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Wemp's Glorb Vrell, a coloring toy for young children."));
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  // Qt's own help option also offers --help-all for Qt's window-system
  // options, which this program does not take (it reads the command line
  // before any window system exists), so help and version are declared here.
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Show this help and end."));
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                   QStringLiteral("Show the program's version and end."));
  const QCommandLineOption zoom(
      QStringLiteral("zoom"),
      QStringLiteral("Draw every pixel of the game as an N x N block: 1 to %1, or 0 to fit the "
                     "screen.")
          .arg(kMaxZoom),
      QStringLiteral("N"));
  const QCommandLineOption fullScreen(QStringLiteral("fullscreen"),
                                      QStringLiteral("Start in fullscreen."));
  const QCommandLineOption exportPictures(
      QStringLiteral("export-pictures"),
      QStringLiteral("Write the four pictures of the last game as PNG files into DIR and end, "
                     "without a window."),
      QStringLiteral("DIR"));
  const QCommandLineOption scale(
      QStringLiteral("scale"),
      QStringLiteral("With --export-pictures: draw every picture pixel as an N x N block, 1 to "
                     "%1 (default 4).")
          .arg(kMaxExportScale),
      QStringLiteral("N"), QStringLiteral("4"));
  parser.addOptions({help, version, zoom, fullScreen, exportPictures, scale});

  if (!parser.parse(arguments)) return UsageError(program, parser.errorText());

  TCommandLine result;
  if (parser.isSet(help)) {
    result.Exit = true;
    // Without an application object the parser cannot know the program's name.
    result.Output = Text(parser.helpText().replace(QStringLiteral("<executable_name>"), program));
    return result;
  }
  if (parser.isSet(version)) {
    result.Exit = true;
    result.Output = Text(program) + " " + VRELL_VERSION + "\n";
    return result;
  }
  if (!parser.positionalArguments().isEmpty())
    return UsageError(program, "Unexpected argument '" + parser.positionalArguments().first() +
                                   "'; the program takes options only.");

  // A value given twice is a mistake the parser would hide by taking the last.
  for (const QCommandLineOption* option : {&zoom, &exportPictures, &scale})
    if (parser.values(*option).size() > 1)
      return UsageError(program, "Option '--" + option->names().first() + "' given twice.");

  if (parser.isSet(zoom)) {
    result.Options.Zoom = WholeNumber(parser.value(zoom), 0, kMaxZoom);
    if (!result.Options.Zoom)
      return UsageError(program, QStringLiteral("Bad value '%1' for --zoom: give a whole number "
                                                "from 0 (fit the screen) to %2.")
                                     .arg(parser.value(zoom))
                                     .arg(kMaxZoom));
  }
  result.Options.FullScreen = parser.isSet(fullScreen);
  if (parser.isSet(exportPictures)) {
    if (parser.value(exportPictures).isEmpty())
      return UsageError(program, QStringLiteral("--export-pictures needs a folder."));
    result.Options.ExportPicturesFolder = Text(parser.value(exportPictures));
  }
  if (parser.isSet(scale)) {
    if (!result.Options.ExportPicturesFolder)
      return UsageError(program, QStringLiteral("--scale works only with --export-pictures."));
    const std::optional<int> factor = WholeNumber(parser.value(scale), 1, kMaxExportScale);
    if (!factor)
      return UsageError(program, QStringLiteral("Bad value '%1' for --scale: give a whole number "
                                                "from 1 to %2.")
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
