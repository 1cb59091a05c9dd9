#pragma once
// A raised panel that works as a button: it shows its text centred on its
// own colour; a disabled one shows its text in grey. Pressing and
// clicking are QAbstractButton's.

#include <QAbstractButton>
#include <QColor>
#include <QString>

namespace vrell {

class TPanelButton : public QAbstractButton {
  Q_OBJECT

 public:
  TPanelButton(const QString& caption, QWidget* parent = nullptr);

  void SetColor(const QColor& color);
  void SetBevelWidth(int width);
  int BevelWidth() const { return BevelWidth_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor Color_{Qt::yellow};
  int BevelWidth_ = 1;
};

}  // namespace vrell
