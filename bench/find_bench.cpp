// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT
//
// Times Find a Word over the 45 American rhyme lists, warm in the page cache, beside its floor:
// a bare open+read+close of the same 45 files, in the same run, and prints the ratios.

#include <fcntl.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "FindWord.h"
#include "PageFile.h"
#include "PageText.h"
#include "Tables.h"
#include "TempDir.h"

namespace {

std::vector<std::string> ListNames() {
  std::vector<std::string> names;
  for (std::size_t vowel = 0; vowel < kVowelSounds.size(); ++vowel)
    for (std::size_t rhyme = 0; rhyme < kRhymeKinds.size(); ++rhyme)
      names.push_back(ListName(vowel, rhyme));
  return names;
}

struct Word {
  const char* label;
  const char* typed;
  std::size_t places;  // what the find must give, so that a changed list shows
};
const Word kWords[] = {
    {"one_place", "heart", 1},
    {"several_places", "read", 2},
    {"nowhere_with_suggestions", "hreat", 0},
};

void BM_Find(benchmark::State& state, const Word* word) {
  for (auto _ : state) {
    const FindResult result = FindWord(word->typed);
    if (result.places.size() != word->places || !result.unread.empty()) {
      state.SkipWithError("the lists are not the ones this benchmark was written for");
      break;
    }
    benchmark::DoNotOptimize(result.places.data());
  }
}

// The page reading a find does for each list, with nothing searched: two opens, the size, the
// read and the byte rules, as a button's load has them.
void BM_PageReading(benchmark::State& state) {
  const std::vector<std::string> names = ListNames();
  for (auto _ : state)
    for (const std::string& name : names)
      ReadPage(name, [](std::string_view text) { benchmark::DoNotOptimize(text.data()); });
}

void BM_OpenReadClose(benchmark::State& state) {
  const std::vector<std::string> names = ListNames();
  std::vector<char> buffer(kMaxPageBytes + 1);
  for (auto _ : state) {
    for (const std::string& name : names) {
      const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
      if (fd < 0) {
        state.SkipWithError("open failed");
        return;
      }
      benchmark::DoNotOptimize(::read(fd, buffer.data(), buffer.size()));
      ::close(fd);
    }
    benchmark::ClobberMemory();
  }
}

void PrintSummary(const bench::RecordingReporter& results) {
  const double floor = results.Seconds("open_read_close/45_lists");
  if (floor <= 0) return;
  const double reading = results.Seconds("page_reading/45_lists");
  std::printf("\n%-26s %10s %10s %8s %12s\n", "over the 45 lists", "time", "floor", "slower",
              "of reading");
  auto row = [&](const char* label, double seconds, const char* note) {
    if (seconds <= 0) return;
    std::printf("%-26s %7.1f us %7.1f us %7.2fx", label, seconds * 1e6, floor * 1e6,
                seconds / floor);
    if (reading > 0) std::printf(" %11.2fx", seconds / reading);
    std::printf("%s\n", note);
  };
  row("page_reading", reading, "   (each list read as a button reads it, nothing searched)");
  for (const Word& word : kWords)
    row((std::string("find/") + word.label).c_str(),
        results.Seconds(std::string("find/") + word.label), "   (target: within 2x)");
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  for (const Word& word : kWords)
    benchmark::RegisterBenchmark((std::string("find/") + word.label).c_str(), BM_Find, &word)
        ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("page_reading/45_lists", BM_PageReading)
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("open_read_close/45_lists", BM_OpenReadClose)
      ->Unit(benchmark::kMicrosecond);

  TempCurrentDir directory;
  for (const std::string& name : ListNames())
    std::filesystem::copy_file(std::filesystem::path(VERSEWELL_DATA_DIR) / name, name);
  bench::RecordingReporter reporter(benchmark::CreateDefaultDisplayReporter());
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  PrintSummary(reporter);
  return reporter.Failed() ? 1 : 0;
}
