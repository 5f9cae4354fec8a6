// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#pragma once

class TApplication;

// The start-up steps on an application object: title, main window, then the title page over it.
void StartVersewell(TApplication& app);

// Starts the program, runs it until the quit request and shuts it down. Returns the exit code:
// 0 after a normal end, 1 when start-up fails before the message loop runs.
int RunVersewell();
