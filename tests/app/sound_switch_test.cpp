// The speakers' choices: which folders the spoken names come from, and what
// the sound switch keeps to store.

#include <gtest/gtest.h>

#include <QDir>
#include <filesystem>

#include "app/sound_switch.h"
#include "settings/settings_file_store.h"
#include "settings/sound_settings.h"
#include "support/temp_folder.h"

namespace vrell {
namespace {

// The game's language where its names were spoken, its main language
// where only that was, and English behind every one.
TEST(SoundPlayer, NamesComeInTheGamesLanguageWithEnglishBehind) {
  testing::TTempFolder temp;
  const QString root = QString::fromStdString(temp.Path());
  for (const char* language : {"en", "de", "pt_BR"})
    std::filesystem::create_directories(temp.Path() + language);
  const auto folders = [&](const char* language) {
    QStringList names;
    for (const QString& folder : TQtSound::VoiceFolders(root, language))
      names.append(QDir(folder).dirName());
    return names;
  };
  EXPECT_EQ(folders("de_AT"), (QStringList{"de", "en"}));
  EXPECT_EQ(folders("pt_BR"), (QStringList{"pt_BR", "en"}));
  EXPECT_EQ(folders("fr_FR"), QStringList{"en"});
  EXPECT_EQ(folders("C"), QStringList{"en"});
  EXPECT_EQ(folders("en_GB"), QStringList{"en"});
}

// A run with --no-sound starts silent and stores nothing for it; what the
// family switches is what is stored.
TEST(SoundSwitch, NoSoundIsForThisRunAndTheSwitchesAreStored) {
  TSoundSwitch quiet(QStringLiteral("/nonexistent"), {true, true}, true);
  EXPECT_FALSE(quiet.SoundOn());
  EXPECT_EQ(quiet.Settings(), (TSoundSettings{true, true}));
  int changes = 0;
  QObject::connect(&quiet, &TSoundSwitch::changed, [&] { ++changes; });
  quiet.ToggleSound();
  EXPECT_TRUE(quiet.SoundOn());
  quiet.SetVoiceOn(false);
  quiet.SetVoiceOn(false);
  EXPECT_FALSE(quiet.Speakers().VoiceOn());
  EXPECT_EQ(quiet.Settings(), (TSoundSettings{true, false}));
  EXPECT_EQ(changes, 2);

  TSoundSwitch stored(QStringLiteral("/nonexistent"), {false, true}, false);
  EXPECT_FALSE(stored.SoundOn());
  stored.ToggleSound();
  EXPECT_EQ(stored.Settings(), (TSoundSettings{true, true}));
}

// Each switch is in the store as soon as it changes, and only the one that
// changed: a value a parent set meanwhile stays.
TEST(SoundSwitch, WritesOnlyWhatChangedAtOnce) {
  testing::TTempFolder temp;
  const std::filesystem::path file = temp.Path() / "vrell.conf";
  const auto stored = [&] {
    TSettingsFileStore store(file);
    return ReadSoundSettings(store);
  };
  TSettingsFileStore store(file);
  TSoundSwitch speakers(QStringLiteral("/nonexistent"), {true, true}, true, &store);
  speakers.ToggleSound();
  EXPECT_FALSE(std::filesystem::exists(file)) << "--no-sound then on: nothing changed";
  TSettingsFileStore parent(file);
  WriteSoundSettings(parent, {false, true});
  speakers.SetVoiceOn(false);
  EXPECT_EQ(stored(), (TSoundSettings{false, false}));
  speakers.SetSoundOn(false);
  speakers.SetSoundOn(true);
  EXPECT_EQ(stored(), (TSoundSettings{true, false}));
}

}  // namespace
}  // namespace vrell
