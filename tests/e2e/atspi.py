# SPDX-FileCopyrightText: 2026 The Versewell developers
# SPDX-License-Identifier: MIT

"""Reads the program's windows from the accessibility bus, where Qt reports the text that X
properties do not carry: labels, button captions and the display's content.

atspi.py tree TITLE      the window's controls, one "role: name" a line, indented by depth
atspi.py enabled TITLE   "yes" or "no"
atspi.py text TITLE      the text of the window's first text control
atspi.py focus TITLE     the control that has the focus, as "role: name", with " (checked)"
atspi.py selected TITLE  the text selected in the window's first text control
atspi.py active TITLE    "yes" or "no": whether the window is the active one
atspi.py showing TITLE [NAME]  "yes" or "no": whether the window, or its control of that name, is
                         on screen (a menu's entry while its menu is open)
atspi.py place TITLE NAME  "x y" of the control of that name, in the window
atspi.py size TITLE NAME   "width height" of the control of that name
atspi.py press TITLE NAME  runs the first action of the control of that name, as a screen
                         reader would: a menu entry is chosen, a button pressed
atspi.py looks TITLE NAME GRAB  a digest of how the control of that name looks in GRAB (a PPM of the
                         screen, one device pixel a reported one)
atspi.py radio-look TITLE GRAB  the unchecked radio buttons, one a line with what is wrong, that
                         GRAB shows on another background than their group's, or whose circle
                         has too little contrast with it
atspi.py clipped TITLE GRAB SCALE
                         the captions of the window's buttons and group boxes that the picture
                         GRAB (a PPM of the screen, SCALE device pixels a reported one) shows cut
                         at a side of their control, one a line

atspi.py listen          prints "ready", then a line for every text inserted into a control:
                         "inserted into NAME: " and the text's first line, and for every
                         window activated: "activated TITLE"

Exits 1 when no window of the program has that title (yet).
"""
import hashlib
import math
import sys

import dbus

ACCESSIBLE = "org.a11y.atspi.Accessible"
PROPERTIES = "org.freedesktop.DBus.Properties"
STATE_ACTIVE = 1
STATE_CHECKED = 4
STATE_ENABLED = 8
STATE_FOCUSED = 12
STATE_SHOWING = 25
TIMEOUT = 5
COORD_SCREEN = 0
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

    def extents(self, coords):
        return [int(v) for v in self.obj.GetExtents(dbus.UInt32(coords), dbus_interface="org.a11y.atspi.Component",
                                                    timeout=TIMEOUT)]

    def place(self):
        x, y, _, _ = self.extents(COORD_WINDOW)
        return f"{x} {y}"

    def size(self):
        # In window coordinates Qt offsets the size by the window's position.
        _, _, w, h = self.extents(COORD_SCREEN)
        return f"{w} {h}"

    def text(self):
        return str(self.obj.GetText(0, -1, dbus_interface="org.a11y.atspi.Text", timeout=TIMEOUT))

    def selected(self):
        start, end = self.obj.GetSelection(0, dbus_interface="org.a11y.atspi.Text", timeout=TIMEOUT)
        return self.text()[int(start):int(end)]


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


def listen():
    from dbus.mainloop.glib import DBusGMainLoop
    from gi.repository import GLib

    DBusGMainLoop(set_as_default=True)
    bus = a11y_bus()

    def name_of(sender, path):
        try:
            return Node(bus, (str(sender), str(path))).name()
        except dbus.DBusException:  # gone already
            return "?"

    def text_changed(kind, start, length, data, *_, sender=None, path=None):
        if str(kind).startswith("insert"):
            name = name_of(sender, path)
            first = str(data).replace("\u2029", "\n").split("\n")[0]
            print(f"inserted into {name}: {first}", flush=True)

    bus.add_signal_receiver(text_changed, signal_name="TextChanged",
                            dbus_interface="org.a11y.atspi.Event.Object",
                            sender_keyword="sender", path_keyword="path")
    def activated(*_, sender=None, path=None):
        print(f"activated {name_of(sender, path)}", flush=True)

    bus.add_signal_receiver(activated, signal_name="Activate", dbus_interface="org.a11y.atspi.Event.Window",
                            sender_keyword="sender", path_keyword="path")
    # Programs send only the events that some listener has asked the registry for.
    registry = bus.get_object("org.a11y.atspi.Registry", "/org/a11y/atspi/registry", introspect=False)
    for event in ("object:text-changed", "window:activate"):
        registry.RegisterEvent(event, dbus_interface="org.a11y.atspi.Registry", timeout=TIMEOUT)
    print("ready", flush=True)
    GLib.MainLoop().run()


