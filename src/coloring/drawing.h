#pragma once
// A picture: one background and a stack of placed objects, 376 x 225, drawn
// onto a surface it does not own. Objects are addressed by their 1-based
// position k in the stack, bottom (drawn first) to top; every operation
// taking k does nothing when there is no object k.
// Invariant: whenever no drag is under way, Chart has been built from the
// background (object index 0) and the objects in stack order (index k).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/geometry.h"
#include "base/stream.h"
#include "base/zef_list.h"
#include "coloring/drawing_chart.h"
#include "coloring/drawing_object.h"
#include "coloring/picture_map.h"
#include "coloring/picture_state.h"

namespace vrell::coloring {

class TVrellDrawing {
 public:
  // Reads the picture map MapFile at once (see LoadMap for its errors).
  explicit TVrellDrawing(const std::string& mapFile = MapFileName());
  ~TVrellDrawing();
  TVrellDrawing(const TVrellDrawing&) = delete;
  TVrellDrawing& operator=(const TVrellDrawing&) = delete;

  // Where the picture draws itself; draws nothing now.
  void SetTarget(TKP8ImageData* surface, TPoint pos);
  TKP8ImageData* Target() const { return Target_; }
  TPoint TargetPos() const { return TargetPos_; }

  void RedrawAll();
  // RedrawAll limited to R (picture coordinates).
  void Redraw(const TRect& r);

  // Destroys every object, restarts the cascade and charts the background
  // alone; draws nothing.
  void Clear();
  void ClearBackground();
  // Replaces the background; when the new one cannot be made the old one
  // stays.
  void SetBackground(int bgNo, bool plain);
  // Places object ItemNo (8 to 39) on top, centred and shifted by the
  // cascade, which starts again at the centre rather than let the object
  // reach past the picture's edge; other numbers add nothing.
  void AddObject(int itemNo, bool randomColors);
  void FillAt(TPoint p, std::uint8_t color);
  // Moves object k to P, keeping at least 10 pixels of it inside the
  // picture on each axis; Final rebuilds the chart (the end of a drag).
  void MoveObject(TPoint p, int k, bool final);
  // Blanks every region of object k, or of the background for k = 0.
  void ResetColors(int k);
  void ToggleMirror(int k);
  // Switches object k between full and half size, keeping its centre; with
  // Force it goes to half size at its current top-left corner.
  void SetHalf(int k, bool force);
  void BringToFront(int k);
  void DeleteObject(int k);
  void SetSelected(int k, bool selected);

  std::optional<std::uint8_t> ItemNoOf(int k) const;
  bool IsMirrored(int k) const;
  bool IsHalf(int k) const;
  // P - object k's position when P lies inside its bounding rectangle.
  std::optional<TPoint> PointInObject(TPoint p, int k) const;

  // The chart no longer matches the picture; it is built again when next
  // asked for, so a picture that is loaded, reset or changed several times
  // before anyone clicks builds it once.
  void MarkChartStale() { ChartStale_ = true; }
  // Draws a one-third-size copy of the picture onto Surface at At.
  void RenderThumbnail(TKP8ImageData& surface, TPoint at);

  // The picture's part of a saved game. Loading raises "Saved game is
  // damaged." for a background number above 7, an object number outside 8
  // to 39, more than 15 objects, a record the object refuses or one cut
  // short; what was read before stays in the picture. A load restarts the
  // cascade.
  void LoadFromStream(TStream& stream);
  void SaveToStream(TStream& stream) const;

  // The picture as it is now. Pixels that Reference already holds for an
  // object are shared with it instead of packed again.
  TPictureState CaptureState(const TPictureState* reference = nullptr);
  // Puts the picture back as Wanted shows it, rebuilds the chart and
  // redraws it. Live, when given, is the state last captured or restored,
  // so that unchanged objects can be kept. Answers the state now shown,
  // fit to be the next Live.
  TPictureState RestoreState(const TPictureState& wanted, const TPictureState* live = nullptr);

  int ObjectCount() const { return Objects_.Count(); }
  TVrellDrawingObject* Object(int k) const;
  TVrellBG* Background() const { return Background_.get(); }
  bool Plain() const { return Plain_; }
  TPoint Cascade() const { return Cascade_; }
  // The chart of the picture as it is (built now if it was out of date).
  TVrellDrawingChart& Chart();

  static constexpr int kMaxObjects = 15;

 private:
  std::unique_ptr<MapRecord> CopyRecord(int itemNo) const;
  // RestoreState for a step that only coloured; false (nothing changed) for
  // any other step.
  bool RestoreColors(const TPictureState& wanted, const TPictureState& live, TPictureState& now);

  TKP8ImageData* Target_ = nullptr;
  TMapData Map_;
  TVrellDrawingChart Chart_;
  TPoint TargetPos_;
  TZefList Objects_;
  std::unique_ptr<TVrellBG> Background_;
  bool Plain_ = false;
  TPoint Cascade_;
  bool ChartStale_ = false;
};

}  // namespace vrell::coloring
