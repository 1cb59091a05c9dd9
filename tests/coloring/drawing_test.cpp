/*
 * Drives a whole picture through its editing calls and checks what the user would see. The picture
 * draws into a larger view at an offset, and tests read the view back through Shown, which takes
 * picture coordinates. Many edits have three results to check: the object's state, the pixels in
 * the view and the chart that answers clicks. Objects are numbered from 1 at the bottom of the
 * stack, with 0 for the background, and these numbers shift when an object is raised or deleted.
 * Render draws the whole picture afresh as a reference for partial redraws.
 */
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <vector>

#include "base/exceptions.h"
#include "coloring/coloring_fixture.h"
#include "coloring/drawing.h"
#include "coloring/exceptions.h"
#include "image/image_data.h"
#include "image/kp8_writer.h"

namespace vrell::coloring {
namespace {

using testing::kInk;
using testing::TCanvas;

// Where the picture's origin lies in the view. Being nonzero, it exposes any mix-up of view and
// picture coordinates, and it leaves a margin in which stray drawing would show.
constexpr TPoint kAt{15, 15};

class Drawing : public testing::TColoringTest {
 protected:
  void SetUp() override {
    TColoringTest::SetUp();
    ViewCanvas = std::make_unique<TCanvas>(512, 320);
    Picture = std::make_unique<TVrellDrawing>(testing::FixtureMapFile());
    Picture->SetBackground(0, true);
    Picture->SetTarget(&View().Surface(), kAt);
  }

  // The pixel of the view at picture point P.
  std::uint8_t Shown(TPoint p) { return View().At(p.X + kAt.X, p.Y + kAt.Y); }
  // The seed of object K's region R in picture coordinates.
  TPoint SeedOf(int k, int r) {
    // Looked up anew at each call, so after a move, flip or halving it gives the seed's current
    // place.
    TVrellDrawingObject* obj = k == 0 ? Picture->Background() : Picture->Object(k);
    return PtAdd(obj->Map().Seed(r), obj->Position());
  }
  // Everything the picture shows, as drawn into a fresh surface.
  std::vector<std::uint8_t> Render() {
    TCanvas canvas(kPictureWidth, kPictureHeight);
    // The view's target and position are kept and put back, since a test may go on editing and
    // reading the view after this call.
    const TPoint pos = Picture->TargetPos();
    TKP8ImageData* target = Picture->Target();
    Picture->SetTarget(&canvas.Surface(), {0, 0});
    Picture->RedrawAll();
    Picture->SetTarget(target, pos);
    return PixelsOf(canvas.Surface());
  }

  // The picture's part of the view, as the child sees it.
  std::vector<std::uint8_t> ShownPicture() {
    // Row by row from the top, the order Render's result has, so the two can be compared directly.
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < kPictureHeight; ++y) {
      for (int x = 0; x < kPictureWidth; ++x)
        pixels.push_back(Shown({x, y}));
    }
    return pixels;
  }

  TCanvas& View() { return *ViewCanvas; }

