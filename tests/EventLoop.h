// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <chrono>
#include <functional>

// Says whether the program takes the quit request. Runs the message loop until it does; else
// until the events already posted, and what they post in turn two rounds deep, have run, and
// `within` has passed. Without `within` it waits on no clock: the quit request is a posted event,
// so once the rounds queued after it have run, it has been taken or it never came. Give `within`
// only where the request comes from a timer (a mnemonic's animated click). Should the loop not
// come back at all (a box nobody answers), it fails at a deadline.
inline bool QuitRequested(std::chrono::milliseconds within = {}) {
  constexpr int kNotTaken = 99;
  constexpr int kRounds = 4;
  QElapsedTimer clock;
  clock.start();
  // Rounds and timers still queued when the loop ends on the quit request go with it.
  QObject rounds;
  int round = 0;
  auto elapsed = [&clock] { return std::chrono::milliseconds(clock.elapsed()); };
  std::function<void()> next = [&] {
    // Events posted in one pass of the loop run in the next one; so the last round runs after
    // anything the first ones ran, and never beside a quit request that ends the loop first.
    if (++round < kRounds) {
      QMetaObject::invokeMethod(&rounds, next, Qt::QueuedConnection);
    } else if (elapsed() >= within) {
      QCoreApplication::exit(kNotTaken);
    } else {
      round = 0;
      QTimer::singleShot(within - elapsed() + std::chrono::milliseconds(1), &rounds,
                         [&] { QMetaObject::invokeMethod(&rounds, next, Qt::QueuedConnection); });
    }
  };
  QMetaObject::invokeMethod(&rounds, next, Qt::QueuedConnection);
  QTimer deadline;
  deadline.setSingleShot(true);
  QObject::connect(&deadline, &QTimer::timeout, [] {
    ADD_FAILURE() << "the message loop did not come back";
    QCoreApplication::exit(kNotTaken);
  });
  deadline.start(within + std::chrono::seconds(30));
  return QApplication::exec() == 0;
}
