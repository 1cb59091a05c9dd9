/*
 * Shows where the keyboard focus is and tells assistive technology about it.
 * TFormVrell::UpdateFocusRing reads the core's focus, turns its items into window rectangles with
 * FocusItemRect and hands them to TFocusRing, a see-through child that covers the whole window and
 * only paints. The same call reports a new room or a newly focused view item, remembering the last
 * one told so that repeated calls stay silent. NameControls supplies the names that are read out.
 */
#include "app/focus_ring.h"

#include <QCoreApplication>
#include <QPainter>
#include <vector>

#include "app/form_vrell.h"
#include "app/view_accessible.h"
#include "coloring/vrell_room.h"
#include "engine/room.h"
#include "engine/world.h"
#include "qt/palette_view.h"

namespace vrell {

namespace {

// Screen pixels between the item and the ring, and the ring's bands.
constexpr int kGap = 2;
constexpr int kBand = 2;

}  // namespace

// The ring lies over the controls, so it must let clicks through and never take the focus itself.
// It stays hidden until SetRects gets a rectangle.
TFocusRing::TFocusRing(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  hide();
}

void TFocusRing::SetRects(const QVector<QRect>& rects) {
  if (rects == Rects_) return;
  Rects_ = rects;
  setVisible(!Rects_.isEmpty());
  update();
}

void TFocusRing::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Black, yellow, black: one of them stands out on every background.
  const QColor bands[3] = {Qt::black, QColor(255, 220, 0), Qt::black};
  for (const QRect& rect : Rects_) {
    // An item at 100, 100 of 40 x 20 gets a ring from 92, 92 of 56 x 36: 2 pixels of gap and three
    // bands of 2 on each side. Each pass then moves in by one band.
    QRect ring =
        rect.adjusted(-kGap - 3 * kBand, -kGap - 3 * kBand, kGap + 3 * kBand, kGap + 3 * kBand);
    for (const QColor& color : bands) {
      painter.setPen(Qt::NoPen);
      painter.setBrush(color);
      const QRect inner = ring.adjusted(kBand, kBand, -kBand, -kBand);
      painter.drawRect(QRect(ring.left(), ring.top(), ring.width(), kBand));
      // QRect's bottom and right are the last pixels inside, hence the + 1 to start just beyond
      // them.
      painter.drawRect(QRect(ring.left(), inner.bottom() + 1, ring.width(), kBand));
      painter.drawRect(QRect(ring.left(), inner.top(), kBand, inner.height()));
      painter.drawRect(QRect(inner.right() + 1, inner.top(), kBand, inner.height()));
      ring = inner;
    }
  }
}

// Where a focus item lies in the window.
QRect TFormVrell::FocusItemRect(const TFocusItem& item) const {
  switch (item.Target) {
    case TFocusTarget::ViewBox:
    case TFocusTarget::ViewArea: {
      const int z = View->Zoom();
      const QPoint corner = View->mapTo(this, QPoint(0, 0));
      // The item's rectangle is in unzoomed view pixels: with zoom 2 and the view's corner at 10,
      // 20, a Left of 5 lands at 10 + 5 * 2 = 20.
      return {corner.x() + item.Rect.Left * z, corner.y() + item.Rect.Top * z,
              RectWidth(item.Rect) * z, RectHeight(item.Rect) * z};
    }
    case TFocusTarget::Thumb:
      // Thumbs count from 1 and PicBoxes from 0. Any other index gives an empty rectangle.
      if (item.Index < 1 || item.Index > 4) return {};
      return PicBoxes[static_cast<std::size_t>(item.Index - 1)]->geometry();
    case TFocusTarget::Undo:
      return btnUndo->geometry();
    case TFocusTarget::Redo:
      return btnRedo->geometry();
    case TFocusTarget::Speaker:
      return btnSound->geometry();
  }
  return {};
}

