// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>
#include <optional>
#include <string>
#include <string_view>

// A font as a layout stores it: the face name, the height (negative: the character height in
// pixels on a screen of 96 pixels per inch), and the style. Colour is always the default here.
struct FontSpec {
  std::string_view face;
  int height;
  bool bold = false;
};

namespace Fonts {

// The layouts were designed at this density, with the window font 16 pixels high.
inline constexpr int kDesignPixelsPerInch = 96;
inline constexpr int kDesignTextHeight = 16;

// The face that stands in for a Windows face that does not exist here.
QString StandIn(std::string_view face);
// Logical pixels per inch of the primary screen.
int ScreenPixelsPerInch();

// For a test: while it lives, `standIn` stands in for `face`; afterwards what stood in before
// does again.
class StandInOverride {
 public:
  StandInOverride(std::string_view face, const QString& standIn);
  ~StandInOverride();
  StandInOverride(const StandInOverride&) = delete;
  StandInOverride& operator=(const StandInOverride&) = delete;

 private:
  std::string face_;
  std::optional<QString> previous_;
};

// The font a layout stores, for a screen of `pixelsPerInch`.
QFont Make(const FontSpec& stored, int pixelsPerInch);

}  // namespace Fonts
