#include "app/startup.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QScreen>
#include <QUrl>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>

#include "app/command_line.h"
#include "app/dlg_about.h"
#include "app/fonts.h"
#include "app/form_help.h"
#include "app/form_vrell.h"
#include "app/picture_export.h"
#include "app/single_instance.h"
#include "app/sound_switch.h"
#include "app/termination.h"
#include "app/translations.h"
#include "app/zoom.h"
#include "base/first_frame_probe.h"
#include "base/messages.h"
#include "base/random.h"
#include "engine/globals.h"
#include "engine/main_window_core.h"
#include "game/register.h"
#include "qt/qt_user_interface.h"
#include "settings/access_settings.h"
#include "settings/display_settings.h"
#include "settings/language.h"
#include "settings/settings.h"
#include "settings/settings_file_store.h"
#include "settings/sound_settings.h"

#ifdef _WIN32
#include "qt/settings_native_store.h"
#endif

namespace vrell {

namespace {

// The last line of defence: an error that some handler let through is shown
// and the program goes on, instead of ending inside Qt's event loop.
class TVrellApplication : public QApplication {
 public:
  using QApplication::QApplication;

  bool notify(QObject* receiver, QEvent* event) override {
    try {
      return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
      ReportEscaped(error.what());
    } catch (...) {
      ReportEscaped("Unknown error");
    }
    return false;
  }

  std::function<void(const std::string&)> OnEscapedError;

