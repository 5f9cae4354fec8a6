#include "FontConfigWarmUp.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

// FcInit loads the same default configuration and font caches that the first lookup would.
FontConfigWarmUp::FontConfigWarmUp() {
  try {
    thread_ = std::thread([] { FcInit(); });
  } catch (const std::system_error&) {
    // No thread to be had: the toolkit reads the configuration itself when it first needs it.
  }
}

void FontConfigWarmUp::Wait() {
  if (thread_.joinable()) thread_.join();
}
