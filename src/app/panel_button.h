#pragma once
// A raised panel that works as a button: it shows a centred caption on its
// own colour and takes a click only while enabled; a disabled one shows its
// caption in grey.

#include <QColor>
#include <QFrame>
#include <QString>

namespace vrell {

class TPanelButton : public QFrame {
  Q_OBJECT

 public:
  TPanelButton(const QString& caption, QWidget* parent = nullptr);

  QString Caption() const { return Caption_; }
  void SetCaption(const QString& caption);
  void SetColor(const QColor& color);
  void SetBevelWidth(int width);
  int BevelWidth() const { return BevelWidth_; }

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  QString Caption_;
  QColor Color_{Qt::yellow};
  int BevelWidth_ = 1;
  bool Pressed_ = false;
};

}  // namespace vrell
