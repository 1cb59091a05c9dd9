#include "coloring/vrell_room.h"

#include <cctype>
#include <string>
#include <utility>

#include "base/exceptions.h"
#include "base/stream_fields.h"
#include "base/text.h"
#include "coloring/catalogue.h"
#include "engine/globals.h"
#include "engine/world.h"
#include "image/image_data.h"
#include "platform/user_interface.h"

namespace vrell::coloring {

namespace {

// Paint colours of the two banks.
constexpr std::uint8_t kPalette[2][8] = {
    {16, 11, 241, 53, 12, 47, 15, 233},
    {39, 242, 10, 84, 89, 14, 229, 101},
};

constexpr int kButtonY[12] = {19, 19, 62, 62, 112, 112, 155, 155, 198, 198, 241, 241};
constexpr int kButtonWidth = 42;
constexpr int kButtonHeight = 39;
constexpr int kFaceWidth = 30;
constexpr int kFaceHeight = 27;
constexpr int kPressedFaces = 60;
constexpr int kColorWidth = 43;
constexpr int kColorHeight = 39;
constexpr TPoint kColorRow{50, 277};
constexpr int kIconSize = 19;
constexpr TPoint kIconRow{108, 252};
constexpr int kSelectedIcons = 32;
constexpr std::uint8_t kEmptyIconColor = 62;
constexpr int kReleaseDelay = 5;

constexpr std::int16_t kFrameOfState[3] = {2, 0, 1};

const char* const kStateBoxes[3] = {"ERASER", "FLOP", "HALF"};

int ParseDecimal(const std::string& text) {
  std::int32_t value = 0;
  if (ParseInteger(text, value) != 0) {
    throw StdException("\"" + text + "\" is not a valid integer value");
  }
  return value;
}

// Shows the busy cursor until the work is done, also when it fails.
class TBusyCursor {
 public:
  TBusyCursor() {
    if (World != nullptr) World->UI().SetScreenCursor(kCursorBusy);
  }
  ~TBusyCursor() {
    if (World != nullptr) World->UI().SetScreenCursor(kCursorDefault);
  }
  TBusyCursor(const TBusyCursor&) = delete;
  TBusyCursor& operator=(const TBusyCursor&) = delete;
};

bool WorldFlag(std::uint16_t flag) {
  return World != nullptr && (World->Flags & flag) != 0;
}

}  // namespace

TVrellRoom::TVrellRoom(std::string_view name) : TRoom(name) {
  if (ID.size() >= 6 && std::isdigit(static_cast<unsigned char>(ID[5]))) {
    PictureNumber_ = ID[5] - '0';
  }
  Picture_ = std::make_unique<TVrellDrawing>();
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

int TVrellRoom::SelectedPosition() const {
  return SelectedIcon == 0 ? 0 : IconMap[SelectedIcon];
}

std::uint8_t TVrellRoom::PaintColor() const {
  return kPalette[Bank ? 1 : 0][ColorNo - 1];
}

void TVrellRoom::Enter(const std::string& prevName) {
  TRoom::Enter(prevName);
  RoomFlags |= rfWantsShift;
  ColorButtonsImage = std::make_unique<THotImage>("colbtns");
  ButtonFrameImage = std::make_unique<THotImage>("vrellbtn");
  IconsImage = std::make_unique<THotImage>("smvrlicn");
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
    EraserState = 1;
    FlopState = Picture_->IsMirrored(pos) ? 2 : 1;
    HalfState = Picture_->IsHalf(pos) ? 2 : 1;
    picture->HoverCapture = true;
  } else {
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
  if (p < 1 || p > 4) return;
  Panel = static_cast<std::uint8_t>(p);
  LoadFaces();
  if (TKP8ImageData* view = View()) {
    FrameSets.Lookup("SLIDE")->ChangeFrame(*view, static_cast<std::int16_t>(p - 1), Shown());
  }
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

int TVrellRoom::ButtonOnPanel(int b) const {
  if (b <= (Panel - 1) * 4 || b > Panel * 4) return 0;
  return (b - 1) % 4 + 1;
}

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

void TVrellRoom::UpdateObjectButtons() {
  for (int k = 5; k <= 12; ++k) {
    HitBoxes.Lookup(std::to_string(k))->SetEnabled(ObjectCount < kMaxObjects);
  }
}

void TVrellRoom::DrawButton(int n) {
  TKP8ImageData* view = View();
  if (view == nullptr || !ButtonFrameImage) return;
  const int i = n - 1;
  const TPoint at{i % 2 == 0 ? 405 : 451, kButtonY[i]};
  const int top = ButtonDown[n] ? kButtonHeight : 0;
  view->Blit(at, *ButtonFrameImage->GetImageData(), {0, top, kButtonWidth, top + kButtonHeight});
  // A full picture shows its object buttons as empty frames.
  if (ObjectCount >= kMaxObjects && n >= 5) return;
  if (!FacesImage) return;
  const int left = (i % 2) * kFaceWidth + (ButtonDown[n] ? kPressedFaces : 0);
  const int faceTop = (i / 2) * kFaceHeight;
  view->Blit(PtAdd(at, {6, 6}), *FacesImage->GetImageData(),
             {left, faceTop, left + kFaceWidth, faceTop + kFaceHeight});
}

void TVrellRoom::DrawButtons() {
  for (int n = 1; n <= 12; ++n)
    DrawButton(n);
}

void TVrellRoom::DrawColorButton(int col) {
  TKP8ImageData* view = View();
  if (view == nullptr || !ColorButtonsImage) return;
  const int i = col - 1;
  const int top = (Bank ? 2 : 0) * kColorHeight + (col == ColorNo ? kColorHeight : 0);
  view->Blit({kColorRow.X + kColorWidth * i, kColorRow.Y}, *ColorButtonsImage->GetImageData(),
             {kColorWidth * i, top, kColorWidth * i + kColorWidth, top + kColorHeight});
}

void TVrellRoom::DrawColorButtons() {
  for (int col = 1; col <= 8; ++col)
    DrawColorButton(col);
}

void TVrellRoom::DrawIcon(int k) {
  TKP8ImageData* view = View();
  if (view == nullptr) return;
  const TPoint at{kIconRow.X + kIconSize * (k - 1), kIconRow.Y};
  const auto itemNo = Picture_->ItemNoOf(IconMap[k]);
  if (itemNo && IconsImage) {
    const int v = *itemNo - kFirstObject + (k == SelectedIcon ? kSelectedIcons : 0);
    const int left = (v % 4) * kIconSize;
    const int top = (v / 4) * kIconSize;
    view->Blit(at, *IconsImage->GetImageData(), {left, top, left + kIconSize, top + kIconSize});
  } else {
    view->FillRect({at.X, at.Y, at.X + kIconSize, at.Y + kIconSize}, kEmptyIconColor);
  }
}

void TVrellRoom::DrawIcons() {
  for (int k = 1; k <= ObjectCount; ++k)
    DrawIcon(k);
}

void TVrellRoom::RunScript(const std::string& scriptName, const std::string& arg) {
  bool thumbnail = false;
  if (scriptName == "SHIFT") {
    SelectIcon(SelectedIcon);
  } else if (arg == "RELEASE") {
    ReleaseObjectButtons(0);
  } else if (scriptName == "ERASER") {
    thumbnail = Erase();
  } else if (scriptName == "FLOP") {
    Picture_->ToggleMirror(SelectedPosition());
    SelectIcon(SelectedIcon);
    DrawIcons();
    thumbnail = true;
  } else if (scriptName == "HALF") {
    Picture_->SetHalf(SelectedPosition(), false);
    SelectIcon(SelectedIcon);
    DrawIcons();
    thumbnail = true;
  } else {
    SelectIcon(0);
    thumbnail = true;
    if (scriptName == "BTN") {
      PlaceObject(ParseDecimal(arg));
    } else if (scriptName == "BG") {
      ChooseBackground(ParseDecimal(arg));
    } else if (scriptName == "XPANEL1") {
      if (Panel > 1) SetPanel(Panel - 1);
    } else if (scriptName == "XPANEL2") {
      if (Panel < 4) SetPanel(Panel + 1);
    } else if (scriptName == "COLOR") {
      const int col = arg.empty() ? 0 : arg[0] - '0';
      if (col >= 1 && col <= 8) {
        const int old = ColorNo;
        ColorNo = static_cast<std::uint8_t>(col);
        DrawColorButton(old);
        DrawColorButton(ColorNo);
      }
    } else if (scriptName == "BRIGHT") {
      Bank = !Bank;
      if (TKP8ImageData* view = View()) {
        FrameSets.Lookup("BRIGHT")->SetFrame(*view, Bank ? 0 : 1);
      }
      DrawColorButtons();
    } else {
      TRoom::RunScript(scriptName, arg);
    }
  }
  if (thumbnail) RefreshThumbnail();
}

void TVrellRoom::PlaceObject(int n) {
  // Only the eight object buttons place objects, and never more than the
  // chart can tell apart.
  if (n < 5 || n > 12) return;
  if (ReleaseObjectButtons(n)) return;
  if (ObjectCount >= kMaxObjects) return;
  ButtonDown[n] = true;
  DrawButton(n);
  ScheduleScript(tsRelease, kReleaseDelay);
  Picture_->AddObject(Panel * 8 + n - 5, WorldFlag(wfShift));
  ++ObjectCount;
  IconMap[ObjectCount] = ObjectCount;
  SelectIcon(ObjectCount);
  if (ObjectCount == kMaxObjects) {
    UpdateObjectButtons();
    DrawButtons();
  }
}

void TVrellRoom::ChooseBackground(int n) {
  if (n < 1 || n > 4) return;
  Picture_->SetBackground((Panel - 1) * 2 + (n + 1) / 2 - 1, n % 2 == 1);
  const int old = ButtonOnPanel(BgButton);
  BgButton = static_cast<std::uint8_t>((Panel - 1) * 4 + n);
  if (old != 0) {
    ButtonDown[old] = false;
    DrawButton(old);
  }
  ButtonDown[n] = true;
  DrawButton(n);
}

bool TVrellRoom::Erase() {
  const bool shift = WorldFlag(wfShift);
  const bool ctrl = WorldFlag(wfCtrl);
  const bool wasFull = ObjectCount == kMaxObjects;
  if (shift) {
    const std::string question =
        ctrl ? "Remove all coloring in scene?" : "Delete all objects in scene?";
    if (World == nullptr || World->UI().MessageBox(TMessageKind::Confirm, TMessageButtons::YesNo,
                                                   question) != TAnswer::Yes) {
      return false;
    }
  }
  if (shift && !ctrl) {
    SelectIcon(0);
    for (int k = 1; k <= ObjectCount; ++k)
      IconMap[k] = kEmptyCell;
    DrawIcons();
    Picture_->Clear();
    Picture_->RedrawAll();
    ObjectCount = 0;
  } else if (shift && ctrl) {
    TBusyCursor busy;
    for (int k = ObjectCount; k >= 0; --k)
      Picture_->ResetColors(k);
  } else if (SelectedIcon == 0) {
    // Without Shift the eraser works on the selected object only.
    return false;
  } else if (ctrl) {
    Picture_->ResetColors(SelectedPosition());
  } else {
    const int cell = SelectedIcon;
    const int gone = IconMap[cell];
    SelectIcon(0);
    for (int k = cell; k < ObjectCount; ++k)
      IconMap[k] = IconMap[k + 1];
    IconMap[ObjectCount] = kEmptyCell;
    --ObjectCount;
    Picture_->DeleteObject(gone);
    for (int k = 1; k <= ObjectCount; ++k) {
      if (IconMap[k] > gone) --IconMap[k];
    }
    DrawIcon(ObjectCount + 1);
  }
  DrawIcons();
  if (wasFull) {
    UpdateObjectButtons();
    DrawButtons();
  }
  return true;
}

void TVrellRoom::RaiseIcon(int k) {
  SelectIcon(0);
  SelectIcon(k);
  const int pos = IconMap[k];
  Picture_->BringToFront(pos);
  for (int cell = 1; cell <= ObjectCount; ++cell) {
    if (cell != k && IconMap[cell] > pos) --IconMap[cell];
  }
  IconMap[k] = ObjectCount;
}

bool TVrellRoom::ControlEvent(TControlBox& box, int event) {
  if (event == ceHold) return false;
  const TPoint local{box.LocalX, box.LocalY};
  bool thumbnail = false;
  bool result = false;
  if (box.ID == "VRELL") {
    const int pos = SelectedPosition();
    switch (event) {
      case ceHoverEnter:
        if (auto offset = Picture_->PointInObject(local, pos)) {
          GrabOffset = *offset;
          box.SetCursorCode(kCursorCodeTake);
        } else {
          box.SetCursorCode(kCursorCodeBrush);
        }
        break;
      case ceMouseDown:
        if (auto offset = Picture_->PointInObject(local, pos); offset && pos != 0) {
          GrabOffset = *offset;
          result = true;
        } else {
          SelectIcon(0);
          Picture_->FillAt(local, WorldFlag(wfShift) ? RandomColor() : PaintColor());
          thumbnail = true;
        }
        break;
      case ceMouseMove:
        Picture_->MoveObject(PtSub(local, GrabOffset), pos, false);
        result = pos != 0;
        break;
      case ceMouseUp:
        Picture_->MoveObject(PtSub(local, GrabOffset), pos, true);
        thumbnail = true;
        break;
      default:
        break;
    }
  } else if (box.ID == "ICONS") {
    const int k = local.X >= 0 ? local.X / kIconSize + 1 : 0;
    if (k >= 1 && k <= ObjectCount && k != SelectedIcon) {
      RaiseIcon(k);
      thumbnail = true;
    }
  }
  if (thumbnail) RefreshThumbnail();
  return result;
}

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
  TRoom::LoadFromStream(stream);
  SelectedIcon = 0;
  try {
    Picture_->LoadFromStream(stream);
  } catch (...) {
    RepairAfterDamage();
    UpdateObjectButtons();
    throw;
  }
  std::uint8_t bytes[5 + kMaxObjects];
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

void TVrellRoom::RepairAfterDamage() {
  SelectedIcon = 0;
  ObjectCount = static_cast<std::uint8_t>(Picture_->ObjectCount());
  IconMap.fill(kEmptyCell);
  for (int k = 1; k <= ObjectCount; ++k)
    IconMap[k] = static_cast<std::uint8_t>(k);
}

}  // namespace vrell::coloring
