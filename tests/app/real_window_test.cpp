// The installed program in a real X server: it starts, shows the title room
// in its view, lets no second copy run, takes a fill clicked into the first
// picture through the X server, saves slot 1 when told to end, and shows
// that fill in the thumbnail when started again. Runs only when started by
// RealWindowTest.cmake, which installs the program and starts Xvfb; skipped
// otherwise.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QStringList>
#include <QThread>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "app/zoom.h"
#include "engine/main_window_core.h"
#include "image/kp8_library.h"
#include "qt/indexed_image.h"
#include "qt/pixel_zoom.h"
#include "qt/qt_user_interface.h"
#include "settings/display_settings.h"
#include "settings/settings.h"
#include "settings/settings_file_store.h"

namespace vrell {
namespace {

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// The picture of a library image, in the library's colours.
QImage LibraryPicture(const std::string& libraryFile, const std::string& name) {
  TQtDisplay display;
  TKP8Library library(display);
  library.Open(libraryFile);
  TImageNode* node = library.LoadImage(name);
  const TKP8ImageData* surface = library.GetImageData(node);
  TIndexedImage pixels(surface->Width, surface->Height);
  pixels.SelectPalette(library.GetHPal());
  library.DrawImage(pixels, {0, 0}, node);
  library.ReleaseImage(node);
  return pixels.Image();
}

// The settings an installation leaves: the saves folder, and no start-up
// splash over the view the test reads.
void WriteSettings(const std::filesystem::path& saves) {
  std::filesystem::create_directories(saves);
  TSettingsFileStore store(DefaultSettingsFile());
  ASSERT_TRUE(store.OpenKey(kProductKey, true));
  store.WriteString(kDirectoryValue, saves.string());
  store.WriteBool(kSplashScreenValue, false);
}

QImage GrabScreen() {
  return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(
      QImage::Format_RGB32);
}

// Whether Rows of Expected appear in Screen with Expected's top-left at At.
bool ShowsAt(const QImage& screen, const QImage& expected, QPoint at, int firstRow) {
  if (!screen.rect().contains(QRect(at, expected.size()))) return false;
  for (int y = firstRow; y < expected.height(); ++y)
    for (int x = 0; x < expected.width(); ++x)
      if (screen.pixel(at.x() + x, at.y() + y) != expected.pixel(x, y)) return false;
  return true;
}

// Where the view shows the title picture's bottom rows (the part that does
// not dissolve), looked for where the layout puts it and then anywhere.
std::optional<QPoint> FindView(const QImage& screen, const QImage& title, int firstRow) {
  const TMainWindowLayout layout =
      TMainWindowCore::FormResize(TMainWindowCore::DesignLayout(), screen.width(), screen.height());
  const QPoint guess(layout.Frame.Left + 1, layout.Frame.Top + 1);
  if (ShowsAt(screen, title, guess, firstRow)) return guess;
  for (int y = 0; y + title.height() <= screen.height(); ++y)
    for (int x = 0; x + title.width() <= screen.width(); ++x)
      if (screen.pixel(x, y + firstRow) == title.pixel(0, firstRow) &&
          ShowsAt(screen, title, {x, y}, firstRow))
        return QPoint(x, y);
  return std::nullopt;
}

std::optional<QPoint> WaitForView(const QImage& title, int firstRow, QImage& screen) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < 20000) {
    screen = GrabScreen();
    if (auto at = FindView(screen, title, firstRow)) return at;
    QThread::msleep(200);
  }
  return std::nullopt;
}

// Waits until the title no longer shows at View (the game went into a
// picture); whether it went within 20 s. Then a moment for the picture's
// first paint to settle.
bool WaitForTitleToGo(const QImage& title, QPoint view, int firstRow) {
  QElapsedTimer clock;
  clock.start();
  while (ShowsAt(GrabScreen(), title, view, firstRow)) {
    if (clock.elapsed() > 20000) return false;
    QThread::msleep(100);
  }
  QThread::msleep(500);
  return true;
}

