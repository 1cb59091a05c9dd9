// Pictures out of the game: the PNG file of a picture at several sizes,
// printing to a PDF file, the thumbnails' menu, Ctrl+S and a save that
// fails, and the command line's export of the automatic saved game.

#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/dlg_about.h"
#include "app/form_help.h"
#include "app/form_vrell.h"
#include "app/picture_actions.h"
#include "app/picture_export.h"
#include "coloring/coloring_fixture.h"
#include "coloring/drawing.h"
#include "coloring/picture_pixels.h"
#include "engine/globals.h"
#include "engine/world.h"
#include "main_window_fixture.h"
#include "settings/settings.h"
#include "settings/settings_file_store.h"
#include "support/image_compare.h"
#include "support/temp_folder.h"

namespace vrell {
namespace {

using coloring::kPictureHeight;
using coloring::kPictureWidth;
using coloring::TVrellDrawing;

// QString::fromStdString reads the bytes as UTF-8, so the temporary and game folders' paths have
// to be valid UTF-8 to come through unchanged.
QString Q(const std::filesystem::path& path) {
  return QString::fromStdString(path.string());
}

// No two entries share a colour, and red, green and blue differ in each, so
// a wrong index or swapped channels show.
TPaletteEntries DistinctPalette() {
  TPaletteEntries palette{};
  // Red is the index itself, which alone keeps the entries distinct, and red and green add up to
  // 255, an odd sum, so they cannot be equal. Entry 1, for example, is red 1, green 254 and blue
  // 37 + 11 = 48.
  for (int i = 0; i < 256; ++i)
    palette[static_cast<std::size_t>(i)] = {static_cast<std::uint8_t>(i),
                                            static_cast<std::uint8_t>(255 - i),
                                            static_cast<std::uint8_t>((i * 37 + 11) % 256), 0};
  return palette;
}

// The palette's fourth member is left out; qRgb makes the colour fully opaque, which is what
// QImage::pixel returns for an opaque pixel.
QRgb ColorOf(const TPaletteEntries& palette, std::uint8_t index) {
  const TPaletteEntry& e = palette[index];
  return qRgb(e.Red, e.Green, e.Blue);
}

// Whether every Scale x Scale block of Image shows its picture pixel.
::testing::AssertionResult ShowsPicture(const QImage& image, const TPixelImage& picture,
                                        const TPaletteEntries& palette, int scale) {
  // The size has to match first: it keeps the index worked out below inside the picture's pixels.
  if (image.width() != picture.Width * scale || image.height() != picture.Height * scale)
    return ::testing::AssertionFailure() << "size " << image.width() << " x " << image.height();
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // Integer division maps a whole block to one picture pixel: at scale 4, image columns 0 to 3
      // read picture column 0 and columns 4 to 7 read column 1. Rows are taken to lie top down,
      // Width bytes each, with no padding.
      const std::uint8_t index =
          picture.Pixels[static_cast<std::size_t>((y / scale) * picture.Width + x / scale)];
      // The comparison includes alpha, so a transparent pixel fails even where its red, green and
      // blue are right.
      if (image.pixel(x, y) != ColorOf(palette, index))
        return ::testing::AssertionFailure()
               << "pixel (" << x << ", " << y << ") is " << std::hex << image.pixel(x, y)
               << ", not the colour of index " << std::dec << int(index);
    }
  }
  return ::testing::AssertionSuccess();
}

// Adds nothing to the coloring fixture; it only gives these tests a suite name of their own.
class PictureFile : public coloring::testing::TColoringTest {};

