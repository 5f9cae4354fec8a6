// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#include "Startup.h"

#include <QIcon>
#include <QPixmap>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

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

// Qt's X11 plugin names the display it could not reach, and nothing at all when none was named.
QString StartFailure(const QString& complaint) {
  if (complaint.startsWith(QLatin1String("could not connect to display")) &&
      qEnvironmentVariableIsEmpty("DISPLAY"))
    return QStringLiteral("DISPLAY is not set");
  return complaint;
}

void StartupMessageHandler(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtFatalMsg && starting) {
    const QString reason = toolkitStarting && !firstComplaint.isEmpty()
                               ? StartFailure(firstComplaint)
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

// The names the program is installed under, each with its desktop entry. A dock tells the
// windows of one entry from the other's by the instance name of their X window class, which Qt
// takes from the program name, or by the desktop file name (on Wayland the application id).
struct Edition {
  std::string_view program;
  const char* desktopFileName;
};
constexpr Edition kEditions[] = {
    {"versewell", kDesktopFileName},
    {"versewell-british", "org.versewell.versewell-british"},
};

// Any other name, a copy of the program renamed say, is the first.
const Edition& EditionOf(const char* programPath) {
  const std::string_view path = programPath ? programPath : "";
  const std::string_view name = path.substr(path.find_last_of('/') + 1);
  for (const Edition& edition : kEditions)
    if (edition.program == name) return edition;
  return kEditions[0];
}

}  // namespace

void StartVersewell(TApplication& app, const char* desktopFileName) {
  // The name the desktop lists the program under; window titles stay the forms' own.
  QApplication::setApplicationName(QStringLiteral("Versewell"));
  QGuiApplication::setDesktopFileName(QString::fromLatin1(desktopFileName));
  QApplication::setWindowIcon(ProgramIcon());
  app.SetTitle("Versewell");
  app.CreateForm(RhymesForm);
  app.CreateForm(TitleForm);
}

int RunVersewell(const char* programPath) {
  qInstallMessageHandler(StartupMessageHandler);
  const Edition& edition = EditionOf(programPath);
  std::optional<TApplication> app;
  try {
    app.emplace(std::string(edition.program).c_str());
    toolkitStarting = false;
    StartVersewell(*app, edition.desktopFileName);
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
