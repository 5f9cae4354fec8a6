// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

// Loads with the file system's calls made to fail, one at a time, and reads made short: what the
// user sees (the error box's message, the display) and that no descriptor is left behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "CaseName.h"
#include "Exceptions.h"
#include "FakeWindow.h"
#include "FileSystem.h"
#include "LoadFile.h"
#include "TempDir.h"

namespace {

using FileSystem::Call;

const char* CallName(Call call) {
  switch (call) {
    case Call::Open:
      return "open";
    case Call::Stat:
      return "fstat";
    case Call::Read:
      return "read";
    case Call::Close:
      return "close";
    case Call::OpenDir:
      return "opendir";
    case Call::ReadDir:
      return "readdir";
  }
  return "?";
}

// Which step of a load a call serves, and so how its failure shows.
enum class Step {
  CheckOpen,    // the check handle's lookup and open: the failure table's message
  FirstOpen,    // as CheckOpen, but of a name stored in another case: ENOENT leads to the scan
  StreamOpen,   // the stream's open: "Cannot open file <name>"
  Read,         // "Read error on <name>"
  StreamClose,  // unreported: the page shows
  CheckClose,   // the failure table's message over the page shown
};

using Calls = std::vector<std::pair<Call, Step>>;

struct Scenario {
  const char* name;
  const char* stored;  // the page file's name on disk; loads ask for "Vowel.Txt"
  Calls calls;
};

const std::string kPage = "Vowel\r\nselection\nhelp";
const std::string kText = "Vowel\r\nselection\r\nhelp";

// The calls of every load once the name on disk is known.
const Calls kOpenAndRead = {
    {Call::Open, Step::CheckOpen},  // the check handle
    {Call::Stat, Step::CheckOpen},
    {Call::Open, Step::StreamOpen},  // the stream that reads the page
    {Call::Stat, Step::StreamOpen},
    {Call::Read, Step::Read},
    {Call::Close, Step::StreamClose},
    {Call::Close, Step::CheckClose},
};

Calls Then(Calls first, const Calls& rest) {
  first.insert(first.end(), rest.begin(), rest.end());
  return first;
}

const Scenario kScenarios[] = {
    {"exact", "Vowel.Txt", kOpenAndRead},
    // The folder holds ".", ".." and the page: four readdir calls with the end.
    {"otherCase", "VOWEL.TXT",
     Then({{Call::Open, Step::FirstOpen},
           {Call::OpenDir, Step::CheckOpen},
           {Call::ReadDir, Step::CheckOpen},
           {Call::ReadDir, Step::CheckOpen},
           {Call::ReadDir, Step::CheckOpen},
           {Call::ReadDir, Step::CheckOpen}},
          kOpenAndRead)},
};

// Every errno the failure table names, two it does not, and EINTR, which fails nothing.
struct Errno {
  int value;
  const char* message;
};
const Errno kErrnos[] = {
    {ENOENT, "File not found"},      {ENOTDIR, "Invalid filename"},
    {EMFILE, "Too many open files"}, {ENFILE, "Too many open files"},
    {EACCES, "File access denied"},  {EPERM, "File access denied"},
    {EISDIR, "File access denied"},  {ENXIO, "File access denied"},
    {ENOSPC, "Disk full"},           {EIO, "I/O error 1005"},
    {ENOMEM, "I/O error 1012"},      {EINTR, nullptr},
};

// Linux interrupts only calls that can wait.
bool CanBeInterrupted(Call call) {
  return call == Call::Open || call == Call::Read || call == Call::Close;
}

// Records the calls of a load and fails the one at `failAt` with `error`, once.
struct Faults {
  std::vector<Call> calls;
  int failAt = -1;
  int error = 0;
  std::size_t readLimit = 0;  // bytes a read may bring at most; 0 for no limit
  bool interruptFirstRead = false;

  int operator()(Call call, std::size_t& count) {
    const int position = static_cast<int>(calls.size());
    calls.push_back(call);
    if (call == Call::Read) {
      if (interruptFirstRead && Count(Call::Read) == 1) return EINTR;
      if (readLimit && count > readLimit) count = readLimit;
    }
    return position == failAt ? error : 0;
  }
  int Count(Call call) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
  }
};

class FileFaults : public ::testing::Test {
 protected:
  void SetUp() override {
    Rimescrn::ResetSelection();
    descriptorsBefore_ = OpenDescriptorCount();
  }
  void TearDown() override {
    FileSystem::SetFaultHook(nullptr);
    EXPECT_EQ(OpenDescriptorCount(), descriptorsBefore_) << "a descriptor was left open";
    Rimescrn::ResetSelection();
  }

  // Loads "Vowel.Txt" with `faults` watching every call; returns the failure's message, or "".
  std::string Load(Faults& faults) {
    FileSystem::SetFaultHook(
        [&faults](Call call, std::size_t& count) { return faults(call, count); });
    window_.display = "old page";
    std::string message;
    try {
      Rimescrn::LoadFile("Vowel.Txt", window_);
    } catch (const Exception& e) {
      message = e.Message();
    }
    FileSystem::SetFaultHook(nullptr);
    return message;
  }

