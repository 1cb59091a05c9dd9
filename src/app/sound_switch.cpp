#include "app/sound_switch.h"

#include <QDir>
#include <QLocale>

namespace vrell {

TSoundSwitch::TSoundSwitch(const QString& homeFolder, const TSoundSettings& stored,
                           bool silentThisRun, QObject* parent, const QString& language)
    : QObject(parent), Settings_(stored) {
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
  Settings_.Sound = on;
  emit changed();
}

void TSoundSwitch::SetVoiceOn(bool on) {
  if (on == VoiceOn()) return;
  Speakers_->SetVoiceOn(on);
  Settings_.Voice = on;
  emit changed();
}

}  // namespace vrell
