#pragma once
// The instructions window: a small yellow window above the game that pages
// through ten short texts, and for parents the choice of spoken names. Page
// always lies within 1 and 10.

#include <QCheckBox>
#include <QLabel>
#include <QWidget>
#include <array>

#include "app/panel_button.h"

namespace vrell {

constexpr int kHelpPageCount = 10;

// The texts of pages 1 to 10 (index 0 is page 1); line breaks are "\r\n".
extern const std::array<const char*, kHelpPageCount> HelpPages;

class TFormHelp : public QWidget {
  Q_OBJECT

 public:
  explicit TFormHelp(QWidget* parent = nullptr);

  int Page() const { return Page_; }

  QLabel* lblHelp;
  QLabel* lblPage;
  TPanelButton* cmdPrev;
  TPanelButton* cmdNext;
  TPanelButton* cmdClose;
  // For parents: whether the game says the names of what the child picks.
  QCheckBox* chkVoice;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ShowPage();
  void UpdateButtons();
  void cmdPrevClick();
  void cmdNextClick();

  int Page_ = 1;
};

}  // namespace vrell