void TFormVrell::UpdateFocusRing() {
  if (!Started_ || FocusRing_ == nullptr) return;
  QVector<QRect> rects;
  const TKeyboardFocus& focus = Core_.Focus();
  if (focus.Shown()) {
    const std::vector<TFocusGroup> groups = focus.Groups();
    const int g = focus.GroupIndex();
    const int i = focus.ItemIndex();
    TWorld* world = Core_.GetWorld();
    const coloring::TVrellRoom* picture =
        world != nullptr ? coloring::PictureRoom(world->CurrentRoom) : nullptr;
    // While an object is being moved, the ring follows the picture's selection and not the focused
    // item.
    if (focus.Moving() && picture != nullptr) {
      TFocusItem selected;
      selected.Rect = picture->SelectionRect();
      rects.push_back(FocusItemRect(selected));
    } else if (g >= 0 && i >= 0) {
      rects.push_back(
          FocusItemRect(groups[static_cast<std::size_t>(g)].Items[static_cast<std::size_t>(i)]));
    } else if (g >= 0) {
      // Scanning picks a group: the ring goes round all of it.
      QRect all;
      // Starts from a null rectangle, which united ignores, so the first item sets the bounds.
      for (const TFocusItem& item : groups[static_cast<std::size_t>(g)].Items)
        all = all.united(FocusItemRect(item));
      rects.push_back(all);
    }
  }
  // The ring is fitted to the window and raised each time, so it keeps up with a resize and lies
  // above its sibling widgets.
  FocusRing_->setGeometry(rect());
  FocusRing_->raise();
  FocusRing_->SetRects(rects);

  // Assistive technology hears of a new room (the view's children change
  // and it takes the room's caption as its name) and of the focus moving.
  TWorld* world = Core_.GetWorld();
  const TRoom* room = world != nullptr ? world->CurrentRoom : nullptr;
  if (room != AnnouncedRoom_) {
    AnnouncedRoom_ = room;
    View->setAccessibleName(QString::fromStdString(room != nullptr ? room->GetCaption() : ""));
    NotifyViewChanged(View);
  }
  TFocusGroup group;
  TFocusItem item;
  if (focus.Shown() && focus.Current(group, item) && !(item == AnnouncedFocus_)) {
    AnnouncedFocus_ = item;
    int child = -1;
    int index = 0;
    for (const TFocusGroup& each : focus.Groups()) {
      for (const TFocusItem& other : each.Items) {
        // The child number counts view items only, across the groups in order: with Undo first and
        // two view boxes after it, the second box is child 1. Thumbs and buttons leave child at
        // -1, and no focus notice is sent for them here.
        if (other.Target != TFocusTarget::ViewBox && other.Target != TFocusTarget::ViewArea)
          continue;
        if (other == item) child = index;
        ++index;
      }
    }
    if (child >= 0) NotifyFocus(View, child);
  }
}

// Puts pointers to this form's core and view into the shared AccessibleGame, so they hold only as
// long as the form lives. The name table is read and Translate set before the first name is asked
// for below.
void TFormVrell::NameControls() {
  TAccessibleGame& game = AccessibleGame();
  game.Core = &Core_;
  game.View = View;
  game.Names.Read(NameTableFileName());
  // The names are the catalogue's, told apart by their item.
  game.Names.Translate = [](const std::string& item, const std::string& english) {
    return QCoreApplication::translate("ItemNames", english.c_str(), item.c_str()).toStdString();
  };
  const auto name = [&](QWidget* widget, const char* item) {
    widget->setAccessibleName(QString::fromStdString(game.Names.Name(item)));
  };
  // The first box asks for the item picture1, whose English name in the catalogue is "picture
  // one".
  for (int i = 0; i < 4; ++i)
    name(PicBoxes[static_cast<std::size_t>(i)], ("picture" + std::to_string(i + 1)).c_str());
  name(btnUndo, "undo");
  name(btnRedo, "redo");
  name(pnlAbout, "about");
}

}  // namespace vrell
