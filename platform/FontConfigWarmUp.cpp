#include "FontConfigWarmUp.h"

#include <fontconfig/fontconfig.h>

// FcInit loads the same default configuration and font caches that the first lookup would.
FontConfigWarmUp::FontConfigWarmUp() : thread_([] { FcInit(); }) {}

void FontConfigWarmUp::Wait() {
  if (thread_.joinable()) thread_.join();
}
