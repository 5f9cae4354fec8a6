#pragma once

#include <QMargins>
#include <QPoint>
#include <optional>

class QWindow;

// What only the X window manager can say about a top-level window's frame, and placing the
// window in device pixels, which Qt's own move reaches only through scaled logical ones.
namespace WindowFrame {

// The frame the window manager puts around `window`, in device pixels, asked for before the
// window is mapped; empty when there is no X11 window manager that tells.
std::optional<QMargins> Extents(QWindow* window);

// Whether a window manager that speaks the desktop's protocol runs: it activates a window that
// comes on screen by itself.
bool ManagerActivatesNewWindows();

// Sends the X server what Qt has queued for it, a drawing included, now rather than when the
// event loop next waits.
void Flush();

// Puts the inside of the unmapped `window` at `position` in device pixels; false off X11.
bool MoveInside(QWindow* window, QPoint position);

}  // namespace WindowFrame
