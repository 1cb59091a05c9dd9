// The main window on the offscreen platform, started on this build's data
// files: thumbnails, F1, the view, the automatic save and start-up errors.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "app/dlg_about.h"
#include "app/focus_ring.h"
#include "app/form_help.h"
#include "app/form_vrell.h"
#include "app/sound_switch.h"
#include "app/window_actions.h"
#include "coloring/vrell_room.h"
#include "engine/globals.h"
#include "engine/room.h"
#include "engine/world.h"
#include "image/kp8_library.h"
#include "main_window_fixture.h"
#include "settings/settings.h"
#include "settings/settings_file_store.h"
#include "settings/sound_settings.h"
#include "support/image_compare.h"

namespace vrell {
namespace {

// Counts the paints a widget receives.
class TPaintCounter : public QObject {
 public:
  explicit TPaintCounter(QWidget* widget) { widget->installEventFilter(this); }
  int Paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++Paints;
    return false;
  }
};

class TMainWindowFixture : public testing::TMainWindowTest {
 protected:
  std::string CurrentRoom() {
    return Form->Core().GetWorld() && Form->Core().GetWorld()->CurrentRoom
               ? Form->Core().GetWorld()->CurrentRoom->GetID()
               : "";
  }

  void Start() { StartWindow(); }
};

TEST_F(TMainWindowFixture, StartsInTheTitleRoomAndShowsItInTheView) {
  Start();
  EXPECT_EQ(CurrentRoom(), "TITLE");
  EXPECT_EQ(Form->windowTitle(), "Wemp's Glorb Vrell");
  Form->tmrTickTimer();
  QApplication::processEvents();
  // Below the title words (frame sets down to row 224) the room's background
  // shows at once, through the library's palette; only the title picture
  // dissolves in later.
  const QImage view = Form->View->Image();
  ASSERT_EQ(view.size(), QSize(512, 320));
  TImageNode* background = ImageLibrary->LoadImage("titlebg");
  const TPixelImage pixels = testing::ReadPixels(*ImageLibrary->GetImageData(background));
  ImageLibrary->ReleaseImageData(background);
  ImageLibrary->ReleaseImage(background);
  ASSERT_EQ(pixels.Width, 512);
  const TPaletteEntries& palette = ImageLibrary->GetHPal()->Entries;
  std::set<QRgb> colors;
  for (int y = 224; y < 320; ++y) {
    for (int x = 0; x < 512; ++x) {
      const TPaletteEntry& entry = palette[pixels.Pixels[y * 512 + x]];
      const QRgb expected = qRgb(entry.Red, entry.Green, entry.Blue);
      colors.insert(expected);
      ASSERT_EQ(view.pixel(x, y), expected) << "at (" << x << ", " << y << ")";
    }
  }
  EXPECT_GT(colors.size(), 1u) << "a background of one color tells nothing";
  EXPECT_TRUE(Boxes.empty()) << Boxes[0];
}

TEST_F(TMainWindowFixture, ThumbnailClicksEnterTheirRoomsAndMoveTheFrame) {
  Start();
  QTest::mouseClick(Form->PicBoxes[1], Qt::LeftButton);
  EXPECT_EQ(CurrentRoom(), "VRELL2");
  EXPECT_EQ(Form->Core().SelectedPic(), 2);
  const QImage framed = Form->PicBoxes[1]->Image();
  QTest::mouseClick(Form->PicBoxes[3], Qt::LeftButton);
  EXPECT_EQ(CurrentRoom(), "VRELL4");
  EXPECT_EQ(Form->Core().SelectedPic(), 4);
  EXPECT_NE(Form->PicBoxes[1]->Image(), framed) << "the old thumbnail lost its frame";
  // Clicking the selected thumbnail changes nothing.
  Form->Core().GetWorld()->GoRoom("TITLE");
  QTest::mouseClick(Form->PicBoxes[3], Qt::LeftButton);
  EXPECT_EQ(CurrentRoom(), "TITLE");
  // A picture entered another way wears the frame.
  Form->Core().GetWorld()->GoRoom("VRELL1");
  EXPECT_EQ(Form->Core().SelectedPic(), 1);
  EXPECT_TRUE(Boxes.empty()) << Boxes[0];
}

TEST_F(TMainWindowFixture, F1ShowsTheInstructionsOnPageOne) {
  Start();
  EXPECT_FALSE(Help.isVisible());
  QTest::keyClick(Form.get(), Qt::Key_F1);
  EXPECT_TRUE(Help.isVisible());
  EXPECT_EQ(Help.Page(), 1);
  QTest::mouseClick(Help.cmdNext, Qt::LeftButton);
  QTest::keyClick(Form.get(), Qt::Key_F1);
  EXPECT_EQ(Help.Page(), 2) << "F1 on a visible window leaves it as it is";
}

// The title moves on only while the main window is active: closing the
// About window, at the start or from its panel, gives the focus back to it.
TEST_F(TMainWindowFixture, ClosingAboutMakesTheMainWindowActiveAgain) {
  Start();
  for (const bool atStart : {true, false}) {
    SCOPED_TRACE(atStart ? "at the start" : "from the panel");
    QTimer::singleShot(0, &About, [this] {
      ASSERT_TRUE(QTest::qWaitForWindowActive(&About));
      About.accept();
    });
    ShowSplash = atStart;
    if (atStart) {
      Form->FormShow();
    } else {
      Form->pnlAboutClick();
    }
    EXPECT_TRUE(QTest::qWaitForWindowActive(Form.get()));
  }
}

// The program hands the window a maker instead of the two windows; F1 makes
// them once, About first, placed as if they had been there from the start.
TEST_F(TMainWindowFixture, WindowsMadeOnFirstNeedInTheirOrder) {
  Form = std::make_unique<TFormVrell>(UI);
  ASSERT_TRUE(Form->FormCreate(HomeFolder + "vrell.kp8"));
  std::vector<std::string> made;
  std::unique_ptr<TDlgAbout> about;
  std::unique_ptr<TFormHelp> help;
  Form->SetWindowsMaker([&] {
    made.push_back("about");
    about = std::make_unique<TDlgAbout>(QUrl(), Cursors, Form.get());
    made.push_back("help");
    help = std::make_unique<TFormHelp>(Form.get());
    Form->SetWindows(help.get(), about.get());
  });
  Form->show();
  QApplication::processEvents();
  EXPECT_TRUE(made.empty()) << "nothing opened them yet";

  QTest::keyClick(Form.get(), Qt::Key_F1);
  ASSERT_EQ(made, (std::vector<std::string>{"about", "help"}));
  ASSERT_TRUE(help);
  EXPECT_TRUE(help->isVisible());
  // Placed, as it would have been: clear of the view and of undo, which
  // stands in the screen's top right beside a window of the design's size.
  for (const QWidget* control :
       {static_cast<QWidget*>(Form->pnlFrame), static_cast<QWidget*>(Form->btnUndo)}) {
    const QRect onScreen(control->mapToGlobal(QPoint(0, 0)), control->size());
    EXPECT_FALSE(help->frameGeometry().intersects(onScreen)) << control->metaObject()->className();
  }
  help->hide();
  QTest::keyClick(Form.get(), Qt::Key_F1);
  EXPECT_EQ(made.size(), 2U) << "made once";
  EXPECT_TRUE(help->isVisible());
  Form->SetWindows(nullptr, nullptr);
}

TEST_F(TMainWindowFixture, IdleTicksRepaintNothing) {
  Start();
  QTest::mouseClick(Form->PicBoxes[0], Qt::LeftButton);
  ASSERT_EQ(CurrentRoom(), "VRELL1");
  for (int i = 0; i < 3; ++i)
    Form->tmrTickTimer();
  QApplication::processEvents();
  TPaintCounter view(Form->View);
  TPaintCounter thumb(Form->PicBoxes[0]);
  for (int i = 0; i < 20; ++i) {
    Form->tmrTickTimer();
    QApplication::processEvents();
  }
  EXPECT_EQ(view.Paints, 0);
  EXPECT_EQ(thumb.Paints, 0);
}

TEST_F(TMainWindowFixture, BusyCursorOnlyOverAShownWindow) {
  // The game is busy while it starts, before its window is shown: nothing to
  // put the cursor over yet.
  Form = std::make_unique<TFormVrell>(UI);
  UI.SetScreenCursor(kCursorBusy);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  UI.SetScreenCursor(kCursorDefault);
  Form->show();
  UI.SetScreenCursor(kCursorBusy);
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  UI.SetScreenCursor(kCursorDefault);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(TMainWindowFixture, UndoAndRedoButtonsFollowThePictureHistory) {
  Start();
  const auto tick = [&] {
    for (int i = 0; i < 3; ++i)
      Form->tmrTickTimer();
    QApplication::processEvents();
  };
  const auto looks = [&] {
    return std::string(Form->btnUndo->isVisible() ? "shown" : "hidden") +
           (Form->btnUndo->isEnabled() ? " undo" : "") +
           (Form->btnRedo->isEnabled() ? " redo" : "");
  };
  tick();
  EXPECT_EQ(looks(), "hidden");
  EXPECT_FALSE(Form->btnRedo->isVisible());

  QTest::mouseClick(Form->PicBoxes[0], Qt::LeftButton);
  tick();
  auto& room = dynamic_cast<coloring::TVrellRoom&>(*Form->Core().GetWorld()->CurrentRoom);
  EXPECT_EQ(looks(), "shown");
  EXPECT_TRUE(Form->btnRedo->isVisible());
  ASSERT_TRUE(Form->btnUndo->HasImage()) << "the art reached the program";
  const QImage disabled = Form->btnUndo->grab().toImage();
  const QImage before = Form->View->Image();

  // A fill in the picture: the click itself brings the undo button to life.
  room.ColorNo = 2;
  QTest::mouseClick(Form->View, Qt::LeftButton, {}, QPoint(200, 100));
  ASSERT_TRUE(room.CanUndo());
  EXPECT_EQ(looks(), "shown undo");
  EXPECT_NE(Form->btnUndo->grab().toImage(), disabled) << "an enabled button looks different";
  tick();
  const QImage after = Form->View->Image();
  ASSERT_NE(after, before);

  QTest::mouseClick(Form->btnUndo, Qt::LeftButton);
  EXPECT_EQ(looks(), "shown redo");
  tick();
  EXPECT_EQ(Form->View->Image(), before);
  QTest::mouseClick(Form->btnUndo, Qt::LeftButton);  // disabled: nothing happens
  EXPECT_EQ(looks(), "shown redo");

  QTest::mouseClick(Form->btnRedo, Qt::LeftButton);
  EXPECT_EQ(looks(), "shown undo");
  tick();
  EXPECT_EQ(Form->View->Image(), after);
  // The keys take the same steps and the buttons follow them too.
  QTest::keyClick(Form.get(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(looks(), "shown redo");

  // Outside the picture rooms the buttons go; the history stays with its room.
  Form->Core().GetWorld()->GoRoom("TITLE");
  tick();
  EXPECT_EQ(looks(), "hidden");
  Form->Core().GetWorld()->GoRoom("VRELL1");
  tick();
  EXPECT_EQ(looks(), "shown redo");
  EXPECT_TRUE(Boxes.empty()) << Boxes[0];
}

// The keys reach the game from the window, Tab included (never Qt's focus
// chain), and the ring goes round the focused item over the view, never into
// the game's pictures; a mouse player never sees it.
TEST_F(TMainWindowFixture, KeysPlayWithoutAMouseAndTheRingStaysOffThePictures) {
  Start();
  const auto tick = [&] {
    for (int i = 0; i < 3; ++i)
      Form->tmrTickTimer();
    QApplication::processEvents();
  };
  auto* ring = Form->findChild<TFocusRing*>();
  ASSERT_NE(ring, nullptr);
  tick();
  QTest::mouseClick(Form->PicBoxes[0], Qt::LeftButton);
  tick();
  EXPECT_FALSE(ring->isVisible()) << "mouse play shows no ring";

  QTest::keyClick(Form.get(), Qt::Key_Tab);
  ASSERT_TRUE(ring->isVisible());
  ASSERT_EQ(ring->Rects().size(), 1);
  EXPECT_EQ(ring->Rects()[0], Form->PicBoxes[0]->geometry());
  QTest::keyClick(Form.get(), Qt::Key_Right);
  QTest::keyClick(Form.get(), Qt::Key_Space);
  tick();
  EXPECT_EQ(CurrentRoom(), "VRELL2");
  EXPECT_EQ(ring->Rects()[0], Form->PicBoxes[1]->geometry());

  const QImage view = Form->View->Image();
  const QImage thumb = Form->PicBoxes[1]->Image();
  QTest::keyClick(Form.get(), Qt::Key_Tab);
  tick();
  const QRect onView(Form->View->mapTo(Form.get(), QPoint(0, 0)), Form->View->size());
  EXPECT_TRUE(onView.contains(ring->Rects()[0])) << "the ring is round an area of the picture";
  EXPECT_EQ(Form->View->Image(), view);
  EXPECT_EQ(Form->PicBoxes[1]->Image(), thumb);

  QTest::keyClick(Form.get(), Qt::Key_Space);
  tick();
  EXPECT_NE(Form->View->Image(), view) << "Space filled the area";
  QTest::keyClick(Form.get(), Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(ring->Rects()[0], Form->PicBoxes[0]->geometry()) << "a group starts at its first item";
  QTest::keyClick(Form.get(), Qt::Key_Escape);
  EXPECT_FALSE(ring->isVisible());
  EXPECT_TRUE(Boxes.empty()) << Boxes[0];
}

// Every control reaches assistive technology as a button with a name and a
// press action; the view's children are the room's boxes and a picture's
// areas, and pressing an area fills it as a click does.
TEST_F(TMainWindowFixture, ControlsAreNamedButtonsWithAPressAction) {
  QAccessible::setActive(true);
  Start();
  QTest::mouseClick(Form->PicBoxes[1], Qt::LeftButton);
  for (int i = 0; i < 3; ++i)
    Form->tmrTickTimer();
  QApplication::processEvents();
  std::vector<QWidget*> widgets = {Form->btnUndo, Form->btnRedo, Form->pnlAbout};
  widgets.insert(widgets.end(), Form->PicBoxes.begin(), Form->PicBoxes.end());
  for (QWidget* widget : widgets) {
    QAccessibleInterface* control = QAccessible::queryAccessibleInterface(widget);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->role(), QAccessible::Button) << widget->metaObject()->className();
    EXPECT_FALSE(control->text(QAccessible::Name).isEmpty());
    // Qt's buttons offer their press while they can be pressed.
    if (!widget->isEnabled()) continue;
    ASSERT_NE(control->actionInterface(), nullptr);
    EXPECT_TRUE(control->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()))
        << widget->metaObject()->className();
  }
  QAccessibleInterface* view = QAccessible::queryAccessibleInterface(Form->View);
  ASSERT_NE(view, nullptr);
  std::vector<std::string> names;
  QAccessibleInterface* area = nullptr;
  for (int i = 0; i < view->childCount(); ++i) {
    QAccessibleInterface* child = view->child(i);
    ASSERT_NE(child, nullptr);
    names.push_back(child->text(QAccessible::Name).toStdString());
    if (area == nullptr && names.back().rfind("farm ", 0) == 0) area = child;
  }
  EXPECT_NE(std::find(names.begin(), names.end(), "red"), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), "cat"), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), "games"), names.end());
  ASSERT_NE(area, nullptr);
  const QImage before = Form->View->Image();
  area->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  for (int i = 0; i < 3; ++i)
    Form->tmrTickTimer();
  QApplication::processEvents();
  EXPECT_NE(Form->View->Image(), before);
}

