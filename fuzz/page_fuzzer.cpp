// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

// Arbitrary bytes through the conversion and through a whole load of a page file.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "Exceptions.h"
#include "LoadFile.h"
#include "PageText.h"
#include "Selection.h"

namespace {

class CapturingWindow : public PageWindow {
 public:
  void UncheckVowelButton(std::size_t) override {}
  void ClearDisplay() override { text.clear(); }
  void SetDisplayText(std::string_view t) override { text = t; }
  std::string text;
};

// The byte rules one byte at a time, as plainly as they can be said: the fast conversion must
// give the same text for every input.
std::string Reference(std::string_view in) {
  std::string out;
  for (std::size_t i = 0; i < in.size(); ++i) {
    const auto c = static_cast<unsigned char>(in[i]);
    const bool lfNext = i + 1 < in.size() && in[i + 1] == '\n';
    if (c == 0) break;
    if (c == '\n') {
      out += "\r\n";
    } else if (c == '\r') {
      out += "\r\n";
      if (lfNext) ++i;
    } else if (c == 0xEC && lfNext) {
      ++i;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

// Loads look in the current directory, but libFuzzer reads its corpus and writes its findings
// relative to the directory it was started in: each load alone runs in the page directory.
struct Directories {
  std::string pages;
  int home = -1, pageFd = -1;
};
Directories& Dirs() {
  static Directories dirs;
  return dirs;
}

constexpr const char* kPage = "Fz.1";

// A run that ends by itself ends with exit(), and the page directory goes with it. After a
// sanitizer's report in a load it stays, holding the input as Fz.1 and libFuzzer's copy of it.
void RemovePageDirectory() {
  (void)::unlinkat(Dirs().pageFd, kPage, 0);
  (void)::rmdir(Dirs().pages.c_str());
}

// A failed check leaves the input beside the corpus, where libFuzzer was started, and no page
// directory.
void Check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "fuzz: %s\n", what);
    if (Dirs().home >= 0) {
      (void)::fchdir(Dirs().home);
      RemovePageDirectory();
    }
    std::abort();
  }
}

class InPageDirectory {
 public:
  InPageDirectory() { Check(::fchdir(Dirs().pageFd) == 0, "cannot enter the page directory"); }
  ~InPageDirectory() { Check(::fchdir(Dirs().home) == 0, "cannot leave the page directory"); }
  InPageDirectory(const InPageDirectory&) = delete;
  InPageDirectory& operator=(const InPageDirectory&) = delete;
};

// A run stopped by Ctrl-C or SIGTERM ends in libFuzzer's handler with _Exit, past atexit: ours
// goes first, with calls a signal handler may make, and hands over to it.
struct sigaction previousInt, previousTerm;

void RemoveThenPass(int signal, siginfo_t* info, void* context) {
  RemovePageDirectory();
  const struct sigaction& previous = signal == SIGINT ? previousInt : previousTerm;
  if (previous.sa_flags & SA_SIGINFO) {
    previous.sa_sigaction(signal, info, context);
  } else if (previous.sa_handler != SIG_DFL) {
    previous.sa_handler(signal);
  } else {
    ::signal(signal, SIG_DFL);
    ::raise(signal);
  }
}

void RemoveOnSignal(int signal, struct sigaction& previous) {
  struct sigaction ours {};
  ours.sa_sigaction = RemoveThenPass;
  ours.sa_flags = SA_SIGINFO;
  sigemptyset(&ours.sa_mask);
  if (::sigaction(signal, nullptr, &previous) == 0 && previous.sa_handler != SIG_IGN)
    ::sigaction(signal, &ours, nullptr);
}

// Made at the first input, not at start: by then libFuzzer has set its own signal handlers, and
// a process that only runs -jobs makes none.
void MakePageDirectory() {
  std::string pattern = (std::filesystem::temp_directory_path() / "versewell-fuzz-XXXXXX").string();
  Check(::mkdtemp(pattern.data()) != nullptr, "no temporary directory");
  Directories& dirs = Dirs();
  dirs.pages = pattern;
  dirs.home = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  dirs.pageFd = ::open(pattern.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  Check(dirs.home >= 0 && dirs.pageFd >= 0, "cannot open the directories");
  std::atexit(RemovePageDirectory);
  RemoveOnSignal(SIGINT, previousInt);
  RemoveOnSignal(SIGTERM, previousTerm);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string text = ConvertPageBytes(bytes);
  Check(text == Reference(bytes), "conversion differs from the byte rules");
  Check(text.size() <= 2 * size, "text longer than twice the page");
  Check(text.find('\0') == std::string::npos, "NUL in the text");

  static const bool made = (MakePageDirectory(), true);
  (void)made;
  InPageDirectory inPages;
  if (FILE* f = std::fopen(kPage, "wb")) {
    std::fwrite(data, 1, size, f);
    std::fclose(f);
  }
  CapturingWindow window;
  Rimescrn::ResetSelection();
  try {
    Rimescrn::LoadFile("fz.1", window);
    Check(size <= kMaxPageBytes && window.text == text, "loaded text differs from conversion");
  } catch (const EOutOfResources&) {
    Check(size > kMaxPageBytes && window.text.empty(), "size rule");
  }
  return 0;
}
