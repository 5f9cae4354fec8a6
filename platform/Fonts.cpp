// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#include "Fonts.h"

#include <QGuiApplication>
#include <QScreen>
#include <map>
#include <string>

namespace Fonts {
namespace {

struct StandInRow {
  std::string_view face;
  const char* standIn;
};

// Liberation Serif has the metrics of Times New Roman. Cantarell at 13 pixels measures the text
// height of 16 that the layouts were designed around.
constexpr StandInRow kStandIns[] = {
    {"System", "Cantarell"},
    {"Times New Roman", "Liberation Serif"},
    {"Times", "Liberation Serif"},
};

// The transparent std::less<> lets StandIn look up a string_view without building a std::string.
std::map<std::string, QString, std::less<>>& Overrides() {
  static std::map<std::string, QString, std::less<>> overrides;
  return overrides;
}

}  // namespace

int ScreenPixelsPerInch() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // With no screen, the design density makes Make leave heights unscaled.
  return screen ? qRound(screen->logicalDotsPerInchY()) : kDesignPixelsPerInch;
}

// An override wins over the table, and a face found in neither is returned under its own name.
// Both lookups need the exact spelling, case included.
QString StandIn(std::string_view face) {
  if (auto it = Overrides().find(face); it != Overrides().end()) return it->second;
  for (const auto& row : kStandIns)
    if (row.face == face) return row.standIn;
  return QString::fromLatin1(face.data(), static_cast<qsizetype>(face.size()));
}

// Keeps the override already in force, if any, for the destructor to put back; nested overrides of
// one face must therefore end in reverse order.
StandInOverride::StandInOverride(std::string_view face, const QString& standIn) : face_(face) {
  if (auto it = Overrides().find(face_); it != Overrides().end()) previous_ = it->second;
  Overrides()[face_] = standIn;
}

StandInOverride::~StandInOverride() {
  if (previous_)
    Overrides()[face_] = *previous_;
  else
    Overrides().erase(face_);
}

QFont Make(const FontSpec& stored, int pixelsPerInch) {
  QFont font(StandIn(stored.face));
  const int height = stored.height < 0 ? -stored.height : stored.height;
  // Adding half the divisor rounds to the nearest pixel instead of down: a stored height of -13 at
  // one and a half times the design density comes to 19.5 and gives 20.
  font.setPixelSize((height * pixelsPerInch + kDesignPixelsPerInch / 2) / kDesignPixelsPerInch);
  font.setBold(stored.bold);
  font.setStyleStrategy(QFont::PreferDefault);
  return font;
}

}  // namespace Fonts
