// The instructions and About windows on the offscreen platform, driven by
// clicks and mouse moves as a person would.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QStyle>
#include <QTest>
#include <fstream>
#include <iterator>
#include <string>

#include "app/dlg_about.h"
#include "app/form_help.h"
#include "app/zoom.h"
#include "settings/settings.h"

namespace vrell {
namespace {

// QTest::mouseClick presses and releases at the widget's centre through Qt's own event handling,
// so a disabled button ignores it. The paging tests count on that at both ends.
void Click(QWidget* widget) {
  QTest::mouseClick(widget, Qt::LeftButton);
}

TEST(FormHelp, PagesStayWithinOneAndTenAndReopenOnPageOne) {
  TFormHelp help;
  help.show();
  EXPECT_EQ(help.lblPage->text(), "1/10");
  EXPECT_FALSE(help.cmdPrev->isEnabled());
  EXPECT_TRUE(help.cmdNext->isEnabled());
  Click(help.cmdPrev);
  EXPECT_EQ(help.Page(), 1) << "a disabled Back takes no click";

  // Nine clicks lead from page 1 to page 10. The other three fall on a Next button that is
  // disabled by then and must change nothing.
  for (int i = 0; i < 12; ++i)
    Click(help.cmdNext);
  EXPECT_EQ(help.Page(), 10);
  EXPECT_EQ(help.lblPage->text(), "10/10");
  EXPECT_FALSE(help.cmdNext->isEnabled());
  EXPECT_TRUE(help.cmdPrev->isEnabled());

  for (int i = 0; i < 5; ++i)
    Click(help.cmdPrev);
  EXPECT_EQ(help.lblPage->text(), "5/10");
  // The first 24 characters end inside a word. They are enough to tell that the text changed along
  // with the page number.
  EXPECT_EQ(help.lblHelp->text().toStdString().substr(0, 24), "When you create an objec");
  Click(help.cmdClose);
  EXPECT_FALSE(help.isVisible());
  // The same object is shown again after being closed on page 5, so the return to page 1 has to
  // come from showing it, not from constructing it.
  help.show();
  EXPECT_EQ(help.lblPage->text(), "1/10");
  EXPECT_FALSE(help.cmdPrev->isEnabled());
}

TEST(FormHelp, LineBreaksOfThePagesShowAsLines) {
  TFormHelp help;
  help.show();
  for (int i = 0; i < 6; ++i)
    Click(help.cmdNext);
  // Six clicks from page 1 give page 7. The text checked below belongs to that page alone, so the
  // test stops here if the paging is off.
  ASSERT_EQ(help.Page(), 7);
  EXPECT_TRUE(help.lblHelp->text().contains("object.\n\nTIP 3:"));
  EXPECT_FALSE(help.lblHelp->text().contains('\r'));
}

// The option as the program starts with it, set before the window is made.
struct TSplashOn {
  // ShowSplash is a global that outlives each test. It is set again on the way out because a test
  // may leave it turned off.
  TSplashOn() { ShowSplash = true; }
  ~TSplashOn() { ShowSplash = true; }
};

// Base classes are constructed before members, so TSplashOn has set the option by the time About
// is made.
struct TAboutFixture : ::testing::Test, TSplashOn {
  // Sends the move straight to the widget, with no real pointer involved. sendEvent returns only
  // after the event is handled, so the caller can check the result at once.
  void MoveOver(QWidget* widget) {
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), widget->mapToGlobal(QPointF(3, 3)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
  }

