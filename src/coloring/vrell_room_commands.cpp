/*
 * Carries out the child's commands: scripts by name, and mouse events on the picture and the icon
 * row. A change to the picture runs inside a history step, and the thumbnail is refreshed after
 * the work is done. A drag is the exception to the one-call step, since it opens on the press and
 * closes on the release. The drawing numbers objects by position while the row numbers them by
 * cell, so adding, deleting or raising an object must update IconMap as well.
 */
#include <optional>
#include <string>

#include "base/exceptions.h"
#include "base/messages.h"
#include "base/text.h"
#include "coloring/catalogue.h"
#include "coloring/vrell_room.h"
#include "coloring/vrell_room_layout.h"
#include "engine/globals.h"
#include "engine/world.h"
#include "platform/user_interface.h"

namespace vrell::coloring {

namespace {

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

}  // namespace

void TVrellRoom::RunScript(const std::string& scriptName, const std::string& arg) {
  bool thumbnail = false;
  if (scriptName == "SHIFT") {
    // Choosing the cell already selected keeps the selection and only brings the tools in line
    // with the Shift key.
    SelectIcon(SelectedIcon);
  } else if (arg == "RELEASE") {
    // This test comes before the tool commands, so the argument RELEASE wins over any script name
    // but SHIFT and records no step.
    ReleaseObjectButtons(0);
  } else if (scriptName == "ERASER") {
    TStepScope step(*this);
    thumbnail = Erase();
    step.Commit();
  } else if (scriptName == "FLOP") {
    Play(TSound::Mirror);
    TStepScope step(*this);
    Picture_->ToggleMirror(SelectedPosition());
    SelectIcon(SelectedIcon);
    DrawIcons();
    thumbnail = true;
    step.Commit();
  } else if (scriptName == "HALF") {
    TStepScope step(*this);
    Picture_->SetHalf(SelectedPosition(), false);
    Play(Picture_->IsHalf(SelectedPosition()) ? TSound::Shrink : TSound::Grow);
    SelectIcon(SelectedIcon);
    DrawIcons();
    thumbnail = true;
    step.Commit();
  } else {
    // The state before a placement or a background choice still shows the
    // selection that the command ends.
    std::optional<TStepScope> step;
    if (scriptName == "BTN" || scriptName == "BG") step.emplace(*this);
    SelectIcon(0);
    thumbnail = true;
    if (scriptName == "BTN") {
      PlaceObject(ParseDecimal(arg));
    } else if (scriptName == "BG") {
      ChooseBackground(ParseDecimal(arg));
    } else if (scriptName == "XPANEL1" || scriptName == "XPANEL2") {
      const int to = scriptName == "XPANEL1" ? Panel - 1 : Panel + 1;
      if (to >= 1 && to <= 4) {
        Play(TSound::Panel);
        SetPanel(to);
      } else {
        Play(TSound::Refused);
      }
    } else if (scriptName == "COLOR") {
      const int col = arg.empty() ? 0 : arg[0] - '0';
      if (col >= 1 && col <= 8) {
        Play(TSound::Color);
        Say(ColorItemName(Bank, col));
        const int old = ColorNo;
        // DrawColorButton compares its argument with ColorNo, so ColorNo changes first; the old
        // button is then drawn as released and the new one as chosen.
        ColorNo = static_cast<std::uint8_t>(col);
        DrawColorButton(old);
        DrawColorButton(ColorNo);
      }
    } else if (scriptName == "BRIGHT") {
      Play(TSound::Bank);
      Bank = !Bank;
      if (TKP8ImageData* view = View()) {
        FrameSets.Lookup("BRIGHT")->SetFrame(*view, Bank ? 0 : 1);
      }
      DrawColorButtons();
    } else {
      TRoom::RunScript(scriptName, arg);
    }
    if (step) step->Commit();
  }
  if (thumbnail) RefreshThumbnail();
}

void TVrellRoom::PlaceObject(int n) {
  // Only the eight object buttons place objects, and never more than the
  // chart can tell apart.
  if (n < 5 || n > 12) return;
  if (ReleaseObjectButtons(n)) return;
  if (ObjectCount >= kMaxObjects) {
    Play(TSound::Refused);
    return;
  }
  // Panel 1 with button 5 gives item 8, and panel 4 with button 12 gives 32 + 12 - 5 = 39.
  const int itemNo = Panel * 8 + n - 5;
  Play(TSound::Place);
  Say(ObjectItemName(itemNo));
  ButtonDown[n] = true;
  DrawButton(n);
  ScheduleScript(tsRelease, kReleaseDelay);
  Picture_->AddObject(itemNo, WorldFlag(wfShift));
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
  // Two neighbouring buttons share a background and the odd one gives the plain variant: on panel
  // 3, button 4 gives 4 + 2 - 1 = 5, and BgButton becomes 12.
  const int bgNo = (Panel - 1) * 2 + (n + 1) / 2 - 1;
  Play(TSound::Background);
  Say(BackgroundItemName(bgNo));
  Picture_->SetBackground(bgNo, n % 2 == 1);
  const int old = ButtonOnPanel(BgButton);
  BgButton = static_cast<std::uint8_t>((Panel - 1) * 4 + n);
  if (old != 0) {
    ButtonDown[old] = false;
    DrawButton(old);
  }
  ButtonDown[n] = true;
  DrawButton(n);
}

// Without keys the selected object is deleted; Ctrl resets its colours, Shift deletes all objects,
// and both keys reset the colours of the whole picture. Only the Shift forms ask first, and having
// no World to ask through counts as No.
bool TVrellRoom::Erase() {
  const bool shift = WorldFlag(wfShift);
  const bool ctrl = WorldFlag(wfCtrl);
  // Noted before the count drops, because a full picture shows empty object buttons that need
  // their faces back.
  const bool wasFull = ObjectCount == kMaxObjects;
  if (shift) {
    if (World == nullptr ||
        World->UI().MessageBox(TMessageKind::Confirm, TMessageButtons::YesNo,
                               World->Text(ctrl ? kMsgRemoveAllColoring : kMsgDeleteAllObjects)) !=
            TAnswer::Yes) {
      return false;
    }
  }
  if (!shift && SelectedIcon == 0) {
    // Without Shift the eraser works on the selected object only.
    Play(TSound::Refused);
    return false;
  }
  Play(shift && !ctrl ? TSound::DeleteAll : ctrl ? TSound::Clear : TSound::Delete);
  if (shift && !ctrl) {
    SelectIcon(0);
    for (int k = 1; k <= ObjectCount; ++k)
      IconMap[k] = kEmptyCell;
    // DrawIcons stops at ObjectCount, so the emptied cells must be painted over before the count
    // goes to 0.
    DrawIcons();
    Picture_->Clear();
    Picture_->RedrawAll();
    ObjectCount = 0;
  } else if (shift && ctrl) {
    TBusyCursor busy;
    for (int k = ObjectCount; k >= 0; --k)
      Picture_->ResetColors(k);
  } else if (ctrl) {
    Picture_->ResetColors(SelectedPosition());
  } else {
    // Saved first, since SelectIcon(0) clears it. With cells 2, 1, 3 and cell 2 going, position 1
    // is deleted, the row closes up to 2, 3, and positions above 1 drop by one, giving 1, 2.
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
    // The vacated cell lies just past the new count, where DrawIcons does not reach.
    DrawIcon(ObjectCount + 1);
  }
  DrawIcons();
  if (wasFull) {
    UpdateObjectButtons();
    DrawButtons();
  }
  return true;
}

// Brings the object of cell k to the top while its icon stays in place. Cells 3, 1, 2 with k = 2
// become 2, 3, 1: positions above the old one move down and the raised object takes ObjectCount.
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
        // A drag whose release never came ends here.
        EndStep();
        if (auto offset = Picture_->PointInObject(local, pos); offset && pos != 0) {
          GrabOffset = *offset;
          result = true;
          Play(TSound::PickUp);
          // The whole drag, press to release, is one step.
          BeginStep();
        } else {
          TStepScope step(*this);
          Play(TSound::Fill);
          SelectIcon(0);
          Picture_->FillAt(local, WorldFlag(wfShift) ? RandomColor() : PaintColor());
          thumbnail = true;
          step.Commit();
        }
        break;
      case ceMouseMove:
        // GrabOffset keeps the grabbed point under the pointer: with offset (10, 15) and the
        // pointer at (60, 45), the object goes to (50, 30).
        Picture_->MoveObject(PtSub(local, GrabOffset), pos, false);
        result = pos != 0;
        break;
      case ceMouseUp:
        if (pos != 0) Play(TSound::Drop);
        Picture_->MoveObject(PtSub(local, GrabOffset), pos, true);
        thumbnail = true;
        EndStep();
        break;
      default:
        break;
    }
  } else if (box.ID == "ICONS") {
    // Division truncates towards zero, so without the sign test an X just left of the row would
    // give cell 1.
    const int k = local.X >= 0 ? local.X / kIconSize + 1 : 0;
    if (k >= 1 && k <= ObjectCount && k != SelectedIcon) {
      Play(TSound::PickUp);
      if (auto itemNo = Picture_->ItemNoOf(IconMap[k])) Say(ObjectItemName(*itemNo));
      TStepScope step(*this);
      RaiseIcon(k);
      thumbnail = true;
      step.Commit();
    }
  }
  if (thumbnail) RefreshThumbnail();
  return result;
}

}  // namespace vrell::coloring
