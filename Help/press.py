#!/usr/bin/python3
"""Presses a control of the running Movarin by its accessible name, the way a
screen reader would (AT-SPI), so the picture script needs no coordinates:

    press.py "Add files"

Waits up to ten seconds for the program to appear on the accessibility bus
and for the control to be there. Exits 1 when it is not found.
"""
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def find(node, name, depth=0):
    if node is None or depth > 40:
        return None
    try:
        if node.get_name() == name and node.get_action_iface() is not None:
            return node
        for i in range(node.get_child_count()):
            found = find(node.get_child_at_index(i), name, depth + 1)
            if found is not None:
                return found
    except gi.repository.GLib.Error:
        pass
    return None


def main():
    name = sys.argv[1]
    deadline = time.time() + 10
    while time.time() < deadline:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_name().lower() == "movarin":
                control = find(app, name)
                if control is not None:
                    control.get_action_iface().do_action(0)
                    return 0
        time.sleep(0.3)
    print(f"press.py: no control named {name!r}", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