TEST_F(PictureFile, HoldsThePictureInPaletteColoursWithoutTheFrameAtEveryScale) {
  TVrellDrawing picture(coloring::testing::FixtureMapFile());
  picture.SetBackground(3, false);  // the randomly coloured variant
  picture.AddObject(9, false);
  picture.AddObject(17, true);
  picture.AddObject(30, false);
  picture.MoveObject({20, 30}, 1, true);
  // Gives a point inside region r of object k, or of the background when k is 0, in picture
  // coordinates: the map's seed plus the object's position. The position is read at the call, so a
  // seed taken after a move still hits the object.
  const auto seed = [&picture](int k, int r) {
    coloring::TVrellDrawingObject* obj = k == 0 ? picture.Background() : picture.Object(k);
    return PtAdd(obj->Map().Seed(r), obj->Position());
  };
  picture.FillAt(seed(3, 1), 77);
  picture.FillAt(seed(0, 2), 140);
  picture.ToggleMirror(2);
  picture.SetHalf(3, false);

  // The reference is drawn on a canvas of exactly the picture's size, at its origin and before the
  // selection below, so it holds neither a surround nor a selection frame.
  coloring::testing::TCanvas clean(kPictureWidth, kPictureHeight);
  picture.SetTarget(&clean.Surface(), {0, 0});
  picture.RedrawAll();
  const TPixelImage expected = testing::ReadPixels(clean.Surface());

  // On the screen the child has object 2 selected, framed.
  coloring::testing::TCanvas screen(512, 320);
  // From here on the drawing targets the larger canvas at an offset, as it would during play. An
  // export that used the current target or offset instead of its own would show up in the
  // comparisons below.
  picture.SetTarget(&screen.Surface(), {15, 15});
  picture.RedrawAll();
  picture.SetSelected(2, true);
  // Taken after the selection, so this copy has the frame in it; it is compared with the canvas
  // again once the exports are done.
  const TPixelImage shown = testing::ReadPixels(screen.Surface());

  const TPaletteEntries palette = DistinctPalette();
  testing::TTempFolder folder;
  for (int scale : {1, 2, 4}) {
    SCOPED_TRACE(scale);
    const QString file = Q(folder.Path() / ("picture-" + std::to_string(scale) + ".png"));
    // Rendered anew for each scale, so a render that left the drawing changed would also spoil the
    // next round.
    const TPixelImage pixels = coloring::RenderPicturePixels(picture);
    // WritePng returns the error text, and an empty string means success. The check then reads the
    // file back, so it covers what was stored and not just the image in memory.
    ASSERT_TRUE(WritePng(PictureImage(pixels, palette, scale), file).isEmpty());
    EXPECT_TRUE(ShowsPicture(QImage(file), expected, palette, scale));
  }
  EXPECT_TRUE(testing::SameImage(shown, testing::ReadPixels(screen.Surface())))
      << "the export drew on the screen";
  // Rendering has to hand the drawing back as it was, with the same target and selection, or the
  // game would go on drawing in the wrong place.
  EXPECT_EQ(picture.Target(), &screen.Surface());
  EXPECT_TRUE(picture.Object(2)->Selected);
}

