// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#include "EspeakRun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <stdexcept>

extern char** environ;

namespace RhymeLists {
namespace {

// Voices are names such as "en-gb-x-rp"; anything else is no voice of ours.
void CheckVoice(std::string_view voice) {
  bool plain = !voice.empty() && std::all_of(voice.begin(), voice.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
  });
  if (!plain) throw std::invalid_argument("no espeak-ng voice: " + std::string(voice));
}

class TempFile {
 public:
  TempFile() {
    std::string name = (std::filesystem::temp_directory_path() / "rhymelists-XXXXXX").string();
    // Close-on-exec from the start, so that an espeak-ng started meanwhile by another thread
    // does not hold it.
    int fd = mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) throw std::runtime_error("cannot make a temporary file for espeak-ng");
    close(fd);
    path_ = name;
  }
  ~TempFile() {
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
  }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// What `args` prints on its standard output; throws when it cannot be run or fails.
std::string Capture(std::vector<std::string> args, std::string_view what) {
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  // Close-on-exec, so that runs started side by side do not inherit each other's write ends:
  // a run's end of file would wait for every child holding a copy.
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("cannot open a pipe to espeak-ng");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  pid_t pid = 0;
  int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  if (spawned != 0) {
    close(fds[0]);
    throw std::runtime_error("cannot run " + args[0] + " (apt-get install espeak-ng)");
  }
  std::string text;
  std::array<char, 65536> buffer;
  for (ssize_t n; (n = read(fds[0], buffer.data(), buffer.size())) != 0;) {
    if (n < 0) {
      if (errno == EINTR) continue;
      break;
    }
    text.append(buffer.data(), static_cast<size_t>(n));
  }
  close(fds[0]);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error(args[0] + " failed on " + std::string(what));
  return text;
}

// Each word its own sentence, so that none runs on into the next; what espeak-ng prints.
std::string Run(const std::vector<std::string>& words, std::string_view voice, const char* mode) {
  TempFile input;
  {
    std::ofstream out(input.path(), std::ios::binary);
    for (const std::string& w : words) {
      if (w.find_first_of("\r\n") != std::string::npos)
        throw std::invalid_argument("a word for espeak-ng holds a line end");
      out << w << ".\n";
    }
    if (!out) throw std::runtime_error("cannot write " + input.path().string());
  }
  return Capture({std::string(kEspeakNg), "-q", mode, "--sep=_", "-v", std::string(voice), "-f",
                  input.path().string()},
                 std::to_string(words.size()) + " words");
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(at, end - at);
    size_t first = line.find_first_not_of(' ');
    size_t last = line.find_last_not_of(' ');
    out.push_back(first == std::string::npos ? "" : line.substr(first, last - first + 1));
    at = end + 1;
  }
  return out;
}

// espeak-ng takes about a millisecond a word; a few runs side by side keep the generator quick
// and give the same answers as one.
template <typename F>
auto InRuns(const std::vector<std::string>& words, F f) {
  constexpr size_t kRuns = 8;
  size_t per = std::max<size_t>(1, (words.size() + kRuns - 1) / kRuns);
  std::vector<std::future<decltype(f(words))>> runs;
  for (size_t from = 0; from < words.size(); from += per) {
    std::vector<std::string> part(
        words.begin() + static_cast<std::ptrdiff_t>(from),
        words.begin() + static_cast<std::ptrdiff_t>(std::min(words.size(), from + per)));
    runs.push_back(std::async(std::launch::async, f, std::move(part)));
  }
  std::vector<decltype(f(words))> results;
  for (auto& r : runs) results.push_back(r.get());
  return results;
}

}  // namespace

std::string EspeakMissing() {
  if (access(std::string(kEspeakNg).c_str(), X_OK) == 0) return {};
  return std::string(kEspeakNg) + " is missing (apt-get install espeak-ng)";
}

std::string EspeakRelease() {
  // "eSpeak NG text-to-speech: 1.51  Data at: /usr/lib/..."
  const std::string said = Capture({std::string(kEspeakNg), "--version"}, "--version");
  const std::string_view mark = "text-to-speech: ";
  const size_t from = said.find(mark);
  const size_t at = from == std::string::npos ? from : from + mark.size();
  const size_t end = at == std::string::npos ? at : said.find_first_of(" \n", at);
  if (at == std::string::npos || end == at)
    throw std::runtime_error("espeak-ng names no release: " + said);
  return said.substr(at, end - at);
}

std::vector<std::string> SpeakAll(const std::vector<std::string>& words, std::string_view voice) {
  CheckVoice(voice);
  auto parts = InRuns(words, [voice](const std::vector<std::string>& part) {
    std::vector<std::string> said = Lines(Run(part, voice, "-x"));
    if (said.size() != part.size())
      throw std::runtime_error("espeak-ng gave " + std::to_string(said.size()) + " lines for " +
                               std::to_string(part.size()) + " words");
    return said;
  });
  std::vector<std::string> all;
  for (auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

std::set<std::string> ListedWords(const std::vector<std::string>& words, std::string_view voice) {
  CheckVoice(voice);
  // The trace names a word it finds in its list ("Found: 'ballet' [baleI]") or whose stress
  // the list sets ("Flags:  weekend  $2"); a word made by spelling rules is only translated. A
  // word made from a listed stem ("Translate 'adults'", then "Found: 'adult'"; "weekends", then
  // "Flags:  weekend") takes the stem's stress, so it counts as listed too.
  auto parts = InRuns(words, [voice](const std::vector<std::string>& part) {
    std::set<std::string> asked(part.begin(), part.end()), listed;
    std::string current;
    for (const std::string& line : Lines(Run(part, voice, "-X"))) {
      std::string name;
      if (line.starts_with("Translate '")) {
        size_t end = line.find('\'', 11);
        if (end != std::string::npos && asked.count(line.substr(11, end - 11)))
          current = line.substr(11, end - 11);
      } else if (line.starts_with("Found: '")) {
        size_t end = line.find('\'', 8);
        if (end != std::string::npos) name = line.substr(8, end - 8);
      } else if (line.starts_with("Flags:")) {
        size_t from = line.find_first_not_of(' ', 6);
        if (from != std::string::npos) name = line.substr(from, line.find(' ', from) - from);
      }
      if (asked.count(name)) listed.insert(name);
      // A stem with a short ending (-s, -ed, -ing, -ness), not a prefix of a longer word.
      if (!name.empty() && current.starts_with(name) && current.size() <= name.size() + 4)
        listed.insert(current);
    }
    return listed;
  });
  std::set<std::string> all;
  for (auto& p : parts) all.insert(p.begin(), p.end());
  return all;
}

void PhonesWriter::Add(std::string_view phones) {
  std::string p(phones);
  if (size_t star = p.find('*'); star != std::string::npos) {
    p[star] = stress;
    stress = '0';
    vowel = true;
  }
  if (!out.empty()) out += ' ';
  out += p;
}

}  // namespace RhymeLists
