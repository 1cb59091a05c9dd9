#include "qt/message_box.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QRegularExpression>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <algorithm>

#include "qt/zoom_style.h"

namespace vrell {

namespace {

// A break chance that takes no room.
constexpr char16_t kZeroWidthSpace = 0x200B;

// Each word wider than Width with a break chance between its characters.
QString BreakableWords(const QString& line, const QFontMetrics& metrics, int width) {
  QStringList words = line.split(' ');
  for (QString& word : words) {
    if (metrics.horizontalAdvance(word) <= width) continue;
    QString breakable;
    for (qsizetype i = 0; i < word.size(); ++i) {
      if (i > 0 && !word[i].isLowSurrogate()) breakable += QChar(kZeroWidthSpace);
      breakable += word[i];
    }
    word = breakable;
  }
  return words.join(' ');
}

}  // namespace

QString MessageLines(const QString& text, const QFontMetrics& metrics, int width) {
  QString plain = text;
  plain.replace("\r\n", "\n");
  // A sentence ends at . ! or ? followed by a space.
  static const QRegularExpression sentenceEnd("([.!?]) +");
  QStringList lines;
  for (const QString& paragraph : plain.split('\n')) {
    if (metrics.horizontalAdvance(paragraph) <= width) {
      lines.push_back(paragraph);
    } else {
      QString broken = paragraph;
      broken.replace(sentenceEnd, "\\1\n");
      for (const QString& sentence : broken.split('\n'))
        lines.push_back(BreakableWords(sentence, metrics, width));
    }
  }
  return lines.join('\n');
}

TMessageBox::TMessageBox(TMessageKind kind, TMessageButtons buttons, const QString& text,
                         QWidget* parent, const QString& title)
    : QMessageBox(parent) {
  setWindowTitle(title);
  switch (kind) {
    case TMessageKind::Error:
      setIcon(QMessageBox::Critical);
      break;
    case TMessageKind::Warning:
      setIcon(QMessageBox::Warning);
      break;
    case TMessageKind::Confirm:
      setIcon(QMessageBox::Question);
      break;
    case TMessageKind::Plain:
      setIcon(QMessageBox::NoIcon);
      break;
  }
  if (buttons == TMessageButtons::YesNo) {
    setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    setDefaultButton(QMessageBox::Yes);
  } else {
    setStandardButtons(QMessageBox::Ok);
  }
  setTextFormat(Qt::PlainText);
  const int zoom = StyleZoom();
  // The style's margins stay at design size; the box's and its buttons' grow
  // with the text, which would otherwise touch their edges.
  if (QLayout* grid = layout()) grid->setContentsMargins(grid->contentsMargins() * zoom);
  const int buttonMargin = style()->pixelMetric(QStyle::PM_ButtonMargin) * (zoom - 1);
  for (QAbstractButton* button : this->buttons())
    button->setMinimumWidth(button->sizeHint().width() + 2 * buttonMargin);
  const int width = std::min(kMessageLineWidth * zoom, Widest());
  setText(MessageLines(text, QFontMetrics(font()), width));
}

// The widest box the screen has room for, the window's frame and a little
// of the screen around it left over.
int TMessageBox::Widest() const {
  const QScreen* screen = this->screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry().width() * 9 / 10 : 1024;
}

void TMessageBox::Fit() {
  auto* label = findChild<QLabel*>("qt_msgbox_label");
  QLayout* grid = layout();
  if (!label || !grid) return;
  const int widest = Widest();
  label->setWordWrap(false);
  grid->activate();
  int width = grid->totalMinimumSize().width();
  if (width > widest) {
    label->setWordWrap(true);
    grid->activate();
    width = std::max(widest, grid->totalMinimumSize().width());
  }
  const int height = grid->hasHeightForWidth() ? grid->totalHeightForWidth(width)
                                               : grid->totalMinimumSize().height();
  setFixedSize(width, height);
  QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
}

bool TMessageBox::event(QEvent* event) {
  const bool handled = QMessageBox::event(event);
  if (event->type() == QEvent::LayoutRequest && isVisible()) Fit();
  return handled;
}

void TMessageBox::showEvent(QShowEvent* event) {
  QMessageBox::showEvent(event);
  Fit();
  // Centred again over the game window at the size it now has.
  if (!event->spontaneous()) adjustPosition(parentWidget());
}

}  // namespace vrell