  // Declared before Picture, so it is destroyed after it: the picture holds a pointer to this
  // canvas's surface.
  std::unique_ptr<TCanvas> ViewCanvas;
  std::unique_ptr<TVrellDrawing> Picture;
};

TEST_F(Drawing, NewObjectsLandCentredAndCascade) {
  Picture->AddObject(17, false);
  Picture->AddObject(17, false);
  Picture->AddObject(17, false);
  // Centred with truncation: (376 - 45) / 2 = 165 and (225 - 45) / 2 = 90. Further additions step
  // by (5, 3), so the cascade stands at (15, 9) after three.
  EXPECT_EQ(Picture->Object(1)->Position(), (TPoint{165, 90}));
  EXPECT_EQ(Picture->Object(2)->Position(), (TPoint{170, 93}));
  EXPECT_EQ(Picture->Object(3)->Position(), (TPoint{175, 96}));
  EXPECT_EQ(Shown({185, 110}), kObjectBlank);

  // A fill on an outline does nothing, not even to the cascade.
  Picture->FillAt({188, 5}, 60);
  EXPECT_EQ(Picture->Cascade(), (TPoint{15, 9}));
  Picture->FillAt({5, 5}, 60);
  EXPECT_EQ(Picture->Cascade(), (TPoint{0, 0}));
  EXPECT_EQ(Shown({5, 5}), 60);
  EXPECT_EQ(Picture->Background()->Map().Color(1), 60);

  Picture->AddObject(7, false);  // not an object
  Picture->AddObject(40, false);
  // Numbers 7 and 40 lie just outside the range of objects, and adding them is ignored without an
  // exception.
  EXPECT_EQ(Picture->ObjectCount(), 3);
}

TEST_F(Drawing, NewObjectsStayInsideThePictureAndTheCascadeRestarts) {
  const TRect picture{0, 0, kPictureWidth, kPictureHeight};
  const int items[] = {17, 8, 24, 39, 9};
  // Enough additions of differently sized objects to push the cascade past the picture's edge if
  // it never restarted. A rectangle equals its intersection with the picture exactly when it lies
  // wholly inside.
  for (int n = 0; n < 60; ++n) {
    Picture->AddObject(items[n % 5], false);
    const TRect bounds = Picture->Object(n + 1)->Bounds();
    ASSERT_EQ(IntersectRect(bounds, picture), bounds) << "object " << n + 1;
  }

  // Clearing (as deleting everything does) and loading each start the steps
  // again from the centre.
  Picture->Clear();
  Picture->AddObject(17, false);
  EXPECT_EQ(Picture->Object(1)->Position(), (TPoint{165, 90}));
  Picture->AddObject(17, false);
  TMemoryStream saved;
  Picture->SaveToStream(saved);
  Picture->AddObject(17, false);
  saved.Seek(0);
  Picture->LoadFromStream(saved);
  Picture->AddObject(17, false);
  // The saved picture had two objects, so the one added after loading is the third. It lands in
  // the centre because loading restarts the steps, however many objects are already there.
  EXPECT_EQ(Picture->Object(3)->Position(), (TPoint{165, 90}));
}

TEST_F(Drawing, FillsTheTopmostRegionAndRedrawsIt) {
  Picture->AddObject(17, false);
  Picture->AddObject(17, false);  // at (170, 93), over the first one
  // Relative to the upper object this is (5, 17), in its left region; the lower object has a
  // region there too and must stay blank.
  Picture->FillAt({175, 110}, 60);
  EXPECT_EQ(Picture->Object(2)->Map().Color(1), 60);
  EXPECT_EQ(Picture->Object(1)->Map().Color(1), kObjectBlank);
  EXPECT_EQ(Shown({175, 110}), 60);
  EXPECT_EQ(Shown({167, 110}), kObjectBlank);  // the lower object's region
  // Redrawing only the changed part leaves the view as a whole redraw would.
  EXPECT_EQ(ShownPicture(), Render());
}

TEST_F(Drawing, DragsAreClampedToKeepTenPixelsInside) {
  Picture->AddObject(8, false);  // 93 x 129
  struct TCase {
    TPoint To, Expected;
  };
  // At least 10 pixels must stay inside on each axis: the largest position is 376 - 10 = 366
  // across and 225 - 10 = 215 down, the smallest 10 minus the object's size. The last case is
  // within those limits and passes unchanged.
  const std::array<TCase, 5> cases = {{
      {{-1000, 20}, {10 - 93, 20}},
      {{1000, 20}, {366, 20}},
      {{20, -1000}, {20, 10 - 129}},
      {{20, 1000}, {20, 215}},
      {{-5, -5}, {-5, -5}},
  }};
  for (const auto& c : cases) {
    Picture->MoveObject(c.To, 1, true);
    EXPECT_EQ(Picture->Object(1)->Position(), c.Expected);
  }
  // The background shows where the object was.
  Picture->MoveObject({200, 50}, 1, false);
  EXPECT_EQ(Shown({50, 50}), kBackgroundBlank);
  EXPECT_EQ(Shown({210, 70}), kObjectBlank);
  // Until the drag ends the chart still has the object where it was.
  EXPECT_EQ(Picture->Chart().ObjectAt({10, 10}), 1);
  EXPECT_EQ(Picture->Chart().ObjectAt({210, 70}), 0);
  Picture->MoveObject({200, 50}, 1, true);
  EXPECT_EQ(Picture->Chart().ObjectAt({10, 10}), 0);
  EXPECT_EQ(Picture->Chart().ObjectAt({210, 70}), 1);
}

TEST_F(Drawing, HalvingKeepsTheCentreByTruncatedHalves) {
  Picture->AddObject(17, false);  // 45 x 45 at (165, 90); halves to 22 x 23
  Picture->FillAt(SeedOf(1, 1), 60);
  Picture->SetHalf(1, false);
  EXPECT_TRUE(Picture->IsHalf(1));
  // The size drops from 45 x 45 to 22 x 23, and the corner moves by (45 - 22) / 2 = 11 and (45 -
  // 23) / 2 = 11, from (165, 90) to (176, 101).
  EXPECT_EQ(Picture->Object(1)->Bounds(), (TRect{176, 101, 198, 124}));
  EXPECT_EQ(Shown({170, 95}), kBackgroundBlank);  // the old area is redrawn
  EXPECT_EQ(Shown(SeedOf(1, 1)), 60);
  EXPECT_EQ(Picture->Chart().ObjectAt(SeedOf(1, 1)), 1);
  EXPECT_EQ(Picture->Chart().ObjectAt({170, 95}), 0);

  // Without forcing, SetHalf is a toggle, so the same call returns to full size and takes back the
  // same shift.
  Picture->SetHalf(1, false);
  EXPECT_FALSE(Picture->IsHalf(1));
  EXPECT_EQ(Picture->Object(1)->Bounds(), (TRect{165, 90, 210, 135}));
  EXPECT_EQ(Shown(SeedOf(1, 1)), 60);

  // Object 8 (93 x 129 to 46 x 65) moves by (23, 32) and back.
  Picture->AddObject(8, false);
  const TPoint start = Picture->Object(2)->Position();
  Picture->SetHalf(2, false);
  EXPECT_EQ(Picture->Object(2)->Position(), PtAdd(start, {23, 32}));
  Picture->SetHalf(2, false);
  EXPECT_EQ(Picture->Object(2)->Position(), start);

  // Forced halving keeps the top-left corner, also when already half.
  Picture->SetHalf(2, true);
  // Forcing sets the half state instead of toggling it, so repeating the call must change neither
  // size nor position.
  Picture->SetHalf(2, true);
  EXPECT_EQ(Picture->Object(2)->Position(), start);
  EXPECT_TRUE(Picture->IsHalf(2));
}

TEST_F(Drawing, MirroringRedrawsAndRechartsTheObject) {
  Picture->AddObject(8, false);  // at (141, 48); its divider at x = 46
  Picture->FillAt(SeedOf(1, 1), 60);
  Picture->ToggleMirror(1);
  EXPECT_TRUE(Picture->IsMirrored(1));
  // The left region (46 columns) is now on the right: 93 - 1 - 46 = 46.
  EXPECT_EQ(Shown({141 + 47 + 5, 100}), 60);
  EXPECT_EQ(Shown({141 + 5, 100}), kObjectBlank);
  EXPECT_EQ(Picture->Chart().ObjectAt({141 + 47 + 5, 100}), 1);
  // The click lands on the right, yet region 1 takes the colour: region numbers travel with their
  // pixels when the object is flipped.
  Picture->FillAt({141 + 47 + 5, 100}, 61);
  EXPECT_EQ(Picture->Object(1)->Map().Color(1), 61);
  EXPECT_FALSE(Picture->IsMirrored(2));
}

TEST_F(Drawing, RaisingAndDeletingRenumberTheStack) {
  Picture->AddObject(8, false);
  Picture->AddObject(17, false);
  Picture->AddObject(24, false);
  // Raising moves the object to the end of the stack and closes the gap, so 8, 17, 24 becomes 17,
  // 24, 8.
  Picture->BringToFront(1);
  EXPECT_EQ(Picture->ItemNoOf(1), 17);
  EXPECT_EQ(Picture->ItemNoOf(2), 24);
  EXPECT_EQ(Picture->ItemNoOf(3), 8);
  // Object 8 is on top now: a click on its region over the others finds it.
  EXPECT_EQ(Picture->Chart().ObjectAt({160, 110}), 3);

  // Taken before the deletion, after which object 8 has number 2 and number 3 no longer exists.
  const TPoint former3 = SeedOf(3, 2);
  Picture->DeleteObject(2);
  EXPECT_EQ(Picture->ObjectCount(), 2);
  EXPECT_EQ(Picture->ItemNoOf(2), 8);
  EXPECT_EQ(Picture->Chart().ObjectAt(former3), 2);
  EXPECT_EQ(Picture->Cascade(), (TPoint{0, 0}));

  // Numbers outside the stack do nothing.
  for (int k : {0, 3, -1}) {
    Picture->DeleteObject(k);
    Picture->BringToFront(k);
    Picture->ToggleMirror(k);
    Picture->SetHalf(k, false);
    Picture->MoveObject({0, 0}, k, true);
    Picture->SetSelected(k, true);
    EXPECT_FALSE(Picture->ItemNoOf(k).has_value());
    EXPECT_FALSE(Picture->PointInObject({200, 100}, k).has_value());
  }
  EXPECT_EQ(Picture->ObjectCount(), 2);
}

TEST_F(Drawing, ResetColorsBlanksRegionsAndTheSelectionFrameIsDrawn) {
  Picture->SetBackground(1, false);
  Picture->AddObject(17, true);
  EXPECT_NE(Picture->Object(1)->Map().Color(1), kObjectBlank);
  Picture->ResetColors(1);
  EXPECT_EQ(Picture->Object(1)->Map().Color(1), kObjectBlank);
  EXPECT_EQ(Picture->Object(1)->Map().Color(2), kObjectBlank);
  EXPECT_EQ(Shown(SeedOf(1, 2)), kObjectBlank);
  // Resetting object 1 must leave the randomly coloured background alone; number 0 resets that
  // one.
  EXPECT_NE(Picture->Background()->Map().Color(1), kBackgroundBlank);
  Picture->ResetColors(0);
  EXPECT_EQ(Picture->Background()->Map().Color(1), kBackgroundBlank);
  EXPECT_EQ(Picture->Background()->Map().Color(2), kBackgroundBlank);
  EXPECT_EQ(Shown({5, 5}), kBackgroundBlank);

  Picture->SetSelected(1, true);
  EXPECT_EQ(Shown({165, 90}), kSelectionFrameColor);
  // The result is relative to the object and its edges follow the bounds: the last pixel is 165 +
  // 44 = 209, and 210 is already outside. The see-through corner counts as inside here.
  EXPECT_EQ(Picture->PointInObject({165, 90}, 1), (TPoint{0, 0}));
  EXPECT_EQ(Picture->PointInObject({209, 134}, 1), (TPoint{44, 44}));
  EXPECT_FALSE(Picture->PointInObject({210, 134}, 1).has_value());
  Picture->SetSelected(1, false);
  // Deselecting has to redraw: the corner is see-through, so the background shows there once the
  // frame is gone.
  EXPECT_EQ(Shown({165, 90}), kBackgroundBlank);
}

TEST_F(Drawing, AFailedBackgroundChangeKeepsTheOldBackground) {
  Picture->FillAt({5, 5}, 60);
  const auto before = Render();
  // A library without the new background's image.
  TKP8Library empty(Display);
  empty.Open(std::make_unique<TMemoryStream>(TKP8LibraryWriter(testing::GreyPalette()).Bytes()),
             "empty.kp8");
  // The default library is shared by all images, and this one is local to the test. It is put back
  // before the ASSERT below, which could otherwise leave the test early with the default pointing
  // at a destroyed library.
  THotImage::SetDefaultLibrary(&empty);
  EXPECT_THROW(Picture->SetBackground(3, false), KP8Exception);
  THotImage::SetDefaultLibrary(Library.get());
  ASSERT_NE(Picture->Background(), nullptr);
  // The failed call asked for a background that is not plain, so this flag must not change before
  // the new image has been loaded.
  EXPECT_TRUE(Picture->Plain());
  EXPECT_EQ(Render(), before);
  TMemoryStream saved;
  EXPECT_NO_THROW(Picture->SaveToStream(saved));
}

TEST_F(Drawing, RedrawKeepsTheTargetsClipAndStaysInsideThePicture) {
  TKP8ImageData& view = View().Surface();
  view.FillRect(view.GetBounds(), 9);
  view.SetClip({100, 100, 300, 300});
  Picture->RedrawAll();
  EXPECT_EQ(view.Clip, (TRect{100, 100, 300, 300}));
  EXPECT_EQ(View().At(50, 50), 9);  // outside the target's clip
  EXPECT_EQ(View().At(150, 150), 217);
  // Redraw draws exactly the given part of the picture.
  Picture->Redraw({0, 0, 20, 20});
  EXPECT_EQ(view.Clip, (TRect{100, 100, 300, 300}));
  EXPECT_EQ(View().At(15, 15), 217);
  EXPECT_EQ(View().At(34, 34), 217);
  EXPECT_EQ(View().At(35, 35), 9);
  view.ResetClip();
  // A rectangle far too large is cut to the picture, whose last pixel (375, 224) is view (390,
  // 239); the margins around it keep their 9.
  Picture->Redraw({-100, -100, 1000, 1000});
  EXPECT_EQ(View().At(14, 14), 9);
  EXPECT_EQ(View().At(15 + 375, 15 + 224), 217);
  EXPECT_EQ(View().At(15 + 376, 15), 9);
  EXPECT_EQ(View().At(15, 15 + 225), 9);
}

TEST_F(Drawing, TheThumbnailIsEveryThirdPixel) {
  Picture->SetBackground(2, false);
  Picture->AddObject(8, true);
  Picture->AddObject(17, false);
  Picture->SetSelected(2, true);
  Picture->MoveObject({-20, 200}, 1, true);
  const auto picture = Render();
  // 376 / 3 and 225 / 3 give 125 x 75 pixels, with a margin of 2 on each side to catch drawing
  // outside.
  TCanvas thumb(129, 79);
  thumb.Surface().FillRect(thumb.Surface().GetBounds(), 9);
  Picture->RenderThumbnail(thumb.Surface(), {2, 2});
  for (int y = 0; y < 75; ++y) {
    for (int x = 0; x < 125; ++x) {
      // Thumbnail pixel (x, y) is picture pixel (3x, 3y), taken as it is with no averaging. For
      // instance (10, 2) reads picture pixel (30, 6), at index 6 * 376 + 30 = 2286.
      ASSERT_EQ(thumb.At(x + 2, y + 2), picture[static_cast<std::size_t>(3 * y * 376 + 3 * x)])
          << x << "," << y;
    }
  }
  EXPECT_EQ(thumb.At(1, 1), 9);
  EXPECT_EQ(thumb.At(127, 77), 9);
  // Rendering the thumbnail must leave the picture's own target and position as they were, or
  // later edits would be drawn in the wrong place.
  EXPECT_EQ(Picture->Target(), &View().Surface());
  EXPECT_EQ(Picture->TargetPos(), kAt);
}

}  // namespace
}  // namespace vrell::coloring
