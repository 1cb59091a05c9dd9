#include "qt/sound_player.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <utility>

namespace vrell {

namespace {

QtMessageHandler PreviousHandler = nullptr;
bool Quieting = false;

// Qt's sound system reports on standard error, at every player, that there
// is no sound server or device; for the game that only means silence.
void QuietAboutMissingSound(QtMsgType type, const QMessageLogContext& context,
                            const QString& message) {
  if (message.startsWith(QLatin1String("PulseAudioService:")) ||
      message.startsWith(QLatin1String("No audio device detected")))
    return;
  if (PreviousHandler != nullptr) {
    PreviousHandler(type, context, message);
  } else {
    // What Qt's own handler would print.
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
  }
}

std::uint32_t Read32(const QByteArray& bytes, qsizetype at) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i)
    value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
  return value;
}

std::uint16_t Read16(const QByteArray& bytes, qsizetype at) {
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[at]) |
                                    static_cast<std::uint8_t>(bytes[at + 1]) << 8);
}

}  // namespace

std::optional<TClip> ReadClip(const QByteArray& wav) {
  if (wav.size() < 12 || !wav.startsWith("RIFF") || wav.mid(8, 4) != "WAVE") return std::nullopt;
  std::optional<QByteArray> format;
  std::optional<QByteArray> sound;
  // The chunks after the header: an id, a size, the bytes and a pad byte
  // when the size is odd.
  for (qsizetype at = 12; at + 8 <= wav.size();) {
    const QByteArray id = wav.mid(at, 4);
    const std::uint32_t size = Read32(wav, at + 4);
    if (size > static_cast<std::uint64_t>(wav.size() - at - 8)) return std::nullopt;
    const qsizetype length = static_cast<qsizetype>(size);
    if (id == "fmt ") format = wav.mid(at + 8, length);
    if (id == "data") sound = wav.mid(at + 8, length);
    at += 8 + length + (length & 1);
  }
  if (!format || !sound || format->size() < 16 || Read16(*format, 0) != 1) return std::nullopt;
  const std::uint16_t channels = Read16(*format, 2);
  const std::uint32_t rate = Read32(*format, 4);
  const std::uint16_t bits = Read16(*format, 14);
  QAudioFormat::SampleFormat sampleFormat = QAudioFormat::Unknown;
  if (bits == 8) sampleFormat = QAudioFormat::UInt8;
  if (bits == 16) sampleFormat = QAudioFormat::Int16;
  if (bits == 32) sampleFormat = QAudioFormat::Int32;
  if (channels == 0 || rate == 0 || rate > 384000 || sampleFormat == QAudioFormat::Unknown)
    return std::nullopt;
  TClip clip;
  clip.Format.setSampleRate(static_cast<int>(rate));
  clip.Format.setChannelCount(channels);
  clip.Format.setSampleFormat(sampleFormat);
  if (sound->size() % clip.Format.bytesPerFrame() != 0) return std::nullopt;
  clip.Samples = std::move(*sound);
  return clip;
}

TClipPlayer::TClipPlayer(TClip clip, int silenceMs, QObject* parent)
    : QIODevice(parent),
      Clip_(std::move(clip)),
      Silence_(Clip_.Format.bytesForDuration(std::int64_t{silenceMs} * 1000)),
      // Silence is zero in signed samples and the middle value in 8-bit ones.
      SilenceByte_(Clip_.Format.sampleFormat() == QAudioFormat::UInt8 ? '\x80' : '\0') {}

TClipPlayer::~TClipPlayer() {
  // The sink reads from this device until it stops.
  if (Sink_ != nullptr) Sink_->stop();
}

void TClipPlayer::Play() {
  if (Sink_ == nullptr) {
    Sink_ = new QAudioSink(QMediaDevices::defaultAudioOutput(), Clip_.Format, this);
    connect(Sink_, &QAudioSink::stateChanged, this, [this](QAudio::State state) {
      SetPlaying(state == QAudio::ActiveState);
      // Idle: the device has given all it has, the silence included. The
      // sink is stopped once it has finished reporting, unless it has been
      // started again since.
      if (state == QAudio::IdleState) {
        QMetaObject::invokeMethod(
            this,
            [this] {
              if (Sink_->state() == QAudio::IdleState) Sink_->stop();
            },
            Qt::QueuedConnection);
      }
    });
  }
  Sink_->stop();
  close();
  open(QIODevice::ReadOnly);
  Sink_->start(this);
}

bool TClipPlayer::open(OpenMode mode) {
  Position_ = 0;
  return QIODevice::open(mode);
}

void TClipPlayer::Stop() {
  if (Sink_ != nullptr) Sink_->stop();
}

