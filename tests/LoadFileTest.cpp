// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>

#include "CaseName.h"
#include "Exceptions.h"
#include "FakeWindow.h"
#include "LoadFile.h"
#include "TempDir.h"

namespace {

class LoadFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Rimescrn::ResetSelection();
    descriptorsBefore_ = OpenDescriptorCount();
  }
  void TearDown() override {
    EXPECT_EQ(OpenDescriptorCount(), descriptorsBefore_) << "a descriptor was left open";
    Rimescrn::ResetSelection();
  }

  // Loads `name` as a help page would and returns the message of the failure, or "" on success.
  std::string Load(const std::string& name, std::string* className = nullptr) {
    try {
      Rimescrn::LoadFile(name, window_);
      return "";
    } catch (const Exception& e) {
      if (className) *className = e.ClassName();
      return e.Message();
    }
  }

  TempCurrentDir dir_;
  FakeWindow window_;
  int descriptorsBefore_ = 0;
};

struct SizeCase {
  const char* what;
  std::string bytes;
  const char* failure;
};
void PrintTo(const SizeCase& c, std::ostream* out) { *out << c.what; }

std::string WithNulAfterTheLimit() {
  std::string bytes(32759, 'x');
  bytes[1] = '\0';
  return bytes;
}

const SizeCase kSizeCases[] = {
    {"empty file shows an empty page", "", ""},
    {"32,758 bytes show whole", std::string(32758, 'x'), ""},
    {"32,759 bytes are refused", std::string(32759, 'x'), "Text greater than 32K"},
    {"refused whatever the content", WithNulAfterTheLimit(), "Text greater than 32K"},
};

class SizeRule : public LoadFileTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(SizeRule, Holds) {
  const SizeCase& c = GetParam();
  WriteFile("A.1", c.bytes);
  std::string className;
  EXPECT_EQ(Load("A.1", &className), c.failure);
  if (*c.failure) {
    EXPECT_EQ(className, "EOutOfResources");
    EXPECT_EQ(window_.display, "");
  } else {
    EXPECT_EQ(window_.display, c.bytes);
  }
}

INSTANTIATE_TEST_SUITE_P(LoadFileTest, SizeRule, ::testing::ValuesIn(kSizeCases),
                         [](const auto& testCase) { return CaseName(testCase.param.what); });

TEST_F(LoadFileTest, LastLineWithoutLineEndAndLoneLineEnds) {
  WriteFile("Oo.3", "good\nhood\rstood");
  EXPECT_EQ(Load("Oo.3"), "");
  EXPECT_EQ(window_.display, "good\r\nhood\r\nstood");
}

TEST_F(LoadFileTest, LookupIgnoresCaseInTheCurrentDirectoryOnly) {
  WriteFile("VOWEL.TXT", "capitals");
  EXPECT_EQ(Load("Vowel.Txt"), "");
  EXPECT_EQ(window_.display, "capitals");

  WriteFile("vowel.txt", "small");  // of two that differ only in case, the first in byte order
  EXPECT_EQ(Load("Vowel.Txt"), "");
  EXPECT_EQ(window_.display, "capitals");

  WriteFile("Vowel.Txt", "exact");  // the exact spelling wins
  EXPECT_EQ(Load("Vowel.Txt"), "");
  EXPECT_EQ(window_.display, "exact");

  std::filesystem::create_directory("elsewhere");
  WriteFile("elsewhere/Oo.1", "not here");
  EXPECT_EQ(Load("Oo.1"), "File not found");
  EXPECT_EQ(Load("elsewhere/Oo.1"), "File not found");  // no directory part reaches the disk

  std::string longName(79, 'n');
  WriteFile(longName, "first 79");
  EXPECT_EQ(Load(longName + "ignored"), "");
  EXPECT_EQ(window_.display, "first 79");
}

TEST_F(LoadFileTest, ChangedFileShowsItsNewContent) {
  WriteFile("Eh.2", "before");
  Load("Eh.2");
  WriteFile("Eh.2", "after and longer");
  EXPECT_EQ(Load("Eh.2"), "");
  EXPECT_EQ(window_.display, "after and longer");
}

void MakeSocket(const char* name) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, name, sizeof address.sun_path - 1);
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ::close(fd);
}

