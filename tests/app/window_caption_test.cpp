// Window captions as the window system sees them: Qt may add text of its own
// to a window's title on the way to the X server, which the widget's own
// title never shows. Runs in the real X server of RealWindowTest.cmake (with
// xprop); skipped on other platforms.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QProcess>
#include <QTest>

#include "app/dlg_about.h"
#include "app/form_vrell.h"
#include "qt/qt_user_interface.h"

namespace vrell {
namespace {

// The window's name property as the X server holds it.
std::string ServerTitle(const QWidget& window) {
  QProcess xprop;
  xprop.start("xprop", {"-id", QString::number(window.winId()), "-notype", "_NET_WM_NAME"});
  if (!xprop.waitForFinished(10000)) return "(xprop did not answer)";
  const QString line = QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
  // _NET_WM_NAME = "Picture 1"
  const qsizetype open = line.indexOf('"');
  if (open < 0 || !line.endsWith('"')) return line.toStdString();
  return line.mid(open + 1, line.size() - open - 2)
      .replace("\\\"", "\"")
      .replace("\\\\", "\\")
      .toStdString();
}

TEST(RealWindow, CaptionsReachTheWindowSystemUnchanged) {
  if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server";
  TQtUserInterface ui(TMainWindowCore::ApplicationTitle());
  TFormVrell form(ui);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  EXPECT_EQ(ServerTitle(form), "Game");

  // The world names every room it enters through the interface.
  ui.Attach(&form, nullptr, {});
  for (const char* caption : {"Picture 1", "Wemp's Glorb Vrell", "Load or save a game"}) {
    ui.SetCaption(caption);
    QApplication::processEvents();
    EXPECT_EQ(ServerTitle(form), caption);
  }
  ui.Attach(nullptr, nullptr, {});

  TCursorTable cursors;
  TDlgAbout about(QUrl(), cursors, &form);
  about.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
  EXPECT_EQ(ServerTitle(about), "Wemp's Glorb Vrell: About");
}

}  // namespace
}  // namespace vrell