void TClipPlayer::SetPlaying(bool playing) {
  if (playing == Playing_) return;
  Playing_ = playing;
  emit playingChanged();
}

qint64 TClipPlayer::bytesAvailable() const {
  return TotalBytes() - Position_ + QIODevice::bytesAvailable();
}

qint64 TClipPlayer::readData(char* data, qint64 maxSize) {
  const qint64 soundBytes = Clip_.Samples.size();
  qint64 given = 0;
  if (Position_ < soundBytes) {
    given = std::min(maxSize, soundBytes - Position_);
    std::memcpy(data, Clip_.Samples.constData() + Position_, static_cast<std::size_t>(given));
  }
  const qint64 silence = std::min(maxSize - given, TotalBytes() - Position_ - given);
  if (silence > 0) {
    std::memset(data + given, SilenceByte_, static_cast<std::size_t>(silence));
    given += silence;
  }
  Position_ += given;
  return given;
}

qint64 TClipPlayer::writeData(const char*, qint64) {
  return -1;
}

TQtSound::TQtSound(QString soundFolder, QStringList voiceFolders, QObject* parent)
    : QObject(parent),
      SoundFolder_(std::move(soundFolder)),
      VoiceFolders_(std::move(voiceFolders)) {
  if (!Quieting) {
    PreviousHandler = qInstallMessageHandler(QuietAboutMissingSound);
    Quieting = true;
    QuietsMessages_ = true;
  }
}

TQtSound::~TQtSound() {
  // The players first: they may still report while they go.
  for (TClipPlayer*& player : Effects_) {
    delete player;
    player = nullptr;
  }
  for (auto& entry : Names_)
    delete entry.second;
  Names_.clear();
  LastName_ = nullptr;
  if (QuietsMessages_) {
    qInstallMessageHandler(PreviousHandler);
    PreviousHandler = nullptr;
    Quieting = false;
  }
}

TClipPlayer* TQtSound::MakePlayer(const QString& file) {
  QFile in(file);
  if (!in.open(QIODevice::ReadOnly)) return nullptr;
  std::optional<TClip> clip = ReadClip(in.readAll());
  if (!clip) return nullptr;
  return new TClipPlayer(std::move(*clip), kClipTailSilenceMs, this);
}

void TQtSound::Load() {
  if (Loaded_) return;
  Loaded_ = true;
  // No device (no sound server either): no players, nothing to wait for.
  if (QMediaDevices::audioOutputs().isEmpty()) return;
  const QDir folder(SoundFolder_);
  for (std::size_t i = 0; i < kSoundNames.size(); ++i) {
    const QString file = folder.filePath(
        QString::fromLatin1(kSoundNames[i].data(), static_cast<qsizetype>(kSoundNames[i].size())) +
        QStringLiteral(".wav"));
    // A clip that is not there stays silent; the others still play.
    if (QFileInfo::exists(file)) Effects_[i] = MakePlayer(file);
  }
}

TClipPlayer* TQtSound::Effect(TSound sound) const {
  return Effects_[static_cast<std::size_t>(sound)];
}

void TQtSound::Play(TSound sound) {
  if (!SoundOn_) return;
  TClipPlayer* player = Effect(sound);
  if (player == nullptr) return;
  // Again from the start, never two of the same at once.
  player->Play();
}

void TQtSound::Say(std::string_view item) {
  if (!SoundOn_ || !VoiceOn_ || !Loaded_ || NoDevice()) return;
  auto found = Names_.find(item);
  if (found == Names_.end()) {
    TClipPlayer* player = nullptr;
    const QString name = QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size()));
    for (const QString& folder : VoiceFolders_) {
      const QString file = QDir(folder).filePath(name + QStringLiteral(".wav"));
      if (QFileInfo::exists(file)) {
        player = MakePlayer(file);
        break;
      }
    }
    // A name with no clip is remembered as silent.
    found = Names_.emplace(std::string(item), player).first;
  }
  if (LastName_ != nullptr) LastName_->Stop();
  LastName_ = found->second;
  if (LastName_ != nullptr) LastName_->Play();
}

bool TQtSound::NoDevice() const {
  for (const TClipPlayer* player : Effects_) {
    if (player != nullptr) return false;
  }
  return true;
}

void TQtSound::StopAll() {
  for (TClipPlayer* player : Effects_) {
    if (player != nullptr) player->Stop();
  }
  if (LastName_ != nullptr) LastName_->Stop();
}

void TQtSound::SetSoundOn(bool on) {
  SoundOn_ = on;
  if (!on) StopAll();
}

void TQtSound::SetVoiceOn(bool on) {
  VoiceOn_ = on;
  if (!on && LastName_ != nullptr) LastName_->Stop();
}

}  // namespace vrell
