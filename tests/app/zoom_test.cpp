// The whole-pixel zoom: the zoom chosen for a screen, the view's place on the
// screen, every view pixel a block of its palette colour, clicks reaching the
// box under them, the keys, fullscreen and the stored choice. The window
// tests run on whatever screen the platform offers; ctest runs them again on
// offscreen screens of 1024 x 768, 1920 x 1080 and 3840 x 2160.

#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "app/dlg_about.h"
#include "app/form_help.h"
#include "app/form_vrell.h"
#include "app/zoom.h"
#include "coloring/vrell_room.h"
#include "engine/globals.h"
#include "engine/hit_box.h"
#include "engine/world.h"
#include "image/image_data.h"
#include "image/kp8_library.h"
#include "main_window_fixture.h"
#include "qt/indexed_image.h"
#include "qt/palette_view.h"
#include "qt/pixel_zoom.h"
#include "settings/display_settings.h"
#include "settings/settings.h"
#include "settings/settings_file_store.h"
#include "support/temp_folder.h"

namespace vrell {
namespace {

using coloring::TVrellRoom;

TEST(Zoom, FitIsTheLargestWholeZoomAtWhichTheDesignFits) {
  const struct {
    QSize Area;
    int Zoom;
  } cases[] = {
      {{1024, 768}, 1},  {{1366, 768}, 1},
      {{1920, 1080}, 2}, {{1920, 1050}, 2},
      {{2560, 1440}, 3}, {{3840, 2160}, 4},
      {{2152, 1732}, 4}, {{2151, 1732}, 3},
      {{400, 300}, 1},   {{8000, 8000}, kLargestZoom},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FitZoom(c.Area), c.Zoom) << c.Area.width() << " x " << c.Area.height();
  EXPECT_EQ(ChosenZoom(kZoomToFit, {1920, 1080}), 2);
  EXPECT_EQ(ChosenZoom(3, {3840, 2160}), 3) << "a chosen zoom that fits is taken as it is";
  EXPECT_EQ(ChosenZoom(3, {1024, 768}), 1) << "one that does not is the fit";
  EXPECT_EQ(ChosenZoom(kLargestZoom + 1, {1920, 1080}), 2) << "out of range means fit";
  EXPECT_EQ(ZoomedIn(kLargestZoom), kLargestZoom);
  EXPECT_EQ(ZoomedOut(1), 1);
}

// The style's pictures beside text grow with the zoom; its frames and
// margins stay, as the windows' own are zoomed with their widgets.
TEST(Zoom, StyleGrowsItsPicturesBesideTextOnly) {
  TZoomStyle style;
  const struct {
    QStyle::PixelMetric Metric;
    bool Grows;
  } cases[] = {
      {QStyle::PM_IndicatorWidth, true},          {QStyle::PM_IndicatorHeight, true},
      {QStyle::PM_ExclusiveIndicatorWidth, true}, {QStyle::PM_MessageBoxIconSize, true},
      {QStyle::PM_ButtonIconSize, true},          {QStyle::PM_SmallIconSize, true},
      {QStyle::PM_DefaultFrameWidth, false},      {QStyle::PM_LayoutLeftMargin, false},
      {QStyle::PM_ScrollBarExtent, false},
  };
  for (const auto& c : cases) {
    style.SetZoom(1);
    const int design = style.pixelMetric(c.Metric);
    style.SetZoom(3);
    EXPECT_EQ(style.pixelMetric(c.Metric), c.Grows ? design * 3 : design) << c.Metric;
  }
}

TEST(Zoom, ScreenPixelsMapToTheDesignPixelOfTheirBlock) {
  const struct {
    double Screen;
    int Zoom;
    int Design;
  } cases[] = {{0, 2, 0},   {1, 2, 0},      {2, 2, 1},      {7.5, 4, 1}, {-1, 2, -1}, {-2, 2, -1},
               {-3, 2, -2}, {1023, 2, 511}, {2047, 4, 511}, {5, 1, 5},   {-5, 1, -5}};
  for (const auto& c : cases)
    EXPECT_EQ(DesignCoordinate(c.Screen, c.Zoom), c.Design) << c.Screen << " at " << c.Zoom;
}

// A 5 x 3 bitmap of indices 10 * row + column (rows bottom-up in memory).
struct TSmallBitmap {
  TSmallBitmap() {
    for (int row = 0; row < 3; ++row)
      for (int col = 0; col < 5; ++col)
        Bytes[static_cast<std::size_t>((2 - row) * 8 + col)] =
            static_cast<std::uint8_t>(10 * row + col);
    Bitmap = {Bytes.data(), 5, 3};
  }
  std::array<std::uint8_t, 24> Bytes{};
  TIndexedBitmap Bitmap;
};

TEST(Zoom, CopiesLandAsBlocksAndKeepTheirPixelsAcrossZoomChanges) {
  TPlatformPalette palette;
  for (int i = 0; i < 256; ++i)
    palette.Entries[static_cast<std::size_t>(i)] = {static_cast<std::uint8_t>(i), 7, 9, 0};
  const TSmallBitmap source;
  for (int zoom : {1, 2, 3}) {
    TIndexedImage image(8, 6, zoom);
    image.SelectPalette(&palette);
    // Columns 1..3 of rows 0..1 land at (4, 5): the part beyond the image's
    // right edge and bottom row is clipped.
    image.CopyIndexed(4, 5, 3, 2, 1, 0, source.Bitmap);
    EXPECT_EQ(image.LastCopied(), QRect(4 * zoom, 5 * zoom, 3 * zoom, zoom));
    for (int y = 0; y < 6 * zoom; ++y)
      for (int x = 0; x < 8 * zoom; ++x) {
        const int dx = x / zoom - 4, dy = y / zoom - 5;
        // Row 1 from the top of the bitmap (memory row 1), columns 1 to 3.
        const QRgb expected = dx >= 0 && dx < 3 && dy == 0 ? qRgb(11 + dx, 7, 9) : qRgb(0, 0, 0);
        ASSERT_EQ(image.Image().pixel(x, y), expected) << x << ", " << y << " at " << zoom;
      }
    TIndexedImage plain(8, 6, 1);
    plain.SelectPalette(&palette);
    plain.CopyIndexed(4, 5, 3, 2, 1, 0, source.Bitmap);
    image.SetZoom(4);
    EXPECT_EQ(image.Image(), ZoomImage(plain.Image(), 4));
  }
  // Zoomed before anything was drawn, as the view is at start: black at the
  // new size, then the same pixels as an image made at that zoom.
  TIndexedImage late(8, 6, 1), made(8, 6, 3);
  late.SetZoom(3);
  QImage black(24, 18, QImage::Format_RGB32);
  black.fill(Qt::black);
  EXPECT_EQ(late.Image(), black);
  for (TIndexedImage* image : {&late, &made}) {
    image->SelectPalette(&palette);
    image->CopyIndexed(4, 5, 3, 2, 1, 0, source.Bitmap);
  }
  EXPECT_EQ(late.Image(), made.Image());
}

TEST(Zoom, AViewPaintsWholeBlocksForAnyPartOfItself) {
  TPlatformPalette palette;
  for (int i = 0; i < 256; ++i)
    palette.Entries[static_cast<std::size_t>(i)] = {static_cast<std::uint8_t>(i), 7, 9, 0};
  const TSmallBitmap source;
  TPaletteView view(5, 3);
  view.SetZoom(3);
  view.SelectPalette(&palette);
  view.CopyIndexed(0, 0, 5, 3, 0, 0, source.Bitmap);
  // Parts that cut through blocks, as a window moved over the view uncovers.
  const QRegion part = QRegion(1, 1, 4, 5) + QRegion(8, 2, 5, 1) + QRegion(14, 7, 1, 2);
  QImage shown(15, 9, QImage::Format_RGB32);
  shown.fill(Qt::white);
  view.render(&shown, part.boundingRect().topLeft(), part);
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 15; ++x) {
      const QRgb expected =
          part.contains(QPoint(x, y)) ? qRgb(10 * (y / 3) + x / 3, 7, 9) : qRgb(255, 255, 255);
      ASSERT_EQ(shown.pixel(x, y), expected) << x << ", " << y;
    }
}

TEST(Zoom, DisplaySettingsKeepTheirValuesAndReadOddOnesAsDefaults) {
  testing::TTempFolder temp;
  TSettingsFileStore store(temp.Path() / "vrell.conf");
  EXPECT_EQ(ReadDisplaySettings(store), TDisplaySettings{}) << "fit and windowed by default";
  WriteDisplaySettings(store, {3, true});
  TSettingsFileStore again(temp.Path() / "vrell.conf");
  EXPECT_EQ(ReadDisplaySettings(again), (TDisplaySettings{3, true}));
  ASSERT_TRUE(again.OpenKey(kProductKey, false));
  for (int bad : {kLargestZoom + 1, -1}) {
    again.WriteInteger(kZoomValue, bad);
    again.CloseKey();
    EXPECT_EQ(ReadDisplaySettings(again).Zoom, kZoomToFit) << bad;
    ASSERT_TRUE(again.OpenKey(kProductKey, false));
  }
  again.WriteString(kZoomValue, "2");
  again.CloseKey();
  EXPECT_EQ(ReadDisplaySettings(again).Zoom, kZoomToFit) << "a zoom stored as text";
}

// The zoom that fit gives on the screen the tests run on.
int ExpectedFit() {
  const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
  if (screen == QSize(3840, 2160)) return 4;
  if (screen == QSize(1920, 1080)) return 2;
  return 1;  // 1024 x 768 and the platform's default screen
}

class TZoomWindowFixture : public testing::TMainWindowTest {
 protected:
  void Start(const TDisplaySettings& stored, std::optional<int> zoom = {},
             bool fullScreen = false) {
    StartWindow([&](TFormVrell& form) { form.SetDisplay(stored, zoom, fullScreen); });
  }

