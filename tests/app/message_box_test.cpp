// The game's message boxes: lines broken between sentences before any
// sentence is wrapped, and a box that grows with the zoom so that a question
// that fits the screen is shown on one line.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QScreen>

#include "app/zoom.h"
#include "qt/message_box.h"

namespace vrell {
namespace {

TEST(MessageBox, ParagraphsTooWideBreakBetweenSentencesOnly) {
  const QFontMetrics metrics(QApplication::font());
  const QString two = "Close the game without saving it? What was done will be lost.";
  const QString wide = "A long sentence, with a comma, that is not to be broken here at all.";
  const int twoWidth = metrics.horizontalAdvance(two);
  const struct {
    QString Text;
    int Width;
    QString Lines;
  } cases[] = {
      {two, twoWidth, two},
      {two, twoWidth - 1, "Close the game without saving it?\nWhat was done will be lost."},
      {"Sorry!  It failed. Again?", metrics.horizontalAdvance("It failed."),
       "Sorry!\nIt failed.\nAgain?"},
      {wide, metrics.horizontalAdvance("sentence,"), wide},
      {"Picture 3.kp8 is damaged.\r\n\r\nQuit game?", twoWidth,
       "Picture 3.kp8 is damaged.\n\nQuit game?"},
      // A word wider than a line may break anywhere, where nothing else can.
      {"Too wwwwww here.", metrics.horizontalAdvance("here."),
       QString("Too w%1w%1w%1w%1w%1w here.").arg(QChar(0x200B))},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MessageLines(c.Text, metrics, c.Width), c.Lines) << c.Text.toStdString();
}

// Shown at the zooms of full-HD and 4K screens: the application's font and
// style two and four times their design size, as the main window sets them.
TEST(MessageBox, GrowsWithTheZoomAndWrapsOnlyWhatTheScreenCannotHold) {
  const QFont design = QApplication::font();
  QApplication::setFont(RezoomFont(design, 1, 2));
  SetStyleZoom(2);
  const struct {
    const char* Text;
    int Lines;
  } cases[] = {
      {"Do you really want to quit the game?", 1},
      {"Close the game without saving it? What was done since it was last saved will be lost.", 2},
  };
  for (const auto& c : cases) {
    TMessageBox box(TMessageKind::Confirm, TMessageButtons::YesNo, c.Text, nullptr);
    box.show();
    QApplication::processEvents();
    const auto* label = box.findChild<QLabel*>("qt_msgbox_label");
    ASSERT_NE(label, nullptr);
    const int line = label->fontMetrics().lineSpacing();
    EXPECT_GE(label->height(), c.Lines * line - 1) << c.Text;
    EXPECT_LT(label->height(), (c.Lines + 1) * line) << c.Text;
    EXPECT_FALSE(label->wordWrap()) << c.Text;
    EXPECT_LE(box.frameGeometry().width(), box.screen()->availableGeometry().width());
  }
  // At zoom 4 too every button's caption keeps clear of the button's edges.
  QApplication::setFont(RezoomFont(design, 1, 4));
  SetStyleZoom(4);
  TMessageBox question(TMessageKind::Confirm, TMessageButtons::YesNo, "Quit?", nullptr);
  question.show();
  QApplication::processEvents();
  for (const QAbstractButton* button : question.buttons()) {
    const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
    const int caption = button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width();
    EXPECT_GE(button->width(), icon + caption + 2 * 4 * 4) << button->text().toStdString();
  }
  // Wider than the screen: wrapped within it.
  TMessageBox box(TMessageKind::Error, TMessageButtons::Ok, QString(200, 'w') + " end.", nullptr);
  box.show();
  QApplication::processEvents();
  EXPECT_LE(box.width(), box.screen()->availableGeometry().width());
  SetStyleZoom(1);
  QApplication::setFont(design);
}

}  // namespace
}  // namespace vrell
