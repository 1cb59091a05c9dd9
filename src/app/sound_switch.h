#pragma once
// The game's speakers and the family's choice about them: all sound on or
// off (the speaker button, Ctrl+M) and the spoken names on or off (the
// instructions window). The choice is what gets stored; a run started with
// --no-sound begins silent without changing it.

#include <QObject>
#include <QString>
#include <memory>

#include "qt/sound_player.h"
#include "settings/sound_settings.h"

namespace vrell {

class TSoundSwitch : public QObject {
  Q_OBJECT

 public:
  // The clips lie in HomeFolder's sounds/ and voice/<language>/; the names
  // are spoken in Language (a code; empty: the locale's), English behind.
  TSoundSwitch(const QString& homeFolder, const TSoundSettings& stored, bool silentThisRun,
               QObject* parent = nullptr, const QString& language = QString());
  ~TSoundSwitch() override;

  TQtSound& Speakers() { return *Speakers_; }
  bool SoundOn() const { return Speakers_->SoundOn(); }
  bool VoiceOn() const { return Speakers_->VoiceOn(); }
  void SetSoundOn(bool on);
  void ToggleSound() { SetSoundOn(!SoundOn()); }
  void SetVoiceOn(bool on);
  // The choice to store at the end of the run.
  const TSoundSettings& Settings() const { return Settings_; }

 signals:
  void changed();

 private:
  std::unique_ptr<TQtSound> Speakers_;
  TSoundSettings Settings_;
};

}  // namespace vrell
