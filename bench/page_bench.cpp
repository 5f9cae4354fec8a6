// Times the page conversion and the whole page load beside their floors (memcpy of the same
// bytes; a bare open+read+close of the same file), all in one run, and prints the ratios.

#include <fcntl.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Exceptions.h"
#include "LoadFile.h"
#include "PageText.h"
#include "PageWindow.h"

namespace {

struct Page {
  const char* label;
  const char* file;       // its name in the temporary directory
  const char* otherCase;  // the same name spelt otherwise, found only by the directory scan
  std::string bytes;
};

// The largest page that loads, of ordinary rhyme lines: a head word and three to nine rhymes,
// chosen by a fixed sequence so that line lengths vary as they do in real pages (a scan that
// branches on each line end cannot learn them) and every run sees the same page.
std::string RhymePage() {
  static const char* const kWords[] = {
      "could", "would", "should", "stood", "wood", "hood", "good", "understood", "neighborhood",
      "book", "cook", "hook", "look", "nook", "rook", "shook", "took", "brook", "crook",
      "foot", "put", "soot", "afoot", "full", "bull", "pull", "wool", "push", "bush",
      "woman", "sugar", "butcher", "cushion", "pudding", "wolf", "football", "bookcase",
  };
  std::string page;
  std::uint32_t state = 12345;
  auto next = [&state](std::uint32_t n) {
    state = state * 1103515245 + 12345;
    return (state >> 16) % n;
  };
  while (page.size() < kMaxPageBytes) {
    std::string head = kWords[next(std::size(kWords))];
    for (char& c : head) c = static_cast<char>(c - 'a' + 'A');
    page += head + ":";
    for (std::uint32_t k = 0, n = 3 + next(7); k < n; ++k)
      page.append(k ? ", " : " ").append(kWords[next(std::size(kWords))]);
    page += "\r\n";
  }
  page.resize(kMaxPageBytes);
  return page;
}

std::vector<Page>& Pages() {
  static std::vector<Page> pages = {
      {"rhyme", "Oo.1", "OO.1", RhymePage()},
      // Every byte a lone LF: the most work per byte and the longest text.
      {"lf", "Lf.1", "LF.1", std::string(kMaxPageBytes, '\n')},
  };
  return pages;
}

class NullWindow : public PageWindow {
 public:
  void UncheckVowelButton(std::size_t) override {}
  void ClearDisplay() override {}
  void SetDisplayText(std::string_view text) override { benchmark::DoNotOptimize(text.data()); }
};

void BM_Convert(benchmark::State& state, const Page* page) {
  std::vector<char> out(2 * page->bytes.size());
  for (auto _ : state) {
    std::size_t length = ConvertPageBytes(page->bytes.data(), page->bytes.size(), out.data());
    benchmark::DoNotOptimize(length);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(page->bytes.size()));
}

void BM_Memcpy(benchmark::State& state, const Page* page) {
  std::vector<char> out(page->bytes.size());
  for (auto _ : state) {
    benchmark::DoNotOptimize(out.data());
    std::memcpy(out.data(), page->bytes.data(), page->bytes.size());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(page->bytes.size()));
}

void BM_Load(benchmark::State& state, const char* name) {
  NullWindow window;
  try {
    for (auto _ : state) Rimescrn::LoadFile(name, window);
  } catch (const Exception& e) {
    state.SkipWithError(e.what());
  }
}

void BM_OpenReadClose(benchmark::State& state, const Page* page) {
  std::vector<char> buffer(page->bytes.size());
  for (auto _ : state) {
    int fd = ::open(page->file, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
      state.SkipWithError("open failed");
      break;
    }
    ssize_t got = ::read(fd, buffer.data(), buffer.size());
    ::close(fd);
    if (got != static_cast<ssize_t>(buffer.size())) {
      state.SkipWithError("short read");
      break;
    }
    benchmark::ClobberMemory();
  }
}

// Passes everything to the reporter the flags chose and keeps each result's time per iteration.
class RecordingReporter : public benchmark::BenchmarkReporter {
 public:
  explicit RecordingReporter(benchmark::BenchmarkReporter* display) : display_(display) {}

