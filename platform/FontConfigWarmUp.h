// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#pragma once

#include <thread>

// The font configuration, read on a short-lived helper thread while the toolkit starts, so that
// the first font the program asks for finds it loaded. Reading it is all the thread does: it runs
// only the font library's own initialisation, which the toolkit would otherwise run itself on
// first use, and has ended when Wait returns. It runs on another processor than the thread that
// made it, where there is another. Only where the start-up's tuning is expected on.
class FontConfigWarmUp {
 public:
  FontConfigWarmUp();
  ~FontConfigWarmUp() { Wait(); }
  FontConfigWarmUp(const FontConfigWarmUp&) = delete;
  FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

  void Wait();

 private:
  std::thread thread_;
};
