#pragma once
// The coloring room: the room in which the child works on one of the four
// pictures ("VRELL1" to "VRELL4"; the digit ties it to its thumbnail). It
// adds the picture at (15, 15) of the view, twelve panel buttons on four
// panels, eight paint colours in two banks, a row of icons for the placed
// objects, and the eraser, mirror and half-size buttons.
// Invariants: IconMap cells 1 to ObjectCount hold each picture position 1 to
// ObjectCount exactly once and the other cells hold 255; ObjectCount equals
// the picture's number of objects; SelectedIcon is 0 or a cell from 1 to
// ObjectCount, and 0 whenever the room is not shown.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "coloring/drawing.h"
#include "coloring/picture_history.h"
#include "engine/room.h"
#include "image/hot_image.h"

namespace vrell {
class TWorld;
}

namespace vrell::coloring {

class TVrellRoom : public TRoom {
 public:
  static constexpr int kMaxObjects = TVrellDrawing::kMaxObjects;
  static constexpr std::uint8_t kEmptyCell = 255;
  static constexpr TPoint kPictureAt{15, 15};

  // Picture n starts with the plain variant of background n - 1, n being
  // the sixth character of Name (1 when that is not a digit).
  explicit TVrellRoom(std::string_view name);
  ~TVrellRoom() override;

  // The room's record: the base room's, the picture's, then Bank, BgButton,
  // Panel, ColorNo, ObjectCount and the 15 IconMap cells. A damaged record
  // raises "Saved game is damaged." and leaves the room consistent, with
  // the objects that were read.
  void LoadFromStream(TStream& stream) override;
  void SaveToStream(TStream& stream) const override;

  void Enter(const std::string& prevName) override;
  void Leave() override;
  void RunScript(const std::string& scriptName, const std::string& arg) override;
  bool ControlEvent(TControlBox& box, int event) override;
  void DrawContents(TKP8ImageData& surface) override;
  void ReleaseImages() override;
  void RenderThumbnail(TKP8ImageData& surface, TPoint at) override;
  // Ctrl+Z undoes, Ctrl+Y and Ctrl+Shift+Z redo. With an object selected
  // the arrows move it 4 pixels (with Ctrl 1 pixel), Enter and Escape drop
  // it; each is a step of the history.
  bool KeyDown(const TKeyStroke& key) override;
  // The groups "picture" (its areas), "paint", "panel", "objects" (the
  // icon row) and "controls" (docs/keyboard.md).
  void AddFocusGroups(std::vector<TFocusGroup>& groups) const override;
  bool HoldsSelection() const override { return SelectedIcon != 0; }
  // The picture's areas the child can see, in a stable order: the
  // background's, then each object's from the bottom up, each in the
  // picture map's order; each pressed at its seed.
  std::vector<TFocusItem> FocusAreas() const;
  // The selected object's rectangle on the view, or the empty rectangle.
  TRect SelectionRect() const;

  // Every change the child makes to the picture is a step that can be
  // undone and redone; a load that succeeds forgets them all. Undo and redo put back the
  // picture, the icon row, the selection and the background button as they
  // were, redrawn, with the thumbnail; while a drag is under way they wait.
  bool KeepsHistory() const override { return true; }
  void Undo() override;
  void Redo() override;
  bool CanUndo() const override { return !Pending_ && History_.CanUndo(); }
  bool CanRedo() const override { return !Pending_ && History_.CanRedo(); }
  void ForgetHistory() override;
  TPictureHistory& History() { return History_; }

  int PictureNumber() const { return PictureNumber_; }
  TVrellDrawing& Picture() { return *Picture_; }
  // The picture position of the selected object, or 0.
  int SelectedPosition() const;
  // The paint colour in use.
  std::uint8_t PaintColor() const;

  bool Bank = false;
  std::uint8_t BgButton = 1;
  std::uint8_t Panel = 1;
  std::uint8_t ColorNo = 1;
  std::uint8_t ObjectCount = 0;
  std::uint8_t SelectedIcon = 0;
  std::uint8_t HalfState = 0;
  std::uint8_t FlopState = 0;
  std::uint8_t EraserState = 0;
  TPoint GrabOffset;
  std::array<bool, 13> ButtonDown{};       // buttons 1 to 12
  std::array<std::uint8_t, 16> IconMap{};  // cells 1 to 15

 private:
  void Reset(int bgNo);
  void SelectIcon(int k);
  void SetPanel(int p);
  void LoadFaces();
  int ButtonOnPanel(int b) const;
  bool ReleaseObjectButtons(int n);
  void UpdateObjectButtons();
  void DrawButton(int n);
  void DrawButtons();
  void DrawColorButton(int col);
  void DrawColorButtons();
  void DrawIcon(int k);
  void DrawIcons();
  void RefreshThumbnail();

  // Returns false when the child answered No.
  bool Erase();
  void PlaceObject(int n);
  void ChooseBackground(int n);
  void RaiseIcon(int k);
  bool FocusKeyDown(const TKeyStroke& key);
  // Makes the icon row agree with the picture again after a failed load.
  void RepairAfterDamage();

  // A change under way: BeginStep notes the state before it, EndStep the
  // state after it and records the step when the two look different.
  class TStepScope;
  void BeginStep();
  void EndStep();
  void DropStep();
  TRoomPictureState CaptureRoomState();
  void ApplyState(const TRoomPictureState& state);
  void RestoreToolStates(const std::array<std::uint8_t, 3>& states);

  bool Shown() const { return (RoomFlags & rfShown) != 0; }
  TKP8ImageData* View() const;

  int PictureNumber_ = 1;
  std::unique_ptr<TVrellDrawing> Picture_;
  std::unique_ptr<THotImage> IconsImage;
  std::unique_ptr<THotImage> ColorButtonsImage;
  std::unique_ptr<THotImage> FacesImage;
  std::unique_ptr<THotImage> ButtonFrameImage;

  TPictureHistory History_;
  // The picture's state as last captured or put back, while it is known to
  // be the picture's state still.
  std::optional<TPictureState> Live_;
  std::optional<TRoomPictureState> Pending_;
};

// Room as a picture room; null when it is another kind of room.
TVrellRoom* PictureRoom(TRoom* room);
const TVrellRoom* PictureRoom(const TRoom* room);
// Picture room N (1 to 4) of World; null when the room script has none.
TVrellRoom* PictureRoom(const TWorld& world, int n);

}  // namespace vrell::coloring
