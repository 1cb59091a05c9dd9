#pragma once
// The speakers on Qt Multimedia: one player for each sound effect, made and
// read only when Load is called, and one player for each spoken name, made
// when the name is first said. A sound asked for again while it plays
// starts again from its beginning; a new name cuts off the one still being
// said. Without a sound device or server nothing is heard, nothing waits
// and nothing is shown.
//
// The clips are read into memory once and played through an audio sink of
// their own: no file is read while playing and nothing is written.

#include <QAudioFormat>
#include <QByteArray>
#include <QIODevice>
#include <QObject>
#include <QString>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "qt/speakers.h"

class QAudioSink;

namespace vrell {

// An audio sink in Qt 6.4 ends its output as soon as it has handed the
// sound server a clip's last sample, and the server drops what it still
// holds: on PulseAudio about the last tenth of a second of every clip, the
// end of every spoken word. So each clip plays with this much silence after
// it, and the cut falls in the silence.
inline constexpr int kClipTailSilenceMs = 250;

// A clip's samples and their format.
struct TClip {
  QAudioFormat Format;
  QByteArray Samples;
};

// The clip in Wav (a whole WAV file of 8-bit unsigned, 16- or 32-bit signed
// PCM samples); nothing when Wav is anything else.
std::optional<TClip> ReadClip(const QByteArray& wav);

// Plays one clip, then SilenceMs of silence in its format, then stops.
// Played again, it starts again from the beginning.
class TClipPlayer final : public QIODevice {
  Q_OBJECT

 public:
  TClipPlayer(TClip clip, int silenceMs, QObject* parent = nullptr);
  ~TClipPlayer() override;

  void Play();
  void Stop();
  bool IsPlaying() const { return Playing_; }

  // Opening starts the clip from its beginning.
  bool open(OpenMode mode) override;
  bool isSequential() const override { return true; }
  qint64 bytesAvailable() const override;

 signals:
  // The sink has begun to play, or has stopped.
  void playingChanged();

 protected:
  qint64 readData(char* data, qint64 maxSize) override;
  qint64 writeData(const char* data, qint64 maxSize) override;

 private:
  void SetPlaying(bool playing);
  // Every byte the sink takes, the silence after the clip included.
  qint64 TotalBytes() const { return Clip_.Samples.size() + Silence_; }

  TClip Clip_;
  qint64 Silence_;
  char SilenceByte_;
  qint64 Position_ = 0;
  QAudioSink* Sink_ = nullptr;
  bool Playing_ = false;
};

class TQtSound final : public QObject, public ISpeakers {
  Q_OBJECT

 public:
  // SoundFolder holds <effect>.wav; VoiceFolders the spoken names
  // <item>.wav, the first folder that has a name wins (the game's language,
  // then English).
  TQtSound(QString soundFolder, QStringList voiceFolders, QObject* parent = nullptr);
  ~TQtSound() override;

  void Load() override;

  void Play(TSound sound) override;
  void Say(std::string_view item) override;

  void SetSoundOn(bool on) override;
  void SetVoiceOn(bool on) override;

  // The player of Sound; null before Load. For measurements.
  TClipPlayer* Effect(TSound sound) const;

 private:
  // The player of the clip in File; null when it cannot be read.
  TClipPlayer* MakePlayer(const QString& file);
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
  std::array<TClipPlayer*, kSoundNames.size()> Effects_{};
  std::map<std::string, TClipPlayer*, std::less<>> Names_;
  TClipPlayer* LastName_ = nullptr;
};

}  // namespace vrell