TEST(PicturePrint, OnePageLandscapeWithThePictureCentredAndAsLargeAsTheMarginsAllow) {
  const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
  // A missing renderer fails the test instead of skipping it, so the print check cannot drop out
  // unnoticed.
  ASSERT_FALSE(pdftoppm.isEmpty())
      << "pdftoppm is not installed: scripts/install-deps.sh installs it (poppler-utils)";
  // A quarter red, three quarters blue, and a band of one-pixel checks.
  TPixelImage picture = coloring::testing::Blank(kPictureWidth, kPictureHeight, 2);
  for (int y = 0; y < kPictureHeight; ++y) {
    for (int x = 0; x < kPictureWidth; ++x) {
      // The picture is 376 pixels wide, so columns 0 to 93 are red and 94 to 375 blue. Rows 150 to
      // 174 are then overwritten with the checks, which change colour at every pixel.
      std::uint8_t index = x < kPictureWidth / 4 ? 1 : 2;
      if (y >= 150 && y < 175) index = (x + y) % 2 == 0 ? 3 : 4;
      coloring::testing::Put(picture, x, y, index);
    }
  }
  TPaletteEntries palette{};
  palette[1] = {200, 30, 30, 0};
  palette[2] = {30, 30, 200, 0};
  palette[3] = {250, 250, 0, 0};
  palette[4] = {0, 160, 0, 0};

  testing::TTempFolder folder;
  const QString pdf = Q(folder.Path() / "picture.pdf");
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(pdf);
  printer.setPageSize(QPageSize(QPageSize::A4));
  ASSERT_TRUE(PrintPicture(printer, PictureImage(picture, palette, 1)));
  // Read after printing, so that it reflects the page layout PrintPicture left on the printer,
  // orientation included. The unit is inches, to be multiplied by the resolution below.
  const QRectF inside = printer.pageLayout().paintRect(QPageLayout::Inch);

  constexpr int kDpi = 300;
  QProcess render;
  render.start(pdftoppm, {"-r", QString::number(kDpi), "-png", pdf, Q(folder.Path() / "page")});
  ASSERT_TRUE(render.waitForFinished(60000));
  ASSERT_EQ(render.exitCode(), 0) << render.readAllStandardError().toStdString();
  // pdftoppm adds the page number to the prefix it is given, so the pages are found by extension
  // and not by a fixed name. The PDF in the same folder is passed over.
  std::vector<std::filesystem::path> pages;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
    if (entry.path().extension() == ".png") pages.push_back(entry.path());
  ASSERT_EQ(pages.size(), 1u) << "one page";
  const QImage page(Q(pages[0]));
  ASSERT_GT(page.width(), page.height()) << "landscape";

  // The printed area is everything that is not white paper.
  const QImage paper = page.convertToFormat(QImage::Format_RGB32);
  // Starts as a null rectangle, which a union ignores, and grows by one strip for every row that
  // has ink.
  QRect printed;
  for (int y = 0; y < paper.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(paper.constScanLine(y));
    // Closes in from both ends to the first pixels that are not white. On a blank row left runs
    // past right, so the second loop does not start and the row adds nothing; testing the bounds
    // first keeps both loops inside the row.
    int left = 0, right = paper.width() - 1;
    while (left <= right && row[left] == qRgb(255, 255, 255))
      ++left;
    while (right >= left && row[right] == qRgb(255, 255, 255))
      --right;
    if (left <= right) printed |= QRect(left, y, right - left + 1, 1);
  }
  // Also guards the division by the height below.
  ASSERT_FALSE(printed.isEmpty());
  // QRect::center rounds to whole pixels and the renderer may shift an edge, hence the allowance
  // of two pixels.
  EXPECT_NEAR(printed.center().x(), page.width() / 2.0, 2);
  EXPECT_NEAR(printed.center().y(), page.height() / 2.0, 2);
  EXPECT_NEAR(double(printed.width()) / printed.height(), 376.0 / 225.0, 0.01);
  const double fullWidth = inside.width() * kDpi;
  const double fullHeight = inside.height() * kDpi;
  // With its proportions kept, the picture generally reaches the margins in one direction only, so
  // one match is enough. Four pixels at 300 dpi are about a third of a millimetre.
  EXPECT_TRUE(std::abs(printed.width() - fullWidth) <= 4 ||
              std::abs(printed.height() - fullHeight) <= 4)
      << printed.width() << " x " << printed.height() << " in " << fullWidth << " x " << fullHeight;

  // The colour at the middle of picture pixel (X, Y), and whether it is
  // Index's colour; the renderer's colour conversion may move a channel by a
  // few steps.
  const auto near = [&palette](QRgb shown, std::uint8_t index) {
    const QRgb want = ColorOf(palette, index);
    return std::abs(qRed(shown) - qRed(want)) <= 6 && std::abs(qGreen(shown) - qGreen(want)) <= 6 &&
           std::abs(qBlue(shown) - qBlue(want)) <= 6;
  };
  // Kept as a fraction, since rounding the block size would add up to an error of many pixels
  // towards the right edge.
  const double block = double(printed.width()) / kPictureWidth;
  // fx and fy say where in the block to look, from 0 to 1. By default at(93, y) reads 93.5 blocks
  // from the left, the middle of the last red column.
  const auto at = [&](int x, int y, double fx = 0.5, double fy = 0.5) {
    return page.pixel(printed.left() + static_cast<int>((x + fx) * block),
                      printed.top() + static_cast<int>((y + fy) * block));
  };
  // The three rows lie outside the band of checks, and columns 93 and 94 sit on either side of the
  // border between red and blue.
  for (int y : {10, 100, 200}) {
    EXPECT_TRUE(near(at(10, y), 1));
    EXPECT_TRUE(near(at(93, y), 1));
    EXPECT_TRUE(near(at(94, y), 2));
    EXPECT_TRUE(near(at(370, y), 2));
  }
  // The red quarter ends a quarter of the way across.
  int firstBlue = printed.left();
  // The bound ends the search when there is no blue at all; the position is then the right edge
  // and the check below fails.
  while (firstBlue < printed.right() && !near(page.pixel(firstBlue, printed.top() + 20), 2))
    ++firstBlue;
  EXPECT_NEAR(firstBlue - printed.left(), printed.width() / 4.0, 2);
  // Every check is a sharp block of its own colour, also off its middle,
  // where smoothing would blend it with its neighbours.
  for (int x = 100; x < 110; ++x) {
    for (int y = 160; y < 164; ++y) {
      // Looks at two opposite points of each check, (0.3, 0.7) and (0.7, 0.3), far enough from the
      // edges to allow for rounding.
      for (double f : {0.3, 0.7})
        EXPECT_TRUE(near(at(x, y, f, 1 - f), (x + y) % 2 == 0 ? 3 : 4)) << x << ", " << y;
    }
  }
}

