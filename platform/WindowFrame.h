// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QPoint>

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

// Asks for the outer corner of the unmapped `window`'s frame at `corner` in device pixels; should
// the window manager frame it elsewhere, the window is moved once it is on screen. False off X11.
bool PlaceFrame(QWindow* window, QPoint corner);

}  // namespace WindowFrame
