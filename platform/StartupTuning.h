// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT
#pragma once

// Whether the start-up's speed-ups are used. Each was measured on Qt's X11 plugin and is used
// only there; VERSEWELL_NO_TUNING=1 turns them all off, to tell whether one of them is behind a
// fault or a slower start.
namespace StartupTuning {

// Once Qt's application object exists.
bool On();

// Before the application object exists, when the plugin is not chosen yet: whether Qt will
// choose its X11 plugin, as it chooses from the environment. Where unsure, no.
bool Expected();

// For tests on Qt's offscreen plugin: while one lives, the tuning is on there as on X11.
class AsOnX11 {
 public:
  AsOnX11();
  ~AsOnX11();
  AsOnX11(const AsOnX11&) = delete;
  AsOnX11& operator=(const AsOnX11&) = delete;
};

}  // namespace StartupTuning