// The main window on this build's game data.
class PictureActionsTest : public testing::TMainWindowTest {
 protected:
  void SetUp() override {
    TMainWindowTest::SetUp();
    // A fatal assertion in the base class only leaves the base class's SetUp, so without this test
    // the window would be started on an incomplete setup.
    if (HasFatalFailure()) return;
    StartWindow();
  }
};

TEST_F(PictureActionsTest, RightClickOnAThumbnailOffersSaveAndPrintWithoutSwitchingPicture) {
  // PicBoxes counts from 0, so this is the thumbnail of picture 2.
  TPaletteView* box = Form->PicBoxes[1];
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 20),
                          box->mapToGlobal(QPoint(20, 20)));
  // sendEvent returns once the event has been handled, so the menu has to open without blocking:
  // one that ran its own loop would hold the test here.
  QApplication::sendEvent(box, &event);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  QStringList entries;
  for (const QAction* action : menu->actions())
    entries << action->text();
  EXPECT_EQ(entries, QStringList({"Save picture as image...", "Print picture..."}));
  menu->close();
  // Neither the right click nor the closed menu may select the picture under the mouse.
  EXPECT_EQ(Form->Core().SelectedPic(), 0);
  EXPECT_EQ(Form->PictureActions->CurrentPicture(), 0) << "the title room is no picture";
}

TEST_F(PictureActionsTest, CtrlSInAPictureRoomOffersADatedNameInThePicturesFolder) {
  QTest::mouseClick(Form->PicBoxes[2], Qt::LeftButton);
  ASSERT_EQ(Form->PictureActions->CurrentPicture(), 3);
  Form->activateWindow();
  // Keyboard shortcuts only work in the active window, so the key press has to wait for this.
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
  // A home of the test's own, so the pictures folder is made there.
  testing::TTempFolder home;
  const QByteArray oldHome = qgetenv("HOME");
  const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
  qputenv("HOME", QByteArray::fromStdString(home.Path().string()));
  qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString((home.Path() / "config").string()));
  QString offered;
  // Set up before the key press, because the modal dialog keeps keyClick from returning until it
  // is closed; the timer runs in the dialog's own event loop. If no file dialog is found, the
  // offered name stays empty and the checks below fail.
  QTimer::singleShot(0, [&offered] {
    if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
      offered = dialog->selectedFiles().value(0);
      dialog->reject();
    }
  });
  QTest::keyClick(Form.get(), Qt::Key_S, Qt::ControlModifier);
  // Asked for while the test's home is still in place; after the next lines it would name the
  // user's own folder.
  const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  qputenv("HOME", oldHome);
  qputenv("XDG_CONFIG_HOME", oldConfig);
  const QFileInfo file(offered);
  EXPECT_EQ(file.absolutePath(), pictures + "/Wemp's Glorb Vrell");
  // The folder is made before the dialog is shown, so it is there even though the dialog was
  // cancelled.
  EXPECT_TRUE(file.dir().exists());
  EXPECT_TRUE(QRegularExpression(R"(^Picture 3 \d{4}-\d\d-\d\d \d\d-\d\d\.png$)")
                  .match(file.fileName())
                  .hasMatch())
      << file.fileName().toStdString();
  EXPECT_FALSE(file.exists()) << "Cancel saves nothing";
}

