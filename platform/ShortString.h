// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

#pragma once

#include <ostream>
#include <string>
#include <string_view>

// The run-time library's short string: at most 255 characters; a longer value keeps its first 255.
class ShortString {
 public:
  static constexpr std::size_t kMaxLength = 255;

  ShortString() = default;
  // Cuts by bytes: a text of 300 keeps the first 255, and an empty one stays empty.
  ShortString(std::string_view text) : value_(text.substr(0, kMaxLength)) {}
  // Needs a non-null pointer to text ending in a zero character.
  ShortString(const char* text) : ShortString(std::string_view(text)) {}
  ShortString(const std::string& text) : ShortString(std::string_view(text)) {}

  const std::string& str() const { return value_; }
  bool empty() const { return value_.empty(); }
  std::size_t size() const { return value_.size(); }
  // The view points into this object, so it must not outlive it.
  operator std::string_view() const { return value_; }

  // `b` is not cut first, so a text of 300 differs from the ShortString made of it.
  friend bool operator==(const ShortString& a, std::string_view b) { return a.value_ == b; }
  friend std::ostream& operator<<(std::ostream& out, const ShortString& s) {
    return out << s.value_;
  }
  // Joined in full, then cut: 250 and 10 characters give 255.
  friend ShortString operator+(const ShortString& a, std::string_view b) {
    return ShortString(a.value_ + std::string(b));
  }

 private:
  std::string value_;
};
