#include "app/single_instance.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QSysInfo>

#include <sys/stat.h>
#include <unistd.h>

#include "support/temp_folder.h"

namespace vrell {
namespace {

QString Folder(const testing::TTempFolder& temp) {
  return QString::fromStdString(temp.Path().string());
}

// Waits for the call on the signal itself, however slow the machine.
::testing::AssertionResult ReceivedOneCall(QSignalSpy& calls) {
  if (calls.isEmpty() && !calls.wait(10000))
    return ::testing::AssertionFailure() << "no call within 10 s";
  if (calls.size() != 1) return ::testing::AssertionFailure() << calls.size() << " calls";
  return ::testing::AssertionSuccess();
}

TEST(SingleInstance, SecondStartCallsTheFirstAndDoesNotRun) {
  testing::TTempFolder temp;
  TSingleInstance first(Folder(temp));
  ASSERT_EQ(first.Acquire(), TSingleInstance::TResult::First);
  QSignalSpy calls(&first, &TSingleInstance::instanceMessage);

  TSingleInstance second(Folder(temp));
  EXPECT_EQ(second.Acquire(), TSingleInstance::TResult::AnotherRunning);
  EXPECT_TRUE(ReceivedOneCall(calls));
}

TEST(SingleInstance, LockAndSocketLeftByADeadInstanceNeverBlock) {
  testing::TTempFolder temp;
  // A lock file naming a process that has ended, as a crash leaves it, and
  // the socket file beside it.
  QProcess ended;
  ended.start("true");
  ASSERT_TRUE(ended.waitForFinished());
  const qint64 deadPid = ended.processId() ? ended.processId() : 999999;
  QFile lock(Folder(temp) + "/QVB32.lock");
  ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
  lock.write(QByteArray::number(deadPid) + "\n" + QCoreApplication::applicationName().toUtf8() +
             "\n" + QSysInfo::machineHostName().toUtf8() + "\n");
  lock.close();
  QFile socket(Folder(temp) + "/QVB32.socket");
  ASSERT_TRUE(socket.open(QIODevice::WriteOnly));
  socket.close();

  TSingleInstance instance(Folder(temp));
  EXPECT_EQ(instance.Acquire(), TSingleInstance::TResult::First);
  // And it can be called through the socket it made anew.
  QSignalSpy calls(&instance, &TSingleInstance::instanceMessage);
  TSingleInstance later(Folder(temp));
  EXPECT_EQ(later.Acquire(), TSingleInstance::TResult::AnotherRunning);
  EXPECT_TRUE(ReceivedOneCall(calls));
}

TEST(SingleInstance, EndingTheFirstLetsTheNextRun) {
  testing::TTempFolder temp;
  {
    TSingleInstance first(Folder(temp));
    ASSERT_EQ(first.Acquire(), TSingleInstance::TResult::First);
  }
  TSingleInstance next(Folder(temp));
  EXPECT_EQ(next.Acquire(), TSingleInstance::TResult::First);
}

// A program the game starts (the manual's browser) may outlive it; it must
// not keep the next start from running.
TEST(SingleInstance, ProgramsStartedByTheGameDoNotHoldItsLock) {
  testing::TTempFolder temp;
  QProcess child;
  {
    TSingleInstance first(Folder(temp));
    ASSERT_EQ(first.Acquire(), TSingleInstance::TResult::First);
    child.start("sleep", {"30"});
    ASSERT_TRUE(child.waitForStarted());
  }
  TSingleInstance next(Folder(temp));
  EXPECT_EQ(next.Acquire(), TSingleInstance::TResult::First);
  child.kill();
  child.waitForFinished();
}

// Sets an environment variable, or removes it (Value null), for one scope.
class TEnvironment {
 public:
  TEnvironment(const char* name, const char* value)
      : Name_(name), Had_(qEnvironmentVariableIsSet(name)), Old_(qgetenv(name)) {
    if (value)
      qputenv(name, value);
    else
      qunsetenv(name);
  }
  ~TEnvironment() {
    if (Had_)
      qputenv(Name_, Old_);
    else
      qunsetenv(Name_);
  }

 private:
  const char* Name_;
  bool Had_;
  QByteArray Old_;
};

TEST(SingleInstance, PrivateFolderIsMadeClosedAndRefusedWhenOthersCouldUseIt) {
  testing::TTempFolder temp;
  const QString base = Folder(temp);
  const auto mode = [](const QString& folder) {
    struct stat info {};
    ::lstat(QFile::encodeName(folder).constData(), &info);
    return info.st_mode & 0777;
  };

  // Made closed to others whatever the process's umask lets through.
  const mode_t umask = ::umask(0);
  EXPECT_EQ(TSingleInstance::MakePrivateFolder(base + "/new"), "");
  ::umask(umask);
  EXPECT_EQ(mode(base + "/new"), 0700u);
  EXPECT_EQ(TSingleInstance::MakePrivateFolder(base + "/new"), "") << "its own folder again";

  const struct {
    const char* Name;
    const char* Says;
  } refused[] = {{"open", "is open to other users (mode 755"},
                 {"link", "is not a folder"},
                 {"file", "is not a folder"},
                 {"foreign", "belongs to another user"}};
  ASSERT_EQ(::mkdir(QFile::encodeName(base + "/open").constData(), 0700), 0);
  ASSERT_EQ(::chmod(QFile::encodeName(base + "/open").constData(), 0755), 0);
  ASSERT_TRUE(QFile::link(base + "/new", base + "/link"));
  QFile file(base + "/file");
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  ASSERT_EQ(::mkdir(QFile::encodeName(base + "/foreign").constData(), 0700), 0);
  // Only the superuser can give a folder away; elsewhere that case is left out.
  const bool canGiveAway =
      ::chown(QFile::encodeName(base + "/foreign").constData(), ::getuid() + 4242, -1) == 0;
  for (const auto& c : refused) {
    if (std::string(c.Name) == "foreign" && !canGiveAway) continue;
    const QString error = TSingleInstance::MakePrivateFolder(base + "/" + c.Name);
    EXPECT_TRUE(error.contains(c.Says)) << c.Name << ": " << error.toStdString();
    EXPECT_TRUE(error.contains(base + "/" + c.Name)) << error.toStdString();
  }
  EXPECT_EQ(mode(base + "/open"), 0755u) << "a refused folder is left as it was";

  // Without a runtime folder the instance uses such a folder in the
  // temporary folder, and refuses to start when it cannot be trusted.
  const TEnvironment noRuntime("XDG_RUNTIME_DIR", nullptr);
  const TEnvironment tmp("TMPDIR", QFile::encodeName(base).constData());
  const QString own = base + QString("/vrell-%1").arg(::getuid());
  {
    TSingleInstance instance;
    EXPECT_EQ(instance.Acquire(), TSingleInstance::TResult::First);
    EXPECT_TRUE(QFile::exists(own + "/QVB32.lock"));
    EXPECT_EQ(mode(own), 0700u);
  }
  ASSERT_EQ(::chmod(QFile::encodeName(own).constData(), 0777), 0);
  TSingleInstance instance;
  EXPECT_EQ(instance.Acquire(), TSingleInstance::TResult::Failed);
  EXPECT_TRUE(instance.ErrorText().contains(own)) << instance.ErrorText().toStdString();
}

}  // namespace
}  // namespace vrell
