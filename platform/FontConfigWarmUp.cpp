// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#include "FontConfigWarmUp.h"

#include <fontconfig/fontconfig.h>
#include <pthread.h>
#include <sched.h>

#include <cstddef>
#include <system_error>

#include "StartupTuning.h"

namespace {

// Moves `thread` off processor `cpu`, where it may run elsewhere. Should that fail, the thread
// runs wherever the scheduler puts it.
void KeepOffProcessor(pthread_t thread, int cpu) {
  if (cpu < 0) return;
  const auto slot = static_cast<std::size_t>(cpu);
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (pthread_getaffinity_np(thread, sizeof allowed, &allowed) != 0 || !CPU_ISSET(slot, &allowed) ||
      CPU_COUNT(&allowed) < 2)
    return;
  CPU_CLR(slot, &allowed);
  pthread_setaffinity_np(thread, sizeof allowed, &allowed);
}

}  // namespace

// FcInit loads the same default configuration and font caches that the first lookup would.
FontConfigWarmUp::FontConfigWarmUp() {
  if (!StartupTuning::Expected()) return;
  const int callerCpu = sched_getcpu();
  try {
    thread_ = std::thread([] { FcInit(); });
  } catch (const std::system_error&) {
    // No thread to be had: the toolkit reads the configuration itself when it first needs it.
    return;
  }
  // While the toolkit connects to the display, the starting thread waits for dozens of replies.
  // Sharing its processor with the warm-up, it would wait again each time to be run; the
  // warm-up goes to another processor if there is one.
  KeepOffProcessor(thread_.native_handle(), callerCpu);
}

void FontConfigWarmUp::Wait() {
  if (thread_.joinable()) thread_.join();
}
