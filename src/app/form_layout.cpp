// The main window's controls at a zoom: their sizes, fonts and lines, their
// places in the layout, and the instructions' place clear of them.

#include <QApplication>
#include <QScreen>

#include "app/dlg_about.h"
#include "app/fonts.h"
#include "app/form_help.h"
#include "app/form_vrell.h"
#include "app/window_place.h"
#include "app/zoom.h"

namespace vrell {

namespace {

QRect ToQRect(const TRect& r, int zoom) {
  return QRect(r.Left * zoom, r.Top * zoom, RectWidth(r) * zoom, RectHeight(r) * zoom);
}

}  // namespace

void TFormVrell::ApplyZoom(int from, int zoom) {
  ZoomControls();
  UI_.SetCursorZoom(zoom);
  pnlAbout->setCursor(UI_.Cursors().Cursor(kAboutCursor));
  for (TImageButton* button : ImageButtons())
    button->setCursor(UI_.Cursors().Cursor(kAboutCursor));
  // Message boxes and any other window that takes the application's font
  // and style.
  QApplication::setFont(RezoomFont(DesignAppFont_, 1, zoom));
  SetStyleZoom(zoom);
  RezoomWidgets(Help_, from, zoom);
  if (About_) About_->Rezoom(from, zoom);
  if (Shown_) PlaceHelp();
  LayOut();
}

// Everything of the controls that depends on the zoom but not on the place.
void TFormVrell::ZoomControls() {
  const int zoom = Zoom();
  BG->SetZoom(zoom);
  bvlBorder->setLineWidth(zoom);
  lblVersion->setFont(DesignFont("Arial", 12 * zoom));
  lblHelpPrompt->setFont(DesignFont("Arial", 12 * zoom));
  pnlFrame->setLineWidth(zoom);
  View->SetZoom(zoom);
  View->move(zoom, zoom);
  for (TPaletteView* box : PicBoxes)
    box->SetZoom(zoom);
  pnlAbout->setFont(DesignFont("Arial", 12 * zoom, true));
  pnlAbout->SetBevelWidth(zoom);
  for (TImageButton* button : ImageButtons())
    button->SetZoom(zoom);
}

void TFormVrell::ApplyLayout() {
  const int zoom = Zoom();
  pnlFrame->setGeometry(ToQRect(Layout_.Frame, zoom));
  pnlAbout->setGeometry(ToQRect(Layout_.About, zoom));
  lblVersion->setGeometry(ToQRect(Layout_.Version, zoom));
  lblHelpPrompt->setGeometry(ToQRect(Layout_.HelpPrompt, zoom));
  for (std::size_t i = 0; i < 4; ++i)
    PicBoxes[i]->move(Layout_.Pics[i].Left * zoom, Layout_.Pics[i].Top * zoom);
  bvlBorder->setGeometry(ToQRect(Layout_.Border, zoom));
  btnUndo->setGeometry(ToQRect(Layout_.Undo, zoom));
  btnRedo->setGeometry(ToQRect(Layout_.Redo, zoom));
  btnSound->setGeometry(ToQRect(Layout_.Sound, zoom));
}

// The design is laid out for the client area in design pixels and shown
// zoomed, so the window is the zoomed picture of the design at that size.
void TFormVrell::LayOut() {
  Layout_ = TMainWindowCore::FormResize(Layout_, width() / Zoom(), height() / Zoom());
  ApplyLayout();
}

// The instructions stay on top of the game, so they open where they cover
// none of its controls, or the fewest; never undo and redo while any place
// leaves them clear, nor the speaker.
void TFormVrell::PlaceHelp() {
  if (!Help_) return;
  const QScreen* screen = this->screen();
  const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  const auto onScreen = [](const QWidget* control) {
    return QRect(control->mapToGlobal(QPoint(0, 0)), control->size());
  };
  TControlsToClear controls;
  controls.Kept = {onScreen(btnUndo), onScreen(btnRedo), onScreen(btnSound)};
  controls.Others = {onScreen(pnlFrame), onScreen(pnlAbout)};
  for (const TPaletteView* box : PicBoxes)
    controls.Others.push_back(onScreen(box));
  constexpr int kMargin = 20;
  Help_->move(PlaceClearOf(Help_->frameGeometry().size(), area, controls, kMargin));
}

}  // namespace vrell
