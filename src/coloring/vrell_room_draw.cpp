/*
 * Paints the panel buttons, paint colours and object icons by copying rectangles from sheet images
 * onto the view. The routines read the room's current fields, so a caller changes the state first
 * and draws afterwards. Without a view they draw nothing and leave the state as it is.
 */
#include "coloring/catalogue.h"
#include "coloring/vrell_room.h"
#include "coloring/vrell_room_layout.h"
#include "image/image_data.h"

namespace vrell::coloring {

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
  // Faces lie in two columns, with the pressed set kPressedFaces further right: button 8 has i =
  // 7, so column 1 and row 3.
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
  // Each bank has a released row above a chosen row; the chosen colour of the bright bank is in
  // row 2 + 1 = 3.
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
    // The sheet holds four icons to a row, so v = 6 is column 2, row 1.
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

}  // namespace vrell::coloring
