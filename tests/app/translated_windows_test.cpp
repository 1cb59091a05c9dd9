// Every shipped language's texts fit the places the windows give them: the
// About and instructions windows and the main window's labels place their
// texts by position, so a translation that is too long would be cut off.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QUrl>
#include <map>

#include "app/dlg_about.h"
#include "app/form_help.h"
#include "app/translations.h"
#include "main_window_fixture.h"
#include "settings/language.h"

namespace vrell::testing {
namespace {

// Where Label's text does not fit its place, or empty.
std::string Overflow(const QLabel& label) {
  // Page numbers are no words, and are as wide in every language.
  if (!label.text().contains(QRegularExpression(QStringLiteral("\\p{L}")))) return {};
  const QSize room = label.contentsRect().size();
  const bool fits = label.wordWrap() ? label.heightForWidth(room.width()) <= room.height()
                                     : label.sizeHint().width() <= room.width() + 1;
  return fits ? std::string() : label.text().toStdString();
}

int Needed(const QAbstractButton& button) {
  return button.fontMetrics().horizontalAdvance(QString(button.text()).remove('&'));
}

// The buttons' texts may be as wide as the English ones, which some of the
// design's narrow buttons already draw past their edges.
std::map<std::string, int> EnglishButtons;

void CheckFits(QWidget& window, const std::string& where, bool english) {
  for (QLabel* label : window.findChildren<QLabel*>())
    if (std::string text = Overflow(*label); !text.empty())
      ADD_FAILURE() << where << ": \"" << text << "\" does not fit";
  const QList<QAbstractButton*> buttons = window.findChildren<QAbstractButton*>();
  for (qsizetype i = 0; i < buttons.size(); ++i) {
    const std::string key = window.metaObject()->className() + std::to_string(i);
    if (english) EnglishButtons[key] = Needed(*buttons[i]);
    if (Needed(*buttons[i]) > std::max(buttons[i]->width(), EnglishButtons[key]))
      ADD_FAILURE() << where << ": button \"" << buttons[i]->text().toStdString()
                    << "\" does not fit";
  }
}

TEST(TranslatedWindows, EveryLanguageFitsTheWindowsPlaces) {
  const QString folder = QString::fromStdString((GameFolder() / "translations").string());
  std::vector<std::string> languages{kEnglish};
  for (std::string_view code : ShippedLanguages())
    languages.emplace_back(code);
  for (const std::string& language : languages) {
    SCOPED_TRACE(language);
    TTranslations translations;
    if (language != kEnglish) {
      ASSERT_TRUE(translations.Install(language, folder)) << folder.toStdString();
    }
    TCursorTable cursors;
    TDlgAbout about(QUrl(), cursors);
    for (int line = 0; line < 3; ++line) {
      about.RotateHomeOf();
      CheckFits(about, language + " About", language == kEnglish);
    }
    about.cmdMoreInfoClick();
    CheckFits(about, language + " About, more info", language == kEnglish);
    TFormHelp help;
    for (int page = 1; page <= kHelpPageCount; ++page) {
      help.show();
      for (int n = 1; n < page; ++n)
        help.cmdNext->click();
      CheckFits(help, language + " instructions page " + std::to_string(page),
                language == kEnglish);
      help.hide();
    }
  }
}

}  // namespace
}  // namespace vrell::testing
