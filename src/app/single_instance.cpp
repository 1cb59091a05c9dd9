#include "app/single_instance.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace vrell {

TSingleInstance::TSingleInstance(QString folder, QString name)
    : Folder_(std::move(folder)), Name_(std::move(name)) {}

TSingleInstance::~TSingleInstance() {
  if (Server_) Server_->close();
  if (Lock_) Lock_->unlock();
}

QString TSingleInstance::DefaultFolder() {
  if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // A folder of this user's own, as the runtime folder would be.
#ifdef _WIN32
  const QString folder = QDir::temp().filePath("vrell");
#else
  const QString folder = QDir::temp().filePath(QString("vrell-%1").arg(::getuid()));
#endif
  QDir().mkpath(folder);
  QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  return folder;
}

QString TSingleInstance::SocketName() const {
  // A full path keeps the socket private to this user's folder.
  return QDir(Folder_).filePath(Name_ + ".socket");
}

TSingleInstance::TResult TSingleInstance::Acquire() {
  QDir().mkpath(Folder_);
  Lock_ = std::make_unique<QLockFile>(QDir(Folder_).filePath(Name_ + ".lock"));
  // QLockFile takes over a lock whose process is gone; stale after a day only
  // matters when the owner's id was reused by another live process.
  Lock_->setStaleLockTime(0);
  if (!Lock_->tryLock(0)) {
    const bool held = Lock_->error() == QLockFile::LockFailedError;
    Lock_.reset();
    if (!held) return TResult::Failed;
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