  // About is given this table when it is constructed, so the table has to be declared first.
  // Members are destroyed in reverse order, so it also outlives About.
  TCursorTable Cursors;
  TDlgAbout About{QUrl::fromLocalFile("/opt/vrell/manual.html"), Cursors};
};

TEST_F(TAboutFixture, CaptionVersionAndStartUpOption) {
  EXPECT_EQ(About.windowTitle(), "Wemp's Glorb Vrell: About");
  EXPECT_EQ(About.lblVersion->text(), "1.6.0");
  EXPECT_TRUE(About.chkShowScreen->isChecked());
  About.show();
  Click(About.chkShowScreen);
  EXPECT_FALSE(ShowSplash) << "unchecking turns the option off at once";
  Click(About.chkShowScreen);
  EXPECT_TRUE(ShowSplash);
}

TEST_F(TAboutFixture, MoreInfoTogglesAndStartsHiddenOnEveryShow) {
  // isVisible is false for any child of a hidden window, so the panel checks mean something only
  // once the window is shown.
  About.show();
  EXPECT_FALSE(About.pnlMoreInfo->isVisible());
  Click(About.cmdMoreInfo);
  EXPECT_TRUE(About.pnlMoreInfo->isVisible());
  EXPECT_EQ(About.cmdMoreInfo->text(), "&About");
  Click(About.cmdMoreInfo);
  EXPECT_FALSE(About.pnlMoreInfo->isVisible());
  EXPECT_EQ(About.cmdMoreInfo->text(), "&More info");
  // Opens the panel once more so that OK closes the window with it showing. Otherwise the second
  // show would have nothing to put back.
  Click(About.cmdMoreInfo);
  Click(About.cmdOK);
  EXPECT_FALSE(About.isVisible());
  EXPECT_EQ(About.result(), QDialog::Accepted);
  About.show();
  EXPECT_FALSE(About.pnlMoreInfo->isVisible());
  EXPECT_EQ(About.cmdMoreInfo->text(), "&More info");
}

TEST_F(TAboutFixture, LinkHighlightsOverItselfOnlyAndOpensTheManual) {
  About.show();
  EXPECT_FALSE(About.LinkHighlighted());
  MoveOver(About.lblURL);
  EXPECT_TRUE(About.LinkHighlighted());
  EXPECT_TRUE(About.lblURL->font().underline());
  EXPECT_EQ(About.lblURL->palette().color(QPalette::WindowText), QColor(0, 0, 255));
  // Taken after the link is already highlighted, so a second move over it must leave the count as
  // it is.
  const int redraws = About.LinkRedraws();
  MoveOver(About.lblURL);
  EXPECT_EQ(About.LinkRedraws(), redraws) << "moving within the link draws nothing again";
  MoveOver(&About);
  EXPECT_FALSE(About.LinkHighlighted());
  EXPECT_FALSE(About.lblURL->font().underline());
  EXPECT_EQ(About.lblURL->palette().color(QPalette::WindowText), QColor(0, 0, 0));
  MoveOver(About.lblURL);
  Click(About.cmdMoreInfo);
  MoveOver(About.pnlMoreInfo);
  EXPECT_FALSE(About.LinkHighlighted()) << "the More-info panel counts as the window";

  std::vector<QUrl> opened;
  // Stands in for the real opening of the manual, so no other program starts. Returning false
  // takes the failure path, and the busy cursor is checked in here because it is gone again after
  // the click.
  About.OpenUrl = [&opened](const QUrl& url) {
    opened.push_back(url);
    EXPECT_NE(QApplication::overrideCursor(), nullptr) << "busy while opening";
    return false;
  };
  // Closes the panel that was opened for the check above.
  Click(About.cmdMoreInfo);
  Click(About.lblURL);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].toLocalFile(), "/opt/vrell/manual.html");
  EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the cursor is back after a failure";
}

TEST_F(TAboutFixture, RotatingLineRunsOneTwoZeroInTheGivenColours) {
  EXPECT_EQ(About.tmrFlash->interval(), 4000);
  EXPECT_TRUE(About.tmrFlash->isActive());
  const int expected[] = {1, 2, 0, 1, 2};
  // The steps call RotateHomeOf directly instead of waiting four seconds for each tick. Step 0
  // makes no call, as a new window already stands at tag 1.
  for (int step = 0; step < 5; ++step) {
    if (step > 0) About.RotateHomeOf();
    SCOPED_TRACE(step);
    EXPECT_EQ(About.FlashTag(), expected[step]);
    EXPECT_EQ(About.lblHomeOf->text(), HomeOfLines[static_cast<std::size_t>(expected[step])]);
    const QColor color = About.lblHomeOf->palette().color(QPalette::WindowText);
    EXPECT_NE(std::find(HomeOfColors.begin(), HomeOfColors.end(), color), HomeOfColors.end());
  }
}

