/*
 * Runs the save and load screen. Enter shrinks the work surface into picture entry 0 and fills
 * entries 1 to 8 from the saved games; a null surface marks an empty slot, and both drawing and
 * saving rely on that. ControlEvent tracks the pressed control and, on a release inside its box,
 * hands the box's ID to RunScript, which turns it into a code and picks the action. Drawing goes
 * to the surface passed to DrawContents while that runs, and otherwise to the world's work
 * surface.
 */
#include "engine/disk_ops_room.h"

#include <string_view>

#include "base/exceptions.h"
#include "base/messages.h"
#include "engine/globals.h"
#include "engine/slot_picture.h"
#include "engine/world.h"
#include "image/image_data.h"
#include "image/kp8_image.h"
#include "image/kp8_library.h"

namespace vrell {

namespace {

// A control's code is its position here plus one, so the order is tied to the kCode constants
// below: 'S' at index 8 gives 9 and 'C' at index 13 gives 14. 'M' and 'F' get codes 10 and 11, on
// which neither RunScript nor DrawControl acts.
constexpr std::string_view kControlCodes = "12345678SMFXRC";

constexpr int kAutoSaveSlot = 1;
constexpr std::int32_t kBlinkTicks = 6;

constexpr std::uint8_t kCodeSave = 9;
constexpr std::uint8_t kCodeExit = 12;
constexpr std::uint8_t kCodeReturn = 13;
constexpr std::uint8_t kCodeCancel = 14;

// Sprite rectangles of "ldsv_gfx".
constexpr TRect kStripNormal{0, 0, 264, 16};
constexpr TRect kStripSave{0, 16, 264, 32};
constexpr TRect kStripSaveBlink{0, 32, 264, 48};
constexpr TRect kCancelRaised{106, 159, 212, 187};
constexpr TRect kCancelSunk{0, 159, 106, 187};
constexpr TRect kSlotFrameRaised{106, 48, 212, 116};
constexpr TRect kSlotFrameSunk{0, 48, 106, 116};
constexpr TRect kButtonRaised{106, 116, 212, 159};
constexpr TRect kButtonSunk{0, 116, 106, 159};
constexpr TRect kCaption{154, 290, 248, 306};
constexpr TRect kExitLabel{102, 251, 204, 290};
constexpr TRect kReturnLabel{0, 251, 102, 290};

constexpr TPoint kStripAt{20, 20};
constexpr TPoint kCancelAt{386, 8};
// Covers exactly the cancel sprite drawn at kCancelAt: 386 + 106 = 492 and 8 + 28 = 36.
// DrawMessage erases the button by filling it, so it must change along with the sprite's size or
// place.
constexpr TRect kCancelArea{386, 8, 492, 36};
constexpr TPoint kCurrentAt{20, 236};
constexpr TPoint kCaptionAt{20, 215};
constexpr TPoint kExitAt{386, 211};
constexpr TPoint kReturnAt{386, 261};
constexpr TPoint kExitLabelAt{388, 213};
constexpr TPoint kReturnLabelAt{388, 263};
constexpr TPoint kPictureOffset{2, 2};

TPoint SlotPosition(int n) {
  // Slots fill two rows of four. Slot 6 has column 5 % 4 = 1 and row 5 / 4 = 1, which puts it at
  // (142, 124).
  const int column = (n - 1) % 4;
  const int row = (n - 1) / 4;
  return {20 + 122 * column, 42 + 82 * row};
}

std::string SlotName(int n) {
  // Works for single digits only, which is enough for slots 1 to 8.
  return std::string(1, static_cast<char>('0' + n));
}

}  // namespace

TDiskOpsRoom::TDiskOpsRoom(std::string_view name) : TAuxGfxRoom(name) {
  AuxImageName = "ldsv_gfx";
}

TDiskOpsRoom::~TDiskOpsRoom() {
  for (int i = 0; i <= 8; ++i)
    ReleaseSlot(i);
}

std::uint8_t TDiskOpsRoom::CodeOf(const std::string& id) {
  // An empty string would be found at index 0 and be taken for slot 1.
  if (id.empty()) return 0;
  const std::size_t at = kControlCodes.find(id);
  return at == std::string_view::npos ? 0 : static_cast<std::uint8_t>(at + 1);
}

TKP8ImageData* TDiskOpsRoom::SlotSurface(int index) const {
  if (index < 0 || index > 8) return nullptr;
  return SlotSurfaces[static_cast<std::size_t>(index)].get();
}

TKP8ImageData* TDiskOpsRoom::Target() {
  if (ShowTarget_ != nullptr) return ShowTarget_;
  return World != nullptr ? World->WorkSurface : nullptr;
}

void TDiskOpsRoom::ReleaseSlot(int index) {
  auto& image = SlotImages[static_cast<std::size_t>(index)];
  auto& surface = SlotSurfaces[static_cast<std::size_t>(index)];
  // The surface goes back to the image that made it while that image still exists, so the image
  // must be reset last. Index is not checked; callers pass 0 to 8.
  if (image != nullptr && surface != nullptr) image->ReleaseImageData(std::move(surface));
  surface.reset();
  image.reset();
}

TKP8ImageData& TDiskOpsRoom::MakeSlotPicture(int index) {
  if (ImageLibrary == nullptr) throw StdException(LoadResString(kMsgInvalidImageData));
  ReleaseSlot(index);
  auto image = std::make_unique<TKP8Image>();
  image->Build("", kSlotPictureHeight, kSlotPictureWidth);
  std::unique_ptr<TKP8ImageData> surface = image->MakeImageData(&ImageLibrary->SharedPBMInfo());
  if (surface == nullptr) throw StdException(LoadResString(kMsgInvalidImageData));
  // Stored only once both the image and its surface exist, so a failure above leaves the entry
  // empty.
  SlotImages[static_cast<std::size_t>(index)] = std::move(image);
  SlotSurfaces[static_cast<std::size_t>(index)] = std::move(surface);
  return *SlotSurfaces[static_cast<std::size_t>(index)];
}

void TDiskOpsRoom::Enter(const std::string& prevName) {
  TAuxGfxRoom::Enter(prevName);
  TKP8ImageData& current = MakeSlotPicture(0);
  // The view still shows the room the child came from.
  if (World != nullptr && World->WorkSurface != nullptr) current.ShrinkFrom(*World->WorkSurface, 5);
  PressedCode = 0;
  SaveMode = false;
  Blink = false;
  PressedInside = false;
  // Coming from the title there is no game to lose, so LoadSlot will not ask before loading.
  GameSettled = prevName == "TITLE";
  ScanSlots();
}

void TDiskOpsRoom::ScanSlots() {
  if (World == nullptr) return;
  for (int n = 1; n <= 8; ++n) {
    // Each slot has its own try, so one unreadable file leaves that slot empty and the scan goes
    // on with the next.
    try {
      const std::string fileName = World->SlotFileName(SlotName(n));
      if (!TWorld::HasValidHeader(fileName)) continue;
      TKP8ImageData& picture = MakeSlotPicture(n);
      // A game saved without its picture still occupies its slot.
      if (!ReadSlotPicture(SlotPictureFileName(fileName), picture)) {
        picture.FillRect(picture.GetBounds(), 0);
      }
    } catch (...) {
      ReleaseSlot(n);
    }
  }
}

void TDiskOpsRoom::Show(TKP8ImageData* surface) {
  if (surface == nullptr) throw StdException(LoadResString(kMsgInvalidImageData));
  surface->FillRect(surface->GetBounds(), kBackColor);
  DrawContents(*surface);
}

void TDiskOpsRoom::DrawContents(TKP8ImageData& surface) {
  TRoom::DrawContents(surface);
  ShowTarget_ = &surface;
  // Clears ShowTarget_ through the reference on every way out, exceptions included. Otherwise
  // later redraws would go to a surface that may no longer exist.
  struct TReset {
    TKP8ImageData*& Target;
    ~TReset() { Target = nullptr; }
  } reset{ShowTarget_};
  DrawMessage();
  DrawSlots();
  DrawCurrent();
  DrawExitReturn();
}

void TDiskOpsRoom::DrawFrame(TPoint position, bool sunk, int kind) {
  TKP8ImageData* target = Target();
  if (target == nullptr || AuxSurface == nullptr) return;
  // Kind 1 is the picture frame of a slot; any other kind is the plain button frame.
  const TRect source =
      kind == 1 ? (sunk ? kSlotFrameSunk : kSlotFrameRaised) : (sunk ? kButtonSunk : kButtonRaised);
  target->Blit(position, *AuxSurface, source);
}

void TDiskOpsRoom::DrawSlot(int n) {
  TKP8ImageData* target = Target();
  if (target == nullptr) return;
  TKP8ImageData* picture = SlotSurface(n);
  // An empty slot is drawn sunk all the time, so pressing it changes nothing on the screen.
  const bool sunk = picture == nullptr || (PressedCode == n && PressedInside);
  DrawFrame(SlotPosition(n), sunk, 1);
  if (picture != nullptr) {
    // The picture goes on after the frame, which would otherwise cover it.
    target->Blit(PtAdd(SlotPosition(n), kPictureOffset), *picture, picture->GetBounds());
  }
}

void TDiskOpsRoom::DrawSlots() {
  for (int n = 1; n <= 8; ++n)
    DrawSlot(n);
}

void TDiskOpsRoom::DrawCurrent() {
  TKP8ImageData* target = Target();
  if (target == nullptr) return;
  if (AuxSurface != nullptr) target->Blit(kCaptionAt, *AuxSurface, kCaption);
  TKP8ImageData* picture = SlotSurface(0);
  // The picture of the current screen doubles as the save button, hence the save code here.
  const bool sunk = picture == nullptr || (PressedCode == kCodeSave && PressedInside);
  DrawFrame(kCurrentAt, sunk, 1);
  if (picture != nullptr) {
    target->Blit(PtAdd(kCurrentAt, kPictureOffset), *picture, picture->GetBounds());
  }
}

void TDiskOpsRoom::DrawExitReturn() {
  TKP8ImageData* target = Target();
  if (target == nullptr) return;
  DrawFrame(kExitAt, PressedCode == kCodeExit && PressedInside, 2);
  DrawFrame(kReturnAt, PressedCode == kCodeReturn && PressedInside, 2);
  // The labels lie on top of the button frames and so come after both of them.
  if (AuxSurface == nullptr) return;
  target->Blit(kExitLabelAt, *AuxSurface, kExitLabel);
  target->Blit(kReturnLabelAt, *AuxSurface, kReturnLabel);
}

void TDiskOpsRoom::DrawMessage() {
  TKP8ImageData* target = Target();
  if (target == nullptr || AuxSurface == nullptr) return;
  if (SaveMode) {
    const bool sunk = PressedCode == kCodeCancel && PressedInside;
    target->Blit(kCancelAt, *AuxSurface, sunk ? kCancelSunk : kCancelRaised);
    target->Blit(kStripAt, *AuxSurface, Blink ? kStripSaveBlink : kStripSave);
  } else {
    // Outside save mode there is no cancel button, so its area is painted over with the
    // background.
    target->FillRect(kCancelArea, kBackColor);
    target->Blit(kStripAt, *AuxSurface, kStripNormal);
  }
}

void TDiskOpsRoom::DrawControl(std::uint8_t code) {
  if (code >= 1 && code <= 8) {
    DrawSlot(code);
  } else if (code == kCodeSave) {
    DrawCurrent();
  } else if (code == kCodeExit || code == kCodeReturn) {
    DrawExitReturn();
  } else if (code == kCodeCancel) {
    DrawMessage();
  }
}

void TDiskOpsRoom::ReleasePressed() {
  const std::uint8_t old = PressedCode;
  // Both pressed fields are cleared before the redraw, because the drawing methods read them to
  // choose the sunk or raised sprite. If the pointer had already left the control, it is raised
  // and needs no redraw.
  PressedCode = 0;
  if (PressedInside) {
    PressedInside = false;
    DrawControl(old);
  }
}

bool TDiskOpsRoom::ControlEvent(TControlBox& box, int event) {
  switch (event) {
    case ceMouseDown:
      // Raises a control still marked as pressed before the new press replaces its code.
      ReleasePressed();
      PressedCode = CodeOf(box.ID);
      if (PressedCode == 0) return false;
      PressedInside = true;
      DrawControl(PressedCode);
      return true;
    case ceMouseMove:
      // Redraws only when the pointer crosses the edge of the box, not on every move.
      if (box.IsInside() != PressedInside) {
        PressedInside = box.IsInside();
        DrawControl(PressedCode);
      }
      return true;
    case ceMouseUp:
      // The control is raised before its action runs, since the action may leave this room.
      // Releasing outside the box drops the action.
      ReleasePressed();
      if (box.IsInside()) RunScript(box.GetScriptName(), box.ID);
      return false;
    default:
      return false;
  }
}

void TDiskOpsRoom::RunScript(const std::string&, const std::string& arg) {
  if (World == nullptr) return;
  TWorld& world = *World;
  // "FLASH" is not a control ID: CodeOf would give 0 for it and the blink would be ignored.
  if (arg == "FLASH") {
    Flash();
    return;
  }
  const std::uint8_t code = CodeOf(arg);
  if (code >= 1 && code <= 8) {
    if (SaveMode) {
      SaveIntoSlot(world, code);
    } else {
      LoadSlot(world, code);
    }
    return;
  }
  switch (code) {
    case kCodeSave:
      SaveIntoEmptySlot(world);
      return;
    case kCodeExit:
      AskToQuit(world);
      return;
    case kCodeReturn:
      world.Return();
      return;
    case kCodeCancel:
      CancelSaveMode();
      return;
    default:
      return;
  }
}

void TDiskOpsRoom::Flash() {
  // A flash that arrives after save mode has ended neither draws nor schedules another, which ends
  // the chain.
  if (!SaveMode) return;
  Blink = !Blink;
  DrawMessage();
  ScheduleScript(tsFlash, kBlinkTicks);
}

void TDiskOpsRoom::SaveIntoSlot(TWorld& world, int n) {
  // Slot 1 is the automatic save, replaced whenever the window closes.
  if (n == kAutoSaveSlot) return;
  CancelScript(tsFlash);
  SaveMode = false;
  DrawMessage();
  // Saving leaves this room, which lets every picture go; what follows
  // only draws when the room is still showing.
  if (world.Save(SlotName(n), SlotSurface(0))) world.PlaySound(TSound::Save);
  GameSettled = true;
  // Tested again after the save, because leaving the room empties the entries; then there is
  // nothing to copy or draw.
  if (SlotSurface(0) != nullptr && SlotSurface(n) != nullptr) {
    SlotSurface(n)->Blit({0, 0}, *SlotSurface(0), SlotSurface(0)->GetBounds());
    DrawSlot(n);
  }
}

void TDiskOpsRoom::LoadSlot(TWorld& world, int n) {
  // An empty slot holds no game: nothing to ask about, nothing to load.
  if (SlotSurface(n) == nullptr) return;
  // Yes is remembered, so further loads during this visit do not ask again. No leaves the flag
  // false, and the next click on a filled slot asks once more.
  if (!GameSettled) {
    GameSettled = world.UI().MessageBox(TMessageKind::Confirm, TMessageButtons::YesNo,
                                        world.Text(kMsgAbandonGame)) == TAnswer::Yes;
  }
  if (!GameSettled) return;
  if (world.Load(SlotName(n))) world.PlaySound(TSound::Load);
  // The loaded game is now the current one, so its slot picture replaces entry 0, provided both
  // pictures still exist.
  if (SlotSurface(0) != nullptr && SlotSurface(n) != nullptr) {
    SlotSurface(0)->Blit({0, 0}, *SlotSurface(n), SlotSurface(n)->GetBounds());
    DrawCurrent();
  }
}

void TDiskOpsRoom::SaveIntoEmptySlot(TWorld& world) {
  int empty = 0;
  // Slot 1 is the automatic save: a game saved there would be lost at
  // the next close.
  for (int n = kAutoSaveSlot + 1; n <= 8 && empty == 0; ++n) {
    if (SlotSurface(n) == nullptr) empty = n;
  }
  if (empty != 0) {
    if (world.Save(SlotName(empty), SlotSurface(0))) world.PlaySound(TSound::Save);
    GameSettled = true;
    if (SlotSurface(0) != nullptr) {
      TKP8ImageData& slot = MakeSlotPicture(empty);
      slot.Blit({0, 0}, *SlotSurface(0), SlotSurface(0)->GetBounds());
      DrawSlot(empty);
    }
  } else if (!SaveMode) {
    // One blink schedule at most, so cancelling stops it.
    SaveMode = true;
    ScheduleScript(tsFlash, kBlinkTicks);
    DrawMessage();
  }
}

void TDiskOpsRoom::AskToQuit(TWorld& world) {
  if (world.UI().MessageBox(TMessageKind::Confirm, TMessageButtons::YesNo,
                            world.Text(kMsgReallyQuit)) == TAnswer::Yes) {
    // Only raises the flag; nothing is closed or saved here.
    world.Flags |= wfQuit;
  }
}

void TDiskOpsRoom::CancelSaveMode() {
  CancelScript(tsFlash);
  SaveMode = false;
  // Drawn after SaveMode is cleared, so this wipes the cancel button and brings back the normal
  // strip.
  DrawMessage();
}

void TDiskOpsRoom::AddFocusGroups(std::vector<TFocusGroup>& groups) const {
  TFocusGroup slots{"slots", {}, false};
  TFocusGroup buttons{"buttons", {}, false};
  const auto add = [&](TFocusGroup& group, const char* id, const std::string& name) {
    // Boxes that are missing or disabled are left out, so a group can end up with fewer items, or
    // none.
    const THitBox* box = FindHitBox(id);
    if (box != nullptr && !box->Disabled) group.Items.push_back(BoxFocusItem(*box, name));
  };
  for (int n = 1; n <= 8; ++n)
    add(slots, std::to_string(n).c_str(), "slot" + std::to_string(n));
  add(buttons, "S", "save");
  add(buttons, "X", "quit");
  add(buttons, "R", "back");
  if (SaveMode) add(buttons, "C", "cancel");
  groups.push_back(std::move(slots));
  groups.push_back(std::move(buttons));
}

void TDiskOpsRoom::ReleaseImages() {
  // Afterwards SlotSurface returns null for every entry, which SaveIntoSlot and LoadSlot test once
  // the world call is back.
  for (int i = 0; i <= 8; ++i)
    ReleaseSlot(i);
  TAuxGfxRoom::ReleaseImages();
}

}  // namespace vrell
