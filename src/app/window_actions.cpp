/*
 * Makes one QAction for each entry of the command table and sends its trigger to the run callback.
 * Shortcuts, shifted symbols and bound buttons all end in the same action, so its enabled and
 * checked states govern every route. Update must be called when the undo history changes.
 */
#include "app/window_actions.h"

#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QList>
#include <QWidget>

#include "app/image_button.h"

namespace vrell {

TWindowActions::TWindowActions(QWidget& window, std::function<void(TCommand)> run)
    : QObject(&window) {
  for (const TCommandEntry& entry : kCommands) {
    auto* action = new QAction(QString::fromLatin1(entry.Name), &window);
    QList<QKeySequence> keys;
    for (const char* key : entry.Keys)
      if (key) keys.append(QKeySequence::fromString(key, QKeySequence::PortableText));
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    action->setAutoRepeat(entry.Repeats);
    action->setCheckable(entry.Toggles);
    connect(action, &QAction::triggered, this, [run, command = entry.Command] { run(command); });
    window.addAction(action);
    Actions_[CommandIndex(entry.Command)] = action;
  }
  Update({});
}

void TWindowActions::Update(const THistoryButtons& history) {
  Action(TCommand::Undo)->setEnabled(history.CanUndo);
  Action(TCommand::Redo)->setEnabled(history.CanRedo);
}

bool TWindowActions::TriggerShifted(const QKeyEvent& event) const {
  const int key = event.key();
  const bool letterOrDigit =
      (key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9);
  // With letters and digits Shift makes a different shortcut: Ctrl+Shift+Z must not act as Ctrl+Z.
  if (!event.modifiers().testFlag(Qt::ShiftModifier) || letterOrDigit) return false;
  const Qt::KeyboardModifiers others =
      event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
  const QKeySequence unshifted(QKeyCombination(others, static_cast<Qt::Key>(key)));
  for (QAction* action : Actions_) {
    if (action->isEnabled() && action->shortcuts().contains(unshifted)) {
      // A held key is still reported as taken, but an action that does not repeat is not run
      // again.
      if (event.isAutoRepeat() && !action->autoRepeat()) return true;
      action->trigger();
      return true;
    }
  }
  return false;
}

void TWindowActions::Bind(TImageButton* button, TCommand command) {
  QAction* action = Action(command);
  connect(button, &TImageButton::clicked, action, &QAction::trigger);
  connect(action, &QAction::enabledChanged, button, &QWidget::setEnabled);
  // The signal reports only later changes, so the present state is copied once.
  button->setEnabled(action->isEnabled());
  if (action->isCheckable()) {
    // A click leaves the button's state to the action (the button does not
    // turn itself); assistive technology's toggle turns the button without
    // a click, and the action turns with it.
    button->setCheckable(true);
    button->setChecked(action->isChecked());
    connect(action, &QAction::toggled, button, &QAbstractButton::setChecked);
    connect(button, &QAbstractButton::toggled, action, [action](bool on) {
      // When the action has just turned the button, both states agree and nothing is triggered;
      // this check keeps the two connections from calling each other in a loop.
      if (on != action->isChecked()) action->trigger();
    });
  }
}

}  // namespace vrell
