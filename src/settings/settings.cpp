/*
 * Turns the contents of a settings store into the folders the program works with, and reads and
 * writes the start-up option. The functions that take the store open the key they need, let a
 * failed read or write pass without effect, and close the key again. SetUpFirstStart belongs
 * before LocateFolders, which throws when no installation folder is named or found.
 * CheckRequiredFiles then works on the folders LocateFolders returned.
 */
#include "settings/settings.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "base/messages.h"

namespace vrell {

// Neither ReadSettings nor WriteSettings touches this variable: the option passes through their
// result and parameter.
bool ShowSplash = true;

namespace {

// The error_code overload does not throw, so a folder that cannot be examined counts as absent.
bool FolderExists(const std::string& name) {
  std::error_code error;
  return !name.empty() && std::filesystem::is_directory(name, error);
}

bool FileExists(const std::string& name) {
  std::error_code error;
  return std::filesystem::exists(name, error);
}

// Whether two folder names name the same place, whatever their trailing
// separators or "." and ".." parts; the folders need not exist.
bool SameFolder(const std::string& a, const std::string& b) {
  // Works on the text alone, so links are not followed. "/a/./b/" normalizes to "/a/b/", whose
  // file name is empty, and parent_path then gives "/a/b", equal to the result for "/a/c/../b".
  auto normal = [](const std::string& name) {
    std::filesystem::path path = std::filesystem::path(name).lexically_normal();
    if (!path.has_filename()) path = path.parent_path();
    return path;
  };
  return !a.empty() && normal(a) == normal(b);
}

void AppendSeparator(std::string& folder) {
  if (folder.empty() || folder.back() != kPathSeparator) folder += kPathSeparator;
}

// Reads a string value, keeping Fallback when it is missing or of another kind.
std::string ReadStringOr(ISettingsStore& store, const char* name, std::string fallback) {
  try {
    return store.ReadString(name);
  } catch (const SettingsError&) {
    return fallback;
  }
}

}  // namespace

bool ReadSettings(ISettingsStore& store) {
  bool showSplash = true;
  if (store.OpenKey(kProductKey, true)) {
    try {
      // A throw leaves the variable unassigned, so the default of true stands.
      showSplash = store.ReadBool(kSplashScreenValue);
    } catch (const SettingsError&) {
    }
    store.CloseKey();
  }
  return showSplash;
}

void SetUpFirstStart(ISettingsStore& store, const std::string& savesFolder) {
  // A developer setup is complete without a "Directory".
  if (store.OpenKey(kCompanyKey, false)) {
    // The key is opened without creating it, so this question leaves no trace in the store.
    const bool developer = store.ValueExists(kDevHomeValue);
    store.CloseKey();
    if (developer) return;
  }
  if (!store.OpenKey(kProductKey, true)) return;
  std::string folder;
  try {
    if (!store.ValueExists(kDirectoryValue)) {
      store.WriteString(kDirectoryValue, savesFolder);
      // Reached only once the name is stored: after a failed write the folder stays empty and
      // nothing is made on disk.
      folder = savesFolder;
    } else if (store.ValueKind(kDirectoryValue) == TSettingsValueKind::String &&
               SameFolder(store.ReadString(kDirectoryValue), savesFolder)) {
      folder = savesFolder;
    }
  } catch (const SettingsError&) {
  }
  store.CloseKey();
  // Only the game's own default folder is made. A folder chosen elsewhere
  // that is missing now (a share not mounted yet, a folder renamed) is left
  // for LocateFolders to report: made again here, it would hide the
  // family's pictures behind four blank ones.
  if (folder.empty()) return;
  std::error_code error;
  // Makes missing parents too and accepts a folder that already exists.
  std::filesystem::create_directories(folder, error);
}

// For "/usr/games/vrell" with '/' as separator, HomeFolder is "/usr/games/" and DataFolder
// "/usr/games/dat/".
TFolders LocateFolders(ISettingsStore& store, const std::string& programFile) {
  TFolders folders;
  folders.HomeFolder = std::filesystem::path(programFile).parent_path().string();
  AppendSeparator(folders.HomeFolder);
  std::string devHome;
  if (store.OpenKey(kCompanyKey, false)) {
    devHome = ReadStringOr(store, kDevHomeValue, {});
    store.CloseKey();
  }
  if (store.OpenKey(kProductKey, true)) {
    folders.InstallFolder = ReadStringOr(store, kDirectoryValue, {});
    store.CloseKey();
  }
  // DevHome counts only when "Directory" is unset or not there. It then moves both folders: "/src"
  // gives "/src/vrell/" for each.
  if (!FolderExists(folders.InstallFolder) && !devHome.empty()) {
    folders.InstallFolder = devHome + kPathSeparator + "vrell";
    folders.HomeFolder = folders.InstallFolder;
  }
  if (folders.InstallFolder.empty())
    throw std::runtime_error(std::string("Unable to locate name of installation folder under "
                                         "registry entry \"") +
                             kProductKey + "\\" + kDirectoryValue +
                             "\". Please re-install and try again.");
  if (!FolderExists(folders.InstallFolder))
    throw std::runtime_error("Unable to locate installation folder \"" + folders.InstallFolder +
                             "\". Please re-install and try again.");
  AppendSeparator(folders.InstallFolder);
  // The DevHome branch replaced HomeFolder by a name without a separator, and DataFolder is built
  // by plain joining.
  AppendSeparator(folders.HomeFolder);
  folders.DataFolder = folders.HomeFolder + "dat" + kPathSeparator;
  return folders;
}

bool CheckRequiredFiles(const TFolders& folders, IUserInterface& ui) {
  auto missing = [&ui](const std::string& name) {
    ui.MessageBox(
        TMessageKind::Error, TMessageButtons::Ok,
        FormatMessage(ui.Translate(TTextKind::Message, LoadResString(kMsgFileMissing)), name));
    return false;
  };
  const std::string library = folders.HomeFolder + "vrell.kp8";
  if (!FileExists(library)) return missing(library);
  for (const char* name : {"qvb_init", "vrellmap"}) {
    const std::string base = folders.DataFolder + name;
    // Either form of the file is enough; when both are absent the message names the .dat one.
    if (!FileExists(base + ".dat") && !FileExists(base + ".txt")) return missing(base + ".dat");
  }
  return true;
}

void WriteSettings(ISettingsStore& store, bool showSplash) {
  if (!store.OpenKey(kProductKey, true)) return;
  try {
    store.WriteBool(kSplashScreenValue, showSplash);
  } catch (const SettingsError&) {
  }
  store.CloseKey();
}

}  // namespace vrell