// At every zoom each text of the About window is shown whole and stays a
// margin inside the frame around it.
TEST_F(TAboutFixture, TextsStayInsideTheFrameAtEveryZoom) {
  for (int zoom : {1, 2, 4}) {
    // The style's zoom is shared by the whole application and is set before the window is built.
    // Rezoom then takes the window itself from zoom 1 to the same zoom.
    SetStyleZoom(zoom);
    TDlgAbout about(QUrl(), Cursors);
    about.Rezoom(1, zoom);
    const int margin = 4 * zoom + about.Bevel1->frameWidth();
    const QRect inside = about.Bevel1->geometry().adjusted(margin, margin, -margin, -margin);
    const auto check = [&](const QLabel* label) {
      // A label may be larger than its text, so the text's own rectangle is worked out from its
      // size and the label's alignment. That rectangle is what must keep clear of the frame and
      // the picture.
      const QSize text = QFontMetrics(label->font()).size(0, label->text());
      const QRect shown =
          QStyle::alignedRect(Qt::LeftToRight, label->alignment(), text, label->geometry());
      // Checked separately, since a text wider than its label could still lie inside the frame.
      EXPECT_LE(text.width(), label->width()) << label->text().toStdString() << " at " << zoom;
      EXPECT_TRUE(inside.contains(shown)) << label->text().toStdString() << " at " << zoom;
      EXPECT_FALSE(shown.intersects(about.Image1->geometry())) << label->text().toStdString();
    };
    for (const QLabel* label :
         {about.Title, about.Label2, about.Label5, about.Label6, about.lblVersion, about.lblURL})
      check(label);
    // One turn for each line brings every text round once, whichever the window started with.
    for (std::size_t line = 0; line < HomeOfLines.size(); ++line) {
      about.RotateHomeOf();
      check(about.lblHomeOf);
    }
    // The More-info panel's paragraphs wrap within their places.
    for (const QLabel* label : about.pnlMoreInfo->findChildren<QLabel*>()) {
      EXPECT_LE(label->heightForWidth(label->width()), label->height())
          << label->text().toStdString() << " at " << zoom;
      EXPECT_TRUE(about.pnlMoreInfo->rect().contains(label->geometry()));
    }
    EXPECT_LE(about.chkShowScreen->sizeHint().width(), about.chkShowScreen->width()) << zoom;
    // The More-info button also reads "&About" while the panel shows.
    const std::pair<const QPushButton*, QString> buttons[] = {
        {about.cmdOK, "OK"}, {about.cmdMoreInfo, "&More info"}, {about.cmdMoreInfo, "&About"}};
    for (const auto& [button, caption] : buttons) {
      // TextShowMnemonic leaves the ampersand out of the width. The caption comes from the table,
      // so "&About" is measured without opening the panel. At zoom 2 a caption 50 pixels wide
      // needs a button of at least 66.
      const int text = QFontMetrics(button->font()).size(Qt::TextShowMnemonic, caption).width();
      EXPECT_LE(text + 8 * zoom, button->width()) << caption.toStdString() << " at " << zoom;
    }
  }
  // The checks in the loop are all EXPECTs, so a failure still reaches this line and later tests
  // start at zoom 1.
  SetStyleZoom(1);
}

