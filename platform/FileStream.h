#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// A read-only byte stream on a file opened by name, shared with other opens of it.
class TFileStream {
 public:
  // Raises EFOpenError "Cannot open file <name>" when the file cannot be opened.
  explicit TFileStream(const std::string& name);
  ~TFileStream();
  TFileStream(const TFileStream&) = delete;
  TFileStream& operator=(const TFileStream&) = delete;

  // Bytes from the read position (the start) to the end, as the file system had them at the open.
  std::int64_t Size() const { return size_; }
  // One read request of at most `count` bytes; returns how many came. A failed read raises
  // EReadError "Read error on <name>".
  std::size_t Read(void* buffer, std::size_t count);

 private:
  std::string name_;
  int fd_ = -1;
  std::int64_t size_ = 0;
};
