#pragma once
// The commands of the table in app/commands.h as QActions of the main
// window, one each, with the table's keys, active while the window is (or
// its instructions, a tool window of it). Their enabled states are set in
// one place, Update, from the game's state. An action that toggles is
// checkable: triggering it flips its check, and whoever runs the command
// sets the check to what the command's thing really is afterwards.

#include <QObject>
#include <array>
#include <functional>

#include "engine/main_window_core.h"
#include "platform/commands.h"

class QAction;
class QKeyEvent;
class QWidget;

namespace vrell {

class TImageButton;

class TWindowActions : public QObject {
  Q_OBJECT

 public:
  // Adds the actions to Window; triggering one calls Run with its command.
  TWindowActions(QWidget& window, std::function<void(TCommand)> run);

  QAction* Action(TCommand command) const { return Actions_[CommandIndex(command)]; }
  // Undo and redo are enabled while the room has a step to take.
  void Update(const THistoryButtons& history);
  // A symbol typed with Shift that matched no key of the table: triggers the
  // enabled action the symbol has without Shift (Ctrl+Shift+Plus is Ctrl+Plus
  // where Plus needs Shift). X's key mapper offers that match by itself, but
  // not every platform does, nor do keys sent by a program. Answers whether
  // an action took the key.
  bool TriggerShifted(const QKeyEvent& event) const;
  // Button clicks trigger Command's action, and the button is enabled with
  // it; a command that toggles (the table's Toggles) checks the button
  // while its action is checked.
  void Bind(TImageButton* button, TCommand command);

 private:
  std::array<QAction*, kCommands.size()> Actions_{};
};

}  // namespace vrell
