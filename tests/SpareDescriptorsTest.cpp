// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT
//
// The spare descriptors under a lowered descriptor limit: they never take the last ones, and
// giving them up frees every one they held.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "CaseName.h"
#include "FileSystem.h"

namespace {

constexpr std::size_t kSpares = 8;

// How many descriptors can still be opened, found by opening them; all are closed again.
std::size_t FreeDescriptors() {
  std::vector<int> fds;
  for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) fds.push_back(fd);
  for (const int fd : fds) ::close(fd);
  return fds.size();
}

// The soft limit at which exactly `free` descriptor numbers below it are unused.
rlim_t LimitLeaving(std::size_t free) {
  std::vector<int> used;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
    used.push_back(std::stoi(entry.path().filename().string()));
  // The listing's own descriptor is closed by now.
  std::erase_if(used, [](int fd) { return ::fcntl(fd, F_GETFD) < 0; });
  std::sort(used.begin(), used.end());
  for (int fd = 0;; ++fd)
    if (!std::binary_search(used.begin(), used.end(), fd) && free-- == 0)
      return static_cast<rlim_t>(fd);
}

struct Case {
  const char* name;
  std::size_t free;  // before the spares are taken
  std::size_t held;  // by them afterwards
};

constexpr Case kCases[] = {
    {"none free", 0, 0},   {"fewer than the spares", 5, 0}, {"as many as the spares", 8, 0},
    {"a few more", 11, 3}, {"twice as many", 16, 8},        {"plenty", 40, 8},
};

class SpareDescriptors : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override { ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved_), 0); }
  void TearDown() override { ::setrlimit(RLIMIT_NOFILE, &saved_); }
  rlimit saved_{};
};

TEST_P(SpareDescriptors, LeaveAsManyAgainFree) {
  const Case& c = GetParam();
  rlimit lowered = saved_;
  lowered.rlim_cur = LimitLeaving(c.free);
  ASSERT_LE(lowered.rlim_cur, saved_.rlim_cur)
      << "the test needs more descriptors than it may open";
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &lowered), 0);
  ASSERT_EQ(FreeDescriptors(), c.free);
  {
    FileSystem::Spare spare(kSpares);
    EXPECT_EQ(spare.Held(), c.held);
    EXPECT_EQ(FreeDescriptors(), c.free - c.held);
    spare.Release();
    EXPECT_EQ(FreeDescriptors(), c.free);
    spare.Take();
    EXPECT_EQ(spare.Held(), c.held);
  }
  EXPECT_EQ(FreeDescriptors(), c.free);
}

INSTANTIATE_TEST_SUITE_P(Limits, SpareDescriptors, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return CaseName(info.param.name); });

}  // namespace
