#pragma once
// The About window: name, version, a link to the manual installed with the
// game, a line that changes every four seconds in a random colour, a
// More-info panel and the start-up option. LinkHighlighted says how the link
// is drawn; the More-info panel is hidden whenever the window is shown.

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <array>
#include <functional>

#include "qt/cursors.h"

namespace vrell {

extern const std::array<const char*, 3> HomeOfLines;
extern const std::array<QColor, 6> HomeOfColors;

class TDlgAbout : public QDialog {
  Q_OBJECT

 public:
  // Manual is the address the link opens; Cursors gives the link its
  // pointing hand.
  TDlgAbout(const QUrl& manual, const TCursorTable& cursors, QWidget* parent = nullptr);

  bool LinkHighlighted() const { return LinkHighlighted_; }
  QUrl Address() const { return Address_; }
  int FlashTag() const { return FlashTag_; }
  // How often the link changed its looks.
  int LinkRedraws() const { return LinkRedraws_; }

  void HighlightLink(bool on);
  void RotateHomeOf();
  void cmdMoreInfoClick();
  void lblURLClick();
  // Takes the window from zoom From to zoom To, the link's cursor with it.
  void Rezoom(int from, int to);

  // Opens an address with the platform's handler; replaced in tests.
  std::function<bool(const QUrl&)> OpenUrl;

  // The language list shows Code (a shipped code, "en", or empty for the
  // desktop's language) as chosen; no choice is told for it.
  void ShowLanguageChoice(const std::string& code);
  // Told the code a parent picks from the list (empty: the desktop's).
  std::function<void(const std::string&)> LanguageChosen;

  QFrame* Bevel1;
  QLabel* Title;
  QLabel* Label2;
  QLabel* Label5;
  QLabel* Label6;
  QWidget* Image1;
  QLabel* lblVersion;
  QLabel* lblURL;
  QLabel* Label3;
  QLabel* Label8;
  QLabel* lblHomeOf;
  QFrame* pnlMoreInfo;
  QPushButton* cmdOK;
  QPushButton* cmdMoreInfo;
  QCheckBox* chkShowScreen;
  QLabel* lblLanguage;
  QComboBox* cboLanguage;
  QTimer* tmrFlash;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void LayOutTitle();

  QUrl Address_;
  const TCursorTable& Cursors_;
  int Zoom_ = 1;
  bool LinkHighlighted_ = false;
  int FlashTag_ = 0;
  int LinkRedraws_ = 0;
};

}  // namespace vrell
