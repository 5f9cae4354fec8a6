// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

// Leaks a block from inside Qt's event loop, as a handler of the program would: the tests of a
// sanitizer build must report it, so that no suppression or option hides the program's own
// leaks.
#include <QCoreApplication>
#include <QTimer>

namespace {
char* volatile kept = nullptr;
}

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QTimer::singleShot(0, &app, [] {
    kept = new char[4000];
    kept[0] = 'x';
    kept = nullptr;  // the last pointer to it is gone
    QCoreApplication::quit();
  });
  return QCoreApplication::exec();
}
