// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QPoint>
#include <QSize>

class QWindow;

// What only the X window manager can say about a top-level window's frame, and placing the
// window in device pixels, which Qt's own move reaches only through scaled logical ones.
namespace WindowFrame {

// Whether a window manager that speaks the desktop's protocol runs: it activates a window that
// comes on screen by itself.
bool ManagerActivatesNewWindows();

// Sends the X server what Qt has queued for it, a drawing included, now rather than when the
// event loop next waits.
void Flush();

// Whether the window manager has the window maximised, in either direction, or full screen, as
// the X server has it now: Qt learns of it only after the resize it brings. False off X11.
bool Maximised(QWindow* window);

// Asks for the window's size, in device pixels, leaving its place to the window manager: Qt's own
// resize asks for a place as well, which the manager takes as the frame's. False off X11.
bool Resize(QWindow* window, QSize size);

// Asks for the outer corner of the unmapped `window`'s frame at `corner` in device pixels; should
// the window manager frame it elsewhere, the window is moved once it is on screen. False off X11.
bool PlaceFrame(QWindow* window, QPoint corner);

}  // namespace WindowFrame
