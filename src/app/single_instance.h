#pragma once
// One running game per user. The first start holds the lock "QVB32" (a lock
// on a file that the system lets go when the process ends, so a crashed game
// leaves none behind) and listens on a local socket; a later start finds the
// lock held, sends "Check for QVB instance" through the socket and ends.

#include <QLocalServer>
#include <QObject>
#include <QString>
#include <memory>

namespace vrell {

inline constexpr char kInstanceLockName[] = "QVB32";
inline constexpr char kInstanceMessage[] = "Check for QVB instance";

class TSingleInstance : public QObject {
  Q_OBJECT

 public:
  enum class TResult { First, AnotherRunning, Failed };

  // Folder holds the lock file and the socket; empty means the user's
  // runtime folder ($XDG_RUNTIME_DIR), else a private folder of the user's
  // own in the temporary folder. Name tells instances of different programs
  // apart.
  explicit TSingleInstance(QString folder = {}, QString name = kInstanceLockName);
  ~TSingleInstance() override;

  // Takes the lock and listens; or, when another instance holds the lock,
  // sends it the instance message. Failed with an ErrorText when the private
  // folder cannot be trusted.
  TResult Acquire();

  QString SocketName() const;
  // Why Acquire failed, for the user; empty when there is nothing to say.
  const QString& ErrorText() const { return Error_; }

  // Makes Folder private to this user (0700) when it is missing. An existing
  // one must be a real folder (not a link), of this user, closed to others:
  // anyone else could keep the game from starting by holding its lock, or
  // answer in its place. Returns the reason when it is not.
  static QString MakePrivateFolder(const QString& folder);

 signals:
  // Another start asked this instance to come to the front.
  void instanceMessage();

 private:
  bool Signal() const;
  void OnConnection();

  QString Folder_;
  QString Name_;
  QString Error_;
  class TLock;
  std::unique_ptr<TLock> Lock_;
  std::unique_ptr<QLocalServer> Server_;
};

}  // namespace vrell
