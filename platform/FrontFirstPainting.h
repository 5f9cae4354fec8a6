// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>
#include <vector>

// Windows shown one after another at start lie each in front of the ones before it, but the
// windowing system reports them ready to draw in the order they were shown, so the window the
// user sees would be drawn last. Here a window's drawing waits while a window shown after it is
// on screen and not yet drawn; that one is drawn first, and the waiting ones right after it.
// Only where the start-up's tuning is on (StartupTuning).
class FrontFirstPainting : public QObject {
  Q_OBJECT

 public:
  // `window` has just been shown, in front of those shown before it.
  void Shown(QWindow* window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Shown_ {
    QPointer<QWindow> window;
    bool drawn = false;
    bool waiting = false;
  };
  // Whether a window shown after the one at `index` is on screen and not yet drawn.
  bool CoveredByUndrawn(std::size_t index) const;
  void ReleaseWaiting();
  void Drawn(Shown_& entry);

  std::vector<Shown_> shown_;
};
