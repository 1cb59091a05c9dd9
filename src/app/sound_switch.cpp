#include "app/sound_switch.h"

#include <QDir>
#include <QLocale>

namespace vrell {

TSoundSwitch::TSoundSwitch(const QString& homeFolder, const TSoundSettings& stored,
                           bool silentThisRun, ISettingsStore* store, QObject* parent,
                           const QString& language)
    : QObject(parent), Settings_(stored), Store_(store) {
  const QDir home(homeFolder);
  Speakers_ = std::make_unique<TQtSound>(
      home.filePath(QStringLiteral("sounds")),
      TQtSound::VoiceFolders(home.filePath(QStringLiteral("voice")),
                             language.isEmpty() ? QLocale().name() : language));
  Speakers_->SetSoundOn(stored.Sound && !silentThisRun);
  Speakers_->SetVoiceOn(stored.Voice);
}

TSoundSwitch::~TSoundSwitch() = default;

void TSoundSwitch::SetSoundOn(bool on) {
  if (on == SoundOn()) return;
  Speakers_->SetSoundOn(on);
  Store({on, Settings_.Voice});
  emit changed();
}

void TSoundSwitch::SetVoiceOn(bool on) {
  if (on == VoiceOn()) return;
  Speakers_->SetVoiceOn(on);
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