 private:
  void ReportEscaped(const std::string& text) {
    if (OnEscapedError) OnEscapedError(text);
  }
};

std::unique_ptr<ISettingsStore> OpenSettingsStore() {
#ifdef _WIN32
  return std::make_unique<TSettingsNativeStore>();
#else
  return std::make_unique<TSettingsFileStore>(DefaultSettingsFile());
#endif
}

std::string ProgramFile() {
  // Qt reads the running program's own name from the system; resolving links
  // once more makes a program started through a link find its real folder.
  const QString file = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
  return QDir::toNativeSeparators(file).toStdString();
}

// The export opens no window, so it needs no display: a core application is
// enough to know the program's own file, from which the folders follow as
// they do for the game.
int ExportPictures(int argc, char** argv, const TCommandLineOptions& options) {
  QCoreApplication core(argc, argv);
  std::unique_ptr<ISettingsStore> store = OpenSettingsStore();
  // Before the game's first start for this user nothing is set up, so
  // nothing is saved either: say that, and set nothing up.
  if (!store->OpenKey(kProductKey, false)) {
    std::fprintf(stderr, "vrell: There is no saved game yet: the game has not been started.\n");
    return 1;
  }
  store->CloseKey();
  try {
    const TFolders folders = LocateFolders(*store, ProgramFile());
    HomeFolder = folders.HomeFolder;
    InstallFolder = folders.InstallFolder;
    DataFolder = folders.DataFolder;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "vrell: %s\n", error.what());
    return 1;
  }
  return ExportSavedPictures(QString::fromStdString(*options.ExportPicturesFolder),
                             options.ExportScale, HomeFolder + "vrell.kp8");
}

// The family manual in the game's language, where there is one.
QString ManualFile(const std::string& home, const std::string& language) {
  const QDir folder(QString::fromStdString(home));
  const QString translated =
      folder.filePath(QStringLiteral("manual.%1.html").arg(QString::fromStdString(language)));
  if (language != kEnglish && QFileInfo::exists(translated)) return translated;
  return folder.filePath(QStringLiteral("manual.html"));
}

// The language of this run, the one stored (a code, or empty for the
// desktop's) and how a parent's new choice is stored.
struct TLanguageChoice {
  std::string Language;
  std::string Stored;
  std::function<void(const std::string&)> Choose;
};

// The settings and folders the game starts from, read once at the start;
// the display settings are those of the end once the game ran.
struct TStartSettings {
  bool Failed = false;
  TFolders Folders;
  TDisplaySettings Display;
  TSoundSettings Sound;
  TAccessSettings Access;
};

// The main window module's start: seed, the game's classes, the settings
// and folders. A failure has been shown to the family already.
TStartSettings ReadStartSettings(ISettingsStore& store, IUserInterface& ui) {
  RandSeed(static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
  RegisterGameClasses();
  TStartSettings start;
  try {
    ShowSplash = ReadSettings(store);
    start.Display = ReadDisplaySettings(store);
    start.Sound = ReadSoundSettings(store);
    start.Access = ReadAccessSettings(store);
#ifndef _WIN32
    // A package installs for every user at once; each user's first start
    // does the per-user part of an installation.
    SetUpFirstStart(store, DefaultSavesFolder().string());
#endif
    start.Folders = LocateFolders(store, ProgramFile());
    HomeFolder = start.Folders.HomeFolder;
    InstallFolder = start.Folders.InstallFolder;
    DataFolder = start.Folders.DataFolder;
  } catch (const std::exception& error) {
    ui.MessageBox(TMessageKind::Plain, TMessageButtons::Ok,
                  ui.Translate(TTextKind::Message, error.what()));
    start.Failed = true;
  }
  MarkStartStage("settings");
  return start;
}

// Whether the display shows enough colours, asking the family when it
// shows only sixteen.
bool CheckDisplayColors(IUserInterface& ui) {
  const int depth = ui.Display().ColorDepth();
  if (depth == 1) {
    ui.MessageBox(TMessageKind::Error, TMessageButtons::Ok,
                  ui.Translate(TTextKind::Message, LoadResString(kMsgMonochromeDisplay)));
    return false;
  }
  return depth != 4 ||
         ui.MessageBox(TMessageKind::Warning, TMessageButtons::YesNo,
                       ui.Translate(TTextKind::Message, LoadResString(kMsgFewColorsDisplay))) ==
             TAnswer::Yes;
}

// The main window, the About and instructions windows made when first
// needed, and the message loop. Returns the exit code; `start` receives the
// zoom and fullscreen the window ends with. The sound switches are written
// to Store as the family changes them.
int RunMainWindow(TQtUserInterface& ui, TSingleInstance& instance,
                  const TCommandLineOptions& options, const TLanguageChoice& language,
                  TStartSettings& start, ISettingsStore& store) {
  QCoreApplication::processEvents();

  // The speakers outlive the window; they are loaded after its first paint.
  TSoundSwitch speakers(QString::fromStdString(HomeFolder), start.Sound, options.NoSound, &store,
                        nullptr, QString::fromStdString(language.Language));
  ui.SetSound(&speakers);
  TFormVrell form(ui);
  QObject::connect(&instance, &TSingleInstance::instanceMessage, &form, &TFormVrell::BringToFront);
  // Maximized or filling the screen, at the zoom chosen; the command
  // line's choice holds for this run only.
  form.SetDisplay(start.Display, options.Zoom, options.FullScreen);
  MarkStartStage("window");
  const bool created = form.FormCreate(HomeFolder + "vrell.kp8",
                                       language.Language == kEnglish ? "" : language.Language);
  MarkStartStage("engine");
  // Switch scanning as the settings ask, or as the command line asks for
  // this run.
  form.SetScanning(options.Scanning.value_or(start.Access.Scanning), start.Access.ScanInterval);
  // Declared after the form, so they go before it.
  std::unique_ptr<TDlgAbout> about;
  std::unique_ptr<TFormHelp> help;
  form.SetWindowsMaker([&] {
    const QUrl manual = QUrl::fromLocalFile(ManualFile(HomeFolder, language.Language));
    about = std::make_unique<TDlgAbout>(manual, ui.Cursors(), &form);
    about->ShowLanguageChoice(language.Stored);
    about->LanguageChosen = language.Choose;
    help = std::make_unique<TFormHelp>(&form);
    help->chkVoice->setChecked(speakers.VoiceOn());
    QObject::connect(help->chkVoice, &QCheckBox::toggled, &speakers, &TSoundSwitch::SetVoiceOn);
    form.SetWindows(help.get(), about.get());
  });
  if (!created) return 1;
  form.SetSoundSwitch(&speakers);
  QObject::connect(&form, &TFormVrell::firstFrameShown, &speakers, &TSoundSwitch::Load);
  form.show();
  form.activateWindow();
  MarkStartStage("shown");
  QObject::connect(qApp, &QApplication::lastWindowClosed, qApp, &QApplication::quit);
  TTerminationWatch termination;
  QObject::connect(&termination, &TTerminationWatch::terminationRequested, &form,
                   &TFormVrell::CloseOnRequest);
  const int result = QApplication::exec();
  start.Display = form.DisplaySettings();
  ui.SetSound(nullptr);
  return result;
}

// Everything after the settings: the display's colours, the one running
// game, the data files, then the windows.
int RunGame(TQtUserInterface& ui, const TCommandLineOptions& options,
            const TLanguageChoice& language, TStartSettings& start, ISettingsStore& store) {
  if (!CheckDisplayColors(ui)) return 1;
  TSingleInstance instance;
  const TSingleInstance::TResult lock = instance.Acquire();
  if (lock == TSingleInstance::TResult::AnotherRunning) return 0;
  if (lock == TSingleInstance::TResult::Failed) {
    if (!instance.ErrorText().isEmpty())
      ui.MessageBox(TMessageKind::Error, TMessageButtons::Ok, instance.ErrorText().toStdString());
    return 1;
  }
  if (!CheckRequiredFiles(start.Folders, ui)) return 1;
  MarkStartStage("data_files");
  return RunMainWindow(ui, instance, options, language, start, store);
}

}  // namespace

void NameApplication() {
  QCoreApplication::setApplicationName("vrell");
  QCoreApplication::setApplicationVersion(VRELL_VERSION);
  QGuiApplication::setDesktopFileName(VRELL_APP_ID);
  // No application display name: Qt would append it to every window's title,
  // and the main window's caption is the room's caption alone. The
  // application title is set where it shows instead (message boxes, About).
}

int RunProgram(int argc, char** argv) {
  MarkStartStage("main");
  // The command line is settled before anything needs a display, so help,
  // version and usage mistakes answer without one and never show a window.
  const QStringList arguments = ProcessArguments(argc, argv);
  TCommandLine commandLine = ParseCommandLine(arguments);
  std::unique_ptr<ISettingsStore> store = OpenSettingsStore();
  TLanguageChoice language;
  language.Stored = ReadLanguageSetting(*store);
  language.Language =
      ChooseLanguage(commandLine.Options.Language, language.Stored, ProcessEnvironment);
  language.Choose = [&store](const std::string& code) { WriteLanguageSetting(*store, code); };
  if (commandLine.Exit && language.Language != kEnglish) {
    // The help and the usage mistakes in the family's language: the
    // catalogues need an application object, and a core one needs no display.
    QCoreApplication core(argc, argv);
    TTranslations translations;
    translations.Install(language.Language, TranslationsFolder());
    commandLine = ParseCommandLine(arguments);
  }
  if (commandLine.Exit) {
    std::fputs(commandLine.Output.c_str(), stdout);
    std::fputs(commandLine.Error.c_str(), stderr);
    return commandLine.ExitCode;
  }
  const TCommandLineOptions& options = commandLine.Options;
  static_assert(kMaxZoom == kLargestZoom, "the option and the window agree on the zoom's range");
  if (options.ExportPicturesFolder) {
    store.reset();
    return ExportPictures(argc, argv, options);
  }

  // Whole-number scaling keeps every game pixel a sharp square of screen
  // pixels on high-density screens.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
  TVrellApplication app(argc, argv);
  NameApplication();
  // Only the chosen language's catalogues are loaded; in Hebrew the windows
  // read right to left (the game's view and pictures are not mirrored).
  TTranslations translations;
  translations.Install(language.Language, TranslationsFolder());
  if (IsRightToLeft(language.Language)) QApplication::setLayoutDirection(Qt::RightToLeft);
  InstallFontSubstitutes();
  InstallZoomStyle();
  TQtUserInterface ui(TMainWindowCore::ApplicationTitle());
  app.OnEscapedError = [&ui](const std::string& text) { ui.ShowUnhandledError(text); };

  MarkStartStage("application");
  TStartSettings start = ReadStartSettings(*store, ui);
  if (start.Failed) {
    WriteSettings(*store, ShowSplash);
    return 1;
  }
  const TDisplaySettings displayRead = start.Display;
  const int exitCode = RunGame(ui, options, language, start, *store);

  // The module's end: the start-up option goes back into the store. The
  // zoom and fullscreen the family chose with the keys; a choice made only
  // on the command line is not kept. Only what changed is written, so a
  // parent's change of the other value during the run stays. The sound
  // switches were written as they changed.
  WriteSettings(*store, ShowSplash);
  WriteDisplaySettings(*store, start.Display, displayRead);
  return exitCode;
}

}  // namespace vrell
