#include "FileStream.h"

#include <unistd.h>

#include <cerrno>

#include "Exceptions.h"
#include "FileSystem.h"

TFileStream::TFileStream(const std::string& name) : name_(name) {
  fd_ = FileSystem::OpenForReading(name_, &size_);
  if (fd_ < 0) throw EFOpenError("Cannot open file " + name_);
}

TFileStream::~TFileStream() { ::close(fd_); }

std::size_t TFileStream::Read(void* buffer, std::size_t count) {
  ssize_t got;
  do {
    got = ::read(fd_, buffer, count);
  } while (got < 0 && errno == EINTR);
  if (got < 0) throw EReadError("Read error on " + name_);
  return static_cast<std::size_t>(got);
}
