// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT
#include "StartupTuning.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QtGlobal>

namespace StartupTuning {
namespace {

int asOnX11 = 0;

bool TurnedOff() {
  const QByteArray off = qgetenv("VERSEWELL_NO_TUNING");
  return !off.isEmpty() && off != "0";
}

}  // namespace

bool On() {
  if (TurnedOff() || !qGuiApp) return false;
  const QString platform = QGuiApplication::platformName();
  return platform == QLatin1String("xcb") ||
         (asOnX11 > 0 && platform == QLatin1String("offscreen"));
}

bool Expected() {
  if (TurnedOff()) return false;
  // QT_QPA_PLATFORM names the plugins to try in turn, each with its options after a colon.
  const QByteArray asked = qgetenv("QT_QPA_PLATFORM");
  if (!asked.isEmpty()) return asked.split(';').first().split(':').first() == "xcb";
  // Without it, Qt on Linux tries Wayland first wherever a Wayland session is announced.
  return !qEnvironmentVariableIsSet("WAYLAND_DISPLAY") &&
         qgetenv("XDG_SESSION_TYPE") != "wayland" && qEnvironmentVariableIsSet("DISPLAY");
}

AsOnX11::AsOnX11() { ++asOnX11; }
AsOnX11::~AsOnX11() { --asOnX11; }

}  // namespace StartupTuning
