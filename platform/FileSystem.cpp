// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#include "FileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <utility>

namespace FileSystem {
namespace {

FaultHook& Hook() {
  static FaultHook hook;
  return hook;
}

int Fault(Call call, std::size_t& count) { return Hook() ? Hook()(call, count) : 0; }

int Fault(Call call) {
  std::size_t unused = 0;
  return Fault(call, unused);
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  auto lower = [](unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c; };
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [&](char x, char y) {
    return lower(static_cast<unsigned char>(x)) == lower(static_cast<unsigned char>(y));
  });
}

int OpenDescriptor(const std::string& path, int& fd) {
  for (;;) {
    if (const int injected = Fault(Call::Open)) {
      if (injected == EINTR) continue;
      return injected;
    }
    // O_NONBLOCK: opening a FIFO must not wait for a writer.
    fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd >= 0) return 0;
    if (errno != EINTR) return errno;
  }
}

int CloseDescriptor(int fd) {
  const int injected = Fault(Call::Close);
  const int error = ::close(fd) == 0 ? 0 : errno;
  // Linux has released the descriptor even when close was interrupted: nothing is lost.
  const int result = injected ? injected : error;
  return result == EINTR ? 0 : result;
}

// The first entry, in byte order, that differs from `name` only in case, into `found`. The exact
// spelling is skipped: its open has already said it is not there (a dangling link, say).
// Returns 0, ENOENT when none matches, or the scan's own errno.
int FindIgnoringCase(std::string_view name, std::string& found) {
  found.clear();
  if (const int injected = Fault(Call::OpenDir)) return injected;
  std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir("."), ::closedir);
  if (!dir) return errno;
  for (;;) {
    if (const int injected = Fault(Call::ReadDir)) return injected;
    errno = 0;  // readdir tells the end from a failure only by errno
    const dirent* entry = ::readdir(dir.get());
    if (!entry) {
      if (errno != 0) return errno;
      break;
    }
    const std::string_view candidate = entry->d_name;
    if (candidate != name && SameIgnoringCase(candidate, name) &&
        (found.empty() || candidate < found))
      found = candidate;
  }
  return found.empty() ? ENOENT : 0;
}

}  // namespace

File::~File() {
  if (fd_ >= 0) (void)CloseDescriptor(fd_);
}

File::File(File&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      size_(std::exchange(other.size_, 0)),
      entry_(std::move(other.entry_)) {}

File& File::operator=(File&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) (void)CloseDescriptor(fd_);
    fd_ = std::exchange(other.fd_, -1);
    size_ = std::exchange(other.size_, 0);
    entry_ = std::move(other.entry_);
  }
  return *this;
}

int File::Open(std::string_view name) {
  name = name.substr(0, kMaxNameLength);
  if (name.empty() || name.find('/') != std::string_view::npos) return ENOENT;
  // The exact spelling wins when it exists, and costs no scan.
  const int error = OpenEntry(name);
  if (error != ENOENT) return error;
  std::string found;
  if (const int scanError = FindIgnoringCase(name, found)) return scanError;
  return OpenEntry(found);
}

int File::OpenEntry(std::string_view entry) {
  *this = File();
  File opened;  // closes the descriptor again when a check below fails
  opened.entry_ = entry;
  if (const int error = OpenDescriptor(opened.entry_, opened.fd_)) return error;
  struct stat st;
  if (const int injected = Fault(Call::Stat)) return injected;
  if (::fstat(opened.fd_, &st) != 0) return errno;
  if (!S_ISREG(st.st_mode)) return EACCES;
  opened.size_ = st.st_size;
  *this = std::move(opened);
  return 0;
}

std::size_t File::Read(void* buffer, std::size_t count, int& error) {
  error = 0;
  auto* bytes = static_cast<char*>(buffer);
  std::size_t got = 0;
  while (got < count) {
    std::size_t ask = count - got;
    if (const int injected = Fault(Call::Read, ask)) {
      if (injected == EINTR) continue;
      error = injected;
      break;
    }
    const ssize_t n = ::read(fd_, bytes + got, std::min(ask, count - got));
    if (n > 0) {
      got += static_cast<std::size_t>(n);
    } else if (n == 0) {
      break;  // the file ended early: it shrank after the open
    } else if (errno != EINTR) {
      error = errno;
      break;
    }
  }
  return got;
}

int File::Close() {
  if (fd_ < 0) return 0;
  return CloseDescriptor(std::exchange(fd_, -1));
}

// Not a page file's calls: no fault is asked for.
void Spare::Take() {
  Release();
  std::vector<int> opened;
  while (opened.size() < 2 * count_) {
    const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (fd < 0) break;
    opened.push_back(fd);
  }
  const std::size_t keep = opened.size() > count_ ? opened.size() - count_ : 0;
  for (std::size_t i = keep; i < opened.size(); ++i) ::close(opened[i]);
  opened.resize(keep);
  fds_ = std::move(opened);
}

void Spare::Release() {
  for (const int fd : fds_) ::close(fd);
  fds_.clear();
}

void SetFaultHook(FaultHook hook) { Hook() = std::move(hook); }

}  // namespace FileSystem