TEST_F(PictureActionsTest, SavesPictureTwoAtFourTimesItsSizeAndTellsWhyASaveFailed) {
  const QString good = Q(Saves.Path() / "two.png");
  ASSERT_TRUE(Form->PictureActions->SavePictureAs(2, good));
  const QImage saved(good);
  // Four times 376 by 225.
  EXPECT_EQ(saved.size(), QSize(1504, 900));
  // Both sides are brought to one pixel format, so that the colours are compared and not the way
  // they are stored.
  EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32),
            Form->PictureActions->PictureImage(2, 4).convertToFormat(QImage::Format_RGB32));
  EXPECT_TRUE(Boxes.empty());

  // A folder that cannot exist: its parent is a file.
  Saves.Touch("blocked");
  const QString bad = Q(Saves.Path() / "blocked" / "two.png");
  EXPECT_FALSE(Form->PictureActions->SavePictureAs(2, bad));
  ASSERT_EQ(Boxes.size(), 1u);
  EXPECT_NE(Boxes[0].find("The picture could not be saved."), std::string::npos) << Boxes[0];
  EXPECT_NE(Boxes[0].find(bad.toStdString()), std::string::npos) << Boxes[0];
  // After the fixed text and the file's name more than four further characters have to follow,
  // which line breaks alone would not fill; that is how a missing reason is noticed without
  // depending on the system's wording.
  EXPECT_GT(Boxes[0].size(),
            std::string("The picture could not be saved.\r\n\r\n").size() + bad.size() + 4)
      << "the reason is missing: " << Boxes[0];
  // The file in the way keeps its single byte: the failed save neither replaced nor emptied it.
  EXPECT_EQ(std::filesystem::file_size(Saves.Path() / "blocked"), 1u);
  EXPECT_TRUE(QImage(good) == saved) << "the earlier file is untouched";
}

// The four files are put in place one after another, and a rename can fail
// after others succeeded (here a folder took the place of a file after the
// pictures were written): the error then says which files hold the new
// pictures.
TEST(PictureExport, ARenameFailingPartWaySaysWhichFilesWereWritten) {
  struct Case {
    int blocked;  // the file whose place a folder takes; 0 for none
    const char* written;
  } cases[] = {
      {0, ""},
      {1, ""},
      {3,
       "; picture-1.png and picture-2.png were written, picture-3.png and picture-4.png were "
       "not"},
      {4, "; picture-1.png, picture-2.png and picture-3.png were written, picture-4.png was not"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.blocked);
    testing::TTempFolder temp;
    const QDir folder(Q(temp.Path()));
    std::vector<std::unique_ptr<QSaveFile>> files;
    for (int n = 1; n <= 4; ++n) {
      // Each QSaveFile writes to a temporary file, and its final name only appears at the commit.
      // All four are open and written before the first commit.
      files.push_back(
          std::make_unique<QSaveFile>(folder.filePath(QString("picture-%1.png").arg(n))));
      ASSERT_TRUE(files.back()->open(QIODevice::WriteOnly));
      files.back()->write("new");
    }
    const QString blocked = folder.filePath(QString("picture-%1.png").arg(c.blocked));
    if (c.blocked != 0) {
      // The folder is made only now because QSaveFile refuses to open on a folder; this way the
      // writing succeeds and the rename is what fails.
      ASSERT_TRUE(folder.mkdir(blocked));
    }

    const QString error = CommitInOrder(files);
    // Destroying a QSaveFile that was not committed removes its temporary file, so this has to
    // come before the folder's entries are counted.
    files.clear();
    if (c.blocked == 0) {
      EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    } else {
      EXPECT_TRUE(error.startsWith(QDir::toNativeSeparators(blocked) + ": "))
          << error.toStdString();
      // When the first file fails nothing has been written, so the error must not speak of written
      // files at all.
      if (*c.written == '\0') {
        EXPECT_FALSE(error.contains(" written")) << error.toStdString();
      } else {
        EXPECT_TRUE(error.endsWith(c.written)) << error.toStdString();
      }
    }
    // The files before the failed one are written, none after it; no
    // temporary file is left.
    const int written = c.blocked == 0 ? 4 : c.blocked - 1;
    for (int n = 1; n <= 4; ++n)
      EXPECT_EQ(QFileInfo(folder.filePath(QString("picture-%1.png").arg(n))).isFile(), n <= written)
          << n;
    // Hidden entries are counted as well, so that a leftover temporary file cannot escape notice.
    EXPECT_EQ(folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(),
              c.blocked == 0 ? 4 : written + 1);
  }
}

