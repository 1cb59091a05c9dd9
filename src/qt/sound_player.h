#pragma once
// The speakers on Qt Multimedia: one player for each sound effect, made and
// read only when Load is called (after the window's first paint, so the
// first frame never waits for the sound system), and one player for each
// spoken name, made when the name is first said. A sound asked for again
// while it plays starts again from its beginning; a new name cuts off the
// one still being said. Without a sound device or server nothing is heard,
// nothing waits and nothing is shown.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/sound.h"

class QSoundEffect;
class QWidget;

namespace vrell {

// Qt 6.4's sound effect ends its output as soon as it has handed the sound
// server a clip's last sample, and the server drops what it still holds: on
// PulseAudio about the last tenth of a second of every clip, the end of
// every spoken word. So each clip plays from a copy with this much silence
// after it, and the cut falls in the silence.
inline constexpr int kClipTailSilenceMs = 250;

// Wav (a whole PCM WAV file) with Milliseconds of silence after its sound,
// as a plain WAV file of its format; empty when Wav is not a PCM WAV file.
QByteArray WithSilenceAfter(const QByteArray& wav, int milliseconds);

class TQtSound final : public QObject, public ISoundOutput {
  Q_OBJECT

 public:
  // SoundFolder holds <effect>.wav; VoiceFolders the spoken names
  // <item>.wav, the first folder that has a name wins (the game's language,
  // then English).
  TQtSound(QString soundFolder, QStringList voiceFolders, QObject* parent = nullptr);
  ~TQtSound() override;

  // Makes the effects' players and starts reading their clips. Sounds asked
  // for before are not heard.
  void Load();
  bool Loaded() const { return Loaded_; }
  // Loads once Widget has been painted for the first time and the event
  // loop has come back.
  void LoadAfterFirstPaint(QWidget* widget);

  void Play(TSound sound) override;
  void Say(std::string_view item) override;

  // Sound off silences everything and stops what plays; Voice off only the
  // spoken names.
  void SetSoundOn(bool on);
  bool SoundOn() const { return SoundOn_; }
  void SetVoiceOn(bool on);
  bool VoiceOn() const { return VoiceOn_; }

  // The player of Sound; null before Load. For measurements and tests.
  QSoundEffect* Effect(TSound sound) const;
  // The player of the name last said, or null.
  QSoundEffect* LastName() const { return LastName_; }

  // The folders of spoken names for Language ("de", "pt_BR"): the
  // language's own (the full name, then its first part) where they exist
  // under VoiceRoot, then English.
  static QStringList VoiceFolders(const QString& voiceRoot, const QString& language);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QSoundEffect* MakePlayer(const QString& file);
  // File with kClipTailSilenceMs of silence after it, written beside the
  // others made for this run; File itself when that cannot be made.
  QString WithTail(const QString& file);
  void StopAll();
  // Loaded, and no player was made: there is nothing to play on.
  bool NoDevice() const;

  QString SoundFolder_;
  QStringList VoiceFolders_;
  bool Loaded_ = false;
  bool SoundOn_ = true;
  bool VoiceOn_ = true;
  // This one put the filter of Qt's reports about missing sound in place.
  bool QuietsMessages_ = false;
  std::array<QSoundEffect*, kSoundNames.size()> Effects_{};
  std::map<std::string, QSoundEffect*, std::less<>> Names_;
  QSoundEffect* LastName_ = nullptr;
  // The clips with their tails, made when first needed, gone with the
  // speakers.
  std::unique_ptr<QTemporaryDir> Tails_;
  int TailCount_ = 0;
};

}  // namespace vrell
