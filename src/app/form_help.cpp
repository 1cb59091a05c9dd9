/*
 * Pages through a fixed list of texts in a small yellow tool window. The constructor builds the
 * controls at design size, and from then on Page_ is the state everything follows. A click on Back
 * or Forward moves Page_ by one and calls ShowPage, which sets the text, the counter and the
 * buttons from it. Closing with the button only hides the window, and showing it again starts from
 * the first page.
 */
#include "app/form_help.h"

#include <QCoreApplication>
#include <QPalette>

#include "app/fonts.h"
#include "app/mirror.h"

namespace vrell {

// The macro only marks the texts for translation; ShowPage looks them up under the same context,
// so a changed text no longer matches its old translation. Too many entries fail to compile, but
// too few would leave null pointers at the end.
const std::array<const char*, kHelpPageCount> HelpPages = {
    QT_TRANSLATE_NOOP(
        "InstructionsWindow",
        "The Glorb Vrell is a coloring toy that lets you build and color your own pictures. You "
        "can "
        "have four pictures. Select the one you want to work on by clicking its thumbnail version "
        "at the bottom of the game window."),
    QT_TRANSLATE_NOOP(
        "InstructionsWindow",
        "On the right side of the Vrell is a panel of four backgrounds (top) and eight objects. "
        "Two "
        "of the backgrounds are plain, and two are randomly colored. Beneath these buttons is a "
        "slider switch that selects additional panels of backgrounds and objects."),
    QT_TRANSLATE_NOOP(
        "InstructionsWindow",
        "Clicking a background button changes the background only - it doesn't affect objects you "
        "have put into the picture."),
    QT_TRANSLATE_NOOP("InstructionsWindow",
                      "Clicking an object button adds the object to the center of the picture. "
                      "From there you can "
                      "drag it wherever you want.\n    TIP: If you press the Shift key when "
                      "creating an object, "
                      "it will be randomly-colored instead of uncolored."),
    QT_TRANSLATE_NOOP(
        "InstructionsWindow",
        "When you create an object, a tiny icon representing it appears beneath the picture. Click "
        "this icon at any time to select the object for repositioning. To the left of these icons "
        "are three buttons that operate on the selected object..."),
    QT_TRANSLATE_NOOP(
        "InstructionsWindow",
        "The first button deletes the selected object; the second changes the object to its mirror "
        "image; the third shrinks the object to half its size.\n    TIP 1: If you hold the Shift "
        "key while clicking the Delete button, ALL objects are deleted..."),
    QT_TRANSLATE_NOOP(
        "InstructionsWindow",
        "TIP 2: Pressing the Ctrl while clicking the Delete button removes any coloring from the "
        "selected object.\n\nTIP 3: Pressing Shift-Ctrl with the Delete button removes the "
        "coloring from ALL objects."),
    QT_TRANSLATE_NOOP(
        "InstructionsWindow",
        "At the bottom of the Glorb Vrell is a bank of 8 color buttons, and (at bottom left) a "
        "button that selects a second bank of colors. Click on an area in the main picture to fill "
        "it with the currently selected color."),
    QT_TRANSLATE_NOOP(
        "InstructionsWindow",
        "TIP: If you press the Shift key when coloring an object, the area you click on will be "
        "filled with a random color instead of the current color from the paintbox."),
    QT_TRANSLATE_NOOP(
        "InstructionsWindow",
        "That's all there is to it! Have fun coloring!\nGrown-ups: right-click a thumbnail (or "
        "press Ctrl+S or Ctrl+P in a picture) to save it as an image or print it. About... opens "
        "our "
        "family manual."),
};

// CustomizeWindowHint drops the default title bar buttons and WindowTitleHint brings back only the
// title, so no close button is asked for and cmdClose does that work.
TFormHelp::TFormHelp(QWidget* parent)
    : QWidget(parent,
              Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setWindowTitle(
      QCoreApplication::translate("InstructionsWindow", "Wemp's Glorb Vrell - Instructions"));
  // Design pixels, like all the places below; TFormVrell::SetWindows rezooms the finished window
  // from 1 to the current zoom.
  setFixedSize(290, 150);
  // Labels and the checkbox inherit this font unless they set their own, as the help text does.
  setFont(DesignFont("MS Sans Serif", 11));
  QPalette colors = palette();
  colors.setColor(QPalette::Window, Qt::yellow);
  colors.setColor(QPalette::WindowText, Qt::black);
  setPalette(colors);
  setAutoFillBackground(true);

  lblHelp = new QLabel(this);
  // The text area ends at 4 + 95 = 99 and the buttons begin at 104, so a longer page or
  // translation has to fit in these 95 pixels.
  lblHelp->setGeometry(4, 4, 281, 95);
  lblHelp->setFont(DesignFont("Arial", 13));
  lblHelp->setWordWrap(true);
  lblHelp->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Plain text keeps the line breaks and the four spaces before a TIP, which rich text would
  // collapse, and stops QLabel from guessing the format.
  lblHelp->setTextFormat(Qt::PlainText);

  lblPage = new QLabel(this);
  // Centred in the gap between Forward, which ends at 88 + 65 = 153, and Close, which begins at
  // 208.
  lblPage->setGeometry(166, 109, 29, 13);
  lblPage->setAlignment(Qt::AlignCenter);

  cmdPrev = new TPanelButton(QCoreApplication::translate("InstructionsWindow", "<< Back"), this);
  cmdPrev->setGeometry(16, 104, 65, 21);
  cmdNext = new TPanelButton(QCoreApplication::translate("InstructionsWindow", "Forward >>"), this);
  cmdNext->setGeometry(88, 104, 65, 21);
  cmdClose = new TPanelButton(QCoreApplication::translate("InstructionsWindow", "Close"), this);
  cmdClose->setGeometry(208, 104, 65, 21);
  for (TPanelButton* button : {cmdPrev, cmdNext, cmdClose}) {
    button->SetBevelWidth(2);
    button->SetColor(Qt::yellow);
  }
  chkVoice =
      new QCheckBox(QCoreApplication::translate("InstructionsWindow",
                                                "Voice: say the names of colours and pictures"),
                    this);
  chkVoice->setGeometry(16, 129, 266, 17);
  // Set before anyone outside can connect to the checkbox, so this starting value reaches no
  // listener; code that follows the choice has to read it once itself.
  chkVoice->setChecked(true);
  connect(cmdPrev, &TPanelButton::clicked, this, &TFormHelp::cmdPrevClick);
  connect(cmdNext, &TPanelButton::clicked, this, &TFormHelp::cmdNextClick);
  connect(cmdClose, &TPanelButton::clicked, this, &QWidget::hide);
  // Called when every child has its place; a new control must be placed above this line to be
  // included.
  MirrorChildPositions(*this);
  ShowPage();
}

// Qt sends this just before the window appears, so the page left open last time is not seen again.
// It also arrives when the window system restores a minimized window, which likewise returns to
// page 1.
void TFormHelp::showEvent(QShowEvent* event) {
  Page_ = 1;
  ShowPage();
  QWidget::showEvent(event);
}

// Must follow every change of Page_, or the text, counter and buttons disagree. Page_ has to be
// within 1 and 10 already: page 1 reads index 0 and page 10 index 9, with no check here.
void TFormHelp::ShowPage() {
  // A text without a translation comes back in English. Line breaks are made uniform after the
  // lookup, since the lookup needs the text exactly as it is listed.
  lblHelp->setText(QCoreApplication::translate("InstructionsWindow",
                                               HelpPages[static_cast<std::size_t>(Page_ - 1)])
                       .replace("\r\n", "\n"));
  UpdateButtons();
  lblPage->setText(QString("%1/%2").arg(Page_).arg(kHelpPageCount));
}

// Page 1 turns Back off and page 10 turns Forward off; on pages 2 to 9 both work.
void TFormHelp::UpdateButtons() {
  cmdNext->setEnabled(Page_ < kHelpPageCount);
  cmdPrev->setEnabled(Page_ > 1);
}

// A disabled panel takes no clicks; the bounds are checked again so that a
// click that slips through can never leave the pages.
void TFormHelp::cmdPrevClick() {
  if (Page_ <= 1) return;
  --Page_;
  ShowPage();
}

// From page 9 this goes to 10, where ShowPage disables the button; a further call returns with
// nothing changed.
void TFormHelp::cmdNextClick() {
  if (Page_ >= kHelpPageCount) return;
  ++Page_;
  ShowPage();
}

}  // namespace vrell
