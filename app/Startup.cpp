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

}  // namespace

int RunVersewell() {
  qInstallMessageHandler(StartupMessageHandler);
  std::optional<TApplication> app;
  try {
    app.emplace("versewell");
    QApplication::setApplicationName(QStringLiteral("Versewell"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.versewell.Versewell"));
    app->SetTitle("Versewell");
    app->CreateForm(RhymesForm);
    app->CreateForm(TitleForm);
  } catch (const std::exception& failure) {
    const auto* own = dynamic_cast<const Exception*>(&failure);
    std::fprintf(stderr, "versewell: %s: %s\n", own ? own->ClassName() : "exception",
                 failure.what());
    return 1;
  }
  app->Run();
  return 0;
}
