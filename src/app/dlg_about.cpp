/*
 * Builds the About window once, in the constructor, from fixed places at zoom 1, and then mirrors
 * it for right-to-left languages; Rezoom later rescales the finished widgets. The link is a plain
 * label, so eventFilter catches its moves and clicks, while mouseMoveEvent catches moves over the
 * rest of the window. Both report to HighlightLink, which keeps the link's looks and
 * LinkHighlighted_ in step. The info panel is a child laid over the front page, switched by
 * cmdMoreInfoClick and hidden again by showEvent. A parent's choices leave at once, through
 * ShowSplash and the LanguageChosen callback, and do not wait for OK.
 */
#include "app/dlg_about.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <chrono>
#include <span>

#include "app/emblem.h"
#include "app/fonts.h"
#include "app/mirror.h"
#include "app/zoom.h"
#include "base/random.h"
#include "engine/main_window_core.h"
#include "settings/settings.h"

namespace vrell {

// Only marked for translation here; RotateHomeOf translates a line when it shows it. It counts
// modulo 3, so that number and this array's size must change together.
const std::array<const char*, 3> HomeOfLines = {
    QT_TRANSLATE_NOOP("AboutWindow", "Inside: rooms to visit and pictures to paint"),
    QT_TRANSLATE_NOOP("AboutWindow", "Inside: thirty-two friends to color"),
    QT_TRANSLATE_NOOP("AboutWindow", "Inside: tips for grown-ups and children"),
};

// RotateHomeOf picks from these with Random(6), a number tied to the size of this array.
const std::array<QColor, 6> HomeOfColors = {QColor(0, 0, 0),   QColor(128, 0, 0),
                                            QColor(0, 0, 128), QColor(255, 0, 0),
                                            QColor(0, 0, 255), QColor(0, 128, 0)};

namespace {

// A code for TCursorTable, which answers with the arrow until it is loaded, so the table should be
// loaded before the window is made.
constexpr int kLinkCursor = 5;

// A rounded rectangle of the given fill with a black edge.
class TShape : public QWidget {
 public:
  // Lets the mouse through, so that moves over the shape still reach the window and can turn the
  // link back to black.
  TShape(const QColor& fill, QWidget* parent) : QWidget(parent), Fill_(fill) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Fill_);
    // A quarter of the shorter side, in whole pixels: 76 x 37 gives 37 / 4 = 9, and 233 x 25 gives
    // 6. As it is worked out at each paint, the corners grow with the zoom.
    const int radius = std::min(width(), height()) / 4;
    // The pen is one pixel wide and centred on the outline; half a pixel inwards keeps the edge
    // inside the widget instead of cutting it off.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
  }

 private:
  QColor Fill_;
};

// Draws the emblem afresh at the widget's present size, so it stays sharp after a Rezoom, where a
// scaled picture would blur.
class TEmblem : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    DrawEmblem(painter, QRectF(rect()));
  }
};

struct TLanguageName {
  const char* Code;
  const char* Name;  // in the language itself
};

// The shipped languages and English, each by its own name, in the order of
// the list.
std::span<const TLanguageName> LanguageNames() {
  // Static, because the returned span only points at the array and is used after the function has
  // ended. The names are read with fromUtf8, so the compiler must store these literals as UTF-8.
  static const TLanguageName names[] = {
      {"de", "Deutsch"},
      {"en", "English"},
      {"es", "Espa\u00f1ol"},
      {"fr", "Fran\u00e7ais"},
      {"it", "Italiano"},
      {"nl", "Nederlands"},
      {"pl", "Polski"},
      {"pt_BR", "Portugu\u00eas (Brasil)"},
      {"sv", "Svenska"},
      {"tr", "T\u00fcrk\u00e7e"},
      {"el", "\u0395\u03bb\u03bb\u03b7\u03bd\u03b9\u03ba\u03ac"},
      {"ru", "\u0420\u0443\u0441\u0441\u043a\u0438\u0439"},
      {"he", "\u05e2\u05d1\u05e8\u05d9\u05ea"},
  };
  return names;
}