// A left click at Screen point At, sent through the X server as a person's.
void ClickAt(QPoint at) {
  QProcess xdotool;
  xdotool.start("xdotool",
                {"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
  ASSERT_TRUE(xdotool.waitForFinished(10000)) << "xdotool did not run";
  ASSERT_EQ(xdotool.exitCode(), 0) << "xdotool failed";
}

// The first thumbnail's picture, inside its frame, as the screen shows it.
QImage FirstThumbnail(const QImage& screen, QPoint view) {
  return screen.copy(view.x() - 5 + 2, view.y() + 339 + 2, 125, 75);
}

// Waits until the first thumbnail differs from Before; the screen then.
QImage WaitForThumbnailChange(const QImage& before, QPoint view) {
  QElapsedTimer clock;
  clock.start();
  QImage screen = GrabScreen();
  while (FirstThumbnail(screen, view) == before && clock.elapsed() < 20000) {
    QThread::msleep(200);
    screen = GrabScreen();
  }
  return screen;
}

TEST(RealWindow, InstalledProgramShowsTitleRefusesSecondCopyAndSavesOnEnd) {
  const std::string program = Env("VRELL_REAL_WINDOW_PROGRAM");
  if (program.empty()) GTEST_SKIP() << "started without RealWindowTest.cmake";
  const std::string home = std::filesystem::canonical(program).parent_path().string() + "/";
  const std::filesystem::path saves = Env("VRELL_REAL_WINDOW_SAVES");
  ASSERT_NO_FATAL_FAILURE(WriteSettings(saves));
  const QImage title = LibraryPicture(home + "vrell.kp8", "titlebg");
  const int firstRow = 250;

  QProcess game;
  game.start(QString::fromStdString(program), {});
  ASSERT_TRUE(game.waitForStarted());
  QImage screen;
  const std::optional<QPoint> view = WaitForView(title, firstRow, screen);
  const std::string shot = Env("VRELL_SCREENSHOT");
  if (!shot.empty()) screen.save(QString::fromStdString(shot));
  ASSERT_TRUE(view.has_value()) << "the title room never showed; screenshot " << shot;
  // A person looks at the title once it has dissolved in.
  QThread::msleep(3000);
  if (!shot.empty()) GrabScreen().save(QString::fromStdString(shot));
  const QRect thumbs(view->x() - 5, view->y() + 339, 522, 79);

  QProcess second;
  second.start(QString::fromStdString(program), {});
  ASSERT_TRUE(second.waitForFinished(10000)) << "a second copy kept running";
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_EQ(game.state(), QProcess::Running);

  // Into the first picture (a click anywhere leaves the title), then a fill
  // in its background; the thumbnail shows it.
  const QImage unpainted = FirstThumbnail(screen, *view);
  ClickAt(*view + QPoint(256, 160));
  ASSERT_TRUE(WaitForTitleToGo(title, *view, firstRow)) << "the click did not leave the title";
  ClickAt(*view + QPoint(60, 60));
  const QImage painted = FirstThumbnail(WaitForThumbnailChange(unpainted, *view), *view);
  ASSERT_NE(painted, unpainted) << "the fill never reached the first thumbnail";

  game.terminate();
  ASSERT_TRUE(game.waitForFinished(10000));
  EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(game.exitCode(), 0);
  std::ifstream slot(saves / "QVB_sg1.dat", std::ios::binary);
  ASSERT_TRUE(slot) << "slot 1 was not saved";
  char header[3] = {};
  slot.read(header, 3);
  EXPECT_EQ(std::string(header, 3), "QVB");

  QProcess again;
  again.start(QString::fromStdString(program), {});
  ASSERT_TRUE(again.waitForStarted());
  QImage screenAgain;
  const std::optional<QPoint> viewAgain = WaitForView(title, firstRow, screenAgain);
  ASSERT_TRUE(viewAgain.has_value());
  // The restart shows the picture as it was left: the fill, not the start.
  EXPECT_EQ(FirstThumbnail(screenAgain, *viewAgain), painted)
      << "the first thumbnail lost the fill over a restart";
  const QRect others = thumbs.adjusted(131, 0, 0, 0);
  EXPECT_EQ(screenAgain.copy(others.translated(*viewAgain - *view)), screen.copy(others))
      << "the other thumbnails differ after a restart";
  again.terminate();
  EXPECT_TRUE(again.waitForFinished(10000));
  EXPECT_EQ(again.exitCode(), 0);
}

}  // namespace
}  // namespace vrell