  bool ReportContext(const Context& context) override { return display_->ReportContext(context); }
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred || run.iterations == 0) continue;
      // With repetitions the median stands for them all.
      const bool stands = run.run_type == Run::RT_Aggregate ? run.aggregate_name == "median"
                                                             : run.repetitions <= 1;
      if (!stands) continue;
      seconds_[run.run_name.str()] =
          run.real_accumulated_time / static_cast<double>(run.iterations);
    }
    display_->ReportRuns(runs);
  }
  void Finalize() override { display_->Finalize(); }

  // Seconds per iteration, or 0 when the benchmark did not run (filtered out or failed).
  double Seconds(const std::string& name) const {
    auto it = seconds_.find(name);
    return it == seconds_.end() ? 0 : it->second;
  }

 private:
  std::unique_ptr<benchmark::BenchmarkReporter> display_;
  std::map<std::string, double> seconds_;
};

void PrintSummary(const RecordingReporter& results) {
  std::printf("\n%-26s %12s %12s %8s\n", "page", "conversion", "memcpy", "slower");
  for (const Page& page : Pages()) {
    double convert = results.Seconds(std::string("convert/") + page.label);
    double copy = results.Seconds(std::string("memcpy/") + page.label);
    if (convert <= 0 || copy <= 0) continue;
    auto gbps = [&](double s) { return static_cast<double>(page.bytes.size()) / s / 1e9; };
    std::printf("%-26s %7.2f GB/s %7.2f GB/s %7.1fx   (target: at least 1 GB/s)\n", page.label,
                gbps(convert), gbps(copy), convert / copy);
  }
  std::printf("\n%-26s %12s %12s %8s\n", "", "load", "floor", "slower");
  for (const Page& page : Pages()) {
    double floor = results.Seconds(std::string("open_read_close/") + page.label);
    if (floor <= 0) continue;
    for (const char* load : {"load/", "load_other_case/"}) {
      double seconds = results.Seconds(load + std::string(page.label));
      if (seconds <= 0) continue;
      std::printf("%-26s %9.2f us %9.2f us %7.2fx%s\n", (load + std::string(page.label)).c_str(),
                  seconds * 1e6, floor * 1e6, seconds / floor,
                  std::strcmp(load, "load/") == 0 ? "   (target: within 3x)" : "");
    }
  }
}

// A fresh directory that is the current one while the benchmarks run, holding the pages.
class PageDirectory {
 public:
  PageDirectory() : previous_(std::filesystem::current_path()) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "versewell-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary directory");
    path_ = pattern;
    std::filesystem::current_path(path_);
    for (const Page& page : Pages())
      std::ofstream(page.file, std::ios::binary)
          .write(page.bytes.data(), static_cast<std::streamsize>(page.bytes.size()));
  }
  ~PageDirectory() {
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  PageDirectory(const PageDirectory&) = delete;
  PageDirectory& operator=(const PageDirectory&) = delete;

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  for (const Page& page : Pages()) {
    const std::string label = page.label;
    benchmark::RegisterBenchmark(("convert/" + label).c_str(), BM_Convert, &page);
    benchmark::RegisterBenchmark(("memcpy/" + label).c_str(), BM_Memcpy, &page);
  }
  for (const Page& page : Pages()) {
    const std::string label = page.label;
    benchmark::RegisterBenchmark(("load/" + label).c_str(), BM_Load, page.file)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("load_other_case/" + label).c_str(), BM_Load, page.otherCase)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("open_read_close/" + label).c_str(), BM_OpenReadClose, &page)
        ->Unit(benchmark::kMicrosecond);
  }

  PageDirectory directory;
  RecordingReporter reporter(benchmark::CreateDefaultDisplayReporter());
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  PrintSummary(reporter);
  return 0;
}
