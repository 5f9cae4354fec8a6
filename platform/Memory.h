// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <functional>

// Address space, asked of the kernel directly: Qt's own allocations end the program when they
// fail, so what they will need is asked for first, where a failure can still be reported.
namespace Memory {

// Whether `bytes` of address space can be had now: mapped and given straight back, untouched.
bool CanHave(std::size_t bytes);

// Address space held in reserve while the program runs, for what must still work when no more
// can be had: given up just before the need, taken back after it. Mapped without access, it
// costs no memory, only room in the address space. Held from construction.
class Reserve {
 public:
  explicit Reserve(std::size_t bytes) : bytes_(bytes) { Take(); }
  ~Reserve() { Release(); }
  Reserve(const Reserve&) = delete;
  Reserve& operator=(const Reserve&) = delete;

  // Takes it back only while as much again stays free for the rest of the program.
  void Take();
  void Release();
  bool Held() const { return base_ != nullptr; }

 private:
  std::size_t bytes_;
  void* base_ = nullptr;
};

// For tests: asked before each CanHave; false makes it fail. Empty: no faults.
using FaultHook = std::function<bool(std::size_t bytes)>;
void SetFaultHook(FaultHook hook);

}  // namespace Memory
