#include <array>
#include <optional>
#include <utility>

#include "coloring/vrell_room.h"
#include "coloring/vrell_room_layout.h"

namespace vrell::coloring {

TRoomPictureState TVrellRoom::CaptureRoomState() {
  TRoomPictureState state;
  state.Picture = Picture_->CaptureState(Live_ ? &*Live_ : nullptr);
  Live_ = state.Picture;
  state.BgButton = BgButton;
  state.ObjectCount = ObjectCount;
  state.SelectedIcon = SelectedIcon;
  state.IconMap = IconMap;
  state.ToolStates = {EraserState, FlopState, HalfState};
  state.Shift = WorldFlag(wfShift);
  return state;
}

void TVrellRoom::BeginStep() {
  if (History_.Limit() == 0) return;
  Pending_ = CaptureRoomState();
}

void TVrellRoom::EndStep() {
  if (!Pending_) return;
  TRoomPictureState before = std::move(*Pending_);
  Pending_.reset();
  TRoomPictureState after = CaptureRoomState();
  if (!after.SameLook(before)) History_.Push(std::move(before), std::move(after));
}

void TVrellRoom::DropStep() {
  Pending_.reset();
  // What the failed change left is unknown: the next capture packs afresh.
  Live_.reset();
}

void TVrellRoom::ForgetHistory() {
  History_.Clear();
  Pending_.reset();
  Live_.reset();
}

void TVrellRoom::Undo() {
  if (!CanUndo()) {
    Play(TSound::Refused);
    return;
  }
  Play(TSound::Undo);
  ApplyState(History_.Undo());
}

void TVrellRoom::Redo() {
  if (!CanRedo()) {
    Play(TSound::Refused);
    return;
  }
  Play(TSound::Redo);
  ApplyState(History_.Redo());
}

void TVrellRoom::ApplyState(const TRoomPictureState& state) {
  // What the panel buttons and icon cells show now, so that only those that
  // change are drawn again.
  const auto iconLooks = [this] {
    std::array<std::pair<std::optional<std::uint8_t>, bool>, kMaxObjects + 1> looks{};
    for (int k = 1; k <= kMaxObjects; ++k)
      looks[static_cast<std::size_t>(k)] = {Picture_->ItemNoOf(IconMap[k]), k == SelectedIcon};
    return looks;
  };
  const auto buttonLooks = [this] { return std::pair(ButtonDown, ObjectCount >= kMaxObjects); };
  const auto iconsBefore = iconLooks();
  const auto buttonsBefore = buttonLooks();
  try {
    Live_ = Picture_->RestoreState(state.Picture, Live_ ? &*Live_ : nullptr);
  } catch (...) {
    Live_.reset();
    throw;
  }
  BgButton = state.BgButton;
  ObjectCount = state.ObjectCount;
  IconMap = state.IconMap;
  // The picture's objects carry their selection already; SelectIcon with
  // the cell it has only brings the tools in line with it.
  SelectedIcon = state.SelectedIcon;
  for (int k = 1; k <= 4; ++k)
    ButtonDown[k] = (Panel - 1) * 4 + k == BgButton;
  SelectIcon(SelectedIcon);
  // With the keys as they were, the tools show what they showed then, even
  // where that lagged behind (after deleting all, the eraser stays usable
  // until Shift is let go); otherwise what the keys now give.
  if (state.Shift == WorldFlag(wfShift)) RestoreToolStates(state.ToolStates);
  UpdateObjectButtons();
  if (Shown()) {
    if (buttonLooks() != buttonsBefore) DrawButtons();
    const auto icons = iconLooks();
    for (int k = 1; k <= kMaxObjects; ++k) {
      const auto cell = static_cast<std::size_t>(k);
      if (icons[cell] != iconsBefore[cell]) DrawIcon(k);
    }
  }
  RefreshThumbnail();
}

void TVrellRoom::RestoreToolStates(const std::array<std::uint8_t, 3>& states) {
  EraserState = states[0];
  FlopState = states[1];
  HalfState = states[2];
  for (int i = 0; i < 3; ++i) {
    HitBoxes.Lookup(kStateBoxes[i])->SetEnabled(states[i] != 0);
    if (TKP8ImageData* view = View()) {
      FrameSets.Lookup(kStateBoxes[i])->ChangeFrame(*view, kFrameOfState[states[i]], Shown());
    }
  }
}

bool TVrellRoom::KeyDown(const TKeyStroke& key) {
  if (key.Named != TNamedKey::None) return FocusKeyDown(key);
  constexpr std::uint8_t modifiers = kShiftStateShift | kShiftStateAlt | kShiftStateCtrl;
  const std::uint8_t held = key.Shift & modifiers;
  if (key.Key == 'Z' && held == kShiftStateCtrl) {
    Undo();
    return true;
  }
  if ((key.Key == 'Y' && held == kShiftStateCtrl) ||
      (key.Key == 'Z' && held == (kShiftStateCtrl | kShiftStateShift))) {
    Redo();
    return true;
  }
  return false;
}

}  // namespace vrell::coloring
