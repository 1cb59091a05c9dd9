/*
 * Gives assistive technology a tree for the game view and press actions for it and the thumbnails.
 * Qt asks Factory for an interface by class name; the view's interface takes its children from the
 * core's focus groups each time it is queried, and a child's press goes back to the core's focus.
 * AccessibleGame is the state they share, so its core and view pointers must be set before the
 * view has usable children, and cleared when the window goes.
 */
#include "app/view_accessible.h"

#include <QAccessible>
#include <QWindow>
#include <utility>

#include "engine/main_window_core.h"
#include "engine/world.h"
#include "qt/palette_view.h"

namespace vrell {

namespace {

QString Text(const std::string& text) {
  return QString::fromStdString(text);
}

// The items of the focus groups that lie on the view: the room's boxes and
// the picture's areas, in Tab order.
std::vector<TFocusItem> ViewItems() {
  std::vector<TFocusItem> items;
  const TAccessibleGame& game = AccessibleGame();
  // Without a core the view simply has no children.
  if (game.Core == nullptr) return items;
  for (const TFocusGroup& group : game.Core->Focus().Groups()) {
    for (const TFocusItem& item : group.Items) {
      if (item.Target == TFocusTarget::ViewBox || item.Target == TFocusTarget::ViewArea) {
        items.push_back(item);
      }
    }
  }
  return items;
}

// One box or area of the view: a button named from the name table, pressed
// as a click at it.
class TItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  // The item is a copy, so this interface does not depend on the view's list, which may be
  // replaced while a client still holds the interface.
  TItemAccessible(TPaletteView* view, TFocusItem item) : View_(view), Item_(std::move(item)) {}

  // Turns false once the shared view pointer is cleared or names another view, and doAction then
  // refuses to press.
  bool isValid() const override { return AccessibleGame().View == View_ && View_ != nullptr; }
  // An item has no QObject of its own, which is why it is registered by id and why focus events
  // name it by its index in the view.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return View_->window()->windowHandle(); }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(View_);
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return Text(AccessibleGame().Names.Name(Item_));
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}
  // Item rectangles are in design pixels and the result is in screen pixels. At zoom 2 an item at
  // left 10, top 20 and 30 wide starts 20 right of and 40 below the view's corner and is 60 wide.
  QRect rect() const override {
    const int z = View_->Zoom();
    const QPoint corner = View_->mapToGlobal(QPoint(Item_.Rect.Left * z, Item_.Rect.Top * z));
    return {corner, QSize(RectWidth(Item_.Rect) * z, RectHeight(Item_.Rect) * z)};
  }
  QAccessible::Role role() const override { return QAccessible::Button; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.focusable = true;
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
  }

  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& name) override {
    TMainWindowCore* core = AccessibleGame().Core;
    if (name != pressAction() || core == nullptr || !isValid()) return;
    core->Focus().Press(Item_, 0);
    // A press may change which items the view has, so clients are told to ask for the children
    // again.
    NotifyViewChanged(View_);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

  const TFocusItem& Item() const { return Item_; }

 private:
  TPaletteView* View_;
  TFocusItem Item_;
};

// The view: its children are the items on it, made when first asked for and
// made again when the items change.
class TViewAccessible : public QAccessibleWidget {
 public:
  explicit TViewAccessible(TPaletteView* view) : QAccessibleWidget(view, QAccessible::Pane) {}
  ~TViewAccessible() override { Forget(); }

