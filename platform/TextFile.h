#pragma once

#include <string>

// A text file of the run-time library, used here only to open a file by name for reading and
// close it again. Failures raise EInOutError with the code's message.
class TTextFile {
 public:
  explicit TTextFile(std::string name) : name_(std::move(name)) {}
  ~TTextFile();
  TTextFile(const TTextFile&) = delete;
  TTextFile& operator=(const TTextFile&) = delete;

  void Reset();  // open for reading: read only, shared
  void Close();
  bool IsOpen() const { return fd_ >= 0; }

 private:
  std::string name_;
  int fd_ = -1;
};
