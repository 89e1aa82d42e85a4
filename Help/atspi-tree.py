#!/usr/bin/python3
"""Prints the accessibility tree of the running Movarin as a screen reader
reads it (AT-SPI): one line a node, indented by depth, with its role, name,
value (text or number), description and the states a reader announces.

    atspi-tree.py [WINDOW-NAME-PREFIX]

Without a prefix, every window of the program. Waits up to ten seconds for
the program to appear on the accessibility bus. Exits 1 when it does not.
"""
import sys
import warnings
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

warnings.simplefilter("ignore", DeprecationWarning)

SPOKEN_STATES = {
    Atspi.StateType.FOCUSED: "focused",
    Atspi.StateType.FOCUSABLE: "focusable",
    Atspi.StateType.SELECTED: "selected",
    Atspi.StateType.CHECKED: "checked",
    Atspi.StateType.SENSITIVE: None,
    Atspi.StateType.EDITABLE: "editable",
    Atspi.StateType.MODAL: "modal",
}


def value_of(node):
    parts = []
    number = node.get_value_iface()
    if number is not None:
        parts.append(
            f"value={number.get_current_value():g} "
            f"range={number.get_minimum_value():g}..{number.get_maximum_value():g}"
        )
    text = node.get_text_iface()
    if text is not None:
        content = text.get_text(0, text.get_character_count())
        if content:
            parts.append(f"text={content!r}")
    return " ".join(parts)


def states_of(node):
    states = node.get_state_set()
    said = [word for state, word in SPOKEN_STATES.items() if word and states.contains(state)]
    if not states.contains(Atspi.StateType.SENSITIVE):
        said.append("disabled")
    if not states.contains(Atspi.StateType.SHOWING):
        said.append("hidden")
    return ",".join(said)


def dump(node, depth=0):
    if node is None or depth > 40:
        return
    try:
        line = f"{'  ' * depth}[{node.get_role_name()}] {node.get_name()!r}"
        extra = value_of(node)
        if extra:
            line += " " + extra
        description = node.get_description()
        if description:
            line += f" desc={description!r}"
        states = states_of(node)
        if states:
            line += f" <{states}>"
        print(line)
        for i in range(node.get_child_count()):
            dump(node.get_child_at_index(i), depth + 1)
    except gi.repository.GLib.Error as error:
        print(f"{'  ' * depth}(unreadable: {error.message})")


def main():
    prefix = sys.argv[1] if len(sys.argv) > 1 else ""
    deadline = time.time() + 10
    while time.time() < deadline:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is None or app.get_name().lower() != "movarin":
                continue
            windows = [app.get_child_at_index(j) for j in range(app.get_child_count())]
            windows = [w for w in windows if w is not None and w.get_name().startswith(prefix)]
            if windows:
                for window in windows:
                    dump(window)
                return 0
        time.sleep(0.3)
    print("atspi-tree.py: the program is not on the accessibility bus", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
