// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

// Times the page conversion and the whole page load beside their floors (memcpy of the same
// bytes; a bare open+read+close of the same file), all in one run, and prints the ratios. A load
// in a crowded folder (--entries=N, 100,000 by default) shows what the scan for a name in
// another case costs. A load opens the page twice (the check handle, then the stream) and sets
// aside the display text's room, so it stays a few times its floor: no target is set for it.

#include <fcntl.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "BenchSupport.h"
#include "Exceptions.h"
#include "LoadFile.h"
#include "PageText.h"
#include "PageWindow.h"
#include "TempDir.h"

namespace {

struct Page {
  const char* label;
  const char* file;       // its name in the temporary directory
  const char* otherCase;  // the same name spelt otherwise, found only by the directory scan
  std::string bytes;
};

std::vector<Page>& Pages() {
  static std::vector<Page> pages = {
      {"rhyme", "Oo.1", "OO.1", bench::RhymePage(12345)},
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

// The rhyme page among `entries` other files, in a folder of its own below the current one.
struct Crowd {
  std::filesystem::path folder = "crowded";
  std::size_t entries = 100000;
  bool made = false;
};
Crowd& Crowded() {
  static Crowd crowd;
  return crowd;
}

// Made on first use, so that a run filtered to other benchmarks does not wait for it.
void MakeCrowdedFolder() {
  Crowd& crowd = Crowded();
  if (crowd.made) return;
  crowd.made = true;
  std::filesystem::create_directory(crowd.folder);
  const std::string stem = (crowd.folder / "w").string();
  for (std::size_t i = 0; i < crowd.entries; ++i) {
    const std::string name = stem + std::to_string(i);
    int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) throw std::runtime_error("cannot make " + name);
    ::close(fd);
  }
  WriteFile(crowd.folder / Pages()[0].file, Pages()[0].bytes);
}

void BM_LoadCrowded(benchmark::State& state, const char* name) {
  MakeCrowdedFolder();
  const auto home = std::filesystem::current_path();
  std::filesystem::current_path(Crowded().folder);
  BM_Load(state, name);
  std::filesystem::current_path(home);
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

void PrintSummary(const bench::RecordingReporter& results) {
  std::printf("\n%-26s %12s %12s %8s\n", "page", "conversion", "memcpy", "slower");
  for (const Page& page : Pages()) {
    double convert = results.Seconds(std::string("convert/") + page.label);
    double copy = results.Seconds(std::string("memcpy/") + page.label);
    if (convert <= 0 || copy <= 0) continue;
    auto gbps = [&](double s) { return static_cast<double>(page.bytes.size()) / s / 1e9; };
    std::printf("%-26s %7.2f GB/s %7.2f GB/s %7.1fx   (target: at least 1 GB/s)\n", page.label,
                gbps(convert), gbps(copy), convert / copy);
  }
  const double crowdedExact = results.Seconds("load_crowded/rhyme");
  const double crowdedOther = results.Seconds("load_crowded_other_case/rhyme");
  if (crowdedExact > 0 && crowdedOther > 0)
    std::printf("\nin a folder of %zu entries: a load %.3f ms, in another case %.3f ms\n",
                Crowded().entries, crowdedExact * 1e3, crowdedOther * 1e3);

  std::printf("\n%-26s %12s %12s %8s\n", "", "load", "floor", "slower");
  for (const Page& page : Pages()) {
    double floor = results.Seconds(std::string("open_read_close/") + page.label);
    if (floor <= 0) continue;
    for (const char* load : {"load/", "load_other_case/"}) {
      double seconds = results.Seconds(load + std::string(page.label));
      if (seconds <= 0) continue;
      std::printf("%-26s %9.2f us %9.2f us %7.2fx\n", (load + std::string(page.label)).c_str(),
                  seconds * 1e6, floor * 1e6, seconds / floor);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Our own flag first, so that the benchmark library sees only its own.
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg.rfind("--entries=", 0) != 0) {
      argv[kept++] = argv[i];
      continue;
    }
    const std::string_view value = arg.substr(10);
    std::size_t& entries = Crowded().entries;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), entries);
    if (error != std::errc() || end != value.data() + value.size()) {
      std::fprintf(stderr, "page_bench: --entries wants a count, not '%s'\n", argv[i]);
      return 1;
    }
  }
  argc = kept;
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

  benchmark::RegisterBenchmark("load_crowded/rhyme", BM_LoadCrowded, Pages()[0].file)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("load_crowded_other_case/rhyme", BM_LoadCrowded,
                               Pages()[0].otherCase)
      ->Unit(benchmark::kMillisecond);

  TempCurrentDir directory;
  for (const Page& page : Pages()) WriteFile(page.file, page.bytes);
  bench::RecordingReporter reporter(benchmark::CreateDefaultDisplayReporter());
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  PrintSummary(reporter);
  return 0;
}
