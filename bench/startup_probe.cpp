// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

// Starts a program and watches the X server from outside it: prints the milliseconds from just
// before the fork to the moment a top-level window of the given title is viewable, and to the
// first drawing into that window (its first damage), then, after a settling time, the program's
// peak resident memory (VmHWM, kB), and ends the program.
//   startup_probe TITLE SETTLE_MS TIMEOUT_MS PROGRAM [ARGS...]
// Output: "<viewable ms> <painted ms> <kB>". Exit code 1 when the window does not come up, or is
// not drawn, in time.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The window's title as the window manager reads it: _NET_WM_NAME, else WM_NAME.
std::string Title(Display* display, Window window) {
  static const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
  for (Atom property : {netName, static_cast<Atom>(XA_WM_NAME)}) {
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, property, 0, 1024, False, AnyPropertyType, &type,
                           &format, &count, &after, &data) == Success &&
        data) {
      std::string title(reinterpret_cast<char*>(data), count);
      XFree(data);
      if (format == 8 && !title.empty()) return title;
    }
  }
  return {};
}

bool Viewable(Display* display, Window window) {
  XWindowAttributes attributes;
  return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

long PeakResidentKilobytes(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  return -1;
}

pid_t child = 0;
// Stopped itself, the probe takes the program with it.
void EndChild(int signal) {
  if (child > 0) {
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
  }
  _exit(128 + signal);
}

// A window may go away between its event and our look at it.
int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: startup_probe TITLE SETTLE_MS TIMEOUT_MS PROGRAM [ARGS...]\n");
    return 2;
  }
  const std::string wanted = argv[1];
  const int settleMs = std::atoi(argv[2]);
  const int timeoutMs = std::atoi(argv[3]);

  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "startup_probe: cannot open the display\n");
    return 1;
  }
  int damageEvent = 0, damageError = 0;
  if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
    std::fprintf(stderr, "startup_probe: the X server has no DAMAGE extension\n");
    return 1;
  }
  XSetErrorHandler(IgnoreErrors);
  const Window root = DefaultRootWindow(display);
  // New top-level windows and the window manager's frames being mapped.
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);

  signal(SIGTERM, EndChild);
  signal(SIGINT, EndChild);
  const Clock::time_point start = Clock::now();
  const pid_t pid = fork();
  if (pid < 0) return 1;
  if (pid == 0) {
    signal(SIGTERM, SIG_DFL);
    signal(SIGINT, SIG_DFL);
    close(ConnectionNumber(display));
    execvp(argv[4], argv + 4);
    std::perror("startup_probe: exec");
    _exit(127);
  }
  child = pid;

  std::set<Window> candidates;
  // When each top-level window was first drawn into; its title may come later.
  std::map<Window, double> firstDamage;
  Window found = None;
  double shownMs = -1, paintedMs = -1;
  auto check = [&](Window window) {
    if (shownMs < 0 && Viewable(display, window) && Title(display, window) == wanted) {
      shownMs = MillisecondsSince(start);
      found = window;
    }
    if (found != None && paintedMs < 0)
      if (auto it = firstDamage.find(found); it != firstDamage.end()) paintedMs = it->second;
  };
  pollfd connection{ConnectionNumber(display), POLLIN, 0};
  while (paintedMs < 0 && MillisecondsSince(start) < timeoutMs) {
    if (!XPending(display)) {
      if (waitpid(pid, nullptr, WNOHANG) == pid) {
        std::fprintf(stderr, "startup_probe: %s ended before its window was drawn\n", argv[4]);
        return 1;
      }
      poll(&connection, 1, 20);
      continue;
    }
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == damageEvent + XDamageNotify) {
      const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
      firstDamage.try_emplace(damage.drawable, MillisecondsSince(start));
      check(damage.drawable);
      continue;
    }
    switch (event.type) {
      case CreateNotify: {
        if (event.xcreatewindow.parent != root) break;
        const Window window = event.xcreatewindow.window;
        // Selected before the first look, so no later change of it is missed. Reported once:
        // only the first drawing counts.
        XSelectInput(display, window, StructureNotifyMask | PropertyChangeMask);
        XDamageCreate(display, window, XDamageReportNonEmpty);
        candidates.insert(window);
        check(window);
        break;
      }
      case MapNotify:
        // The window itself, or the frame the window manager put it in.
        for (Window window : candidates) check(window);
        break;
      case PropertyNotify:
        check(event.xproperty.window);
        break;
      case DestroyNotify:
        candidates.erase(event.xdestroywindow.window);
        break;
      default:
        break;
    }
  }

  int status = 0;
  if (paintedMs < 0) {
    std::fprintf(stderr, "startup_probe: no window '%s' %s within %d ms\n", wanted.c_str(),
                 shownMs < 0 ? "viewable" : "drawn", timeoutMs);
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return 1;
  }
  usleep(static_cast<useconds_t>(settleMs) * 1000);
  const long peak = PeakResidentKilobytes(pid);
  kill(pid, SIGTERM);
  waitpid(pid, &status, 0);
  XCloseDisplay(display);
  std::printf("%.1f %.1f %ld\n", shownMs, paintedMs, peak);
  return peak < 0 ? 1 : 0;
}
