// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

// Times a page switch of the largest page through the real main window (a click on a vowel
// button, its handler, LoadFile, the text into the display, laid out and painted) beside its
// floor: the same decoded text set into a bare QPlainTextEdit of the display's size, font and
// settings, up to the same end point. Prints the ratios at the end.

#include <sys/resource.h>

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Ansi.h"
#include "BenchSupport.h"
#include "PageFile.h"
#include "PageText.h"
#include "Rimescrn.h"
#include "Selection.h"
#include "TApplication.h"
#include "TMemo.h"
#include "TempDir.h"

namespace {

// Two pages that two vowel buttons of the Single rhyme type lead to, so that clicking them in
// turn switches the page every time.
struct PagePair {
  const char* label;
  const char* target;
  const char* buttons[2];
  const char* files[2];
  std::string bytes[2];
  QString text[2];  // as the display gets it, decoded
};

std::vector<PagePair>& Pairs() {
  static std::vector<PagePair> pairs = {
      {"rhyme",
       "within 1.2x, under 10 ms",
       {"btnOod", "btnOh"},
       {"Oo.1", "O.1"},
       {bench::RhymePage(12345), bench::RhymePage(54321)},
       {}},
      // Every byte a lone LF: the longest text, one empty line per byte. Qt's own layout of it in
      // the bare control takes several times 10 ms, so only the ratio is a target.
      {"lf",
       "within 1.2x",
       {"btnUp", "btnUr"},
       {"Up.1", "Ur.1"},
       {std::string(kMaxPageBytes, '\n'), std::string(kMaxPageBytes, '\n')},
       {}},
  };
  return pairs;
}

// Counts the paints of a display's viewport, to show that every switch reached the screen.
class PaintCounter : public QObject {
  Q_OBJECT

 public:
  explicit PaintCounter(QWidget* viewport) { viewport->installEventFilter(this); }
  std::int64_t count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++count;
    return false;
  }
};

// Minor page faults of the process so far: memory the allocator gave back and takes again.
std::int64_t PageFaults() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt;
}

// The end point of a switch, the same for the window and the bare control: nothing the change
// posted is left, and the display has laid out the lines it shows and painted them into the
// window's backing store, flushed. (In the window the clicked button's own repaint already
// paints everything dirty; the paint counts show one paint of the display per switch.)
void Settle() { QCoreApplication::processEvents(); }

// A bare plain text control set up as the display is: read-only, selectable, no undo,
// word-wrapped at its width, vertical scroll bar always on, a plain box frame.
void SetUpLikeDisplay(QPlainTextEdit& edit, const QPlainTextEdit& display) {
  edit.setReadOnly(true);
  edit.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  edit.setUndoRedoEnabled(false);
  edit.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  edit.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  edit.setLineWrapMode(QPlainTextEdit::WidgetWidth);
  edit.setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  edit.setTabChangesFocus(true);
  edit.setFrameStyle(QFrame::Box | QFrame::Plain);
  edit.setFont(display.font());
  edit.setFixedSize(display.size());
}

// Where the floor could differ from the display in what it lays out and paints.
std::string SettingsDiffer(const QPlainTextEdit& a, const QPlainTextEdit& b) {
  if (a.size() != b.size() || a.viewport()->size() != b.viewport()->size()) return "size";
  if (a.font() != b.font()) return "font";
  if (a.lineWrapMode() != b.lineWrapMode() || a.wordWrapMode() != b.wordWrapMode()) return "wrap";
  if (a.frameStyle() != b.frameStyle()) return "frame";
  if (a.isReadOnly() != b.isReadOnly() || a.isUndoRedoEnabled() != b.isUndoRedoEnabled())
    return "editing";
  if (a.verticalScrollBarPolicy() != b.verticalScrollBarPolicy() ||
      a.horizontalScrollBarPolicy() != b.horizontalScrollBarPolicy())
    return "scroll bars";
  return {};
}

