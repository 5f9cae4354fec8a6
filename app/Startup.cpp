#include "Startup.h"

#include <QIcon>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>

#include "Exceptions.h"
#include "Rimescrn.h"
#include "TApplication.h"
#include "Title.h"

namespace {

// A Qt failure before the loop (no display, say) would abort the process; end it with a line on
// standard error and exit code 1 instead.
void StartupMessageHandler(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtFatalMsg) {
    std::fprintf(stderr, "versewell: %s\n", qPrintable(message));
    std::_Exit(1);
  }
  if (type != QtDebugMsg && type != QtInfoMsg)
    std::fprintf(stderr, "versewell: %s\n", qPrintable(message));
}

QIcon ProgramIcon() {
  QIcon icon;
  for (int size : {16, 32, 48, 64, 128, 256})
    icon.addFile(QStringLiteral(":/icons/%1x%1/apps/org.versewell.Versewell.png").arg(size));
  return icon;
}

}  // namespace

void StartVersewell(TApplication& app) {
  // The name the desktop lists the program under; window titles stay the forms' own.
  QApplication::setApplicationName(QStringLiteral("Versewell"));
  QGuiApplication::setDesktopFileName(QStringLiteral("org.versewell.Versewell"));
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
    StartVersewell(*app);
  } catch (const std::exception& failure) {
    const auto* own = dynamic_cast<const Exception*>(&failure);
    std::fprintf(stderr, "versewell: %s: %s\n", own ? own->ClassName() : "exception",
                 failure.what());
    return 1;
  }
  app->Run();
  return 0;
}
