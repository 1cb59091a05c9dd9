/*
 * Checks how a frame set picks one frame out of a strip of equal frames, draws it on a canvas and
 * keeps its state in a record. The canvas starts filled with colour 5, so a pixel that still reads
 * 5 was not drawn on. The last test builds its own library, because it has to destroy it before
 * the set.
 */
#include "engine/frame_set.h"

#include "base/exceptions.h"
#include "engine/library_fixture.h"

namespace vrell::testing {
namespace {

// "clock" holds three frames of 10 x 10: column 0 transparent, the rest of
// frame F coloured 170 + F.
class FrameSetTest : public LibraryTest {
 protected:
  TFrameSet Clock{"clock", &Library, "clock", 10, 3, TPoint{5, 5}};
};

TEST_F(FrameSetTest, SetFrameDrawsAnExistingFrameOnly) {
  Clock.SetFrame(*Canvas, 2);
  EXPECT_EQ(Clock.CurrentFrame, 2);
  // Column 1 of the frame placed at x 5; frame 2 has colour 170 + 2.
  EXPECT_EQ(At(6, 5), 172);
  EXPECT_EQ(At(14, 14), 172);
  EXPECT_EQ(At(5, 5), 5);  // transparent column
  EXPECT_EQ(At(15, 14), 5);
  EXPECT_EQ(At(14, 15), 5);
  // Three frames are numbered 0 to 2, so both calls are ignored and frame 2 stays.
  Clock.SetFrame(*Canvas, 3);
  Clock.SetFrame(*Canvas, -1);
  EXPECT_EQ(Clock.CurrentFrame, 2);
}

TEST_F(FrameSetTest, ChangeFrameWithoutDrawingIsUnchecked) {
  // Frame 5 would start at row 50 of an image only 30 rows high.
  Clock.ChangeFrame(*Canvas, 5, false);
  EXPECT_EQ(Clock.CurrentFrame, 5);
  Clock.Draw(*Canvas);  // the source lies below the image: nothing is copied
  EXPECT_EQ(At(6, 6), 5);
  Clock.ChangeFrame(*Canvas, 1, true);
  EXPECT_EQ(At(6, 6), 171);
}

TEST_F(FrameSetTest, TildeMirrorsEachFrame) {
  // The tilde belongs to the name of the set; the image name stays plain.
  TFrameSet mirrored("~clock", &Library, "clock", 10, 3, TPoint{20, 5});
  mirrored.SetFrame(*Canvas, 1);
  EXPECT_EQ(At(20, 5), 171);
  EXPECT_EQ(At(29, 5), 5);  // the transparent column is now on the right
}

TEST_F(FrameSetTest, InvisibleSetDrawsNothing) {
  Clock.Visible = false;
  Clock.SetFrame(*Canvas, 1);
  EXPECT_EQ(At(6, 6), 5);
}

TEST_F(FrameSetTest, MissingImageFailsAtFirstDrawing) {
  // Construction does not look for the image, so a wrong name shows only at the first drawing.
  TFrameSet missing("gone", &Library, "nothere", 10, 1, TPoint{});
  EXPECT_THROW(missing.Draw(*Canvas), KP8Exception);
}

TEST_F(FrameSetTest, RecordRestoresFrameVisibilityAndPositionOnly) {
  TFrameSet saved("clock", &Library, "other", 99, 9, TPoint{-3, 70000});
  saved.CurrentFrame = 2;
  saved.Visible = false;
  TMemoryStream stream;
  saved.SaveToStream(stream);
  // Class byte, name with its length, frame, visibility and two coordinates of four bytes, which
  // 70000 needs.
  EXPECT_EQ(stream.Bytes().size(), 1u + 6 + 2 + 1 + 8);
  stream.Seek(1);  // the room reads the class byte itself
  Clock.LoadFromStream(stream);
  EXPECT_EQ(Clock.CurrentFrame, 2);
  EXPECT_FALSE(Clock.Visible);
  EXPECT_EQ(Clock.Position, (TPoint{-3, 70000}));
  EXPECT_EQ(Clock.ImageName, "clock");
  EXPECT_EQ(Clock.FrameHeight, 10);
  EXPECT_EQ(Clock.FrameCount, 3);
}

TEST_F(FrameSetTest, ListLookupOfAMissingNameFails) {
  TFrameSetList list;
  list.AddTail(std::make_unique<TFrameSet>("a", &Library, "clock", 10, 3, TPoint{}));
  // Names are found regardless of case.
  EXPECT_NE(list.Lookup("A"), nullptr);
  try {
    list.Lookup("b");
    FAIL();
  } catch (const SHException& e) {
    EXPECT_STREQ(e.what(), "NIL pointer detected");
  }
}

TEST(FrameSetLibrary, ForgetsALibraryThatGoesFirst) {
  headless::THeadlessDisplay display;
  auto library = std::make_unique<TKP8Library>(display);
  library->Open(std::make_unique<TMemoryStream>(EngineLibraryBytes()), "fixture.kp8");
  TFrameSet set("clock", library.get(), "clock", 10, 3, TPoint{});
  TKP8ImageData* canvas = library->GetImageData(library->CreateBlankImage("c", 20, 20));
  set.Draw(*canvas);
  set.ReleaseFrameImage();
  library.reset();
  EXPECT_EQ(set.GetLibrary(), nullptr);
  // With the library gone, a release must still do no harm.
  set.ReleaseFrameImage();
}

}  // namespace
}  // namespace vrell::testing
