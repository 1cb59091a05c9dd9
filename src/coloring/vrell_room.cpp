/*
 * Runs a picture room: its drawing, the icon row, the panels of buttons, the tool buttons and the
 * room's part of a saved game. Two numberings meet here: an icon is a cell of the row, a position
 * is an object's place in the drawing, and IconMap leads from the first to the second. ObjectCount
 * and IconMap must agree with the drawing, so loading checks them against it and repairs them on
 * damage. Enter loads the button images, DrawContents aims the drawing at the surface, and Leave
 * takes that target away again.
 */
#include "coloring/vrell_room.h"

#include <array>
#include <cctype>
#include <string>

#include "base/stream_fields.h"
#include "coloring/catalogue.h"
#include "coloring/vrell_room_layout.h"
#include "engine/globals.h"
#include "engine/world.h"
#include "image/image_data.h"

namespace vrell::coloring {

TVrellRoom::TVrellRoom(std::string_view name) : TRoom(name) {
  // The sixth character of the ID is the picture number: "VRELL3" gives 3. With a shorter ID or no
  // digit there, the member keeps its initial value.
  if (ID.size() >= 6 && std::isdigit(static_cast<unsigned char>(ID[5]))) {
    PictureNumber_ = ID[5] - '0';
  }
  Picture_ = std::make_unique<TVrellDrawing>();
  // Reset uses Picture_, so the drawing has to exist by now. Backgrounds count from 0, so picture
  // 3 starts with background 2.
  Reset(PictureNumber_ - 1);
  SelectedIcon = 0;
  IconMap.fill(kEmptyCell);
}

TVrellRoom::~TVrellRoom() {
  // The images go back before the base room releases its own.
  IconsImage.reset();
  ColorButtonsImage.reset();
  FacesImage.reset();
  ButtonFrameImage.reset();
  Picture_.reset();
}

void TVrellRoom::Reset(int bgNo) {
  Bank = false;
  ColorNo = 1;
  Panel = 1;
  BgButton = 1;
  ObjectCount = 0;
  Picture_->Clear();
  Picture_->SetBackground(bgNo, true);
  ButtonDown.fill(false);
}

TKP8ImageData* TVrellRoom::View() const {
  return World != nullptr ? World->WorkSurface : nullptr;
}

// Returns 0 when no icon is selected, so 0 is not a valid position.
int TVrellRoom::SelectedPosition() const {
  return SelectedIcon == 0 ? 0 : IconMap[SelectedIcon];
}

// ColorNo counts from 1: colour 3 with Bank set is kPalette[1][2].
std::uint8_t TVrellRoom::PaintColor() const {
  return kPalette[Bank ? 1 : 0][ColorNo - 1];
}

void TVrellRoom::Enter(const std::string& prevName) {
  TRoom::Enter(prevName);
  RoomFlags |= rfWantsShift;
  ColorButtonsImage = std::make_unique<THotImage>("colbtns");
  ButtonFrameImage = std::make_unique<THotImage>("vrellbtn");
  IconsImage = std::make_unique<THotImage>("smvrlicn");
  // Even with nothing selected this call is needed, as it also sets the tool buttons and the
  // cursor.
  SelectIcon(0);
  SetPanel(Panel);
  if (TKP8ImageData* view = View()) {
    FrameSets.Lookup("BRIGHT")->ChangeFrame(*view, Bank ? 0 : 1, false);
  }
}

void TVrellRoom::DrawContents(TKP8ImageData& surface) {
  TRoom::DrawContents(surface);
  Picture_->SetTarget(&surface, kPictureAt);
  Picture_->RedrawAll();
  DrawButtons();
  DrawColorButtons();
  DrawIcons();
}

void TVrellRoom::Leave() {
  EndStep();
  // RefreshThumbnail aims the picture at the work surface again, so the target can be cleared only
  // after this block.
  if (SelectedIcon != 0) {
    SelectIcon(0);
    RefreshThumbnail();
  }
  TRoom::Leave();
  // Nothing of this room may be drawn while another room is shown.
  Picture_->SetTarget(nullptr, kPictureAt);
}

void TVrellRoom::ReleaseImages() {
  IconsImage.reset();
  ColorButtonsImage.reset();
  FacesImage.reset();
  ButtonFrameImage.reset();
  TRoom::ReleaseImages();
}

void TVrellRoom::RenderThumbnail(TKP8ImageData& surface, TPoint at) {
  Picture_->RenderThumbnail(surface, at);
}

// Thumbnails exist for pictures 1 to 4 only; for another number just the target is set.
void TVrellRoom::RefreshThumbnail() {
  const int n = PictureNumber_;
  if (n >= 1 && n <= 4 && Thumbs[static_cast<std::size_t>(n)] != nullptr) {
    if (TKP8ImageData* thumb = Thumbs[static_cast<std::size_t>(n)]->GetImageData()) {
      Picture_->RenderThumbnail(*thumb, {2, 2});
    }
  }
  Picture_->SetTarget(View(), kPictureAt);
  if (n >= 1 && n <= 4 && World != nullptr && World->MainWindow() != nullptr) {
    World->MainWindow()->PaintThumb(n);
  }
}

void TVrellRoom::SelectIcon(int k) {
  const bool shown = Shown();
  // Selecting the same icon again changes no selection, but the tool buttons below are still
  // brought up to date.
  if (k != SelectedIcon) {
    if (SelectedIcon != 0) {
      Picture_->SetSelected(IconMap[SelectedIcon], false);
      const int old = SelectedIcon;
      SelectedIcon = 0;
      if (shown) DrawIcon(old);
    }
    if (k != 0) {
      SelectedIcon = static_cast<std::uint8_t>(k);
      Picture_->SetSelected(IconMap[SelectedIcon], true);
      if (shown) DrawIcon(k);
    }
  }
  THitBox* picture = HitBoxes.Lookup("VRELL");
  if (SelectedIcon != 0) {
    const int pos = SelectedPosition();
    // State 0 disables a button. 1 and 2 both enable it and differ in the frame shown; for mirror
    // and half size, 2 means that the object has the property.
    EraserState = 1;
    FlopState = Picture_->IsMirrored(pos) ? 2 : 1;
    HalfState = Picture_->IsHalf(pos) ? 2 : 1;
    picture->HoverCapture = true;
  } else {
    // With no object selected the eraser is available only while Shift is held and there is
    // something to erase.
    EraserState = WorldFlag(wfShift) && ObjectCount > 0 ? 1 : 0;
    FlopState = 0;
    HalfState = 0;
    picture->SetCursorCode(kCursorCodeBrush);
    picture->HoverCapture = false;
  }
  const std::uint8_t states[3] = {EraserState, FlopState, HalfState};
  for (int i = 0; i < 3; ++i) {
    HitBoxes.Lookup(kStateBoxes[i])->SetEnabled(states[i] != 0);
    if (TKP8ImageData* view = View()) {
      FrameSets.Lookup(kStateBoxes[i])->ChangeFrame(*view, kFrameOfState[states[i]], shown);
    }
  }
}

void TVrellRoom::SetPanel(int p) {
  // A number outside 1 to 4 is ignored and the panel stays as it is.
  if (p < 1 || p > 4) return;
  Panel = static_cast<std::uint8_t>(p);
  LoadFaces();
  if (TKP8ImageData* view = View()) {
    FrameSets.Lookup("SLIDE")->ChangeFrame(*view, static_cast<std::int16_t>(p - 1), Shown());
  }
  // Key k of panel p stands for background button (p - 1) * 4 + k, so key 2 of panel 3 is button
  // 10. At most one key is down, and none when BgButton is on another panel.
  for (int k = 1; k <= 4; ++k)
    ButtonDown[k] = (p - 1) * 4 + k == BgButton;
  for (int k = 5; k <= 12; ++k)
    ButtonDown[k] = false;
  if (Shown()) DrawButtons();
}

void TVrellRoom::LoadFaces() {
  FacesImage.reset();
  FacesImage = std::make_unique<THotImage>("btnface" + std::to_string(Panel));
}

// The reverse of the sum in SetPanel: on panel 2, which has buttons 5 to 8, button 7 is key 3, and
// button 4 gives 0.
int TVrellRoom::ButtonOnPanel(int b) const {
  if (b <= (Panel - 1) * 4 || b > Panel * 4) return 0;
  return (b - 1) % 4 + 1;
}

// The loop runs to the end even after finding n, so that no object button stays down; the result
// tells whether n was one of them.
bool TVrellRoom::ReleaseObjectButtons(int n) {
  bool wasDown = false;
  for (int k = 5; k <= 12; ++k) {
    if (!ButtonDown[k]) continue;
    ButtonDown[k] = false;
    DrawButton(k);
    if (k == n) wasDown = true;
  }
  return wasDown;
}

// The hit boxes are named by number, "5" to "12". They are disabled while the picture is full.
void TVrellRoom::UpdateObjectButtons() {
  for (int k = 5; k <= 12; ++k) {
    HitBoxes.Lookup(std::to_string(k))->SetEnabled(ObjectCount < kMaxObjects);
  }
}

// The order of these writes is the file format: LoadFromStream reads the same sequence back by
// index, so a change here needs the same change there.
void TVrellRoom::SaveToStream(TStream& stream) const {
  TRoom::SaveToStream(stream);
  Picture_->SaveToStream(stream);
  WriteByte(stream, Bank);
  WriteByte(stream, BgButton);
  WriteByte(stream, Panel);
  WriteByte(stream, ColorNo);
  WriteByte(stream, ObjectCount);
  for (int k = 1; k <= kMaxObjects; ++k)
    WriteByte(stream, IconMap[k]);
}

void TVrellRoom::LoadFromStream(TStream& stream) {
  // The picture read in is not the one the last capture packed. The history
  // stays until the whole game has been read (ForgetHistory): a load that
  // fails puts this picture back, and its history with it.
  Pending_.reset();
  Live_.reset();
  TRoom::LoadFromStream(stream);
  SelectedIcon = 0;
  try {
    Picture_->LoadFromStream(stream);
  } catch (...) {
    // The drawing may hold something other than before the failed read, so the icons are matched
    // to it before the error goes on.
    RepairAfterDamage();
    UpdateObjectButtons();
    throw;
  }
  std::uint8_t bytes[5 + kMaxObjects];
  // The values are read into a buffer and tested together, so no field takes one before all have
  // passed. The ranges also keep later lookups, such as the palette index in PaintColor, within
  // bounds.
  const bool complete = stream.Read(bytes, sizeof bytes) == sizeof bytes;
  bool sound = complete && bytes[0] <= 1 && bytes[1] >= 1 && bytes[1] <= 16 && bytes[2] >= 1 &&
               bytes[2] <= 4 && bytes[3] >= 1 && bytes[3] <= 8 &&
               bytes[4] == Picture_->ObjectCount();
  if (sound) {
    // Cells 1 to ObjectCount must name every position once, the rest none.
    std::array<bool, 16> seen{};
    for (int k = 1; k <= kMaxObjects && sound; ++k) {
      const std::uint8_t pos = bytes[4 + k];
      if (k <= bytes[4]) {
        // With three objects the cells 2, 3, 1 pass, while 2, 2, 1 fail at the second cell because
        // position 2 is already seen.
        sound = pos >= 1 && pos <= bytes[4] && !seen[pos];
        if (sound) seen[pos] = true;
      } else {
        sound = pos == kEmptyCell;
      }
    }
  }
  if (!sound) {
    RepairAfterDamage();
    UpdateObjectButtons();
    RaiseSavedGameDamaged();
  }
  Bank = bytes[0] != 0;
  BgButton = bytes[1];
  Panel = bytes[2];
  ColorNo = bytes[3];
  ObjectCount = bytes[4];
  for (int k = 1; k <= kMaxObjects; ++k)
    IconMap[k] = bytes[4 + k];
  UpdateObjectButtons();
}

// The stored icon order is given up: icon k gets position k for each object the drawing really
// has.
void TVrellRoom::RepairAfterDamage() {
  SelectedIcon = 0;
  ObjectCount = static_cast<std::uint8_t>(Picture_->ObjectCount());
  IconMap.fill(kEmptyCell);
  for (int k = 1; k <= ObjectCount; ++k)
    IconMap[k] = static_cast<std::uint8_t>(k);
}

TVrellRoom* PictureRoom(TRoom* room) {
  return dynamic_cast<TVrellRoom*>(room);
}

const TVrellRoom* PictureRoom(const TRoom* room) {
  return dynamic_cast<const TVrellRoom*>(room);
}

// Gives null when the room does not exist and also when it is of another kind.
TVrellRoom* PictureRoom(const TWorld& world, int n) {
  return PictureRoom(world.FindRoom(PictureRoomName(n)));
}

}  // namespace vrell::coloring