  int childCount() const override {
    Refresh();
    return static_cast<int>(Items_.size());
  }
  QAccessibleInterface* child(int index) const override {
    Refresh();
    if (index < 0 || index >= static_cast<int>(Items_.size())) return nullptr;
    // Children are made on first request. An id of 0 means not made yet; an id that no longer
    // finds an interface means it was deleted elsewhere, and a new one is registered in its place.
    auto& id = Ids_[static_cast<std::size_t>(index)];
    if (id == 0 || QAccessible::accessibleInterface(id) == nullptr) {
      id = QAccessible::registerAccessibleInterface(new TItemAccessible(
          static_cast<TPaletteView*>(widget()), Items_[static_cast<std::size_t>(index)]));
    }
    return QAccessible::accessibleInterface(id);
  }
  // Compares ids without refreshing, so it knows only children that child() has already handed
  // out; others give -1.
  int indexOfChild(const QAccessibleInterface* child) const override {
    const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child));
    for (std::size_t i = 0; i < Ids_.size(); ++i) {
      if (Ids_[i] == id) return static_cast<int>(i);
    }
    return -1;
  }
  // The point is in screen coordinates, like the items' rectangles. Where items overlap, the first
  // in Tab order wins.
  QAccessibleInterface* childAt(int x, int y) const override {
    for (int i = 0; i < childCount(); ++i) {
      QAccessibleInterface* item = child(i);
      if (item != nullptr && item->rect().contains(x, y)) return item;
    }
    return nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    TMainWindowCore* core = AccessibleGame().Core;
    TFocusGroup group;
    TFocusItem item;
    if (core == nullptr || !core->Focus().Current(group, item)) return nullptr;
    Refresh();
    for (std::size_t i = 0; i < Items_.size(); ++i) {
      // An item focused outside the view, such as one in another group, is not in the list and
      // gives null.
      if (Items_[i] == item) return child(static_cast<int>(i));
    }
    return nullptr;
  }

 private:
  // Called from const queries, hence the mutable lists. Equal items keep their interfaces and ids,
  // so references held by clients stay good; a change drops them all.
  void Refresh() const {
    std::vector<TFocusItem> items = ViewItems();
    if (items == Items_) return;
    Forget();
    Items_ = std::move(items);
    // Ids_ runs parallel to Items_, and child() indexes both with the same number.
    Ids_.assign(Items_.size(), 0);
  }
  // Interfaces registered by hand are not tied to a QObject that would remove them, so they are
  // deleted here. The lookup skips ids whose interface is already gone.
  void Forget() const {
    for (QAccessible::Id id : Ids_) {
      if (id != 0 && QAccessible::accessibleInterface(id) != nullptr) {
        QAccessible::deleteAccessibleInterface(id);
      }
    }
    Ids_.clear();
    Items_.clear();
  }

  mutable std::vector<TFocusItem> Items_;
  mutable std::vector<QAccessible::Id> Ids_;
};

// A thumbnail: a button pressed as a click on it. (The window's own buttons
// are Qt's buttons, with Qt's press action.)
class TPressAccessible : public QAccessibleWidget {
 public:
  explicit TPressAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Button) {}

  QStringList actionNames() const override {
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& name) override {
    if (name != pressAction()) {
      QAccessibleWidget::doAction(name);
      return;
    }
    // A disabled thumbnail ignores the press, as it would a click.
    if (!widget()->isEnabled()) return;
    emit static_cast<TPaletteView*>(widget())->clicked();
  }
};

// Null tells Qt that this factory does not serve the class, and Qt goes on looking. The casts rely
// on the widget check and on the class name matching exactly.
QAccessibleInterface* Factory(const QString& className, QObject* object) {
  if (object == nullptr || !object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  if (className == QLatin1String("vrell::TPaletteView")) {
    // The view is the one device of the game's own size; the others are
    // thumbnails.
    auto* view = static_cast<TPaletteView*>(widget);
    if (view->DeviceSize() == QSize(kViewWidth, kViewHeight)) return new TViewAccessible(view);
    return new TPressAccessible(widget);
  }
  return nullptr;
}

}  // namespace

TAccessibleGame& AccessibleGame() {
  static TAccessibleGame game;
  return game;
}

void InstallAccessibility() {
  // The static's initializer runs once, so repeated calls do not register the factory again.
  static const bool installed = [] {
    QAccessible::installFactory(&Factory);
    return true;
  }();
  (void)installed;
}

void NotifyViewChanged(TPaletteView* view) {
  if (view == nullptr || !QAccessible::isActive()) return;
  QAccessibleEvent event(view, QAccessible::ObjectReorder);
  QAccessible::updateAccessibility(&event);
}

void NotifyFocus(TPaletteView* view, int child) {
  // Without a listening client no event is built.
  if (view == nullptr || !QAccessible::isActive()) return;
  QAccessibleEvent event(view, QAccessible::Focus);
  // The event goes to the view with the child's index, which must therefore count in the same
  // order as ViewItems.
  event.setChild(child);
  QAccessible::updateAccessibility(&event);
}

}  // namespace vrell
