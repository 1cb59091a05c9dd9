// The program as a new user starts it: no settings file, no saves folder.
// The first start sets itself up as an installation would and reaches the
// first frame of the title room; at the end it saves into the new folder.
// Two users on one computer each get their own.

#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <filesystem>

#include "settings/settings.h"
#include "settings/settings_file_store.h"
#include "support/run_tool.h"
#include "support/temp_folder.h"

namespace vrell {
namespace {

std::filesystem::path Program() {
  return std::filesystem::path(testing::BuildBin()) / "vrell";
}

// Starts the program as the user whose home is Home and waits for the first
// frame it shows (the view painted with the title room), then ends it as a
// session end would.
void StartAndEnd(const std::filesystem::path& home) {
  const std::filesystem::path runtime = home.parent_path() / (home.filename().string() + "-run");
  std::filesystem::create_directories(runtime);
  std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
  int frame[2];
  ASSERT_EQ(::pipe(frame), 0);
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "TMPDIR"})
    environment.remove(name);
  environment.insert("HOME", QString::fromStdString(home.string()));
  environment.insert("XDG_RUNTIME_DIR", QString::fromStdString(runtime.string()));
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  environment.insert("VRELL_FIRST_FRAME_FD", QString::number(frame[1]));
  QProcess game;
  game.setProcessEnvironment(environment);
  game.setProcessChannelMode(QProcess::ForwardedChannels);
  game.start(QString::fromStdString(Program().string()), {});
  ::close(frame[1]);
  ASSERT_TRUE(game.waitForStarted());
  pollfd wait{frame[0], POLLIN, 0};
  char byte = 0;
  const bool shown = ::poll(&wait, 1, 60000) == 1 && ::read(frame[0], &byte, 1) == 1;
  ::close(frame[0]);
  EXPECT_TRUE(shown) << "no first frame";
  game.terminate();
  ASSERT_TRUE(game.waitForFinished(30000));
  EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(game.exitCode(), 0);
}

TEST(FirstStart, EachNewUserGetsASavesFolderAndReachesTheTitleRoom) {
  // The build makes the data files before the tests.
  ASSERT_TRUE(std::filesystem::exists(Program().parent_path() / "vrell.kp8"))
      << "no data files beside " << Program();
  testing::TTempFolder temp;
  for (const char* user : {"ann", "ben"}) {
    SCOPED_TRACE(user);
    const std::filesystem::path home = temp.Path() / user;
    std::filesystem::create_directories(home);
    StartAndEnd(home);
    const std::filesystem::path saves = home / ".local/share/vrell/saves";
    EXPECT_TRUE(std::filesystem::exists(saves / "QVB_sg1.dat")) << "nothing saved at the end";
    TSettingsFileStore store(home / ".config/vrell/vrell.conf");
    ASSERT_TRUE(store.OpenKey(kProductKey, false));
    EXPECT_EQ(store.ValueKind(kDirectoryValue), TSettingsValueKind::String);
    EXPECT_EQ(store.ReadString(kDirectoryValue), saves.string());
  }
}

}  // namespace
}  // namespace vrell
