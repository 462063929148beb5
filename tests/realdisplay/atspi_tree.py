#!/usr/bin/python3
"""Prints the accessible tree of the application named APP on the session's
accessibility bus, one object a line, indented by depth:
ROLE 'NAME' 'DESCRIPTION' [STATE,...]. Exits with 1 when the application is
not on the bus."""
import sys

import pyatspi

# The states a player's screen reader acts on.
STATES = {
    pyatspi.STATE_FOCUSABLE: "focusable",
    pyatspi.STATE_FOCUSED: "focused",
    pyatspi.STATE_ENABLED: "enabled",
    pyatspi.STATE_CHECKABLE: "checkable",
    pyatspi.STATE_CHECKED: "checked",
    pyatspi.STATE_SHOWING: "showing",
}


def line(accessible, depth):
    states = accessible.getState()
    shown = [label for state, label in STATES.items() if states.contains(state)]
    return "%s%s '%s' '%s' [%s]" % ("  " * depth, accessible.getRoleName(), accessible.name,
                                    accessible.description, ",".join(shown))


def walk(accessible, depth, out):
    out.append(line(accessible, depth))
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is not None:
            walk(child, depth + 1, out)


def main():
    app_name = sys.argv[1]
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is not None and app.name == app_name:
            out = []
            walk(app, 0, out)
            print("\n".join(out))
            return 0
    return 1


if __name__ == "__main__":
    sys.exit(main())