// The speaker stands with undo and redo and shows whether sound is on; it
// and Ctrl+M switch the sound, and the choice is in the store as soon as it
// is made, so the next start finds it however this one ends.
TEST_F(TMainWindowFixture, TheSpeakerButtonAndCtrlMSwitchTheSoundAndTheNextStartKeepsIt) {
  const testing::TTempFolder config("sound");
  const std::filesystem::path file = config.Path() / "vrell.conf";
  const auto stored = [&] {
    TSettingsFileStore store(file);
    return ReadSoundSettings(store);
  };
  TSettingsFileStore store(file);
  const auto speakers = std::make_unique<TSoundSwitch>("/nonexistent", stored(), false, &store);
  StartWindow([&](TFormVrell& form) { form.SetSoundSwitch(speakers.get()); });
  TImageButton& button = *Form->btnSound;
  EXPECT_FALSE(button.isVisible()) << "not in the title";
  QTest::mouseClick(Form->PicBoxes[0], Qt::LeftButton);
  Form->tmrTickTimer();
  ASSERT_TRUE(button.isVisible());
  ASSERT_TRUE(button.HasImage()) << "the art reached the program";
  EXPECT_EQ(button.accessibleName(), "Sound");
  EXPECT_EQ(button.focusPolicy(), Qt::NoFocus);
  EXPECT_EQ(button.size(), Form->btnUndo->size());
  EXPECT_TRUE(button.isChecked());
  EXPECT_FALSE(button.ShowsOffImage());
  const QImage on = button.grab().toImage();

  const auto state = [&] {
    return std::string(speakers->SoundOn() ? "on" : "off") +
           (button.isChecked() ? " shown on" : " shown off") +
           (Form->Actions->Action(TCommand::Sound)->isChecked() ? " checked" : "") +
           (stored().Sound ? " stored on" : " stored off");
  };
  QTest::mouseClick(&button, Qt::LeftButton);
  EXPECT_EQ(state(), "off shown off stored off");
  EXPECT_TRUE(button.ShowsOffImage());
  EXPECT_NE(button.grab().toImage(), on) << "the speaker looks crossed out";
  QTest::keyClick(Form.get(), Qt::Key_M, Qt::ControlModifier);
  EXPECT_EQ(state(), "on shown on checked stored on");
  EXPECT_EQ(button.grab().toImage(), on);
  QTest::keyClick(Form.get(), Qt::Key_M, Qt::ControlModifier);
  EXPECT_EQ(state(), "off shown off stored off");
  // The button follows the speakers whoever switches them.
  speakers->SetSoundOn(true);
  EXPECT_EQ(state(), "on shown on checked stored on");
  // Assistive technology toggles the button without a click.
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&button);
  ASSERT_NE(accessible, nullptr);
  ASSERT_NE(accessible->actionInterface(), nullptr);
  accessible->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_EQ(state(), "off shown off stored off");
  accessible->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_EQ(state(), "on shown on checked stored on");
  QTest::mouseClick(&button, Qt::LeftButton);
  EXPECT_TRUE(Form->close());
  Form.reset();

  // The next start: silent, and the button says so from the first.
  const TSoundSettings next = stored();
  EXPECT_EQ(next, (TSoundSettings{false, true}));
  TSoundSwitch again("/nonexistent", next, false);
  EXPECT_FALSE(again.SoundOn());
  StartWindow([&](TFormVrell& form) { form.SetSoundSwitch(&again); });
  EXPECT_FALSE(Form->btnSound->isChecked());
  EXPECT_TRUE(Form->btnSound->ShowsOffImage());
  Form.reset();
  EXPECT_TRUE(Boxes.empty()) << Boxes[0];
}