namespace vrell {
namespace {

// Clicks the left button at a screen position through the X server's own
// input (xdotool), as a hand on the mouse would.
bool RealClick(QPoint at) {
  QProcess tool;
  tool.start("xdotool",
             {"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
  return tool.waitForFinished(10000) && tool.exitCode() == 0;
}

// The screen pixel at At once it differs from Before, or Before after 20 s
// (a loaded machine can take seconds).
QRgb WaitForChange(QPoint at, QRgb before) {
  QElapsedTimer clock;
  clock.start();
  QRgb now = before;
  while (clock.elapsed() < 20000 && (now = GrabScreen().pixel(at)) == before)
    QThread::msleep(50);
  return now;
}

// The screen pixel at At once it is Expected, or what it is after 20 s.
QRgb WaitForColor(QPoint at, QRgb expected) {
  QElapsedTimer clock;
  clock.start();
  QRgb now = GrabScreen().pixel(at);
  while (now != expected && clock.elapsed() < 20000) {
    QThread::msleep(50);
    now = GrabScreen().pixel(at);
  }
  return now;
}

// Whether every Zoom x Zoom block of Area on Screen is one colour.
bool AllBlocksUniform(const QImage& screen, QRect area, int zoom) {
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      const int blockX = area.left() + (x - area.left()) / zoom * zoom;
      const int blockY = area.top() + (y - area.top()) / zoom * zoom;
      if (screen.pixel(x, y) != screen.pixel(blockX, blockY)) return false;
    }
  return true;
}

// The installed program on a 1920 x 1080 screen, where it fits at zoom 2:
// the view covers 1024 x 640 screen pixels in 2 x 2 blocks, real clicks at
// the zoomed places reach the thumbnail, two paint colours and the picture,
// and after the end the next start shows the same zoom and the fills.
// The installed program on a 1920 x 1080 screen, where it fits at zoom 2,
// with its settings written afresh and the title it starts with.
class RealWindowZoomed : public ::testing::Test {
 protected:
  static constexpr int kZoom = 2;
  static constexpr int kFirstRow = 250 * kZoom;

  void SetUp() override {
    Program = Env("VRELL_REAL_WINDOW_PROGRAM");
    if (Program.empty()) GTEST_SKIP() << "started without RealWindowTest.cmake";
    if (QGuiApplication::primaryScreen()->size() != QSize(1920, 1080))
      GTEST_SKIP() << "needs a 1920 x 1080 screen";
    if (QProcess::execute("xdotool", {"version"}) != 0) GTEST_SKIP() << "xdotool is not installed";
    const std::string home = std::filesystem::canonical(Program).parent_path().string() + "/";
    ASSERT_NO_FATAL_FAILURE(WriteSettings(Env("VRELL_REAL_WINDOW_SAVES")));
    Title = ZoomImage(LibraryPicture(home + "vrell.kp8", "titlebg"), kZoom);
  }

  std::string Program;
  QImage Title;
};

TEST_F(RealWindowZoomed, FitsAtZoomTwoTakesRealClicksAndRestartsTheSame) {
  QProcess game;
  game.start(QString::fromStdString(Program), {});
  ASSERT_TRUE(game.waitForStarted());
  QImage screen;
  const std::optional<QPoint> view = WaitForView(Title, kFirstRow, screen);
  const std::string shot = Env("VRELL_SCREENSHOT");
  if (!shot.empty()) screen.save(QString::fromStdString(shot));
  ASSERT_TRUE(view.has_value()) << "the zoomed title room never showed; screenshot " << shot;
  EXPECT_EQ(*view, QPoint(448, 122)) << "the 1024 x 640 view is centred as the design centres it";
  // Design pixel (x, y) of the view lies at View + (x, y) * zoom; a click
  // aims at the middle of its block.
  const auto at = [&](int x, int y) { return *view + QPoint(x, y) * kZoom + QPoint(1, 1); };

  const QPoint thumb = at(59, 378);  // the first thumbnail, below the view
  const QPoint sky = at(35, 25);
  ASSERT_TRUE(RealClick(thumb));
  ASSERT_TRUE(WaitForTitleToGo(Title, *view, kFirstRow))
      << "the click on the thumbnail did not enter the picture";
  const QRgb plain = GrabScreen().pixel(sky);
  ASSERT_TRUE(RealClick(at(157, 296)));  // colour button 3
  ASSERT_TRUE(RealClick(sky));
  const QRgb first = WaitForChange(sky, plain);
  EXPECT_NE(first, plain) << "the fill did not reach the picture";
  ASSERT_TRUE(RealClick(at(286, 296)));  // colour button 6
  ASSERT_TRUE(RealClick(sky));
  const QRgb second = WaitForChange(sky, first);
  EXPECT_NE(second, first) << "the second colour button was not reached";
  QThread::msleep(300);
  screen = GrabScreen();
  EXPECT_TRUE(AllBlocksUniform(screen, QRect(*view, QSize(512, 320) * kZoom), kZoom))
      << "a view pixel is not a 2 x 2 block";
  if (!shot.empty()) screen.save(QString::fromStdString(shot));

  game.terminate();
  ASSERT_TRUE(game.waitForFinished(10000));
  EXPECT_EQ(game.exitCode(), 0);

  QProcess again;
  again.start(QString::fromStdString(Program), {});
  ASSERT_TRUE(again.waitForStarted());
  QImage screenAgain;
  const std::optional<QPoint> viewAgain = WaitForView(Title, kFirstRow, screenAgain);
  ASSERT_TRUE(viewAgain.has_value()) << "the next start is not at zoom 2";
  EXPECT_EQ(*viewAgain, *view);
  ASSERT_TRUE(RealClick(thumb));
  EXPECT_EQ(WaitForColor(sky, second), second) << "the fill is not kept";
  again.terminate();
  EXPECT_TRUE(again.waitForFinished(10000));
}

// Presses keys through the X server's own input (xdotool) into the window
// under the pointer.
bool RealKeys(const QStringList& keys) {
  QProcess tool;
  tool.start("xdotool", QStringList{"key", "--delay", "100"} + keys);
  return tool.waitForFinished(10000) && tool.exitCode() == 0;
}

// Waits until the screen shows Expected anywhere; whether it did within 20 s.
bool WaitForPicture(const QImage& expected) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < 20000) {
    if (FindView(GrabScreen(), expected, 0)) return true;
    QThread::msleep(50);
  }
  return false;
}

// The window's commands take real key presses of the X server: Ctrl+Z and
// Ctrl+Y step the picture's history one step each, Ctrl+Minus, Ctrl+Plus and
// Ctrl+0 zoom the view, and F11 goes into fullscreen, which is kept.
TEST_F(RealWindowZoomed, TheCommandsTakeRealKeys) {
  QProcess game;
  game.start(QString::fromStdString(Program), {});
  ASSERT_TRUE(game.waitForStarted());
  QImage screen;
  const std::optional<QPoint> view = WaitForView(Title, kFirstRow, screen);
  ASSERT_TRUE(view.has_value()) << "the zoomed title room never showed";
  const auto at = [&](int x, int y) { return *view + QPoint(x, y) * kZoom + QPoint(1, 1); };
  const QPoint sky = at(35, 25);
  ASSERT_TRUE(RealClick(at(59, 378)));  // the first thumbnail
  ASSERT_TRUE(WaitForTitleToGo(Title, *view, kFirstRow));
  const QRgb plain = GrabScreen().pixel(sky);
  ASSERT_TRUE(RealClick(at(157, 296)));  // colour button 3
  ASSERT_TRUE(RealClick(sky));
  const QRgb first = WaitForChange(sky, plain);
  ASSERT_TRUE(RealClick(at(286, 296)));  // colour button 6
  ASSERT_TRUE(RealClick(sky));
  const QRgb second = WaitForChange(sky, first);
  ASSERT_NE(second, first) << "the fills did not reach the picture";

  ASSERT_TRUE(RealKeys({"ctrl+z"}));
  EXPECT_EQ(WaitForChange(sky, second), first) << "Ctrl+Z undoes one step";
  ASSERT_TRUE(RealKeys({"ctrl+y"}));
  EXPECT_EQ(WaitForChange(sky, first), second) << "Ctrl+Y redoes it";

  // At zoom 1 the view shows every other pixel of the zoomed view, centred
  // as the design centres it at the screen's size.
  const QImage zoomed = GrabScreen().copy(QRect(*view, QSize(512, 320) * kZoom));
  const QImage unzoomed = zoomed.scaled(512, 320);
  const TMainWindowLayout layout =
      TMainWindowCore::FormResize(TMainWindowCore::DesignLayout(), screen.width(), screen.height());
  const QRect viewAtOne(layout.Frame.Left + 1, layout.Frame.Top + 1, 512, 320);
  const QRect viewAtTwo(*view, zoomed.size());
  ASSERT_TRUE(RealKeys({"ctrl+minus"}));
  EXPECT_TRUE(WaitForPicture(unzoomed)) << "Ctrl+Minus";
  ASSERT_TRUE(RealKeys({"ctrl+plus"}));
  EXPECT_TRUE(WaitForPicture(zoomed)) << "Ctrl+Plus";
  ASSERT_TRUE(RealKeys({"ctrl+minus"}));
  ASSERT_TRUE(WaitForPicture(unzoomed));
  ASSERT_TRUE(RealKeys({"ctrl+0"}));
  EXPECT_TRUE(WaitForPicture(zoomed)) << "Ctrl+0";

  ASSERT_TRUE(RealKeys({"F11"}));
  QThread::msleep(500);
  game.terminate();
  ASSERT_TRUE(game.waitForFinished(10000));
  TSettingsFileStore store(DefaultSettingsFile());
  ASSERT_TRUE(store.OpenKey(kProductKey, false));
  const TDisplaySettings display = ReadDisplaySettings(store);
  EXPECT_TRUE(display.FullScreen) << "F11";
  EXPECT_EQ(display.Zoom, kZoomToFit);
}

}  // namespace
}  // namespace vrell
