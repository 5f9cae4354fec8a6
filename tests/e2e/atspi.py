"""Reads the program's windows from the accessibility bus, where Qt reports the text that X
properties do not carry: labels, button captions and the display's content.

atspi.py tree TITLE      the window's controls, one "role: name" a line, indented by depth
atspi.py enabled TITLE   "yes" or "no"
atspi.py text TITLE      the text of the window's first text control
atspi.py focus TITLE     the control that has the focus, as "role: name", with " (checked)"
atspi.py place TITLE NAME  "x y width height" of the control of that name, in the window

Exits 1 when no window of the program has that title (yet).
"""
import sys

import dbus

ACCESSIBLE = "org.a11y.atspi.Accessible"
PROPERTIES = "org.freedesktop.DBus.Properties"
STATE_CHECKED = 4
STATE_ENABLED = 8
STATE_FOCUSED = 12
TIMEOUT = 5
COORD_WINDOW = 1


def a11y_bus():
    launcher = dbus.SessionBus().get_object("org.a11y.Bus", "/org/a11y/bus")
    return dbus.bus.BusConnection(launcher.GetAddress(dbus_interface="org.a11y.Bus", timeout=TIMEOUT))


class Node:
    def __init__(self, bus, ref):
        self.bus, self.ref = bus, ref
        self.obj = bus.get_object(ref[0], ref[1], introspect=False)

    def name(self):
        return str(self.obj.Get(ACCESSIBLE, "Name", dbus_interface=PROPERTIES, timeout=TIMEOUT))

    def role(self):
        return str(self.obj.GetRoleName(dbus_interface=ACCESSIBLE, timeout=TIMEOUT))

    def children(self):
        refs = self.obj.GetChildren(dbus_interface=ACCESSIBLE, timeout=TIMEOUT)
        return [Node(self.bus, (str(bus), str(path))) for bus, path in refs]

    def has_state(self, state):
        states = self.obj.GetState(dbus_interface=ACCESSIBLE, timeout=TIMEOUT)
        return bool(states[state // 32] & (1 << state % 32))

    def enabled(self):
        return self.has_state(STATE_ENABLED)

    def place(self):
        x, y, w, h = self.obj.GetExtents(dbus.UInt32(COORD_WINDOW), dbus_interface="org.a11y.atspi.Component",
                                         timeout=TIMEOUT)
        return f"{x} {y} {w} {h}"

    def text(self):
        return str(self.obj.GetText(0, -1, dbus_interface="org.a11y.atspi.Text", timeout=TIMEOUT))


def find_window(title):
    bus = a11y_bus()
    root = Node(bus, ("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root"))
    for app in root.children():
        if app.name() != "Versewell":
            continue
        for window in app.children():
            if window.name() == title:
                return window
    return None


def print_tree(node, depth):
    print("  " * depth + f"{node.role()}: {node.name()}")
    for child in node.children():
        print_tree(child, depth + 1)


def first_text(node):
    if node.role() == "text":
        return node
    for child in node.children():
        found = first_text(child)
        if found:
            return found
    return None


def named(node, name):
    if node.name() == name:
        return node
    for child in node.children():
        found = named(child, name)
        if found:
            return found
    return None


def focused(node):
    if node.has_state(STATE_FOCUSED):
        return node
    for child in node.children():
        found = focused(child)
        if found:
            return found
    return None


def main():
    command, title = sys.argv[1], sys.argv[2]
    window = find_window(title)
    if window is None:
        return 1
    if command == "tree":
        print_tree(window, 0)
    elif command == "enabled":
        print("yes" if window.enabled() else "no")
    elif command == "text":
        display = first_text(window)
        if display is None:
            return 1
        sys.stdout.write(display.text())
    elif command == "place":
        control = named(window, sys.argv[3])
        if control is None:
            return 1
        print(control.place())
    elif command == "focus":
        control = focused(window)
        if control is None:
            return 1
        checked = " (checked)" if control.has_state(STATE_CHECKED) else ""
        print(f"{control.role()}: {control.name()}{checked}")
    else:
        raise SystemExit(f"atspi.py: no command {command}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