// The program's command line, run as its own process with no display.
class ExportCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    // The build makes both before the tests.
    for (const char* file : {"vrell", "vrell.kp8", "vrell-sim"})
      ASSERT_TRUE(std::filesystem::exists(testing::GameFolder() / file))
          << "no " << file << " in " << testing::GameFolder();
    std::filesystem::create_directories(Install);
    const std::filesystem::path config = Folder.Path() / "config";
    // Writes the setting that tells the program where its saved games lie. The path has to fit the
    // XDG_CONFIG_HOME given to the program below.
    TSettingsFileStore store(config / "vrell" / "vrell.conf");
    ASSERT_TRUE(store.OpenKey(kProductKey, true));
    store.WriteString(kDirectoryValue, Install.string());
    store.CloseKey();
    Environment = QProcessEnvironment::systemEnvironment();
    // Without these variables the program has no display to connect to and no platform plugin
    // chosen for it, so the export has to manage on its own.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
      Environment.remove(name);
    Environment.insert("XDG_CONFIG_HOME", Q(config));
  }

  // Plays Scenario on the driver with the same folders; false when it failed.
  bool Play(const std::string& scenario) {
    const std::filesystem::path file = Folder.Path() / "scenario.txt";
    // The stream is a temporary, closed at the end of this statement, so the scenario is
    // completely on disk before the driver starts. A later call overwrites it.
    std::ofstream(file) << scenario;
    QProcess sim;
    // The scenario's relative names, such as view-1.png, end up in this folder, where the tests
    // look for them.
    sim.setWorkingDirectory(Q(Folder.Path()));
    sim.start(
        Q(testing::GameFolder() / "vrell-sim"),
        {"--home", Q(testing::GameFolder()), "--install", Q(Install), "--seed", "7", Q(file)});
    return sim.waitForFinished(120000) && sim.exitCode() == 0;
  }

  // Runs the program and returns its exit code, or -1 when it did not start, did not finish within
  // a minute or crashed, so that neither is taken for the expected 0 or 1. Output and Errors hold
  // the text of the last run that finished.
  int Export(const QStringList& arguments) {
    QProcess vrell;
    vrell.setProcessEnvironment(Environment);
    vrell.start(Q(testing::GameFolder() / "vrell"), arguments);
    if (!vrell.waitForFinished(60000)) return -1;
    Output = vrell.readAllStandardOutput().toStdString();
    Errors = vrell.readAllStandardError().toStdString();
    return vrell.exitStatus() == QProcess::NormalExit ? vrell.exitCode() : -1;
  }

  testing::TTempFolder Folder;
  // Has to stay below Folder: members are initialised in the order of their declaration, and this
  // one uses Folder's path.
  std::filesystem::path Install = Folder.Path() / "install";
  QProcessEnvironment Environment;
  std::string Output, Errors;
};

// Colours in picture 1 and 2, then shows each picture (no object selected)
// and closes, which saves slot 1.
const char* const kColouring = R"(tick 130
click 256 160
tick 2
click 426 131
tick 8
shift on
tick
click 472 174
tick 8
shift off
tick
click 60 120
tick 2
thumb 2
tick 2
click 200 200
tick 2
thumb 1
tick 2
shot view-1.png
thumb 2
tick 2
shot view-2.png
thumb 3
tick 2
shot view-3.png
thumb 4
tick 2
shot view-4.png
close
)";

