// The speakers' choices: which folders the spoken names come from, when the
// speakers are made, what the sound switch keeps to store, and the silence
// each clip is played with.

#include <gtest/gtest.h>

#include <QDir>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/sound_switch.h"
#include "qt/sound_player.h"
#include "settings/settings_file_store.h"
#include "settings/sound_settings.h"
#include "support/temp_folder.h"

namespace vrell {
namespace {

// A WAV file of Samples (16-bit mono at 1000 Hz, PCM unless FormatTag says
// otherwise), with a chunk other than the format and the sound before its
// sound when Extra is set.
QByteArray Wav(const std::vector<std::int16_t>& samples, std::uint16_t formatTag = 1,
               bool extra = true) {
  QByteArray bytes;
  const auto add = [&](std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i)
      bytes.append(static_cast<char>(value >> (8 * i) & 0xff));
  };
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  bytes.append("RIFF");
  add(4 + 24 + (extra ? 12 : 0) + 8 + dataBytes, 4);
  bytes.append("WAVEfmt ");
  add(16, 4);
  add(formatTag, 2);
  add(1, 2);
  add(1000, 4);
  add(2000, 4);
  add(2, 2);
  add(16, 2);
  if (extra) {
    bytes.append("LIST");
    add(3, 4);
    bytes.append("abc");
    bytes.append('\0');
  }
  bytes.append("data");
  add(dataBytes, 4);
  for (std::int16_t sample : samples)
    add(static_cast<std::uint16_t>(sample), 2);
  return bytes;
}

// Each clip is read whole and plays with silence after it, so the sound
// system's early cut takes none of it; anything that is not a PCM WAV file
// is refused.
TEST(SoundPlayer, ClipsPlayWithSilenceAfterTheirSound) {
  const std::vector<std::int16_t> sound = {1000, -2000, 3000};
  const std::optional<TClip> clip = ReadClip(Wav(sound));
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->Format.sampleRate(), 1000);
  EXPECT_EQ(clip->Format.channelCount(), 1);
  EXPECT_EQ(clip->Format.sampleFormat(), QAudioFormat::Int16);

  std::vector<std::int16_t> expected = sound;
  expected.resize(sound.size() + 250);  // 250 ms at 1000 Hz
  const QByteArray played = Wav(expected, 1, false).mid(44);
  TClipPlayer player(*clip, 250);
  // What a sink reads, in pieces of any size, twice from the beginning.
  for (const qint64 piece : {qint64{5}, qint64{4096}}) {
    player.close();
    ASSERT_TRUE(player.open(QIODevice::ReadOnly));
    QByteArray read;
    for (QByteArray bytes; !(bytes = player.read(piece)).isEmpty();)
      read += bytes;
    EXPECT_EQ(read, played) << piece;
  }

  QByteArray truncated = Wav(sound);
  truncated.chop(1);
  for (const QByteArray& other :
       {Wav(sound, 3), truncated, QByteArray("RIFX"), QByteArray(), QByteArray("RIFF\0\0\0\0WAVE")})
    EXPECT_FALSE(ReadClip(other)) << other.left(16).toHex().toStdString();
}

// The game's language where its names were spoken, its main language
// where only that was, and English behind every one.
TEST(SoundPlayer, NamesComeInTheGamesLanguageWithEnglishBehind) {
  testing::TTempFolder temp;
  const QString root = QString::fromStdString(temp.Path());
  for (const char* language : {"en", "de", "pt_BR"})
    std::filesystem::create_directories(temp.Path() + language);
  const auto folders = [&](const char* language) {
    QStringList names;
    for (const QString& folder : VoiceFolders(root, language))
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
  EXPECT_FALSE(quiet.VoiceOn());
  EXPECT_EQ(quiet.Settings(), (TSoundSettings{true, false}));
  EXPECT_EQ(changes, 2);

  TSoundSwitch stored(QStringLiteral("/nonexistent"), {false, true}, false);
  EXPECT_FALSE(stored.SoundOn());
  stored.ToggleSound();
  EXPECT_EQ(stored.Settings(), (TSoundSettings{true, true}));
}

// Speakers that keep what they were asked.
struct TFakeSpeakers final : ISpeakers {
  std::vector<std::string>* Log;
  explicit TFakeSpeakers(std::vector<std::string>* log) : Log(log) {}
  void Load() override { Log->push_back("load"); }
  void SetSoundOn(bool on) override { Log->push_back(on ? "sound on" : "sound off"); }
  void SetVoiceOn(bool on) override { Log->push_back(on ? "voice on" : "voice off"); }
  void Play(TSound sound) override { Log->push_back("play " + std::string(SoundName(sound))); }
  void Say(std::string_view item) override { Log->push_back("say " + std::string(item)); }
};

// The speakers are made only when wanted with the sound on, once, with the
// switches as they are then; until then the game's sounds go nowhere. A run
// with the sound off makes none until it is switched on.
TEST(SoundSwitch, MakesTheSpeakersWhenWantedWithTheSoundOn) {
  std::vector<std::string> log;
  int made = 0;
  const TSpeakersMaker maker = [&](const QString& sounds, const QStringList&) {
    EXPECT_TRUE(sounds.endsWith(QStringLiteral("/home/sounds"))) << sounds.toStdString();
    ++made;
    return std::make_unique<TFakeSpeakers>(&log);
  };
  const auto play = [](TSoundSwitch& speakers) {
    speakers.Play(TSound::Fill);
    speakers.Say("bg1");
  };

  TSoundSwitch on(QStringLiteral("/home"), {true, false}, false, nullptr, nullptr, {}, maker);
  play(on);
  EXPECT_EQ(on.Speakers(), nullptr);
  on.Load();
  on.Load();
  play(on);
  on.SetSoundOn(false);
  EXPECT_EQ(made, 1);
  EXPECT_EQ(log,
            (std::vector<std::string>{"voice off", "load", "play fill", "say bg1", "sound off"}));

  log.clear();
  made = 0;
  TSoundSwitch off(QStringLiteral("/home"), {true, true}, true, nullptr, nullptr, {}, maker);
  off.Load();
  play(off);
  EXPECT_EQ(made, 0);
  off.SetSoundOn(true);
  play(off);
  EXPECT_EQ(made, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"voice on", "load", "play fill", "say bg1"}));

  // No speakers to be had: the switches still work and nothing is played.
  TSoundSwitch none(QStringLiteral("/home"), {true, true}, false, nullptr, nullptr, {},
                    [](const QString&, const QStringList&) { return nullptr; });
  none.Load();
  play(none);
  none.ToggleSound();
  EXPECT_FALSE(none.SoundOn());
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
