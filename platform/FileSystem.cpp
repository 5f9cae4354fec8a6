#include "FileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <string>

namespace FileSystem {
namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  auto lower = [](unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c; };
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [&](char x, char y) { return lower(x) == lower(y); });
}

int OpenExact(const std::string& entry, std::int64_t* size) {
  // O_NONBLOCK: opening a FIFO must not wait for a writer.
  int fd = ::open(entry.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return -errno;
  struct stat st;
  if (::fstat(fd, &st) != 0) {
    int error = errno;
    ::close(fd);
    return -error;
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    return -EACCES;
  }
  if (size) *size = st.st_size;
  return fd;
}

// The entry spelt like `name`, else the first in byte order that differs only in case; empty
// when none does.
std::string FindIgnoringCase(std::string_view name) {
  std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir("."), ::closedir);
  if (!dir) return {};
  std::string best;
  while (const dirent* entry = ::readdir(dir.get())) {
    std::string_view candidate = entry->d_name;
    if (candidate == name) return std::string(candidate);
    if (SameIgnoringCase(candidate, name) && (best.empty() || candidate < best)) best = candidate;
  }
  return best;
}

}  // namespace

int OpenForReading(std::string_view name, std::int64_t* size) {
  name = name.substr(0, kMaxNameLength);
  if (name.empty() || name.find('/') != std::string_view::npos) return -ENOENT;
  // The exact spelling wins when it exists, so try it before scanning the directory.
  std::string exact(name);
  int fd = OpenExact(exact, size);
  if (fd != -ENOENT) return fd;
  std::string entry = FindIgnoringCase(name);
  if (entry.empty() || entry == exact) return -ENOENT;
  return OpenExact(entry, size);
}

}  // namespace FileSystem
