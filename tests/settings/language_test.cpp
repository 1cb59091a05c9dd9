#include "settings/language.h"

#include <gtest/gtest.h>

#include <map>

#include "settings/settings.h"
#include "settings/settings_file_store.h"
#include "support/temp_folder.h"

namespace vrell {
namespace {

// One row: the command line's choice, the stored choice, the environment
// (LC_ALL, LC_MESSAGES, LANG, LANGUAGE) and the language chosen.
struct TLanguageCase {
  std::optional<std::string> CommandLine;
  std::string Stored;
  std::map<std::string, std::string> Environment;
  std::string Chosen;
};

TEST(ChooseLanguage, CommandLineThenSettingThenDesktop) {
  const TLanguageCase cases[] = {
      // The command line wins, then the setting, for that run.
      {"fr", "de", {{"LANG", "ru_RU.UTF-8"}}, "fr"},
      {"en", "de", {{"LANG", "ru_RU.UTF-8"}}, "en"},
      {std::nullopt, "de", {{"LANG", "ru_RU.UTF-8"}}, "de"},
      {std::nullopt, "en", {{"LANG", "ru_RU.UTF-8"}}, "en"},
      // An empty or unknown stored value means the desktop's.
      {std::nullopt, "", {{"LANG", "de_DE.UTF-8"}}, "de"},
      {std::nullopt, "xx", {{"LANG", "de_DE.UTF-8"}}, "de"},
      // Locale names: territory, codeset and modifier.
      {std::nullopt, "", {{"LANG", "pt_BR.UTF-8"}}, "pt_BR"},
      {std::nullopt, "", {{"LANG", "pt_PT.UTF-8"}}, "en"},
      {std::nullopt, "", {{"LANG", "sv_SE@euro"}}, "sv"},
      {std::nullopt, "", {{"LANG", "he_IL.UTF-8"}}, "he"},
      {std::nullopt, "", {{"LANG", "el"}}, "el"},
      {std::nullopt, "", {{"LANG", "ja_JP.UTF-8"}}, "en"},
      {std::nullopt, "", {}, "en"},
      // C or POSIX in the first set of LC_ALL, LC_MESSAGES, LANG is English,
      // whatever LANGUAGE says.
      {std::nullopt, "", {{"LANG", "C"}, {"LANGUAGE", "de"}}, "en"},
      {std::nullopt, "", {{"LC_ALL", "POSIX"}, {"LANG", "de_DE.UTF-8"}}, "en"},
      {std::nullopt, "", {{"LC_MESSAGES", "C.UTF-8"}, {"LANGUAGE", "fr"}}, "en"},
      {std::nullopt, "", {{"LC_ALL", "de_DE.UTF-8"}, {"LC_MESSAGES", "C"}}, "de"},
      {std::nullopt, "", {{"LC_MESSAGES", "fr_FR.UTF-8"}, {"LANG", "C"}}, "fr"},
      // LANGUAGE: the first shipped of its list, before the locale.
      {std::nullopt, "", {{"LANGUAGE", "ja:pt_PT:nl_BE:de"}, {"LANG", "fr_FR.UTF-8"}}, "nl"},
      {std::nullopt, "", {{"LANGUAGE", "pt_BR:pt"}, {"LANG", "fr_FR.UTF-8"}}, "pt_BR"},
      {std::nullopt, "", {{"LANGUAGE", "en_GB:de"}, {"LANG", "de_DE.UTF-8"}}, "en"},
      {std::nullopt, "", {{"LANGUAGE", "ja:ko"}, {"LANG", "tr_TR.UTF-8"}}, "tr"},
      {std::nullopt, "", {{"LANGUAGE", ":"}, {"LANG", "pl_PL.UTF-8"}}, "pl"},
      // LC_ALL before LC_MESSAGES before LANG.
      {std::nullopt, "", {{"LC_ALL", "it_IT.UTF-8"}, {"LC_MESSAGES", "es_ES"}}, "it"},
      {std::nullopt, "", {{"LC_MESSAGES", "es_ES"}, {"LANG", "it_IT.UTF-8"}}, "es"},
  };
  for (const TLanguageCase& c : cases) {
    const auto environment = [&c](const char* name) {
      const auto found = c.Environment.find(name);
      return found == c.Environment.end() ? std::string() : found->second;
    };
    std::string described = c.CommandLine.value_or("-") + " / '" + c.Stored + "' /";
    for (const auto& [name, value] : c.Environment)
      described += " " + name + "=" + value;
    EXPECT_EQ(ChooseLanguage(c.CommandLine, c.Stored, environment), c.Chosen) << described;
  }
}

TEST(LanguageSetting, StoredAsTextAndReadBackOnlyWhenShipped) {
  testing::TTempFolder temp;
  TSettingsFileStore store(temp.Path() / "vrell.conf");
  EXPECT_EQ(ReadLanguageSetting(store), "");
  WriteLanguageSetting(store, "pt_BR");
  EXPECT_EQ(ReadLanguageSetting(store), "pt_BR");
  ASSERT_TRUE(store.OpenKey(kProductKey, false));
  EXPECT_EQ(store.ValueKind(kLanguageValue), TSettingsValueKind::String);
  store.WriteString(kLanguageValue, "klingon");
  store.CloseKey();
  EXPECT_EQ(ReadLanguageSetting(store), "");
  WriteLanguageSetting(store, "");
  EXPECT_EQ(ReadLanguageSetting(store), "");
}

}  // namespace
}  // namespace vrell