  // Enters picture room 1 and shows it in the view.
  TVrellRoom& EnterPicture() {
    QTest::mouseClick(Form->PicBoxes[0], Qt::LeftButton);
    for (int i = 0; i < 3; ++i)
      Form->tmrTickTimer();
    QApplication::processEvents();
    return dynamic_cast<TVrellRoom&>(*Form->Core().GetWorld()->CurrentRoom);
  }

  QRect ViewOnWindow() const {
    return QRect(Form->View->mapTo(Form.get(), QPoint(0, 0)), Form->View->size());
  }
};

TEST_F(TZoomWindowFixture, FitChoosesTheZoomOfTheScreenAndCentresTheView) {
  Start({});
  const int zoom = ExpectedFit();
  EXPECT_EQ(Form->Zoom(), zoom);
  const QSize client = Form->size();
  const QRect view = ViewOnWindow();
  EXPECT_EQ(view.size(), QSize(512 * zoom, 320 * zoom));
  // The design's view lies at (12, 7) of its 538 x 433 area, centred as the
  // design centres it, every place a multiple of the zoom.
  const TMainWindowLayout layout = TMainWindowCore::FormResize(
      TMainWindowCore::DesignLayout(), client.width() / zoom, client.height() / zoom);
  EXPECT_EQ(view.topLeft(), QPoint(layout.Frame.Left + 1, layout.Frame.Top + 1) * zoom);
  EXPECT_LE(std::abs(view.center().x() - client.width() / 2), zoom + 1);
  if (client == QSize(1920, 1080)) {
    EXPECT_EQ(view, QRect(448, 122, 1024, 640));
  }
  EXPECT_EQ(Form->PicBoxes[0]->size(), QSize(129 * zoom, 79 * zoom));
  EXPECT_EQ(Form->pnlAbout->size(), QSize(69 * zoom, 17 * zoom));
  // The undo, redo and speaker buttons stand on the window, right of the
  // view's border, clear of each other.
  const std::vector<const QWidget*> buttons = {Form->btnUndo, Form->btnRedo, Form->btnSound};
  for (const QWidget* button : buttons) {
    EXPECT_EQ(button->size(), QSize(28 * zoom, 28 * zoom));
    EXPECT_TRUE(Form->rect().contains(button->geometry()));
    EXPECT_GE(button->x(), Form->bvlBorder->geometry().right());
    for (const QWidget* other : buttons)
      EXPECT_TRUE(other == button || !other->geometry().intersects(button->geometry()));
  }
  EXPECT_EQ(Form->lblHelpPrompt->font().pixelSize(), 12 * zoom);
  EXPECT_EQ(Help.size(), QSize(290 * zoom, 150 * zoom));
  EXPECT_EQ(About.cmdOK->geometry(), QRect(342 * zoom, 248 * zoom, 75 * zoom, 25 * zoom));
  EXPECT_TRUE(Boxes.empty()) << Boxes[0];
}

// The instructions stay on top of the game: F1 opens them where undo, redo
// and the speaker stay reachable, over no other control where the screen
// has room (it has none beside the zoomed game on a 16:9 screen, so there
// they cover a corner of the picture).
TEST_F(TZoomWindowFixture, TheInstructionsOpenClearOfTheControls) {
  Start({});
  EnterPicture();
  QTest::keyClick(Form.get(), Qt::Key_F1);
  ASSERT_TRUE(Help.isVisible());
  const QRect help = Help.frameGeometry();
  EXPECT_TRUE(Form->screen()->availableGeometry().contains(help));
  const auto onScreen = [](const QWidget* control) {
    return QRect(control->mapToGlobal(QPoint(0, 0)), control->size());
  };
  for (const QWidget* button : {Form->btnUndo, Form->btnRedo, Form->btnSound}) {
    ASSERT_TRUE(button->isVisible());
    EXPECT_FALSE(help.intersects(onScreen(button)));
  }
  const std::initializer_list<const QWidget*> others = {Form->pnlFrame,    Form->pnlAbout,
                                                        Form->PicBoxes[0], Form->PicBoxes[1],
                                                        Form->PicBoxes[2], Form->PicBoxes[3]};
  int covered = 0;
  for (const QWidget* control : others)
    covered += help.intersects(onScreen(control)) ? 1 : 0;
  EXPECT_LE(covered, 1);
  if (Form->size() == QSize(1024, 768)) {
    EXPECT_EQ(covered, 0);
  }
}

TEST_F(TZoomWindowFixture, EveryViewPixelIsABlockOfItsPaletteColour) {
  Start({});
  EnterPicture();
  const int zoom = Form->Zoom();
  const QImage shown = Form->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QRect view = ViewOnWindow();
  TKP8ImageData& work = *Form->Core().GetWorld()->WorkSurface;
  const TPlatformPalette& palette = *Form->Core().Library()->GetHPal();
  for (int y = 0; y < view.height(); ++y)
    for (int x = 0; x < view.width(); ++x) {
      const TPaletteEntry& e = palette.Entries[work.GetPixel({x / zoom, y / zoom})];
      ASSERT_EQ(shown.pixel(view.left() + x, view.top() + y), qRgb(e.Red, e.Green, e.Blue))
          << "screen pixel " << x << ", " << y << " of the view at zoom " << zoom;
    }
}

TEST_F(TZoomWindowFixture, AClickReachesTheBoxUnderItsScreenPixel) {
  Start({});
  TVrellRoom& room = EnterPicture();
  const int z = Form->Zoom();
  // The point the world is handed, on its way there.
  TPoint reached{-1000, -1000};
  QObject::connect(Form->View, &TPaletteView::mouseDown,
                   [&](TMouseButton, std::uint8_t, int x, int y) {
                     reached = {x, y};
                   });
  // Screen pixel = design pixel * zoom + offset; Box is the box that must
  // get the press ("" none): colour buttons 1C..8C and the picture box.
  const struct {
    int X, Y, Dx, Dy;
    const char* Box;
  } cases[] = {
      {136, 277, 0, 0, "3C"},       // first screen pixel of the button
      {179, 316, -1, -1, "3C"},     // last screen pixel of it
      {179, 277, 0, 0, "4C"},       // the next button's first
      {394, 316, -1, -1, "8C"},     // the last button's last
      {50, 277, -1, 0, ""},         // one screen pixel left of 1C
      {15, 15, 0, 0, "VRELL"},      // the picture's corner
      {391, 240, -1, -1, "VRELL"},  // its far corner
      {15, 15, -1, 0, ""},          // just outside it
      {200, 100, z / 2, z / 2, "VRELL"},
  };
  for (const auto& c : cases) {
    room.ColorNo = 1;
    const QPoint at(c.X * z + c.Dx, c.Y * z + c.Dy);
    QTest::mouseClick(Form->View, Qt::LeftButton, {}, at);
    const THitBox* box = room.HitBoxes.HitTest(reached.X, reached.Y);
    EXPECT_EQ(box ? box->GetID() : "", c.Box) << at.x() << ", " << at.y();
    // The colour buttons show that the click itself went there.
    const std::string id = c.Box;
    EXPECT_EQ(room.ColorNo, id.size() == 2 ? id[0] - '0' : 1) << at.x() << ", " << at.y();
  }
  EXPECT_TRUE(Boxes.empty()) << Boxes[0];
}

TEST_F(TZoomWindowFixture, CommandLineBeatsSettingWhichBeatsFit) {
  Start({3, false});
  EXPECT_EQ(Form->Zoom(), std::min(3, ExpectedFit())) << "the setting, at most the fit";
  Form.reset();
  Start({3, false}, 1);
  EXPECT_EQ(Form->Zoom(), 1);
  EXPECT_EQ(Form->DisplaySettings().Zoom, 3) << "the command line's zoom is not stored";
  Form.reset();
  Start({3, false}, kZoomToFit);
  EXPECT_EQ(Form->Zoom(), ExpectedFit());
}

// A family zooms out and back in on a large screen, and the next start is on
// a small one: the remembered zoom is fit, and a zoom remembered as a number
// larger than the screen takes is shown as the fit, the whole game on the
// screen.
TEST_F(TZoomWindowFixture, ARememberedZoomNeverCutsTheGameOff) {
  Start({});
  QTest::keyClick(Form.get(), Qt::Key_Minus, Qt::ControlModifier);
  QTest::keyClick(Form.get(), Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Form->Zoom(), ExpectedFit());
  EXPECT_EQ(Form->DisplaySettings().Zoom, kZoomToFit);
  Form.reset();
  Start({kLargestZoom, false});
  EXPECT_EQ(Form->Zoom(), ExpectedFit());
  EXPECT_EQ(Form->DisplaySettings().Zoom, kLargestZoom) << "opening changes no setting";
  const QRect client = Form->rect();
  const std::vector<const QWidget*> controls = {
      Form->pnlFrame, Form->pnlAbout, Form->PicBoxes[0], Form->PicBoxes[3],
      Form->btnUndo,  Form->btnRedo,  Form->btnSound};
  for (const QWidget* control : controls)
    EXPECT_TRUE(client.contains(control->geometry())) << control->metaObject()->className();
  QTest::keyClick(Form.get(), Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Form->Zoom(), ExpectedFit());
  EXPECT_EQ(Form->DisplaySettings().Zoom, kZoomToFit) << "Ctrl+Plus at the fit keeps fit";
}

// ctest runs this on two screens of different sizes; on one it has nothing
// to show.
TEST_F(TZoomWindowFixture, TheZoomFollowsTheWindowToAnotherScreen) {
  QList<QScreen*> screens = QGuiApplication::screens();
  const auto fit = [](const QScreen* screen) {
    return FitZoom(screen->availableGeometry().size());
  };
  std::sort(screens.begin(), screens.end(),
            [&](const QScreen* a, const QScreen* b) { return fit(a) < fit(b); });
  if (screens.size() < 2 || fit(screens.front()) == fit(screens.back()))
    GTEST_SKIP() << "no two screens that fit different zooms";
  QScreen* small = screens.front();
  QScreen* large = screens.back();
  Start({fit(large), false});
  Form->setScreen(large);
  QApplication::processEvents();
  EXPECT_EQ(Form->Zoom(), fit(large));
  Form->setScreen(small);
  QApplication::processEvents();
  EXPECT_EQ(Form->Zoom(), fit(small));
  Form->setScreen(large);
  QApplication::processEvents();
  EXPECT_EQ(Form->Zoom(), fit(large)) << "the remembered zoom again where it fits";
  EXPECT_EQ(Form->DisplaySettings().Zoom, fit(large));
}

// Ctrl+Plus stops at the zoom that fits the screen (a larger one would cut
// the game off, and be remembered); Ctrl+Minus and Ctrl+0 go anywhere.
TEST_F(TZoomWindowFixture, CtrlPlusMinusAndZeroChangeTheZoomAndKeepTheChoice) {
  const QFont designFont = QApplication::font();
  const int fit = ExpectedFit();
  const int designIndicator = QApplication::style()->pixelMetric(QStyle::PM_IndicatorWidth);
  Start({}, 1);
  EnterPicture();
  const QImage before = Form->View->Image();
  const QCursor brush = UI.Cursors().Cursor(4);
  QTest::keyClick(Form.get(), Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier);
  const int two = std::min(2, fit);
  EXPECT_EQ(Form->Zoom(), two);
  EXPECT_EQ(Form->DisplaySettings().Zoom, two == fit ? kZoomToFit : two)
      << "a key that lands on the fit keeps fit";
  EXPECT_EQ(Form->View->Image(), ZoomImage(before, two)) << "the view keeps its pixels";
  EXPECT_EQ(Form->View->size(), QSize(512, 320) * two);
  EXPECT_EQ(UI.Cursors().Cursor(4).hotSpot(), brush.hotSpot() * two);
  EXPECT_EQ(UI.Cursors().Cursor(4).bitmap().size(), QSize(32, 32) * two);
  QTest::keyClick(Form.get(), Qt::Key_Equal, Qt::ControlModifier);
  const int three = std::min(3, fit);
  EXPECT_EQ(Form->Zoom(), three);
  QTest::keyClick(Form.get(), Qt::Key_Minus, Qt::ControlModifier);
  const int less = std::max(1, three - 1);
  EXPECT_EQ(Form->Zoom(), less);
  EXPECT_EQ(Help.size(), QSize(290, 150) * less) << "the instructions follow the zoom";
  EXPECT_EQ(QApplication::font(), RezoomFont(designFont, 1, less)) << "message boxes follow it";
  EXPECT_EQ(QApplication::style()->pixelMetric(QStyle::PM_IndicatorWidth), designIndicator * less)
      << "so do check boxes";
  QTest::keyClick(Form.get(), Qt::Key_Minus);
  EXPECT_EQ(Form->Zoom(), less) << "Minus without Ctrl is not a zoom key";
  QTest::keyClick(Form.get(), Qt::Key_0, Qt::ControlModifier);
  EXPECT_EQ(Form->Zoom(), fit);
  EXPECT_EQ(Form->DisplaySettings().Zoom, kZoomToFit);
  EXPECT_EQ(Form->View->Image(), ZoomImage(before, fit));
  Form.reset();
  EXPECT_EQ(QApplication::font(), designFont);
  EXPECT_EQ(QApplication::style()->pixelMetric(QStyle::PM_IndicatorWidth), designIndicator);

  // A zoom past the fit, asked for on the command line, is kept; Ctrl+Plus
  // takes it no further, Ctrl+Minus brings it down.
  Start({}, fit + 1);
  EXPECT_EQ(Form->Zoom(), fit + 1);
  QTest::keyClick(Form.get(), Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Form->Zoom(), fit + 1);
  QTest::keyClick(Form.get(), Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_EQ(Form->Zoom(), fit);
}

TEST_F(TZoomWindowFixture, F11TogglesFullScreenAndEscapeNeverLeavesIt) {
  Start({0, true});
  EXPECT_TRUE(Form->isFullScreen());
  EXPECT_EQ(Form->geometry(), Form->screen()->geometry());
  QTest::keyClick(Form.get(), Qt::Key_Escape);
  EXPECT_TRUE(Form->isFullScreen());
  QTest::keyClick(Form.get(), Qt::Key_F11);
  EXPECT_FALSE(Form->isFullScreen());
  EXPECT_FALSE(Form->DisplaySettings().FullScreen);
  QTest::keyClick(Form.get(), Qt::Key_F11);
  EXPECT_TRUE(Form->isFullScreen());
  EXPECT_TRUE(Form->DisplaySettings().FullScreen);
  Form.reset();
  Start({}, {}, true);
  EXPECT_TRUE(Form->isFullScreen()) << "the command line's fullscreen";
  EXPECT_FALSE(Form->DisplaySettings().FullScreen) << "is not stored";
}

}  // namespace
}  // namespace vrell