// A file that cannot be opened gives an empty string, not an error, so callers have to check for
// that.
std::string SourceFile(const char* path) {
  std::ifstream file(std::string(VRELL_SOURCE_DIR) + "/" + path);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The package reserves every right until its owners choose a licence; till
// then neither the About window nor the store's description may promise
// the game can be passed on.
TEST_F(TAboutFixture, PromisesNothingThePackagesLicenceDoesNotGive) {
  const std::string copyright = SourceFile("packaging/copyright");
  ASSERT_FALSE(copyright.empty());
  if (copyright.find("License: all-rights-reserved") == std::string::npos)
    GTEST_SKIP() << "a licence has been chosen";
  const std::string metainfo = SourceFile("packaging/vrell.metainfo.xml.in");
  EXPECT_NE(metainfo.find("<project_license>LicenseRef-proprietary<"), std::string::npos);
  // Only the description is searched, because the project_license tag elsewhere in the file would
  // itself match "licen".
  const std::size_t description = metainfo.find("<description>");
  QStringList texts = {QString::fromStdString(
      metainfo.substr(description, metainfo.find("</description>") - description))};
  // The search for labels goes through all levels and includes hidden ones, so the closed
  // More-info panel is covered.
  for (const QLabel* label : About.findChildren<QLabel*>())
    texts.push_back(label->text());
  // The window shows one of these lines at a time, so they are all added from the table.
  for (const char* line : HomeOfLines)
    texts.push_back(line);
  // The words match as parts of longer ones in either case: "licen" finds both "licence" and
  // "Licensed".
  for (const QString& text : texts)
    for (const char* promise : {"free", "share", "sharing", "give away", "pass on", "licen"})
      EXPECT_FALSE(text.contains(promise, Qt::CaseInsensitive)) << text.toStdString();
}

}  // namespace
}  // namespace vrell

namespace vrell {
namespace {

// Right to left, the windows placed by position read as their mirror
// images, at every zoom; the language list stores what a parent picks.
TEST(RightToLeft, TheAboutAndInstructionsWindowsAreMirrored) {
  // The direction belongs to the whole application. It is declared before the windows so that they
  // are built right to left, and its destructor restores left to right after they are gone.
  struct TDirection {
    TDirection() { QApplication::setLayoutDirection(Qt::RightToLeft); }
    ~TDirection() { QApplication::setLayoutDirection(Qt::LeftToRight); }
  } rightToLeft;
  TCursorTable cursors;
  TDlgAbout about(QUrl(), cursors);
  TFormHelp help;
  // A mirrored x is the full width less the old x and the widget's width: 427 - 342 - 75 = 10.
  EXPECT_EQ(about.cmdOK->geometry(), QRect(427 - 342 - 75, 248, 75, 25));
  EXPECT_EQ(about.Image1->geometry(), QRect(427 - 21 - 61, 20, 61, 61));
  // The list is mirrored within a width of 403 instead of the window's 427, which puts it at x 12.
  EXPECT_EQ(about.cboLanguage->geometry(), QRect(403 - 216 - 175, 190, 175, 24));
  // The name between the frame and the emblem, now on its left.
  EXPECT_LT(about.Title->geometry().right(), about.Image1->x());
  EXPECT_GT(about.Title->x(), about.Bevel1->x());
  about.Rezoom(1, 2);
  // Zooming multiplies the mirrored place, so x 10 becomes 20 and the button does not jump back to
  // its left-to-right side.
  EXPECT_EQ(about.cmdOK->geometry(), QRect(2 * 10, 2 * 248, 2 * 75, 2 * 25));
  EXPECT_LT(about.Title->geometry().right(), about.Image1->x());
  EXPECT_EQ(help.cmdPrev->geometry(), QRect(290 - 16 - 65, 104, 65, 21));

  std::vector<std::string> chosen;
  about.LanguageChosen = [&chosen](const std::string& code) { chosen.push_back(code); };
  // Showing a choice only selects the entry and must not report it as chosen. A code that is not
  // in the list, such as "xx", selects the first entry.
  about.ShowLanguageChoice("pt_BR");
  EXPECT_EQ(about.cboLanguage->currentText(), QString::fromUtf8("Portugu\u00eas (Brasil)"));
  about.ShowLanguageChoice("xx");
  EXPECT_EQ(about.cboLanguage->currentIndex(), 0);
  EXPECT_TRUE(chosen.empty());
  for (int index : {about.cboLanguage->findData("he"), 0}) {
    about.cboLanguage->setCurrentIndex(index);
    // Qt emits activated only when a person picks an entry, not on setCurrentIndex, so the test
    // emits it itself. The first entry reports an empty code.
    emit about.cboLanguage->activated(index);
  }
  EXPECT_EQ(chosen, (std::vector<std::string>{"he", ""}));
}

}  // namespace
}  // namespace vrell
