#include "qt/sound_player.h"

#include <QAudioDevice>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <cstdio>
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

}  // namespace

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
  player->setSource(QUrl::fromLocalFile(file));
  return player;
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
