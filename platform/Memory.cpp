// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT
#include "Memory.h"

#include <sys/mman.h>

#include <utility>

namespace Memory {
namespace {

FaultHook& Hook() {
  static FaultHook hook;
  return hook;
}

void* Map(std::size_t bytes) {
  void* at = ::mmap(nullptr, bytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  return at == MAP_FAILED ? nullptr : at;
}

}  // namespace

bool CanHave(std::size_t bytes) {
  // The hook is asked first, even for zero bytes.
  if (Hook() && !Hook()(bytes)) return false;
  // mmap refuses a length of zero, so this is answered without it.
  if (bytes == 0) return true;
  void* at = Map(bytes);
  if (!at) return false;
  ::munmap(at, bytes);
  return true;
}

void Reserve::Take() {
  if (base_) return;
  // For a reserve of 64 MiB this maps 128 MiB in one piece and returns the upper half. If that
  // fails, nothing is held.
  char* both = static_cast<char*>(Map(2 * bytes_));
  if (!both) return;
  ::munmap(both + bytes_, bytes_);
  base_ = both;
}

void Reserve::Release() {
  // Clearing `base_` makes a second Release harmless.
  if (base_) ::munmap(std::exchange(base_, nullptr), bytes_);
}

void SetFaultHook(FaultHook hook) { Hook() = std::move(hook); }

}  // namespace Memory