TEST_F(ExportCommand, WritesTheFourPicturesOfTheAutomaticSaveWithoutADisplay) {
  ASSERT_TRUE(Play(kColouring));
  // Neither "out" nor "new" exists yet, so the export has to create both levels.
  const std::filesystem::path out = Folder.Path() / "out" / "new";
  ASSERT_EQ(Export({"--export-pictures", Q(out), "--scale", "2"}), 0) << Errors;
  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE(n);
    const QImage view(Q(Folder.Path() / ("view-" + std::to_string(n) + ".png")));
    const QImage exported(Q(out / ("picture-" + std::to_string(n) + ".png")));
    ASSERT_EQ(exported.size(), QSize(752, 450));
    // Cuts the picture out of the window's screenshot, where it starts at (15, 15).
    const QImage shown = view.copy(15, 15, kPictureWidth, kPictureHeight);
    // The fast transformation picks one pixel per block and blends nothing, so an exact doubling
    // shrinks back to the very colours on the screen.
    const QImage halved = exported.scaled(kPictureWidth, kPictureHeight, Qt::IgnoreAspectRatio,
                                          Qt::FastTransformation);
    EXPECT_EQ(halved.convertToFormat(QImage::Format_RGB32),
              shown.convertToFormat(QImage::Format_RGB32));
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out), {}), 4);
}

TEST_F(ExportCommand, AMissingOrDamagedSaveOrAnUnwritableFolderFailsAndWritesNothing) {
  const std::filesystem::path out = Folder.Path() / "out";
  // Nothing has been played yet, so the install folder holds no saved game.
  EXPECT_EQ(Export({"--export-pictures", Q(out)}), 1);
  EXPECT_NE(Errors.find("no saved game"), std::string::npos) << Errors;
  EXPECT_FALSE(std::filesystem::exists(out));

  // Before the game's first start: no settings, so no folders either.
  const std::filesystem::path fresh = Folder.Path() / "fresh";
  Environment.insert("XDG_CONFIG_HOME", Q(fresh));
  EXPECT_EQ(Export({"--export-pictures", Q(out)}), 1);
  EXPECT_NE(Errors.find("no saved game"), std::string::npos) << Errors;
  EXPECT_FALSE(std::filesystem::exists(fresh)) << "the export set something up";
  EXPECT_FALSE(std::filesystem::exists(out));
  // Back to the settings written in SetUp, which the exports below need to find the saved game.
  Environment.insert("XDG_CONFIG_HOME", Q(Folder.Path() / "config"));

  ASSERT_TRUE(Play("tick 130\nclose\n"));
  const std::filesystem::path saved = Install / "QVB_sg1.dat";
  // Cutting the file in half leaves a save that exists but cannot be read whole, which has to be
  // told apart from having none.
  std::filesystem::resize_file(saved, std::filesystem::file_size(saved) / 2);
  const auto damagedSize = std::filesystem::file_size(saved);
  EXPECT_EQ(Export({"--export-pictures", Q(out)}), 1);
  EXPECT_NE(Errors.find("is damaged"), std::string::npos) << Errors;
  EXPECT_FALSE(std::filesystem::exists(out));
  EXPECT_EQ(std::filesystem::file_size(saved), damagedSize) << "the damaged save stays as it is";

  // Plays again to get a readable save; otherwise the failures below would come from the damage
  // and not from the folder.
  ASSERT_TRUE(Play("tick 130\nclose\n"));
  // A plain file takes the place of the parent folder, so "out" cannot be created below it.
  Folder.Touch("blocked");
  const std::filesystem::path blocked = Folder.Path() / "blocked" / "out";
  EXPECT_EQ(Export({"--export-pictures", Q(blocked)}), 1);
  EXPECT_NE(Errors.find(blocked.string()), std::string::npos) << Errors;
  EXPECT_FALSE(std::filesystem::exists(blocked));

  // The third picture cannot be written: the first two are not kept either.
  const std::filesystem::path partly = Folder.Path() / "partly";
  // Here the folder stands in the way before the export starts, unlike in the rename test above,
  // where it appears after the writing. The failure has to be found before any picture is put in
  // place.
  std::filesystem::create_directories(partly / "picture-3.png");
  EXPECT_EQ(Export({"--export-pictures", Q(partly)}), 1);
  EXPECT_NE(Errors.find("picture-3.png"), std::string::npos) << Errors;
  // The one entry left is the blocking folder itself.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(partly), {}), 1);
}

}  // namespace
}  // namespace vrell
