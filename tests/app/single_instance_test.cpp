#include "app/single_instance.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSysInfo>

#include "temp_folder.h"

namespace vrell {
namespace {

QString Folder(const testing::TTempFolder& temp) {
  return QString::fromStdString(temp.Path());
}

TEST(SingleInstance, SecondStartCallsTheFirstAndDoesNotRun) {
  testing::TTempFolder temp;
  TSingleInstance first(Folder(temp));
  ASSERT_EQ(first.Acquire(), TSingleInstance::TResult::First);
  int calls = 0;
  QObject::connect(&first, &TSingleInstance::instanceMessage, [&calls] { ++calls; });

  TSingleInstance second(Folder(temp));
  EXPECT_EQ(second.Acquire(), TSingleInstance::TResult::AnotherRunning);
  for (int i = 0; i < 50 && calls == 0; ++i)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  EXPECT_EQ(calls, 1);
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
  int calls = 0;
  QObject::connect(&instance, &TSingleInstance::instanceMessage, [&calls] { ++calls; });
  TSingleInstance later(Folder(temp));
  EXPECT_EQ(later.Acquire(), TSingleInstance::TResult::AnotherRunning);
  for (int i = 0; i < 50 && calls == 0; ++i)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  EXPECT_EQ(calls, 1);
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

}  // namespace
}  // namespace vrell
