#pragma once

#include <cstdint>
#include <string_view>

// The old file system's view of the current directory: a bare name, letters matched without
// regard to case, at most the first 79 characters of it used.
namespace FileSystem {

inline constexpr std::size_t kMaxNameLength = 79;

// Opens `name` from the current directory for reading only, shared: the entry spelt exactly
// like it if there is one, else the first, in byte order, that differs only in case. A name
// with a '/' never matches: no directory part ever reaches the file system. Returns the
// descriptor, or -errno. Anything but a regular file is refused with -EACCES and never blocks (a
// FIFO). `size`, when given, receives the file's length as the open found it.
int OpenForReading(std::string_view name, std::int64_t* size = nullptr);

}  // namespace FileSystem
