// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#include "Startup.h"

#include <QIcon>
#include <QPixmap>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>

#include "Exceptions.h"
#include "IconPixels.h"
#include "Rimescrn.h"
#include "TApplication.h"
#include "Title.h"

namespace {

// Until the message loop runs, Qt's complaints are held back: a failure then (no display, say)
// would abort the process, so it ends instead with one line on standard error and exit code 1.
// While the toolkit itself is starting, its first complaint says why better than its fatal one.
QString firstComplaint;
bool toolkitStarting = true;
bool starting = true;

void StartupMessageHandler(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtFatalMsg && starting) {
    const QString reason = toolkitStarting && !firstComplaint.isEmpty()
                               ? firstComplaint
                               : message.section(QLatin1Char('\n'), 0, 0);
    std::fprintf(stderr, "versewell: cannot start: %s\n", qPrintable(reason));
    std::_Exit(1);
  }
  // Once running, a fatal message is a fault of the program: said, then Qt aborts.
  if (type == QtFatalMsg) {
    std::fprintf(stderr, "versewell: fatal: %s\n", qPrintable(message));
    return;
  }
  if (starting) {
    if (firstComplaint.isEmpty() && type != QtDebugMsg && type != QtInfoMsg)
      firstComplaint = message.section(QLatin1Char('\n'), 0, 0);
    return;
  }
  if (type != QtDebugMsg && type != QtInfoMsg)
    std::fprintf(stderr, "versewell: %s\n", qPrintable(message));
}

// The window icon: every size the program carries (the build embeds only the small ones; the
// desktop takes larger ones from the installed icon theme). Pixels, not image files: decoding
// one would load every image format plugin at start.
QIcon ProgramIcon() {
  QIcon icon;
  for (const IconPixels::Image& image : IconPixels::kImages)
    icon.addPixmap(QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(image.argb),
                                             image.width, image.height, QImage::Format_ARGB32)));
  return icon;
}

}  // namespace

void StartVersewell(TApplication& app) {
  // The name the desktop lists the program under; window titles stay the forms' own.
  QApplication::setApplicationName(QStringLiteral("Versewell"));
  QGuiApplication::setDesktopFileName(QStringLiteral("org.versewell.versewell"));
  QApplication::setWindowIcon(ProgramIcon());
  app.SetTitle("Versewell");
  app.CreateForm(RhymesForm);
  app.CreateForm(TitleForm);
}

int RunVersewell() {
  qInstallMessageHandler(StartupMessageHandler);
  std::optional<TApplication> app;
  try {
    app.emplace("versewell");
    toolkitStarting = false;
    StartVersewell(*app);
  } catch (const std::exception& failure) {
    const auto* own = dynamic_cast<const Exception*>(&failure);
    std::fprintf(stderr, "versewell: cannot start: %s: %s\n", own ? own->ClassName() : "exception",
                 failure.what());
    return 1;
  }
  starting = false;
  app->Run();
  return 0;
}