  TempCurrentDir dir_;
  FakeWindow window_;
  int descriptorsBefore_ = 0;
};

// One call of a load, by its place among the calls of its scenario.
struct CallAt {
  const Scenario* scenario;
  std::size_t at;
};

// The case's own words in a failure, not its bytes.
void PrintTo(const CallAt& c, std::ostream* os) {
  *os << c.scenario->name << ", call " << c.at << " (" << CallName(c.scenario->calls[c.at].first)
      << ")";
}

std::vector<CallAt> EveryCall() {
  std::vector<CallAt> cases;
  for (const Scenario& scenario : kScenarios)
    for (std::size_t at = 0; at < scenario.calls.size(); ++at) cases.push_back({&scenario, at});
  return cases;
}

class FailingCall : public FileFaults, public ::testing::WithParamInterface<CallAt> {};

// The call fails with each errno in turn; the load before shows the calls are the expected ones.
TEST_P(FailingCall, ShowsWhatTheUserMustSee) {
  const Scenario& scenario = *GetParam().scenario;
  const std::size_t at = GetParam().at;
  const auto [call, step] = scenario.calls[at];
  WriteFile(scenario.stored, kPage);

  Faults clean;
  ASSERT_EQ(Load(clean), "");
  ASSERT_EQ(window_.display, kText);
  std::vector<Call> expected;
  for (const auto& [c, s] : scenario.calls) expected.push_back(c);
  ASSERT_EQ(clean.calls, expected) << "the calls of a load";

  for (const Errno& e : kErrnos) {
    if (e.value == EINTR && !CanBeInterrupted(call)) continue;
    SCOPED_TRACE(std::string("fails with ") + std::strerror(e.value));
    std::string message, display;
    if (e.value == EINTR || step == Step::StreamClose ||
        (step == Step::FirstOpen && e.value == ENOENT)) {
      display = kText;
    } else if (step == Step::CheckOpen || step == Step::FirstOpen || step == Step::CheckClose) {
      message = e.message;
      if (step == Step::CheckClose) display = kText;
    } else {
      message =
          std::string(step == Step::Read ? "Read error on " : "Cannot open file ") + "Vowel.Txt";
    }
    Faults faults;
    faults.failAt = static_cast<int>(at);
    faults.error = e.value;
    EXPECT_EQ(Load(faults), message);
    EXPECT_EQ(window_.display, display);
    EXPECT_EQ(OpenDescriptorCount(), descriptorsBefore_) << "a descriptor was left open";
  }
}

INSTANTIATE_TEST_SUITE_P(EveryCall, FailingCall, ::testing::ValuesIn(EveryCall()),
                         [](const ::testing::TestParamInfo<CallAt>& testCase) {
                           const CallAt& c = testCase.param;
                           return CaseName(std::string(c.scenario->name) + " " +
                                           std::to_string(c.at) + " " +
                                           CallName(c.scenario->calls[c.at].first));
                         });

// A read may bring fewer bytes than asked at any point; the page still shows whole.
TEST_F(FileFaults, ShortAndInterruptedReadsShowThePageWhole) {
  std::string page, text;
  for (int line = 0; line < 300; ++line) {
    page += "could would should\n";
    text += "could would should\r\n";
  }
  WriteFile("Vowel.Txt", page);
  struct Row {
    std::size_t limit;
    bool interruptFirst;
  };
  for (const Row row : {Row{1, false}, Row{7, false}, Row{7, true}, Row{0, true}}) {
    SCOPED_TRACE("reads of at most " + std::to_string(row.limit) + " bytes" +
                 (row.interruptFirst ? ", the first interrupted" : ""));
    Faults faults;
    faults.readLimit = row.limit;
    faults.interruptFirstRead = row.interruptFirst;
    EXPECT_EQ(Load(faults), "");
    EXPECT_EQ(window_.display, text);
    const std::size_t reads = row.limit ? (page.size() + row.limit - 1) / row.limit : 1;
    EXPECT_EQ(faults.Count(Call::Read), static_cast<int>(reads + row.interruptFirst));
  }
}

// A file that shrinks between its open and its read shows what was there to read.
TEST_F(FileFaults, PageThatEndsEarlyShowsWhatWasRead) {
  WriteFile("Vowel.Txt", "first line\nsecond line\n");
  Faults faults;
  FileSystem::SetFaultHook([&faults](Call call, std::size_t& count) {
    if (call == Call::Read && faults.Count(Call::Read) == 0)
      std::filesystem::resize_file("Vowel.Txt", 11);
    return faults(call, count);
  });
  window_.display = "old page";
  Rimescrn::LoadFile("Vowel.Txt", window_);
  FileSystem::SetFaultHook(nullptr);
  EXPECT_EQ(window_.display, "first line\r\n");
  EXPECT_EQ(faults.Count(Call::Read), 2) << "the second read finds the end";
}

}  // namespace
