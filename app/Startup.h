// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#pragma once

class TApplication;

// The desktop entry the program is listed under when started as "versewell".
inline constexpr const char* kDesktopFileName = "org.versewell.versewell";

// The start-up steps on an application object: title, main window, then the title page over it.
// `desktopFileName` names the desktop entry its windows belong to.
void StartVersewell(TApplication& app, const char* desktopFileName = kDesktopFileName);

// Starts the program, runs it until the quit request and shuts it down. Returns the exit code:
// 0 after a normal end, 1 when start-up fails before the message loop runs. `programPath` is the
// name the program was started by (argv[0]), or null.
int RunVersewell(const char* programPath);
