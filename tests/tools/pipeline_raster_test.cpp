// Rasterizing sources: exact colours in, exact palette indices out, and a
// clear refusal naming the file, pixel and colour for anything else.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "palette.h"
#include "regions.h"
#include "svg_render.h"

namespace vrell::pipeline {
namespace {

// The body goes in unescaped, so it has to be well-formed SVG. With crisp set, the root element
// carries crispEdges and the shapes inherit it; without it, edges may be blended into colours that
// are neither ink nor paper.
std::string Svg(int width, int height, const std::string& body, bool crisp = true) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) +
         "\" height=\"" + std::to_string(height) + "\"" +
         (crisp ? " shape-rendering=\"crispEdges\"" : "") + ">" + body + "</svg>";
}

// Only TPipelineError becomes text; another exception passes through and fails the test. When
// nothing is thrown, "(no error)" matches none of the expected messages, so a missing refusal
// fails the comparison and shows up in its output.
std::string Message(const std::function<void()>& action) {
  try {
    action();
  } catch (const TPipelineError& error) {
    return error.what();
  }
  return "(no error)";
}

TEST(ItemRaster, OutlineRegionAndSeeThroughBecomeTheirIndices) {
  // The canvas is three pixels wide but only two are painted, so one row holds black, white and an
  // uncovered pixel.
  const std::string svg = Svg(3, 1,
                              "<rect width=\"1\" height=\"1\" fill=\"#000000\"/>"
                              "<rect x=\"1\" width=\"1\" height=\"1\" fill=\"#ffffff\"/>");
  EXPECT_EQ(MapItemColors(RenderSvgText(svg, "a.svg"), "a.svg", kBlankObject).Pixels,
            (std::vector<std::uint8_t>{kOutline, kBlankObject, kBlankBackground}));
  // With kBlankBackground as the region index, white and uncovered pixels give the same value and
  // can no longer be told apart.
  EXPECT_EQ(MapItemColors(RenderSvgText(svg, "a.svg"), "a.svg", kBlankBackground).Pixels,
            (std::vector<std::uint8_t>{kOutline, kBlankBackground, kBlankBackground}));
}

TEST(ItemRaster, RefusesWhatTheArtMustNotHold) {
  struct Case {
    const char* what;
    std::string svg;
    int width, height;
    const char* message;
  };
  // A width and height of -1 ask for no particular size; only the last case passes a real one. In
  // the third case the rectangle covers columns 2 to 5 of a canvas 4 wide, so the first pixel
  // outside is (4, 1).
  const Case cases[] = {
      {"a third colour",
       Svg(2, 2, "<rect x=\"1\" y=\"1\" width=\"1\" height=\"1\" fill=\"#808080\"/>"), -1, -1,
       "t.svg: pixel (1, 1) has colour #808080"},
      {"smoothed edges", Svg(8, 8, "<circle cx=\"4\" cy=\"4\" r=\"3\" fill=\"#000000\"/>", false),
       -1, -1, "is partly covered"},
      {"a shape past the edge",
       Svg(4, 4, "<rect x=\"2\" y=\"1\" width=\"4\" height=\"1\" fill=\"#000000\"/>"), -1, -1,
       "t.svg: drawn outside its 4 x 4 canvas at (4, 1)"},
      {"the wrong size", Svg(5, 4, ""), 4, 4, "t.svg: size 5 x 4, its rectangle is 4 x 4"},
  };
  for (const Case& c : cases) {
    // Rendering and mapping run in one action, so a refusal from either step is accepted.
    const std::string message = Message([&] {
      MapItemColors(RenderSvgText(c.svg, "t.svg", c.width, c.height), "t.svg", kBlankObject);
    });
    EXPECT_NE(message.find(c.message), std::string::npos) << c.what << ": " << message;
  }
}

TEST(ItemRaster, AScenePastThePicturesEdgeIsCut) {
  const std::string svg =
      Svg(4, 4, "<rect x=\"2\" y=\"1\" width=\"4\" height=\"1\" fill=\"#000000\"/>");
  // The same rectangle is refused in the test above. TOverflow::Clip keeps its columns 2 and 3 and
  // drops 4 and 5.
  const TRaster raster = MapItemColors(RenderSvgText(svg, "bg.svg", 4, 4, TOverflow::Clip),
                                       "bg.svg", kBlankBackground);
  EXPECT_EQ(raster.At(1, 1), kBlankBackground);
  EXPECT_EQ(raster.At(2, 1), kOutline);
  EXPECT_EQ(raster.At(3, 1), kOutline);
}

TEST(InterfaceRaster, ColoursFindTheirEntriesAndNeverTheSeeThroughOne) {
  TPalette palette = TPalette::Load(std::string(VRELL_TEST_DATA_DIR) + "/../../assets/palette.gpl");
  const std::string svg = Svg(3, 1,
                              "<rect width=\"1\" height=\"1\" fill=\"#ffffff\"/>"
                              "<rect x=\"1\" width=\"1\" height=\"1\" fill=\"#fe00fe\"/>");
  // White is both 217 and 255: with 217 see-through it must come out 255.
  const TRaster raster =
      MapPaletteColors(RenderSvgText(svg, "ui.svg"), "ui.svg", palette, 217, {{0xfe00feu, 16}});
  EXPECT_EQ(raster.Pixels, (std::vector<std::uint8_t>{255, 16, 217}));
  // Without the extra pair for #fe00fe that colour has no entry. The white pixel before it still
  // maps, so the refusal names (1, 0).
  EXPECT_NE(Message([&] {
              MapPaletteColors(RenderSvgText(svg, "ui.svg"), "ui.svg", palette, 217);
            }).find("pixel (1, 0) has colour #fe00fe, which is not in the palette"),
            std::string::npos);
  EXPECT_NE(Message([&] {
              MapPaletteColors(RenderSvgText(svg, "ui.svg"), "ui.svg", palette, -1);
            }).find("pixel (1, 0)"),
            std::string::npos);
}

TEST(Regions, SpecksTakeTheOutlineColourAndRegionsKeepReadingOrder) {
  // Two regions of 4 and 1 pixels, 4-connected only.
  TRaster raster(4, 3, kOutline);
  for (int x = 0; x < 4; ++x)
    raster.At(x, 0) = kBlankObject;
  // This pixel meets (2, 1) only at a corner. Counting diagonals would merge everything into one
  // region of 6.
  raster.At(1, 2) = kBlankObject;
  raster.At(2, 1) = kBlankObject;  // touches the first region: 5 pixels together
  TRegionMap map = LabelRegions(raster, kBlankObject);
  ASSERT_EQ(map.Regions.size(), 2u);
  EXPECT_EQ(map.Regions[0].Area, 5);
  EXPECT_EQ(map.Regions[1].Area, 1);
  EXPECT_EQ(map.LabelAt(1, 2), 1);
  // The limit is 2 pixels, so the area of 1 is recoloured and the area of 5 stays. The map above
  // was made before this change and still describes the old raster.
  EXPECT_EQ(RemoveSpecks(raster, kBlankObject, kOutline, 2), 1);
  EXPECT_EQ(raster.At(1, 2), kOutline);
  EXPECT_EQ(raster.At(2, 1), kBlankObject);
}

}  // namespace
}  // namespace vrell::pipeline