TEST_F(TMainWindowFixture, ClosingSavesSlotOneOnce) {
  Start();
  QTest::mouseClick(Form->PicBoxes[2], Qt::LeftButton);
  Form->close();
  const auto slot = Saves.Path() / "QVB_sg1.dat";
  ASSERT_TRUE(std::filesystem::exists(slot));
  std::filesystem::remove(slot);
  Form->close();
  EXPECT_FALSE(std::filesystem::exists(slot)) << "a second close saves nothing more";
}

// A save that fails on closing would lose what was played since the last save:
// the window stays if the user says so, and the next close asks again; the
// system's request to end is not asked about.
TEST_F(TMainWindowFixture, FailedSaveOnClosingAsksBeforeTheGameIsLost) {
  Start();
  QTest::mouseClick(Form->PicBoxes[2], Qt::LeftButton);
  // The saves folder turns into a file, so nothing can be written there.
  const std::filesystem::path saves = Saves.Path() / "";
  std::filesystem::remove_all(saves);
  std::ofstream(saves.parent_path()).put('x');
  std::vector<TAnswer> answers{TAnswer::No, TAnswer::Yes};
  UI.MessageHook = [&](TMessageKind, TMessageButtons, const std::string& text) {
    Boxes.push_back(text);
    if (text != kCloseUnsavedQuestion || answers.empty()) return TAnswer::No;
    const TAnswer answer = answers.front();
    answers.erase(answers.begin());
    return answer;
  };

  EXPECT_FALSE(Form->close()) << "answered No";
  EXPECT_TRUE(Form->isVisible());
  EXPECT_TRUE(Form->tmrTick->isActive()) << "the game goes on";
  ASSERT_EQ(Boxes.size(), 2u);
  EXPECT_EQ(Boxes[0].rfind("The game could not be saved.", 0), 0u) << Boxes[0];
  EXPECT_EQ(Boxes[1], kCloseUnsavedQuestion);
  EXPECT_TRUE(Form->close()) << "answered Yes";
  EXPECT_EQ(Boxes.size(), 4u);

  Boxes.clear();
  Form.reset();
  Start();
  Form->CloseOnRequest();
  EXPECT_FALSE(Form->isVisible());
  ASSERT_EQ(Boxes.size(), 1u) << "the failure is shown, no question asked";
}

TEST_F(TMainWindowFixture, StartUpErrorIsShownAndNothingIsSaved) {
  Form = std::make_unique<TFormVrell>(UI);
  EXPECT_FALSE(Form->FormCreate(Saves.Folder() + "missing.kp8"));
  ASSERT_EQ(Boxes.size(), 1u);
  EXPECT_EQ(Boxes[0].rfind("Wemp's Glorb Vrell encountered a problem on start-up: ", 0), 0u)
      << Boxes[0];
  Form->close();
  EXPECT_FALSE(std::filesystem::exists(Saves.Path() / "QVB_sg1.dat"));
}

}  // namespace
}  // namespace vrell
