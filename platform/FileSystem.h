// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The old file system's view of the current directory: a bare name, letters matched without
// regard to case, at most the first 79 characters of it used. Every call the program makes to the
// operating system's files is in FileSystem.cpp, so a port changes that one file.
namespace FileSystem {

inline constexpr std::size_t kMaxNameLength = 79;

// A file of the current directory open for reading only, shared with other opens of it. It owns
// its descriptor: it moves, never copies, and closes quietly when destroyed. Failures are
// returned as errno values (0 for none), for the caller to name.
class File {
 public:
  File() = default;
  ~File();
  File(File&& other) noexcept;
  File& operator=(File&& other) noexcept;

  // Opens the entry spelt exactly like `name` if there is one, else the first, in byte order,
  // that differs only in case; the folder is scanned only in that second case, and a scan that
  // fails gives its own errno. A name with a '/' never matches: no directory part ever reaches
  // the file system. Anything but a regular file is refused with EACCES, and never blocks (a
  // FIFO).
  [[nodiscard]] int Open(std::string_view name);
  // Opens `entry`, a name exactly as the directory holds it (as Open found it), without a scan.
  [[nodiscard]] int OpenEntry(std::string_view entry);

  // The opened entry's name as the directory spells it.
  const std::string& Entry() const { return entry_; }
  // The file's length in bytes as the open found it.
  std::int64_t Size() const { return size_; }
  // Reads until `count` bytes have come, the end of the file, or a failure (`error`, else 0):
  // a read may deliver less than asked at any point. Returns how many bytes came.
  std::size_t Read(void* buffer, std::size_t count, int& error);
  // Returns 0 or the errno of the failure; the descriptor is released either way.
  [[nodiscard]] int Close();

 private:
  int fd_ = -1;
  std::int64_t size_ = 0;
  std::string entry_;
};

// Descriptors held in reserve while the program runs, for what must still work when every other
// one is taken: given up just before the need, taken back after it. Held from construction.
class Spare {
 public:
  explicit Spare(std::size_t count) : count_(count) { Take(); }
  ~Spare() { Release(); }
  Spare(const Spare&) = delete;
  Spare& operator=(const Spare&) = delete;

  // Takes back as many as it can while as many again stay free: the toolkit too may need one at
  // any time (each new thread does), and would end the program without it.
  void Take();
  void Release();
  std::size_t Held() const { return fds_.size(); }

 private:
  std::size_t count_;
  std::vector<int> fds_;
};

// The calls File makes of the operating system.
enum class Call { Open, Stat, Read, Close, OpenDir, ReadDir };

// For tests: asked before each call is made. A nonzero result is an errno that the call fails
// with instead (a close is made even so, as Linux releases the descriptor whatever close
// reports). Before a read it may lower `count`, to make the read short. Empty: no faults.
using FaultHook = std::function<int(Call call, std::size_t& count)>;
void SetFaultHook(FaultHook hook);

}  // namespace FileSystem
