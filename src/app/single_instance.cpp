#include "app/single_instance.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

#ifdef _WIN32
#include <QLockFile>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

namespace vrell {

#ifdef _WIN32
// The lock file names its owner, so one left by a crashed game is taken over.
class TSingleInstance::TLock {
 public:
  explicit TLock(const QString& file) : File_(file) {
    // Stale after a day only matters when the owner's id was reused by
    // another live process.
    File_.setStaleLockTime(0);
  }
  enum class TState { Taken, Held, Failed };
  TState Take() {
    if (File_.tryLock(0)) return TState::Taken;
    return File_.error() == QLockFile::LockFailedError ? TState::Held : TState::Failed;
  }

 private:
  QLockFile File_;
};
#else
// flock on a file that stays in place: the system lets go of the lock when
// its holder ends, however it ends, so nothing stale is ever left to judge,
// and taking it writes nothing (a lock file that records its owner waits for
// the disk, which the start-up would feel).
class TSingleInstance::TLock {
 public:
  explicit TLock(const QString& file) : Name_(QFile::encodeName(file)) {}
  ~TLock() {
    if (Fd_ >= 0) ::close(Fd_);
  }
  TLock(const TLock&) = delete;
  TLock& operator=(const TLock&) = delete;

  enum class TState { Taken, Held, Failed };
  TState Take() {
    // Not inherited by programs the game starts (the manual's browser), which
    // would otherwise hold the lock after the game ended.
    Fd_ = ::open(Name_.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (Fd_ < 0) return TState::Failed;
    if (::flock(Fd_, LOCK_EX | LOCK_NB) == 0) return TState::Taken;
    const bool held = errno == EWOULDBLOCK;
    ::close(Fd_);
    Fd_ = -1;
    return held ? TState::Held : TState::Failed;
  }

 private:
  QByteArray Name_;
  int Fd_ = -1;
};
#endif

TSingleInstance::TSingleInstance(QString folder, QString name)
    : Folder_(std::move(folder)), Name_(std::move(name)) {}

TSingleInstance::~TSingleInstance() {
  if (Server_) Server_->close();
}

QString TSingleInstance::MakePrivateFolder(const QString& folder) {
#ifdef _WIN32
  // The temporary folder is the user's own on this platform.
  QDir().mkpath(folder);
  return {};
#else
  const QByteArray name = QFile::encodeName(folder);
  // mkdir with 0700 leaves no moment in which others could enter.
  if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
    return QString("Cannot create the folder \"%1\": %2.").arg(folder, std::strerror(errno));
  struct stat info {};
  if (::lstat(name.constData(), &info) != 0)
    return QString("Cannot read the folder \"%1\": %2.").arg(folder, std::strerror(errno));
  const QString remedy =
      " Remove it, or start the game in a session that has a runtime folder (XDG_RUNTIME_DIR).";
  if (!S_ISDIR(info.st_mode))
    return QString("\"%1\" should be a folder of your own, but is not a folder.").arg(folder) +
           remedy;
  if (info.st_uid != ::getuid())
    return QString("The folder \"%1\" belongs to another user.").arg(folder) + remedy;
  if ((info.st_mode & 077) != 0)
    return QString("The folder \"%1\" is open to other users (mode %2, should be 700).")
               .arg(folder)
               .arg(info.st_mode & 0777, 3, 8, QChar('0')) +
           remedy;
  return {};
#endif
}

QString TSingleInstance::SocketName() const {
  // A full path keeps the socket private to this user's folder.
  return QDir(Folder_).filePath(Name_ + ".socket");
}

TSingleInstance::TResult TSingleInstance::Acquire() {
  Error_.clear();
  if (Folder_.isEmpty()) {
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
      // Qt checks the runtime folder's owner and mode itself, and gives
      // nothing for one it cannot trust.
      Folder_ = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
      if (Folder_.isEmpty()) {
        Error_ = QString(
                     "The runtime folder \"%1\" (XDG_RUNTIME_DIR) is not a private folder "
                     "of yours.")
                     .arg(qEnvironmentVariable("XDG_RUNTIME_DIR"));
        return TResult::Failed;
      }
    } else {
#ifdef _WIN32
      Folder_ = QDir::temp().filePath("vrell");
#else
      Folder_ = QDir::temp().filePath(QString("vrell-%1").arg(::getuid()));
#endif
      Error_ = MakePrivateFolder(Folder_);
      if (!Error_.isEmpty()) return TResult::Failed;
    }
  }
  QDir().mkpath(Folder_);
  Lock_ = std::make_unique<TLock>(QDir(Folder_).filePath(Name_ + ".lock"));
  const TLock::TState lock = Lock_->Take();
  if (lock != TLock::TState::Taken) {
    Lock_.reset();
    if (lock == TLock::TState::Failed) return TResult::Failed;
    // The other instance may be starting and not listen yet: try a few times.
    for (int attempt = 0; attempt < 20; ++attempt) {
      if (Signal()) break;
      QThread::msleep(100);
    }
    return TResult::AnotherRunning;
  }
  // We hold the lock, so a socket file left behind is a dead instance's.
  QLocalServer::removeServer(SocketName());
  Server_ = std::make_unique<QLocalServer>();
  Server_->setSocketOptions(QLocalServer::UserAccessOption);
  connect(Server_.get(), &QLocalServer::newConnection, this, &TSingleInstance::OnConnection);
  // Without the socket this instance still runs; it only cannot be called.
  Server_->listen(SocketName());
  return TResult::First;
}

bool TSingleInstance::Signal() const {
  QLocalSocket socket;
  socket.connectToServer(SocketName());
  if (!socket.waitForConnected(500)) return false;
  socket.write(kInstanceMessage);
  socket.write("\n");
  const bool sent = socket.waitForBytesWritten(500);
  socket.disconnectFromServer();
  if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(500);
  return sent;
}

void TSingleInstance::OnConnection() {
  while (QLocalSocket* socket = Server_->nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
      while (socket->canReadLine()) {
        if (socket->readLine().trimmed() == kInstanceMessage) emit instanceMessage();
      }
    });
  }
}

}  // namespace vrell
