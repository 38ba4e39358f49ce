#!/usr/bin/python3
"""A program's accessibility tree as a screen reader reads it through AT-SPI, on the session's
accessibility bus. scripts/accessibility-tree prints the desktop program's; the page's Firefox
test reads Firefox's, with the page in it, as JSON:

    atspi_tree.py print WINDOWS NAME...  waits until the application named NAME (any of them)
                                         shows WINDOWS windows, then prints its tree, indented
    atspi_tree.py json NAME ROLE         the named objects inside the application's first object
                                         of ROLE ("document web": a browser's page), in the
                                         tree's order, [{"role", "name", "spoken", "hidden"}];
                                         [] while there is none

Needs Debian's python3-pyatspi (its /usr/bin/python3).
"""
import json
import sys

import pyatspi

from x11_driver import until  # beside this module


def application(names):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is not None and app.name in names:
            return app
    return None


def children(node):
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield child


def value(node):
    """A value read-out's or slider's value, None for an object that has none."""
    try:
        return node.queryValue().currentValue
    except NotImplementedError:
        return None


def spoken(node, states):
    """What a screen reader speaks after the name: the description a read-out carries, else its
    value, else a box's tick."""
    if node.description:
        return node.description
    number = value(node)
    if number is not None:
        return "%g" % number
    if states.contains(pyatspi.STATE_CHECKABLE):
        return "checked" if states.contains(pyatspi.STATE_CHECKED) else "unchecked"
    return ""


# Hidden controls stay in the tree; a screen reader skips them.
def hidden(states):
    return not states.contains(pyatspi.STATE_SHOWING)


def first(node, role):
    if node.getRoleName() == role:
        return node
    for child in children(node):
        found = first(child, role)
        if found is not None:
            return found
    return None


def print_tree(node, depth=0):
    line = "  " * depth + node.getRoleName()
    if node.name:
        line += ' "%s"' % node.name
    if node.description:
        line += ": " + node.description
    number = value(node)
    if number is not None:
        line += " = %g" % number
    if hidden(node.getState()):
        line += " [hidden]"
    print(line)
    for child in children(node):
        print_tree(child, depth + 1)


# A browser's screen-reader layer keeps the page's controls off the screen, never "showing", yet a
# screen reader reads the page's document whole: it skips only what is not visible.
def named(node):
    if node.name:
        states = node.getState()
        yield {"role": node.getRoleName(), "name": node.name, "spoken": spoken(node, states),
               "hidden": not states.contains(pyatspi.STATE_VISIBLE)}
    for child in children(node):
        yield from named(child)


def main():
    command, arguments = sys.argv[1], sys.argv[2:]
    if command == "print":
        windows, names = int(arguments[0]), arguments[1:]

        # The program registers with the accessibility bus shortly after it shows its window,
        # and a newly shown window reaches the tree a moment later still.
        def with_its_windows():
            app = application(names)
            return app if app is not None and app.childCount >= windows else None

        print_tree(until(f"the program's {windows} windows in the accessibility tree",
                         with_its_windows, 10, 0.1))
    elif command == "json":
        name, role = arguments
        app = application([name])
        top = None if app is None else first(app, role)
        print(json.dumps([] if top is None else list(named(top)), ensure_ascii=False))
    else:
        sys.exit(f"atspi_tree.py: unknown command {command} (print or json)")


if __name__ == "__main__":
    main()
