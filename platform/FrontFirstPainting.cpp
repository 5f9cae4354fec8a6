// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#include "FrontFirstPainting.h"

#include <QCoreApplication>
#include <QExposeEvent>

#include "StartupTuning.h"
#include "WindowFrame.h"

void FrontFirstPainting::Shown(QWindow* window) {
  if (!StartupTuning::On()) return;
  std::erase_if(shown_, [](const Shown_& s) { return !s.window; });
  // Some platforms draw a window as soon as it is shown.
  shown_.push_back({window, window->isExposed()});
  if (!shown_.back().drawn) window->installEventFilter(this);
}

void FrontFirstPainting::Drawn(Shown_& entry) {
  entry.drawn = true;
  entry.waiting = false;
  // Nothing more to hold back: the window's events go their normal way from now on.
  if (entry.window) entry.window->removeEventFilter(this);
}

bool FrontFirstPainting::CoveredByUndrawn(std::size_t index) const {
  for (std::size_t later = index + 1; later < shown_.size(); ++later)
    if (const QWindow* window = shown_[later].window;
        window && window->isVisible() && !shown_[later].drawn)
      return true;
  return false;
}

bool FrontFirstPainting::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::Expose && type != QEvent::Paint && type != QEvent::Hide) return false;
  std::size_t index = 0;
  while (index < shown_.size() && shown_[index].window != watched) ++index;
  if (index == shown_.size() || shown_[index].drawn) return false;
  Shown_& entry = shown_[index];
  auto* window = static_cast<QWindow*>(watched);

  if (type == QEvent::Hide) {
    // Gone from the screen before it was drawn: it holds no one back any more.
    Drawn(entry);
    ReleaseWaiting();
    return false;
  }
  if (!window->isExposed()) {
    entry.waiting = false;
    return false;
  }
  if (CoveredByUndrawn(index)) {
    entry.waiting = true;
    return true;
  }
  Drawn(entry);
  // Drawn now, through the normal delivery, before the windows behind it, and on screen before
  // they are drawn.
  QCoreApplication::sendEvent(window, event);
  WindowFrame::Flush();
  ReleaseWaiting();
  return true;
}

void FrontFirstPainting::ReleaseWaiting() {
  for (std::size_t index = shown_.size(); index-- > 0;) {
    Shown_& entry = shown_[index];
    if (!entry.waiting || !entry.window || CoveredByUndrawn(index)) continue;
    Drawn(entry);
    if (!entry.window->isExposed()) continue;
    QExposeEvent expose(QRect(QPoint(), entry.window->size()));
    QCoreApplication::sendEvent(entry.window, &expose);
  }
}
