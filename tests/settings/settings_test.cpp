/*
 * Checks the splash setting, the folder lookup, the first-start setup and the search for needed
 * files, using a settings store in a temporary folder. The larger tests run tables of cases, each
 * with its own temporary folder, so nothing carries over between them. Expected paths and messages
 * are written with "~", which is replaced by the real path just before use. LocateFolders reports
 * failure by throwing, so a case compares folders on return and the message in the handler.
 */
#include "settings/settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "headless/headless_platform.h"
#include "settings/settings_file_store.h"
#include "support/temp_folder.h"

namespace vrell {
namespace {

using testing::TTempFolder;

// A store in a temporary file, filled with the values a case needs.
struct TStoreFixture {
  // Temp must stay above Store: Store's path is taken from it, and members are destroyed in
  // reverse order, so the store goes before its folder does.
  TTempFolder Temp;
  TSettingsFileStore Store{Temp.Path() / "vrell.conf"};

  void SetString(const char* key, const char* name, const std::string& value) {
    // On failure ASSERT_TRUE leaves only this helper; the calling test carries on, already marked
    // as failed.
    ASSERT_TRUE(Store.OpenKey(key, true));
    Store.WriteString(name, value);
    Store.CloseKey();
  }
};

TEST(ReadSettings, DefaultsToShowingAndKeepsDefaultForWrongKind) {
  TStoreFixture f;
  EXPECT_TRUE(ReadSettings(f.Store));
  EXPECT_TRUE(f.Store.OpenKey(kProductKey, false)) << "reading creates the product key";
  f.Store.CloseKey();

  // Taken as a number this text would mean false, so a true result can only be the default.
  f.SetString(kProductKey, kSplashScreenValue, "0");
  EXPECT_TRUE(ReadSettings(f.Store)) << "a string is no boolean: the default stays";
  // Writing over the string has to change the stored kind as well, or the next read would fall
  // back to the default again.
  WriteSettings(f.Store, true);
  ASSERT_TRUE(f.Store.OpenKey(kProductKey, false));
  EXPECT_EQ(f.Store.ValueKind(kSplashScreenValue), TSettingsValueKind::Integer);
  f.Store.CloseKey();

  // False differs from the default, so this proves that the stored value itself is read back.
  WriteSettings(f.Store, false);
  EXPECT_FALSE(ReadSettings(f.Store));
}

struct TLocateCase {
  const char* Name;
  std::optional<std::string> Directory;  // relative to the temporary folder
  // An unset optional means that the value is not written at all, which is not the same as storing
  // an empty string.
  std::optional<std::string> DevHome;
  std::vector<std::string> Folders;  // made before the lookup
  // Expected results, "~" standing for the temporary folder; empty Error
  // means success.
  std::string Error, Home, Install, Data;
};

// Replaces each "~" by root: with root "/tmp/a", "~/gone" becomes "/tmp/a/gone". The search
// restarts at the beginning after each replacement, so root must not contain "~" itself or the
// loop would not end.
std::string Expand(const std::string& text, const std::string& root) {
  std::string out = text;
  for (auto at = out.find('~'); at != std::string::npos; at = out.find('~'))
    out.replace(at, 1, root);
  return out;
}

TEST(LocateFolders, FollowsDirectoryAndDeveloperFolder) {
  // With a usable Directory, the install folder is that value with one final separator, while home
  // and data follow from the program's path. With the developer folder, all three lie under its
  // "vrell" subfolder. A Directory that is missing on disk counts as an error only if no developer
  // folder is stored.
  const TLocateCase cases[] = {
      {"nothing stored",
       {},
       {},
       {},
       "Unable to locate name of installation folder under registry entry "
       "\"Software\\Zef! Software\\Vrell\\Directory\". Please re-install and try again.",
       "",
       "",
       ""},
      {"directory missing on disk",
       "~/gone",
       {},
       {},
       "Unable to locate installation folder \"~/gone\". Please re-install and try again.",
       "",
       "",
       ""},
      {"directory without final separator",
       "~/saves",
       {},
       {"saves"},
       "",
       "~/prog/",
       "~/saves/",
       "~/prog/dat/"},
      {"directory with final separator",
       "~/saves/",
       {},
       {"saves"},
       "",
       "~/prog/",
       "~/saves/",
       "~/prog/dat/"},
      {"developer folder when directory is missing",
       {},
       "~/dev",
       {"dev/vrell"},
       "",
       "~/dev/vrell/",
       "~/dev/vrell/",
       "~/dev/vrell/dat/"},
      {"developer folder when directory is gone",
       "~/gone",
       "~/dev",
       {"dev/vrell"},
       "",
       "~/dev/vrell/",
       "~/dev/vrell/",
       "~/dev/vrell/dat/"},
      {"directory wins over developer folder",
       "~/saves",
       "~/dev",
       {"saves", "dev/vrell"},
       "",
       "~/prog/",
       "~/saves/",
       "~/prog/dat/"},
      {"developer folder missing on disk",
       {},
       "~/dev",
       {},
       "Unable to locate installation folder \"~/dev/vrell\". Please re-install and try again.",
       "",
       "",
       ""},
  };
  for (const TLocateCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TStoreFixture f;
    const std::string root = f.Temp.Path().string();
    for (const std::string& folder : c.Folders)
      std::filesystem::create_directories(f.Temp.Path() / folder);
    if (c.Directory) f.SetString(kProductKey, kDirectoryValue, Expand(*c.Directory, root));
    if (c.DevHome) f.SetString(kCompanyKey, kDevHomeValue, Expand(*c.DevHome, root));
    try {
      // The test does not make "prog", so home and data folders are expected even though they do
      // not exist on disk.
      const TFolders folders = LocateFolders(f.Store, root + "/prog/vrell");
      // Reached only when nothing was thrown, so a case that expects an error fails here.
      EXPECT_EQ(c.Error, "");
      EXPECT_EQ(folders.HomeFolder, Expand(c.Home, root));
      EXPECT_EQ(folders.InstallFolder, Expand(c.Install, root));
      EXPECT_EQ(folders.DataFolder, Expand(c.Data, root));
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(error.what(), Expand(c.Error, root));
    }
  }
}

// Each case prepares a settings file, runs SetUpFirstStart on it, and judges the result through
// LocateFolders and through a second store on the same file.
TEST(SetUpFirstStart, NamesAndMakesTheSavesFolderOrLeavesTheMessageToLocateFolders) {
  const char* const nameMissing =
      "Unable to locate name of installation folder under registry entry "
      "\"Software\\Zef! Software\\Vrell\\Directory\". Please re-install and try again.";
  // A missing folder is made only when it is the default one: "~/data/vrell/saves" comes back
  // after removal, whereas "~/mine/saves" stays missing and leads to the message.
  const struct {
    const char* Name;
    std::optional<std::string> Directory;  // "~" the temporary folder
    std::optional<std::string> DevHome;
    bool ReadOnlyStore;  // the settings file cannot be written
    std::string Error;   // from LocateFolders afterwards; "" when it succeeds
    std::string Install;
  } cases[] = {
      {"fresh store", {}, {}, false, "", "~/data/vrell/saves/"},
      {"default folder removed since", "~/data/vrell/saves", {}, false, "", "~/data/vrell/saves/"},
      {"folder chosen elsewhere, missing now",
       "~/mine/saves",
       {},
       false,
       "Unable to locate installation folder \"~/mine/saves\". Please re-install and try again.",
       ""},
      {"directory that cannot be made",
       "~/file/saves",
       {},
       false,
       "Unable to locate installation folder \"~/file/saves\". Please re-install and try again.",
       ""},
      {"store that cannot be written", {}, {}, true, nameMissing, ""},
      {"developer setup left alone", {}, "~/dev", false, "", "~/dev/vrell/"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TTempFolder temp;
    const std::string root = temp.Path().string();
    // A plain file under this name makes "~/file/saves" impossible to create, since its parent is
    // no folder.
    temp.Touch("file");
    std::filesystem::create_directories(temp.Path() / "dev" / "vrell");
    const auto file = temp.Path() / "config" / "vrell.conf";
    {
      // What a family may already have in the file stays there.
      std::filesystem::create_directories(file.parent_path());
      // The unnamed stream is closed at the end of this statement, so the text is in the file
      // before the store opens it.
      std::ofstream(file) << "[Software\\Other]\n\"Kept\"=\"yes\"\n";
      TSettingsFileStore store(file);
      ASSERT_TRUE(store.OpenKey(kProductKey, true));
      store.WriteBool(kSplashScreenValue, false);
      // This has to come before the company key is opened below, while the product key is still
      // the open one.
      if (c.Directory) store.WriteString(kDirectoryValue, Expand(*c.Directory, root));
      if (c.DevHome) {
        ASSERT_TRUE(store.OpenKey(kCompanyKey, true));
        store.WriteString(kDevHomeValue, Expand(*c.DevHome, root));
      }
    }
    if (c.ReadOnlyStore) {
      // A folder where the file goes: nothing can be written, for any user.
      std::filesystem::remove(file);
      std::filesystem::create_directory(file);
    }

    TSettingsFileStore store(file);
    ReadSettings(store);
    SetUpFirstStart(store, root + "/data/vrell/saves");
    try {
      const TFolders folders = LocateFolders(store, root + "/prog/vrell");
      EXPECT_EQ(c.Error, "");
      EXPECT_EQ(folders.InstallFolder, Expand(c.Install, root));
      // The path alone would not show that the folder was really made.
      EXPECT_TRUE(std::filesystem::is_directory(folders.InstallFolder));
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(error.what(), Expand(c.Error, root));
    }
    // A folder that is not there to use is not made either.
    if (!c.Error.empty() && c.Directory) {
      EXPECT_FALSE(std::filesystem::exists(Expand(*c.Directory, root)));
    }
    // A folder lies where the settings file would be, so there is nothing to read back.
    if (c.ReadOnlyStore) continue;
    // The first store is still alive here, so its changes must have reached the file without
    // waiting for its destructor.
    TSettingsFileStore after(file);
    ASSERT_TRUE(after.OpenKey("Software\\Other", false));
    EXPECT_EQ(after.ReadString("Kept"), "yes");
    ASSERT_TRUE(after.OpenKey(kProductKey, false));
    // The flag was stored as false and defaults to true, so false shows that the setup kept it.
    EXPECT_FALSE(after.ReadBool(kSplashScreenValue));
    if (c.Error.empty() && !c.DevHome) {
      const std::string install = Expand(c.Install, root);
      // The stored value has no final separator, but the located folder has one; the last
      // character is dropped before comparing.
      EXPECT_EQ(after.ReadString(kDirectoryValue), install.substr(0, install.size() - 1));
    }
    if (c.DevHome) {
      // A stored Directory would win over the developer folder in later lookups, so the setup must
      // not add one.
      EXPECT_FALSE(after.ValueExists(kDirectoryValue));
    }
  }
}

TEST(LocateFolders, NeverCreatesTheCompanyKeyByItself) {
  TStoreFixture f;
  EXPECT_THROW(LocateFolders(f.Store, "/x/vrell"), std::runtime_error);
  // Creating the product key makes its parent, so look at the value instead.
  ASSERT_TRUE(f.Store.OpenKey(kCompanyKey, false));
  EXPECT_FALSE(f.Store.ValueExists(kDevHomeValue));
}

TEST(CheckRequiredFiles, NamesTheFirstMissingFile) {
  struct TCase {
    const char* Name;
    std::vector<std::string> Present;
    std::string Missing;  // "" when the check passes
  };
  // The script and the map may each be present as .dat or .txt, but the message names the .dat
  // form. The order of the search is library, script, map, so an empty folder reports only the
  // library.
  const TCase cases[] = {
      {"all compiled", {"vrell.kp8", "dat/qvb_init.dat", "dat/vrellmap.dat"}, ""},
      {"text forms only", {"vrell.kp8", "dat/qvb_init.txt", "dat/vrellmap.txt"}, ""},
      {"no library", {"dat/qvb_init.dat", "dat/vrellmap.dat"}, "vrell.kp8"},
      {"no room script", {"vrell.kp8", "dat/vrellmap.txt"}, "dat/qvb_init.dat"},
      {"no picture map", {"vrell.kp8", "dat/qvb_init.txt"}, "dat/vrellmap.dat"},
      {"nothing at all", {}, "vrell.kp8"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TTempFolder temp;
    for (const std::string& file : c.Present)
      temp.Touch(file);
    headless::THeadlessUserInterface ui;
    // temp.Folder() already ends in a separator, so names are simply appended to it.
    const TFolders folders{temp.Folder(), temp.Folder(), temp.Folder() + "dat/"};
    EXPECT_EQ(CheckRequiredFiles(folders, ui), c.Missing.empty());
    if (c.Missing.empty()) {
      EXPECT_TRUE(ui.Boxes.empty());
      continue;
    }
    // One box even when several files are missing. ASSERT_EQ ends the test otherwise, so Boxes[0]
    // below exists.
    ASSERT_EQ(ui.Boxes.size(), 1u);
    EXPECT_EQ(ui.Boxes[0].Kind, TMessageKind::Error);
    EXPECT_EQ(ui.Boxes[0].Buttons, TMessageButtons::Ok);
    EXPECT_EQ(ui.Boxes[0].Text,
              "Sorry! We cannot find the needed file \"" + temp.Folder() + c.Missing + "\".");
  }
}

}  // namespace
}  // namespace vrell
