#include "TextFile.h"

#include <unistd.h>

#include <cerrno>

#include "Exceptions.h"
#include "FileSystem.h"
#include "IoErrors.h"

TTextFile::~TTextFile() {
  if (fd_ >= 0) ::close(fd_);
}

void TTextFile::Reset() {
  if (fd_ >= 0) Close();
  int fd = FileSystem::OpenForReading(name_);
  if (fd < 0) throw EInOutError(InOutErrorCode(-fd));
  fd_ = fd;
}

void TTextFile::Close() {
  int fd = fd_;
  fd_ = -1;  // Linux releases the descriptor even when close reports an error
  if (fd >= 0 && ::close(fd) != 0) throw EInOutError(InOutErrorCode(errno));
}
