// Every text of ours that a family can see comes through the catalogue: in
// the tests' pseudo-language (each catalogue text wrapped in [» «] with its
// letters accented) every window, room and message box is opened, and any
// visible text with a letter outside the markers fails. Exempt: Qt's own
// texts (the message boxes' buttons, the dialogs' inner labels), which this
// test does not read, and file names, which are taken out first.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QUrl>
#include <memory>

#include "app/dlg_about.h"
#include "app/form_help.h"
#include "app/form_vrell.h"
#include "app/picture_actions.h"
#include "app/translations.h"
#include "base/messages.h"
#include "engine/globals.h"
#include "engine/world.h"
#include "main_window_fixture.h"
#include "settings/settings.h"

namespace vrell::testing {
namespace {

// What is left of Text once the pseudo-language's texts (and the file names
// it may hold) are taken out.
QString Unmarked(QString text, const QStringList& fileNames = {}) {
  static const QRegularExpression marked(QStringLiteral("\\[\u00bb.*?\u00ab\\]"),
                                         QRegularExpression::DotMatchesEverythingOption);
  for (const QString& name : fileNames)
    text.remove(name);
  // The game's name is the same in every language.
  text.remove(QString::fromStdString(TMainWindowCore::ApplicationTitle()));
  return text.remove(marked).remove(u'&');
}

bool HasLetter(const QString& text) {
  for (QChar c : text)
    if (c.isLetter()) return true;
  return false;
}

class PseudoLanguageTest : public ::testing::Test {
 protected:
  void SetUp() override {
#ifndef VRELL_PSEUDO_CATALOGUE
    GTEST_SKIP() << "built without the pseudo-language (no vrell-data)";
#else
    ASSERT_TRUE(Translations.InstallFile(VRELL_PSEUDO_CATALOGUE)) << VRELL_PSEUDO_CATALOGUE;
#endif
    ASSERT_TRUE(std::filesystem::exists(GameFolder() / "vrell.kp8"));
    HomeFolder = GameFolder().string() + "/";
    DataFolder = HomeFolder + "dat/";
    InstallFolder = Saves.Folder();
    ShowSplash = false;
    UI = std::make_unique<TQtUserInterface>(TMainWindowCore::ApplicationTitle());
    UI->MessageHook = [this](TMessageKind, TMessageButtons, const std::string& text) {
      Boxes.push_back(QString::fromStdString(text));
      return TAnswer::No;
    };
  }

  void TearDown() override {
    Form.reset();
    UI.reset();
    ShowSplash = true;
  }

  void Check(const QString& where, const QString& text, const QStringList& fileNames = {}) {
    if (HasLetter(Unmarked(text, fileNames)))
      Found.push_back((where + ": \"" + text + "\"").toStdString());
  }

  // The window's title and every visible label and button under it.
  void CheckWindow(const QString& where, QWidget& window) {
    Check(where + " title", window.windowTitle());
    for (QLabel* label : window.findChildren<QLabel*>())
      if (label->isVisibleTo(&window)) Check(where + " label", label->text());
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
      if (button->isVisibleTo(&window)) Check(where + " button", button->text());
  }

  TTranslations Translations;
  TTempFolder Saves;
  std::unique_ptr<TQtUserInterface> UI;
  std::unique_ptr<TFormVrell> Form;
  std::vector<QString> Boxes;
  std::vector<std::string> Found;
};

TEST_F(PseudoLanguageTest, EveryVisibleTextComesThroughTheCatalogue) {
  TCursorTable cursors;
  TFormHelp help;
  TDlgAbout about(QUrl(), cursors);
  Form = std::make_unique<TFormVrell>(*UI);
  ASSERT_TRUE(Form->FormCreate(HomeFolder + "vrell.kp8"));
  Form->SetWindows(&help, &about);
  Form->show();
  QApplication::processEvents();
  TWorld& world = *Form->Core().GetWorld();

  // The title, the four pictures and the games room, entered from a picture
  // (to save) and from the title (to load).
  for (const char* room :
       {"TITLE", "VRELL1", "VRELL2", "VRELL3", "VRELL4", "DISKOPS", "TITLE", "DISKOPS", "VRELL1"}) {
    world.GoRoom(room);
    QApplication::processEvents();
    CheckWindow(QString("main window in ") + room, *Form);
  }

  // The message boxes: the world's question and an error it reports, a
  // missing data file, a picture that cannot be saved.
  world.QuitScript(2);
  world.ReportError(LoadResString(kMsgSavedGameDamaged));
  const std::string missing = Saves.Folder() + "nothing/";
  CheckRequiredFiles({missing, missing, missing}, *UI);
  const QString badFile = QString::fromStdString(Saves.Folder()) + "no folder/picture.png";
  Form->PictureActions->SavePictureAs(1, badFile);
  ASSERT_EQ(Boxes.size(), 4u);
  // Whole, with the file name taken out; the last one ends with the
  // system's reason, which is not ours.
  for (std::size_t i = 0; i + 1 < Boxes.size(); ++i)
    Check("message box", Boxes[i], {QString::fromStdString(missing + "vrell.kp8")});
  Check("message box", Boxes.back().section(QStringLiteral("\r\n"), 0, 2), {badFile});

  // The About window, its More-info panel and its changing line.
  about.show();
  QApplication::processEvents();
  for (int turn = 0; turn < 3; ++turn) {
    CheckWindow("About", about);
    about.RotateHomeOf();
  }
  about.cmdMoreInfoClick();
  CheckWindow("About, more info", about);
  Check("About, language list", about.cboLanguage->itemText(0));
  about.hide();

  // The instructions, every page.
  help.show();
  for (int page = 1; page <= kHelpPageCount; ++page) {
    CheckWindow(QString("instructions page %1").arg(page), help);
    help.cmdNext->click();
  }
  help.hide();

  // The thumbnail menu and the save dialog it opens.
  std::unique_ptr<QMenu> menu(Form->PictureActions->MakeMenu(2, Form.get()));
  for (QAction* action : menu->actions())
    Check("thumbnail menu", action->text());
  const std::unique_ptr<QFileDialog> dialog = Form->PictureActions->MakeSaveDialog(2);
  Check("save dialog title", dialog->windowTitle());
  for (const QString& filter : dialog->nameFilters())
    Check("save dialog filter", filter);
  Check("suggested picture name", dialog->selectedFiles().value(0).section(u'/', -1));

  for (const std::string& text : Found)
    ADD_FAILURE() << "not through the catalogue: " << text;
}

}  // namespace
}  // namespace vrell::testing
