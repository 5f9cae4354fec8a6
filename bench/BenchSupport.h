// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#pragma once
// What the benchmark programs share: the page they time, and a reporter that keeps the results
// for the ratios printed at the end. (The temporary page directory is the tests' TempDir.h.)

#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "PageText.h"

namespace bench {

// The largest page that loads, of rhyme lines ("GOOD: could, would, should" CR LF) whose
// lengths vary by a fixed sequence, so every run sees the same page.
inline std::string RhymePage(std::uint32_t seed) {
  static const char* const kWords[] = {
      "could",        "would",   "should", "stood",    "wood",     "hood",  "good",  "understood",
      "neighborhood", "book",    "cook",   "hook",     "look",     "nook",  "rook",  "shook",
      "took",         "brook",   "crook",  "foot",     "put",      "soot",  "afoot", "full",
      "bull",         "pull",    "wool",   "push",     "bush",     "woman", "sugar", "butcher",
      "cushion",      "pudding", "wolf",   "football", "bookcase",
  };
  std::string page;
  std::uint32_t state = seed;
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

// Passes everything to the reporter the flags chose and keeps each result's time per iteration.
class RecordingReporter : public benchmark::BenchmarkReporter {
 public:
  explicit RecordingReporter(benchmark::BenchmarkReporter* display) : display_(display) {}

  bool ReportContext(const Context& context) override { return display_->ReportContext(context); }
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) failed_ = true;
      if (run.error_occurred || run.iterations == 0) continue;
      // With repetitions the median stands for them all.
      const bool stands =
          run.run_type == Run::RT_Aggregate ? run.aggregate_name == "median" : run.repetitions <= 1;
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
  // Whether a benchmark stopped with an error: a switch that did not reach the screen, say.
  bool Failed() const { return failed_; }

 private:
  bool failed_ = false;
  std::unique_ptr<benchmark::BenchmarkReporter> display_;
  std::map<std::string, double> seconds_;
};

}  // namespace bench