// Whether the display holds the page and has laid out the lines it shows.
std::string Shows(const QPlainTextEdit& display, const QString& text) {
  if (display.toPlainText() != QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")))
    return "another text";
  // A new text is shown from its top.
  const QTextBlock first = display.document()->firstBlock();
  if (!first.isValid() || !first.layout() || first.layout()->lineCount() == 0)
    return "not laid out";
  return {};
}

// What error boxes said; each is answered at once.
std::vector<std::string> errors;

// The one main window, made once and kept: as in the program, it lives for the whole run.
TRhymesForm* Window() {
  if (!RhymesForm) {
    Rimescrn::ResetSelection();
    Application->SetMessageBoxHook([](QMessageBox& box) {
      errors.push_back(box.text().toStdString());
      box.button(QMessageBox::Ok)->click();
    });
    Application->CreateForm(RhymesForm);
    if (!QTest::qWaitForWindowExposed(RhymesForm)) return nullptr;
  }
  return RhymesForm;
}

void Click(QWidget* button) {
  // On the circle: the caption stands to its left.
  QTest::mouseClick(button, Qt::LeftButton, {}, {button->width() - 7, button->height() / 2});
}

void BM_Switch(benchmark::State& state, const PagePair* pair) {
  TRhymesForm* form = Window();
  if (!form) {
    state.SkipWithError("the main window was not exposed");
    return;
  }
  QWidget* buttons[2] = {form->findChild<QWidget*>(pair->buttons[0]),
                         form->findChild<QWidget*>(pair->buttons[1])};
  if (!buttons[0] || !buttons[1]) {
    state.SkipWithError("no such vowel button");
    return;
  }
  errors.clear();
  Click(buttons[1]);
  Settle();
  PaintCounter paints(form->memoDisplay->viewport());
  const std::int64_t faults = PageFaults();
  int next = 0;
  for (auto _ : state) {
    Click(buttons[next]);
    Settle();
    next ^= 1;
  }
  const std::string shown = Shows(*form->memoDisplay, pair->text[next ^ 1]);
  if (!errors.empty())
    state.SkipWithError(("error box: " + errors.front()).c_str());
  else if (!shown.empty())
    state.SkipWithError(("display: " + shown).c_str());
  else if (paints.count < state.iterations())
    state.SkipWithError("the display was not painted on every switch");
  state.counters["paints"] =
      benchmark::Counter(static_cast<double>(paints.count), benchmark::Counter::kAvgIterations);
  state.counters["faults"] = benchmark::Counter(static_cast<double>(PageFaults() - faults),
                                                benchmark::Counter::kAvgIterations);
}

void BM_Floor(benchmark::State& state, const PagePair* pair) {
  TRhymesForm* form = Window();
  if (!form) {
    state.SkipWithError("the main window was not exposed");
    return;
  }
  QPlainTextEdit edit;
  SetUpLikeDisplay(edit, *form->memoDisplay);
  edit.show();
  if (!QTest::qWaitForWindowExposed(&edit)) {
    state.SkipWithError("the bare control was not exposed");
    return;
  }
  if (const std::string differs = SettingsDiffer(edit, *form->memoDisplay); !differs.empty()) {
    state.SkipWithError(("the bare control differs from the display in " + differs).c_str());
    return;
  }
  edit.setPlainText(pair->text[1]);
  Settle();
  PaintCounter paints(edit.viewport());
  const std::int64_t faults = PageFaults();
  int next = 0;
  for (auto _ : state) {
    edit.setPlainText(pair->text[next]);
    Settle();
    next ^= 1;
  }
  if (const std::string shown = Shows(edit, pair->text[next ^ 1]); !shown.empty())
    state.SkipWithError(("bare control: " + shown).c_str());
  else if (paints.count < state.iterations())
    state.SkipWithError("the bare control was not painted on every switch");
  state.counters["paints"] =
      benchmark::Counter(static_cast<double>(paints.count), benchmark::Counter::kAvgIterations);
  state.counters["faults"] = benchmark::Counter(static_cast<double>(PageFaults() - faults),
                                                benchmark::Counter::kAvgIterations);
}

void PrintSummary(const bench::RecordingReporter& results) {
  std::printf("\n%-26s %12s %12s %8s\n", "page switch", "window", "bare control", "slower");
  for (const PagePair& pair : Pairs()) {
    const double window = results.Seconds(std::string("switch/") + pair.label);
    const double floor = results.Seconds(std::string("floor/") + pair.label);
    if (window <= 0 || floor <= 0) continue;
    std::printf("%-26s %9.2f ms %9.2f ms %7.2fx   (target: %s)\n", pair.label, window * 1e3,
                floor * 1e3, window / floor, pair.target);
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Repetitions in shuffled order, so that a busy spell of the machine falls on the window and
  // the floor alike; the medians stand. Flags given on the command line come later and win.
  std::vector<char*> args = {argv[0]};
  char repetitions[] = "--benchmark_repetitions=7";
  char interleaving[] = "--benchmark_enable_random_interleaving=true";
  char aggregates[] = "--benchmark_report_aggregates_only=true";
  args.insert(args.end(), {repetitions, interleaving, aggregates});
  args.insert(args.end(), argv + 1, argv + argc);
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);

  for (const PagePair& pair : Pairs()) {
    const std::string label = pair.label;
    benchmark::RegisterBenchmark(("switch/" + label).c_str(), BM_Switch, &pair)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("floor/" + label).c_str(), BM_Floor, &pair)
        ->Unit(benchmark::kMillisecond);
  }

  TApplication app("versewell");
  TempCurrentDir directory;
  for (PagePair& pair : Pairs())
    for (int i = 0; i < 2; ++i) {
      WriteFile(pair.files[i], pair.bytes[i]);
      pair.text[i] = AnsiToQString(ReadPageText(pair.files[i]));
    }
  bench::RecordingReporter reporter(benchmark::CreateDefaultDisplayReporter());
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  PrintSummary(reporter);
  app.Shutdown();
  return reporter.Failed() ? 1 : 0;
}

#include "window_bench.moc"