TEST_F(LoadFileTest, FailuresEmptyTheDisplayAndLeaveNoDescriptor) {
  std::filesystem::create_directory("A.1");
  ::mkfifo("A.2", 0600);  // must not wait for a writer
  ::symlink("/dev/null", "A.3");
  MakeSocket("Ah.1");  // its open fails otherwise than a directory's or a FIFO's
  struct Row {
    const char* name;
    const char* message;
    const char* className;
  };
  const Row rows[] = {
      {"Ur.3", "File not found", "EInOutError"},     {"A.1", "File access denied", "EInOutError"},
      {"A.2", "File access denied", "EInOutError"},  {"A.3", "File access denied", "EInOutError"},
      {"Ah.1", "File access denied", "EInOutError"},
  };
  for (const Row& row : rows)
    for (int attempt = 0; attempt < 2; ++attempt) {
      window_.display = "old page";
      std::string className;
      EXPECT_EQ(Load(row.name, &className), row.message) << row.name;
      EXPECT_EQ(className, row.className) << row.name;
      EXPECT_EQ(window_.display, "") << row.name;
    }
}

// Runs `body` in a child process and returns its exit status: for what changes the process
// (limits, user), so that the test process stays as it was.
int InChild(const std::function<int()>& body) {
  pid_t pid = ::fork();
  if (pid == 0) ::_exit(body());
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

TEST_F(LoadFileTest, OneDescriptorLeftFailsTheSecondOpen) {
  WriteFile("A.1", "day");
  int status = InChild([this] {
    // Descriptors are numbered from the lowest free one, and none at or above the limit can be
    // opened: a limit one above the lowest free number leaves room for the check handle only.
    int lowestFree = ::open("/dev/null", O_RDONLY);
    ::close(lowestFree);
    rlimit limit{static_cast<rlim_t>(lowestFree + 1), static_cast<rlim_t>(lowestFree + 1)};
    if (::setrlimit(RLIMIT_NOFILE, &limit) != 0) return 11;
    std::string className;
    if (Load("A.1", &className) != "Cannot open file A.1") return 12;
    if (className != "EFOpenError") return 13;
    if (!window_.display.empty()) return 14;
    if (::fcntl(lowestFree, F_GETFD) != -1) return 15;  // the check handle must be closed again
    return 0;
  });
  EXPECT_EQ(status, 0);
}

TEST_F(LoadFileTest, UnreadableFile) {
  WriteFile("Ow.1", "secret");
  ::chmod("Ow.1", 0);
  ::chmod(dir_.path().c_str(), 0755);
  int status = InChild([this] {
    if (::geteuid() == 0 && ::setuid(65534) != 0) return 20;  // root reads anything
    return Load("Ow.1") == "File access denied" && window_.display.empty() ? 0 : 21;
  });
  EXPECT_EQ(status, 0);
}

// In a folder the user may pass through but not list, a page stored in other capitals cannot be
// looked up: that is a refusal of access, not a missing page; the exact spelling still opens.
TEST_F(LoadFileTest, FolderThatCannotBeListed) {
  WriteFile("VOWEL.TXT", "capitals");
  WriteFile("Oo.1", "exact");
  ::chmod(dir_.path().c_str(), 0311);
  int status = InChild([this] {
    if (::geteuid() == 0 && ::setuid(65534) != 0) return 30;  // root lists anything
    if (Load("Vowel.Txt") != "File access denied" || !window_.display.empty()) return 31;
    if (Load("Oo.1") != "" || window_.display != "exact") return 32;
    return 0;
  });
  EXPECT_EQ(status, 0);
}

// A page whose read fails after the opens is reported, not shown as an empty page.
TEST_F(LoadFileTest, FailedReadIsReported) {
  // Reading the link speed of the loopback device fails: a regular file whose read errs.
  const char* failing = "/sys/class/net/lo/speed";
  {
    std::ifstream probe(failing);
    std::string content;
    if (!probe || std::getline(probe, content))
      GTEST_SKIP() << failing << " is missing or readable here; cannot make a read fail";
  }
  ::symlink(failing, "Oo.3");
  std::string className;
  EXPECT_EQ(Load("Oo.3", &className), "Read error on Oo.3");
  EXPECT_EQ(className, "EReadError");
  EXPECT_EQ(window_.display, "");
}

}  // namespace
