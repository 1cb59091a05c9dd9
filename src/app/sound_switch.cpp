/*
 * Stands between the game's sound calls and speakers that may not exist, dropping sounds and names
 * while there are none. Load and SetSoundOn lead to the same single making of the speakers,
 * whichever comes first. What holds now and what is stored are kept apart, so a run begun silent
 * leaves the stored choice alone.
 */
#include "app/sound_switch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QLocale>
#include <cstdio>
#include <utility>

namespace vrell {

std::unique_ptr<ISpeakers> LoadSpeakersModule(const QString& soundFolder,
                                              const QStringList& voiceFolders) {
  // Kept loaded for the rest of the run: the speakers' code lives in it.
  QLibrary module(
      QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("vrell-speakers.so")));
  // Must come before resolve, which loads the library and so fixes its hints.
  module.setLoadHints(QLibrary::PreventUnloadHint);
  const auto make = reinterpret_cast<TSpeakersEntry>(module.resolve(kSpeakersEntry));
  if (make == nullptr) {
    std::fprintf(stderr, "vrell: no sound: %s\n", qPrintable(module.errorString()));
    return nullptr;
  }
  return std::unique_ptr<ISpeakers>(make(soundFolder, voiceFolders));
}

QStringList VoiceFolders(const QString& voiceRoot, const QString& language) {
  QStringList folders;
  const QDir root(voiceRoot);
  // "en_GB" tries en_GB, en and en again; the contains test drops the repeat.
  for (const QString& name : {language, language.section(u'_', 0, 0), QStringLiteral("en")}) {
    if (name.isEmpty()) continue;
    const QString folder = root.filePath(name);
    if (!folders.contains(folder) && QFileInfo(folder).isDir()) folders.append(folder);
  }
  return folders;
}

TSoundSwitch::TSoundSwitch(const QString& homeFolder, const TSoundSettings& stored,
                           bool silentThisRun, ISettingsStore* store, QObject* parent,
                           const QString& language, TSpeakersMaker maker)
    : QObject(parent),
      Maker_(std::move(maker)),
      SoundOn_(stored.Sound && !silentThisRun),
      VoiceOn_(stored.Voice),
      Settings_(stored),
      Store_(store) {
  const QDir home(homeFolder);
  SoundFolder_ = home.filePath(QStringLiteral("sounds"));
  VoiceFolders_ = VoiceFolders(home.filePath(QStringLiteral("voice")),
                               language.isEmpty() ? QLocale().name() : language);
}

TSoundSwitch::~TSoundSwitch() = default;

void TSoundSwitch::Play(TSound sound) {
  if (Speakers_) Speakers_->Play(sound);
}

void TSoundSwitch::Say(std::string_view item) {
  if (Speakers_) Speakers_->Say(item);
}

void TSoundSwitch::Load() {
  Wanted_ = true;
  if (Made_ || !SoundOn_ || !Maker_) return;
  // Set before the result is known, so a maker that gave null is not asked again at each
  // switch-on.
  Made_ = true;
  Speakers_ = Maker_(SoundFolder_, VoiceFolders_);
  if (!Speakers_) return;
  // A voice change made before the speakers existed reached only VoiceOn_, so it is handed over
  // here.
  Speakers_->SetVoiceOn(VoiceOn_);
  Speakers_->Load();
}

void TSoundSwitch::SetSoundOn(bool on) {
  if (on == SoundOn_) return;
  SoundOn_ = on;
  if (Speakers_) Speakers_->SetSoundOn(on);
  // Before the first Load call this only records the choice, and that call then finds SoundOn_
  // true.
  if (on && Wanted_) Load();
  Store({on, Settings_.Voice});
  emit changed();
}

void TSoundSwitch::SetVoiceOn(bool on) {
  if (on == VoiceOn_) return;
  VoiceOn_ = on;
  if (Speakers_) Speakers_->SetVoiceOn(on);
  // Passes the stored sound, not SoundOn_: in a silent run that is false, and storing it would
  // silence later runs too.
  Store({Settings_.Sound, on});
  emit changed();
}

// Only the value that changed is written, so a change a parent made to the
// other one meanwhile stays.
void TSoundSwitch::Store(const TSoundSettings& settings) {
  const TSoundSettings before = Settings_;
  Settings_ = settings;
  if (Store_) WriteSoundSettings(*Store_, Settings_, before);
}

}  // namespace vrell
