// The palette device against the scripted fake that the engine's tests use:
// the same copies must show the same pixels, turned into the palette's
// colours, and repaint no more than the copied rectangle.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPaintEvent>
#include <random>

#include "headless/headless_platform.h"
#include "qt/cursors.h"
#include "qt/indexed_image.h"
#include "qt/palette_view.h"

namespace vrell {
namespace {

TPlatformPalette TestPalette() {
  TPlatformPalette palette;
  for (int i = 0; i < 256; ++i)
    palette.Entries[static_cast<std::size_t>(i)] = {static_cast<std::uint8_t>(i),
                                                    static_cast<std::uint8_t>(255 - i),
                                                    static_cast<std::uint8_t>(i * 7), 0};
  return palette;
}

TEST(IndexedImage, ShowsWhatTheFakeDeviceShowsThroughThePalette) {
  // A 37 x 23 bitmap (stride 40) of seeded noise, bottom row first.
  std::mt19937 random(7);
  const int width = 37, height = 23, stride = 40;
  std::vector<std::uint8_t> bits(static_cast<std::size_t>(stride * height));
  for (auto& b : bits)
    b = static_cast<std::uint8_t>(random());
  const TIndexedBitmap bitmap{bits.data(), width, height};

  struct TCopy {
    int DestX, DestY, W, H, SourceX, SourceY;
  };
  const TCopy copies[] = {
      {0, 0, 37, 23, 0, 0},     // the whole bitmap
      {50, 10, 10, 5, 3, 4},    // a piece from inside
      {-4, 40, 12, 6, 0, 17},   // past the left edge of the device
      {90, 55, 20, 20, 10, 3},  // past the right and bottom edges
      {20, -3, 8, 8, 30, 15},   // past the top, and the bitmap's right edge
  };
  const TPlatformPalette palette = TestPalette();
  TIndexedImage image(100, 60);
  headless::THeadlessDevice fake(100, 60);
  image.SelectPalette(&palette);
  for (const TCopy& c : copies) {
    const int rows = image.CopyIndexed(c.DestX, c.DestY, c.W, c.H, c.SourceX, c.SourceY, bitmap);
    fake.CopyIndexed(c.DestX, c.DestY, c.W, c.H, c.SourceX, c.SourceY, bitmap);
    EXPECT_LE(rows, c.H);
    // The changed rectangle lies within the copy's destination.
    EXPECT_TRUE(QRect(c.DestX, c.DestY, c.W, c.H).contains(image.LastCopied()));
  }
  image.SelectPalette(nullptr);
  for (int y = 0; y < 60; ++y) {
    for (int x = 0; x < 100; ++x) {
      const std::uint8_t index = fake.Pixels[static_cast<std::size_t>(y * 100 + x)];
      const auto& entry = palette.Entries[index];
      const QRgb expected = qRgb(entry.Red, entry.Green, entry.Blue);
      // Both start empty (black, index 0); no palette colour is black.
      if (index == 0 && image.Image().pixel(x, y) == qRgb(0, 0, 0)) continue;
      ASSERT_EQ(image.Image().pixel(x, y), expected) << "first difference at " << x << "," << y;
    }
  }
}

TEST(IndexedImage, PaletteChangesNeverAlterPixelsAlreadyShown) {
  const std::uint8_t bits[4] = {5, 5, 5, 5};
  TPlatformPalette first = TestPalette(), second = TestPalette();
  second.Entries[5] = {1, 2, 3, 0};
  TIndexedImage image(4, 1);
  image.SelectPalette(&first);
  image.CopyIndexed(0, 0, 2, 1, 0, 0, {bits, 4, 1});
  EXPECT_EQ(image.SelectPalette(&second), &first);
  image.CopyIndexed(2, 0, 2, 1, 2, 0, {bits, 4, 1});
  EXPECT_EQ(image.Image().pixel(0, 0), qRgb(5, 250, 35));
  EXPECT_EQ(image.Image().pixel(3, 0), qRgb(1, 2, 3));
}

// Records the areas Qt was asked to repaint.
class TWatchedView : public TPaletteView {
 public:
  using TPaletteView::TPaletteView;
  QRegion Painted;