# Text is drawn in black; frames, circles and focus marks are lighter.
INK = 64
# How close to a control's side its caption's ink may come, in device pixels.
MARGIN = 3
# The sides of a control where its caption would be cut: a radio button's caption stands left of
# its circle, other captions are centred.
CAPTION_SIDES = {"push button": "both", "panel": "both", "radio button": "left"}


def read_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    fields, at = [], 0
    while len(fields) < 4:  # magic, width, height, depth, each ending in one blank
        while data[at:at + 1].isspace():
            at += 1
        end = at
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[at:end])
        at = end
    if fields[0] != b"P6" or fields[3] != b"255":
        raise SystemExit(f"atspi.py: {path} is not an 8-bit PPM")
    return int(fields[1]), int(fields[2]), data[at + 1:]


def has_ink(picture, left, right, top, bottom):
    width, height, _ = picture
    for y in range(max(top, 0), min(bottom, height)):
        for x in range(max(left, 0), min(right, width)):
            r, g, b = pixel(picture, x, y)
            if r * 299 + g * 587 + b * 114 < INK * 1000:
                return True
    return False


def pixel(picture, x, y):
    width, _, pixels = picture
    return tuple(pixels[(y * width + x) * 3:(y * width + x) * 3 + 3])


def looks(node, picture):
    x, y, w, h = node.extents(COORD_SCREEN)
    rows = [bytes(c for px in (pixel(picture, x + i, y + j) for i in range(w)) for c in px) for j in range(h)]
    return hashlib.md5(b"".join(rows)).hexdigest()


def luminance(rgb):
    def linear(v):
        v /= 255
        return v / 12.92 if v <= 0.03928 else ((v + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(v) for v in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


# A circle must stand out from the background as large text must (WCAG's 3:1).
CIRCLE_CONTRAST = 3.0


def radio_look(node, picture, group=None):
    wrong = []
    if node.role() == "radio button" and group and not node.has_state(STATE_CHECKED):
        x, y, w, h = node.extents(COORD_SCREEN)
        gx, gy, _, gh = group.extents(COORD_SCREEN)
        # Inside the group's frame, below its last button.
        ground = pixel(picture, gx + 4, gy + gh - 4)
        own = pixel(picture, x + 1, y + 1)
        if own != ground:
            wrong.append(f"{node.name()}: background #{bytes(own).hex()} on group #{bytes(ground).hex()}")
        # The circle stands at the right end, right of the caption.
        best = max(contrast(pixel(picture, i, y + h // 2), ground) for i in range(x + w - 14, x + w))
        if best < CIRCLE_CONTRAST:
            wrong.append(f"{node.name()}: circle contrast {best:.1f}")
    for child in node.children():
        wrong += radio_look(child, picture, child if child.role() == "panel" else group)
    return wrong


def clipped(node, picture, scale):
    cut = []
    sides = CAPTION_SIDES.get(node.role())
    if sides and node.name():
        x, y, w, h = node.extents(COORD_SCREEN)
        left, right = math.ceil(x * scale), math.floor((x + w) * scale)
        top, bottom = math.ceil(y * scale), math.floor((y + h) * scale)
        if has_ink(picture, left, left + MARGIN, top, bottom) or (
                sides == "both" and has_ink(picture, right - MARGIN, right, top, bottom)):
            cut.append(node.name())
    for child in node.children():
        cut += clipped(child, picture, scale)
    return cut


def main():
    if sys.argv[1] == "listen":
        return listen()
    command, title = sys.argv[1], sys.argv[2]
    window = find_window(title)
    if window is None:
        return 1
    if command == "tree":
        print_tree(window, 0)
    elif command == "enabled":
        print("yes" if window.enabled() else "no")
    elif command == "active":
        print("yes" if window.has_state(STATE_ACTIVE) else "no")
    elif command == "showing":
        control = named(window, sys.argv[3]) if len(sys.argv) > 3 else window
        if control is None:
            return 1
        print("yes" if control.has_state(STATE_SHOWING) else "no")
    elif command == "text":
        display = first_text(window)
        if display is None:
            return 1
        sys.stdout.write(display.text())
    elif command == "selected":
        display = first_text(window)
        if display is None:
            return 1
        print(display.selected())
    elif command in ("place", "size"):
        control = named(window, sys.argv[3])
        if control is None:
            return 1
        print(control.place() if command == "place" else control.size())
    elif command == "press":
        control = named(window, sys.argv[3])
        if control is None:
            return 1
        control.obj.DoAction(0, dbus_interface="org.a11y.atspi.Action", timeout=TIMEOUT)
    elif command == "looks":
        control = named(window, sys.argv[3])
        if control is None:
            return 1
        print(looks(control, read_ppm(sys.argv[4])))
    elif command == "radio-look":
        for line in radio_look(window, read_ppm(sys.argv[3])):
            print(line)
    elif command == "clipped":
        for name in clipped(window, read_ppm(sys.argv[3]), float(sys.argv[4])):
            print(name)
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
