#!/usr/bin/python3
"""A real assistive client on the game: under a session bus, the accessibility
bus and an X server (atspi_test.sh makes them), it starts the program, lists
the accessible tree of the title, a picture room and the games room, fails on
any control without a name or a press action, and plays a fill and an object
placement through the press actions, checking each changed the screen.

Usage: atspi_client.py PROGRAM WORK_DIR [TREE_FILE]
"""

import os
import subprocess
import sys
import time

import pyatspi

CONTROL_ROLES = {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON}


def wait_for(what, test, seconds=20.0):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        value = test()
        if value:
            return value
        time.sleep(0.2)
    raise SystemExit(f"timed out waiting for {what}")


def find_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == "vrell":
            return app
    return None


def walk(node, depth=0):
    yield node, depth
    for child in node:
        if child is not None:
            yield from walk(child, depth + 1)


def actions(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def main_window(app):
    for window in app:
        if window is not None and "Glorb" in window.name:
            return window
    return None


def controls(window):
    return [node for node, _ in walk(window) if node.getRole() in CONTROL_ROLES]


def tree(window):
    lines = []
    for node, depth in walk(window):
        if node.getRole() in CONTROL_ROLES or depth <= 2:
            lines.append("  " * depth + f"{node.getRoleName()} \"{node.name}\" "
                         f"[{', '.join(actions(node))}]")
    return lines


def check_controls(window, where, problems):
    for node in controls(window):
        if not node.name:
            problems.append(f"{where}: a {node.getRoleName()} without a name")
        # A disabled button (undo with nothing to undo) offers no press.
        enabled = node.getState().contains(pyatspi.STATE_SENSITIVE)
        if enabled and "Press" not in actions(node):
            problems.append(f"{where}: \"{node.name}\" has no press action")


def press(window, name):
    """Presses the first control named Name, or whose name starts with it when
    it ends in '*'."""
    for node in controls(window):
        if node.name == name or (name.endswith("*") and node.name.startswith(name[:-1])):
            action = node.queryAction()
            for i in range(action.nActions):
                if action.getName(i) == "Press":
                    action.doAction(i)
                    time.sleep(0.5)
                    return
    raise SystemExit(f"no control \"{name}\"; the controls are: "
                     + ", ".join(n.name for n in controls(window)))


def screenshot():
    return subprocess.run(["xwd", "-root", "-silent"], check=True,
                          capture_output=True).stdout


def main():
    program, work = sys.argv[1], sys.argv[2]
    tree_file = sys.argv[3] if len(sys.argv) > 3 else None
    env = dict(os.environ)
    env.update({
        "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
        "QT_QPA_PLATFORM": "xcb",
        "XDG_CONFIG_HOME": os.path.join(work, "config"),
        "XDG_DATA_HOME": os.path.join(work, "data"),
        "HOME": work,
    })
    game = subprocess.Popen([program, "--zoom", "1"], env=env)
    problems = []
    listing = []
    try:
        app = wait_for("the game on the accessibility bus", find_app)
        # The first start shows About; its OK goes through the action too.
        about = wait_for("the first window", lambda: app.childCount and app[0])
        for node, _ in walk(app):
            if node.getRoleName() == "push button" and node.name == "OK":
                node.queryAction().doAction(0)
                break
        window = wait_for("the main window", lambda: main_window(app))
        del about

        listing.append(f"== {window.name}")
        listing += tree(window)
        check_controls(window, "title", problems)

        press(window, "picture two")
        wait_for("picture 2", lambda: "Picture 2" in window.name)
        listing.append(f"== {window.name}")
        listing += tree(window)
        check_controls(window, "picture", problems)

        before = screenshot()
        press(window, "farm *")
        after_fill = screenshot()
        if after_fill == before:
            problems.append("the fill through the press action changed nothing")
        press(window, "cat")
        after_object = screenshot()
        if after_object == after_fill:
            problems.append("the object placement through the press action changed nothing")

        press(window, "games")
        wait_for("the games room", lambda: "Games" in window.name)
        listing.append(f"== {window.name}")
        listing += tree(window)
        check_controls(window, "games", problems)
    finally:
        game.terminate()
        try:
            game.wait(timeout=20)
        except subprocess.TimeoutExpired:
            game.kill()
    text = "\n".join(listing) + "\n"
    if tree_file:
        with open(tree_file, "w", encoding="utf-8") as out:
            out.write(text)
    else:
        sys.stdout.write(text)
    for problem in problems:
        print("PROBLEM:", problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