// One source for the button's text, which is set in three places: when the button is made, at each
// show and when the panel closes. The & makes the next letter the button's shortcut.
QString MoreInfoText() {
  return QCoreApplication::translate("AboutWindow", "&More info");
}

// The place is in the parent's coordinates at zoom 1, and the parent owns the label and deletes
// it.
QLabel* MakeLabel(QWidget* parent, const QString& text, QRect place, const QFont& font,
                  Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop, bool wrap = false) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(place);
  label->setFont(font);
  label->setAlignment(align);
  label->setWordWrap(wrap);
  return label;
}

}  // namespace

// The cursor table is kept by reference for Rezoom, so it must outlive the window. Children made
// later lie on top of earlier ones, which is why the frame and the shapes come before the labels
// drawn over them, and the info panel after the front page it covers.
TDlgAbout::TDlgAbout(const QUrl& manual, const TCursorTable& cursors, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      OpenUrl([](const QUrl& url) { return QDesktopServices::openUrl(url); }),
      Address_(manual),
      Cursors_(cursors) {
  setFixedSize(427, 280);
  // The buttons and the check box set no font of their own and inherit this one.
  setFont(DesignFont("Arial", 12));
  QPalette colors = palette();
  colors.setColor(QPalette::WindowText, Qt::black);
  setPalette(colors);
  // Without tracking, Qt sends moves only while a button is held, and the link would stay blue
  // after the mouse had left it.
  setMouseTracking(true);

  Bevel1 = new QFrame(this);
  Bevel1->setGeometry(7, 8, 413, 233);
  Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
  // Disabled, so that mouse moves over it reach the window.
  Bevel1->setEnabled(false);
  Bevel1->setAttribute(Qt::WA_TransparentForMouseEvents);

  Title = MakeLabel(this, "Wemp's Glorb Vrell", {116, 27, 283, 40},
                    DesignFont("Times New Roman", 35, true));
  Label2 = MakeLabel(
      this,
      QCoreApplication::translate("AboutWindow", "Ideas for the whole family, one click away:"),
      {42, 91, 342, 19}, DesignFont("Arial", 16, true), Qt::AlignHCenter | Qt::AlignTop);
  // No licence has been chosen yet, so the notice promises nothing about
  // passing the game on; the package's copyright file says the same.
  Label5 = MakeLabel(this,
                     QCoreApplication::translate(
                         "AboutWindow", "Wemp's Glorb Vrell is made for young children to color."),
                     {41, 204, 345, 14}, DesignFont("Arial", 11));
  Label6 = MakeLabel(
      this,
      QCoreApplication::translate("AboutWindow", "Pictures, rooms and code by the Vrell team"),
      {123, 220, 210, 14}, DesignFont("Arial", 11), Qt::AlignHCenter | Qt::AlignTop);
  auto* shape1 = new TShape(Qt::yellow, this);
  shape1->setGeometry(19, 123, 76, 37);
  auto* shape2 = new TShape(Qt::yellow, this);
  shape2->setGeometry(332, 123, 76, 37);
  auto* shape3 = new TShape(Qt::white, this);
  shape3->setGeometry(97, 129, 233, 25);
  Image1 = new TEmblem(this);
  Image1->setGeometry(21, 20, 61, 61);
  Image1->setAttribute(Qt::WA_TransparentForMouseEvents);
  // LayOutTitle measures from Image1 and Bevel1, so it cannot run before both have their places.
  LayOutTitle();
  lblVersion = MakeLabel(this, "1.6.0", {377, 62, 21, 14}, DesignFont("Arial", 11));
  // The label is drawn a little wider than designed so the text never clips.
  lblVersion->setGeometry(370, 62, 35, 14);
  lblVersion->setAlignment(Qt::AlignRight | Qt::AlignTop);

  lblURL = MakeLabel(this, QCoreApplication::translate("AboutWindow", "The Vrell family manual"),
                     {101, 132, 224, 19}, DesignFont("Arial", 16, true),
                     Qt::AlignHCenter | Qt::AlignTop);
  lblURL->setToolTip(Address_.toString());
  lblURL->setCursor(cursors.Cursor(kLinkCursor));
  lblURL->setMouseTracking(true);
  // A QLabel has no clicked signal; the filter is what turns a mouse release on it into
  // lblURLClick.
  lblURL->installEventFilter(this);

  Label3 = MakeLabel(this, QCoreApplication::translate("AboutWindow", "Come by for a visit!"),
                     {31, 126, 52, 30}, font(), Qt::AlignCenter, true);
  Label8 = MakeLabel(this, QCoreApplication::translate("AboutWindow", "Lots to see and do!"),
                     {338, 126, 64, 30}, font(), Qt::AlignCenter, true);
  lblHomeOf = MakeLabel(this, "", {16, 172, 397, 19}, DesignFont("Arial", 16, true),
                        Qt::AlignHCenter | Qt::AlignTop);

  pnlMoreInfo = new QFrame(this);
  pnlMoreInfo->setGeometry(12, 13, 403, 223);
  // A child widget paints no background by default, and the front page would show through the
  // panel's text.
  pnlMoreInfo->setAutoFillBackground(true);
  pnlMoreInfo->setMouseTracking(true);
  pnlMoreInfo->installEventFilter(this);
  const QFont infoFont = DesignFont("Arial", 13);
  MakeLabel(pnlMoreInfo,
            QCoreApplication::translate(
                "AboutWindow",
                "Wemp's Glorb Vrell is a coloring toy for young children. There are four "
                "pictures to build, each from one of eight backgrounds "
                "and up to fifteen friends."),
            {12, 10, 379, 48}, infoFont, Qt::AlignLeft | Qt::AlignTop, true);
  MakeLabel(
      pnlMoreInfo,
      QCoreApplication::translate("AboutWindow",
                                  "Every area can be filled with a color from the paint box; hold "
                                  "Shift for a surprise color. Objects can be dragged, "
                                  "mirrored and shrunk."),
      {12, 62, 379, 48}, infoFont, Qt::AlignLeft | Qt::AlignTop, true);
  MakeLabel(pnlMoreInfo,
            QCoreApplication::translate("AboutWindow",
                                        "The game keeps the pictures when it closes and shows them "
                                        "again next time, and eight save slots hold more."),
            {12, 114, 379, 48}, infoFont, Qt::AlignLeft | Qt::AlignTop, true);
  MakeLabel(pnlMoreInfo,
            QCoreApplication::translate("AboutWindow",
                                        "Press F1 in the game window for the instructions."),
            {12, 166, 379, 20}, infoFont, Qt::AlignLeft | Qt::AlignTop, true);
  // The language, for a parent: each named in its own language, chosen for
  // the next start.
  lblLanguage = MakeLabel(
      pnlMoreInfo, QCoreApplication::translate("AboutWindow", "Language (from the next start):"),
      {12, 192, 200, 20}, infoFont, Qt::AlignLeft | Qt::AlignVCenter, true);
  cboLanguage = new QComboBox(pnlMoreInfo);
  cboLanguage->setGeometry(216, 190, 175, 24);
  cboLanguage->setFont(infoFont);
  // The desktop's entry must stay first: ShowLanguageChoice falls back to index 0 for a code it
  // does not find.
  cboLanguage->addItem(QCoreApplication::translate("AboutWindow", "The desktop's language"),
                       QString());
  for (const TLanguageName& language : LanguageNames())
    cboLanguage->addItem(QString::fromUtf8(language.Name), QString::fromLatin1(language.Code));
  // QComboBox sends activated only for a choice made by the user, so ShowLanguageChoice can set
  // the list without LanguageChosen being called. The test is needed because calling an empty
  // std::function throws.
  connect(cboLanguage, &QComboBox::activated, this, [this](int index) {
    if (LanguageChosen) LanguageChosen(cboLanguage->itemData(index).toString().toStdString());
  });
  // Runs after the panel's last label is made, since it reaches only those that exist by now.
  // Moves over the text then count as moves over the panel, which eventFilter watches.
  for (QLabel* label : pnlMoreInfo->findChildren<QLabel*>())
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
  // The design's panel is disabled so that it takes no clicks; here it stays
  // enabled only to see the mouse moves that turn the link back to black.
  pnlMoreInfo->hide();

  cmdOK = new QPushButton(QCoreApplication::translate("AboutWindow", "OK"), this);
  cmdOK->setGeometry(342, 248, 75, 25);
  cmdOK->setDefault(true);
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
  cmdMoreInfo = new QPushButton(MoreInfoText(), this);
  cmdMoreInfo->setGeometry(250, 248, 75, 25);
  connect(cmdMoreInfo, &QPushButton::clicked, this, &TDlgAbout::cmdMoreInfoClick);
  chkShowScreen = new QCheckBox(
      QCoreApplication::translate("AboutWindow", "Show this screen on start-up"), this);
  chkShowScreen->setGeometry(4, 261, 181, 17);
  // ShowSplash is read only here, so a later change made elsewhere does not move the tick.
  chkShowScreen->setChecked(ShowSplash);
  connect(chkShowScreen, &QCheckBox::clicked, this,
          [this] { ShowSplash = chkShowScreen->isChecked(); });

  // The title is put in after translation, so a translator may place %1 anywhere in the phrase.
  setWindowTitle(QCoreApplication::translate("AboutWindow", "%1: About")
                     .arg(QString::fromStdString(TMainWindowCore::ApplicationTitle())));
  // HighlightLink does nothing when the state stays the same, and the state starts as false, so
  // the black of the unlit link has to be set here.
  QPalette linkColors = lblURL->palette();
  linkColors.setColor(QPalette::WindowText, Qt::black);
  lblURL->setPalette(linkColors);

  tmrFlash = new QTimer(this);
  tmrFlash->setInterval(4000);
  connect(tmrFlash, &QTimer::timeout, this, &TDlgAbout::RotateHomeOf);
  // Comes before the first RotateHomeOf, which already draws a random colour. The cast keeps the
  // low 32 bits of the clock, the part that changes fastest.
  RandSeed(static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  RotateHomeOf();
  tmrFlash->start();
  // Right to left, the window reads as its mirror image.
  MirrorChildPositions(*this);
  // In a right-to-left window LayOutTitle takes the places it reads as already mirrored, so its
  // earlier result does not hold and the title is placed again.
  LayOutTitle();
}

void TDlgAbout::ShowLanguageChoice(const std::string& code) {
  const int index = cboLanguage->findData(QString::fromStdString(code));
  cboLanguage->setCurrentIndex(index < 0 ? 0 : index);
}

// Panel and button text are reset together, so a window opened again starts on its front page with
// a matching button. It is then centred: on a 1920 x 1080 screen at 0, 0 the centre is 959, 539,
// and half of 427 x 280 taken off gives 746, 399.
void TDlgAbout::showEvent(QShowEvent* event) {
  pnlMoreInfo->hide();
  cmdMoreInfo->setText(MoreInfoText());
  if (const QScreen* screen = this->screen()) {
    move(screen->geometry().center() - QPoint(width() / 2, height() / 2));
  }
  QDialog::showEvent(event);
}

// Zoom_ must be set before LayOutTitle, which multiplies its margin, font size and height by it.
// The label holds its own copy of the cursor, so it is fetched from the table again.
void TDlgAbout::Rezoom(int from, int to) {
  RezoomWidgets(this, from, to);
  Zoom_ = to;
  LayOutTitle();
  lblURL->setCursor(Cursors_.Cursor(kLinkCursor));
}

// The name is wider than its designed place in the faces that stand in for
// the design's, and would touch the frame: it is centred in the room between
// the emblem and the frame, a margin from each, and made smaller only when
// even that room is too narrow for it.
void TDlgAbout::LayOutTitle() {
  constexpr int kMargin = 10;
  const int margin = kMargin * Zoom_;
  // Worked out left to right, and mirrored when the window reads the
  // other way.
  const bool mirrored = layoutDirection() == Qt::RightToLeft;
  const auto leftOf = [&](const QWidget* widget) {
    return mirrored ? MirroredX(widget->x(), widget->width(), width()) : widget->x();
  };
  // At zoom 1 the emblem ends at 21 + 61 = 82, so left is 92. The bevel ends at 7 + 413 = 420;
  // with a frame 2 wide, right is 408 and the room 316.
  const int left = leftOf(Image1) + Image1->width() + margin;
  const int right = leftOf(Bevel1) + Bevel1->width() - Bevel1->frameWidth() - margin;
  const int room = right - left;
  QFont font = DesignFont("Times New Roman", 35 * Zoom_, true);
  Title->setFont(font);
  // Starts from the full size at each call, so a title once made smaller can grow again. A step is
  // Zoom_ pixels, one pixel of the design, and the second test ends the loop even if no size fits.
  while (Title->sizeHint().width() > room && font.pixelSize() > Zoom_) {
    font.setPixelSize(font.pixelSize() - Zoom_);
    Title->setFont(font);
  }
  // The label must shrink to its text first, since its width is what gets centred: 300 in a room
  // of 316 starts 8 to the right of left.
  Title->adjustSize();
  const int x = left + (room - Title->width()) / 2;
  Title->move(mirrored ? MirroredX(x, Title->width(), width()) : x, 27 * Zoom_);
}

void TDlgAbout::cmdMoreInfoClick() {
  // isHidden reads the panel's own flag; isVisible would also be false whenever the window itself
  // is not shown.
  const bool show = pnlMoreInfo->isHidden();
  pnlMoreInfo->setVisible(show);
  cmdMoreInfo->setText(show ? QCoreApplication::translate("AboutWindow", "&About")
                            : MoreInfoText());
}

void TDlgAbout::RotateHomeOf() {
  // FlashTag_ starts at 0 and the constructor calls this once, so the second line is seen first,
  // then the third, then the first. The colour is drawn independently and may come twice running.
  const int index = (FlashTag_ + 1) % 3;
  QPalette colors = lblHomeOf->palette();
  colors.setColor(QPalette::WindowText, HomeOfColors[Random(6)]);
  lblHomeOf->setPalette(colors);
  lblHomeOf->setText(
      QCoreApplication::translate("AboutWindow", HomeOfLines[static_cast<std::size_t>(index)]));
  FlashTag_ = index;
}

void TDlgAbout::HighlightLink(bool on) {
  // Called for each mouse move, so it returns early unless the state changes; LinkRedraws_
  // therefore counts real changes and not moves.
  if (on == LinkHighlighted_) return;
  LinkHighlighted_ = on;
  ++LinkRedraws_;
  QFont font = lblURL->font();
  font.setUnderline(on);
  lblURL->setFont(font);
  QPalette colors = lblURL->palette();
  colors.setColor(QPalette::WindowText, on ? QColor(0, 0, 255) : QColor(0, 0, 0));
  lblURL->setPalette(colors);
}

void TDlgAbout::lblURLClick() {
  // Override cursors are stacked for the whole application, so this one needs exactly one restore.
  // The catch makes sure the restore is reached when OpenUrl throws; a false result is ignored.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    OpenUrl(Address_);
  } catch (...) {
    // Opening is best effort: nothing is reported, only the cursor restored.
  }
  QApplication::restoreOverrideCursor();
}

bool TDlgAbout::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseMove && (watched == lblURL || watched == pnlMoreInfo)) {
    // Taken here, so the move does not travel on to the window as well.
    HighlightLink(watched == lblURL);
    // Passed on, a move over the link would reach mouseMoveEvent, which would turn it black again
    // at once.
    return true;
  }
  if (watched == lblURL && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    lblURLClick();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void TDlgAbout::mouseMoveEvent(QMouseEvent* event) {
  HighlightLink(false);
  QDialog::mouseMoveEvent(event);
}

}  // namespace vrell
