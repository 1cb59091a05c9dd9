#pragma once
// The game's speakers and the family's choice about them: all sound on or
// off (the speaker button, Ctrl+M) and the spoken names on or off (the
// instructions window). The choice is what gets stored, at once, so it
// holds however the run ends; a run started with --no-sound begins silent
// without changing it.
//
// The speakers themselves are made when first needed: once the window's
// first frame is on the screen with the sound on, or when the sound is
// switched on after that. Until then, and when none can be made, the game's
// sounds go nowhere.

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "platform/settings_store.h"
#include "qt/speakers.h"
#include "settings/sound_settings.h"

namespace vrell {

// Makes the speakers for SoundFolder's effects and VoiceFolders' names;
// null when there are none to be had.
using TSpeakersMaker = std::function<std::unique_ptr<ISpeakers>(const QString& soundFolder,
                                                                const QStringList& voiceFolders)>;

// The speakers of the module beside the program; null, with a warning on
// standard error, when it cannot be loaded.
std::unique_ptr<ISpeakers> LoadSpeakersModule(const QString& soundFolder,
                                              const QStringList& voiceFolders);

// The folders of spoken names for Language ("de", "pt_BR"): the language's
// own (the full name, then its first part) where they exist under
// VoiceRoot, then English.
QStringList VoiceFolders(const QString& voiceRoot, const QString& language);

class TSoundSwitch : public QObject, public ISoundOutput {
  Q_OBJECT

 public:
  // The clips lie in HomeFolder's sounds/ and voice/<language>/; the names
  // are spoken in Language (a code; empty: the locale's), English behind.
  // Each change is written to Store (when given), which must outlive the
  // switch. Maker makes the speakers when they are needed.
  TSoundSwitch(const QString& homeFolder, const TSoundSettings& stored, bool silentThisRun,
               ISettingsStore* store = nullptr, QObject* parent = nullptr,
               const QString& language = QString(), TSpeakersMaker maker = LoadSpeakersModule);
  ~TSoundSwitch() override;

  // The game's sounds and names, to the speakers when there are any.
  void Play(TSound sound) override;
  void Say(std::string_view item) override;

  // The speakers are wanted from now on (the program calls this once its
  // first frame is on the screen): they are made now if the sound is on,
  // else when it is switched on.
  void Load();
  // The speakers once made; null before, and when none could be made.
  ISpeakers* Speakers() const { return Speakers_.get(); }

  bool SoundOn() const { return SoundOn_; }
  bool VoiceOn() const { return VoiceOn_; }
  void SetSoundOn(bool on);
  void ToggleSound() { SetSoundOn(!SoundOn()); }
  void SetVoiceOn(bool on);
  // The choice as stored.
  const TSoundSettings& Settings() const { return Settings_; }

 signals:
  void changed();

 private:
  // Keeps a change and writes it to the store.
  void Store(const TSoundSettings& settings);

  QString SoundFolder_;
  QStringList VoiceFolders_;
  TSpeakersMaker Maker_;
  std::unique_ptr<ISpeakers> Speakers_;
  // Load was called: the speakers are made when the sound is on.
  bool Wanted_ = false;
  // The maker was asked, whatever it gave.
  bool Made_ = false;
  bool SoundOn_;
  bool VoiceOn_;
  TSoundSettings Settings_;
  ISettingsStore* Store_;
};

}  // namespace vrell
