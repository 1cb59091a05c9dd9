#include "qt/sound_player.h"

#include <QAudioDevice>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <cstdint>
#include <cstdio>
#include <optional>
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

void Append32(QByteArray& bytes, std::uint32_t value) {
  for (int i = 0; i < 4; ++i)
    bytes.append(static_cast<char>(value >> (8 * i) & 0xff));
}

}  // namespace

QByteArray WithSilenceAfter(const QByteArray& wav, int milliseconds) {
  if (wav.size() < 12 || !wav.startsWith("RIFF") || wav.mid(8, 4) != "WAVE") return {};
  std::optional<QByteArray> format;
  std::optional<QByteArray> sound;
  // The chunks after the header: an id, a size, the bytes and a pad byte
  // when the size is odd.
  for (qsizetype at = 12; at + 8 <= wav.size();) {
    const QByteArray id = wav.mid(at, 4);
    const std::uint32_t size = Read32(wav, at + 4);
    if (size > static_cast<std::uint64_t>(wav.size() - at - 8)) return {};
    const qsizetype length = static_cast<qsizetype>(size);
    if (id == "fmt ") format = wav.mid(at + 8, length);
    if (id == "data") sound = wav.mid(at + 8, length);
    at += 8 + length + (length & 1);
  }
  if (!format || !sound || format->size() < 16 || Read16(*format, 0) != 1) return {};
  const std::uint32_t rate = Read32(*format, 4);
  const std::uint16_t frameBytes = Read16(*format, 12);
  if (rate == 0 || frameBytes == 0 || sound->size() % frameBytes != 0) return {};
  const qsizetype silence =
      static_cast<qsizetype>(std::uint64_t{rate} * static_cast<std::uint64_t>(milliseconds) /
                             1000) *
      frameBytes;
  const qsizetype soundBytes = sound->size() + silence;
  QByteArray out("RIFF");
  Append32(out, static_cast<std::uint32_t>(4 + 8 + format->size() + (format->size() & 1) + 8 +
                                           soundBytes + (soundBytes & 1)));
  out.append("WAVEfmt ");
  Append32(out, static_cast<std::uint32_t>(format->size()));
  out.append(*format);
  if (format->size() & 1) out.append('\0');
  out.append("data");
  Append32(out, static_cast<std::uint32_t>(soundBytes));
  out.append(*sound);
  // Silence is zero in signed samples and the middle value in 8-bit ones.
  out.append(silence, Read16(*format, 14) == 8 ? '\x80' : '\0');
  if (soundBytes & 1) out.append('\0');
  return out;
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
  for (QSoundEffect*& player : Effects_) {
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

QStringList TQtSound::VoiceFolders(const QString& voiceRoot, const QString& language) {
  QStringList folders;
  const QDir root(voiceRoot);
  for (const QString& name : {language, language.section(u'_', 0, 0), QStringLiteral("en")}) {
    if (name.isEmpty()) continue;
    const QString folder = root.filePath(name);
    if (!folders.contains(folder) && QFileInfo(folder).isDir()) folders.append(folder);
  }
  return folders;
}

QSoundEffect* TQtSound::MakePlayer(const QString& file) {
  auto* player = new QSoundEffect(this);
  player->setSource(QUrl::fromLocalFile(WithTail(file)));
  return player;
}

QString TQtSound::WithTail(const QString& file) {
  if (!Tails_) Tails_ = std::make_unique<QTemporaryDir>();
  if (!Tails_->isValid()) return file;
  QFile in(file);
  if (!in.open(QIODevice::ReadOnly)) return file;
  const QByteArray padded = WithSilenceAfter(in.readAll(), kClipTailSilenceMs);
  if (padded.isEmpty()) return file;
  const QString copy = Tails_->filePath(QString::number(++TailCount_) + QStringLiteral(".wav"));
  QFile out(copy);
  if (!out.open(QIODevice::WriteOnly) || out.write(padded) != padded.size() || !out.flush())
    return file;
  return copy;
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

void TQtSound::LoadAfterFirstPaint(QWidget* widget) {
  widget->installEventFilter(this);
}

bool TQtSound::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint) {
    watched->removeEventFilter(this);
    QTimer::singleShot(0, this, &TQtSound::Load);
  }
  return QObject::eventFilter(watched, event);
}

QSoundEffect* TQtSound::Effect(TSound sound) const {
  return Effects_[static_cast<std::size_t>(sound)];
}

void TQtSound::Play(TSound sound) {
  if (!SoundOn_) return;
  QSoundEffect* player = Effect(sound);
  if (player == nullptr) return;
  // Again from the start, never two of the same at once.
  player->stop();
  player->play();
}

void TQtSound::Say(std::string_view item) {
  if (!SoundOn_ || !VoiceOn_ || !Loaded_ || NoDevice()) return;
  auto found = Names_.find(item);
  if (found == Names_.end()) {
    QSoundEffect* player = nullptr;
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
  if (LastName_ != nullptr) LastName_->stop();
  LastName_ = found->second;
  if (LastName_ != nullptr) LastName_->play();
}

bool TQtSound::NoDevice() const {
  for (const QSoundEffect* player : Effects_) {
    if (player != nullptr) return false;
  }
  return true;
}

void TQtSound::StopAll() {
  for (QSoundEffect* player : Effects_) {
    if (player != nullptr) player->stop();
  }
  if (LastName_ != nullptr) LastName_->stop();
}

void TQtSound::SetSoundOn(bool on) {
  SoundOn_ = on;
  if (!on) StopAll();
}

void TQtSound::SetVoiceOn(bool on) {
  VoiceOn_ = on;
  if (!on && LastName_ != nullptr) LastName_->stop();
}

}  // namespace vrell