 protected:
  void paintEvent(QPaintEvent* event) override {
    Painted += event->region();
    TPaletteView::paintEvent(event);
  }
};

TEST(PaletteView, RepaintsOnlyTheCopiedRectangle) {
  TWatchedView view(512, 320);
  view.show();
  QApplication::processEvents();
  view.Painted = QRegion();
  std::vector<std::uint8_t> bits(512 * 320, 9);
  const TPlatformPalette palette = TestPalette();
  view.SelectPalette(&palette);
  view.CopyIndexed(100, 50, 30, 20, 100, 250, {bits.data(), 512, 320});
  QApplication::processEvents();
  EXPECT_EQ(view.Painted, QRegion(100, 50, 30, 20));
  EXPECT_EQ(view.Image().pixel(100, 50), qRgb(9, 246, 63));

  view.Painted = QRegion();
  QApplication::processEvents();
  EXPECT_TRUE(view.Painted.isEmpty()) << "nothing is repainted while nothing is copied";
}

TEST(Cursors, FiveTwoColourCursorsWithTheirHotSpotsOnTheShape) {
  TCursorTable table;
  EXPECT_EQ(table.Cursor(1).shape(), Qt::ArrowCursor) << "the arrow before loading";
  table.Load();
  const QPoint hotSpots[] = {{12, 5}, {11, 12}, {1, 10}, {0, 31}, {13, 7}};
  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE(n);
    const QCursor cursor = table.Cursor(n);
    ASSERT_EQ(cursor.shape(), Qt::BitmapCursor);
    EXPECT_EQ(cursor.hotSpot(), hotSpots[n - 1]);
    const QImage mask = cursor.mask().toImage();
    ASSERT_EQ(mask.size(), QSize(32, 32));
    // The hot spot is the tip of the shape: on it or right beside it.
    const QPoint hot = hotSpots[n - 1];
    bool touches = false;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        const QPoint p = hot + QPoint(dx, dy);
        if (mask.rect().contains(p) && mask.pixelIndex(p) != mask.pixelIndex(0, 0)) touches = true;
      }
    EXPECT_TRUE(touches);
  }
  EXPECT_EQ(table.Cursor(0).shape(), Qt::ArrowCursor);
  EXPECT_EQ(table.Cursor(-1).shape(), Qt::BlankCursor);
  EXPECT_EQ(table.Cursor(-11).shape(), Qt::WaitCursor);
  EXPECT_EQ(table.Cursor(42).shape(), Qt::ArrowCursor);
}

// At a zoom every pixel of the bitmap and the mask is a Zoom x Zoom block of
// the pixel at zoom 1 (an odd zoom puts blocks across the bytes of a row).
TEST(Cursors, ZoomedCursorsAreTheBlocksOfThePlainOnes) {
  TCursorTable plain;
  plain.Load();
  for (const int zoom : {3, 4}) {
    TCursorTable zoomed;
    zoomed.SetZoom(zoom);
    zoomed.Load();
    for (int n = 1; n <= 5; ++n) {
      SCOPED_TRACE(testing::Message() << "zoom " << zoom << ", cursor " << n);
      const QCursor small = plain.Cursor(n);
      const QCursor large = zoomed.Cursor(n);
      EXPECT_EQ(large.hotSpot(), small.hotSpot() * zoom);
      const QImage pairs[2][2] = {{small.bitmap().toImage(), large.bitmap().toImage()},
                                  {small.mask().toImage(), large.mask().toImage()}};
      for (const auto& [from, to] : pairs) {
        ASSERT_EQ(to.size(), from.size() * zoom);
        int differing = 0;
        for (int y = 0; y < to.height(); ++y)
          for (int x = 0; x < to.width(); ++x)
            if (to.pixelColor(x, y) != from.pixelColor(x / zoom, y / zoom)) ++differing;
        EXPECT_EQ(differing, 0);
      }
    }
  }
}

}  // namespace
}  // namespace vrell
