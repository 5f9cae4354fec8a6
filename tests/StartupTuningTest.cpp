// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <QByteArray>
#include <QtGlobal>
#include <array>
#include <optional>
#include <ostream>

#include "CaseName.h"
#include "StartupTuning.h"

namespace {

// Checks whether StartupTuning::Expected foresees X11 from environment variables alone. Each case
// lists values in the order of this array, and Environment puts them in place for one test and
// restores the old ones when it ends. The environment belongs to the whole process, so without
// that a case would change the ones after it.
constexpr std::array kVariables{"VERSEWELL_NO_TUNING", "QT_QPA_PLATFORM", "WAYLAND_DISPLAY",
                                "XDG_SESSION_TYPE", "DISPLAY"};

// The environment of a start, each variable set or unset as given, and restored afterwards.
class Environment {
 public:
  // A null value removes the variable, while "" leaves it set but empty; the cases use both. The
  // old value is saved before it is overwritten, and only if there was one.
  explicit Environment(const std::array<const char*, kVariables.size()>& values) {
    for (std::size_t i = 0; i < kVariables.size(); ++i) {
      if (qEnvironmentVariableIsSet(kVariables[i])) saved_[i] = qgetenv(kVariables[i]);
      if (values[i])
        qputenv(kVariables[i], values[i]);
      else
        qunsetenv(kVariables[i]);
    }
  }
  // An empty optional means the variable was not set before, so it is removed rather than set to
  // an empty text.
  ~Environment() {
    for (std::size_t i = 0; i < kVariables.size(); ++i)
      if (saved_[i])
        qputenv(kVariables[i], *saved_[i]);
      else
        qunsetenv(kVariables[i]);
  }
  // A copy would restore the saved values a second time, at the end of its own life.
  Environment(const Environment&) = delete;
  Environment& operator=(const Environment&) = delete;

 private:
  std::array<std::optional<QByteArray>, kVariables.size()> saved_;
};

struct ExpectedCase {
  const char* what;
  std::array<const char*, kVariables.size()> values;  // in the order of kVariables
  bool expected;
  // Being a friend in the struct, it is found by argument type when GoogleTest prints a case.
  friend void PrintTo(const ExpectedCase& c, std::ostream* out) { *out << c.what; }
};

class ExpectedTest : public ::testing::TestWithParam<ExpectedCase> {};

// Before Qt has chosen its plugin, the tuning is expected only where it will choose X11.
TEST_P(ExpectedTest, FollowsThePluginQtWillChoose) {
  // Needs its name: an unnamed temporary would restore the variables before Expected is called.
  const Environment environment(GetParam().values);
  EXPECT_EQ(StartupTuning::Expected(), GetParam().expected);
}

// An explicit QT_QPA_PLATFORM outweighs the session: xcb is expected to tune even under Wayland.
// Only its first entry counts, without the options after a colon, so "xcb;wayland" gives true and
// "wayland;xcb" false. For turning off, "0" counts as not set and other words such as "yes" as
// set.
INSTANTIATE_TEST_SUITE_P(
    StartupTuning, ExpectedTest,
    ::testing::Values(
        ExpectedCase{"an X session", {nullptr, nullptr, nullptr, "x11", ":0"}, true},
        ExpectedCase{"X11 asked for", {nullptr, "xcb", "wayland-0", "wayland", ":0"}, true},
        ExpectedCase{
            "X11 asked for with options", {nullptr, "xcb:nomitshm", nullptr, nullptr, ":0"}, true},
        ExpectedCase{
            "X11 first of two", {nullptr, "xcb;wayland", "wayland-0", nullptr, ":0"}, true},
        ExpectedCase{"turned off", {"1", nullptr, nullptr, "x11", ":0"}, false},
        ExpectedCase{"turned off by any word", {"yes", "xcb", nullptr, nullptr, ":0"}, false},
        ExpectedCase{"zero leaves it on", {"0", "xcb", nullptr, nullptr, ":0"}, true},
        ExpectedCase{"Wayland asked for", {nullptr, "wayland", nullptr, nullptr, ":0"}, false},
        ExpectedCase{
            "Wayland first of two", {nullptr, "wayland;xcb", nullptr, nullptr, ":0"}, false},
        ExpectedCase{
            "a Wayland session with XWayland", {nullptr, nullptr, nullptr, "wayland", ":0"}, false},
        ExpectedCase{
            "a Wayland display with XWayland", {nullptr, nullptr, "wayland-0", "", ":0"}, false},
        ExpectedCase{"offscreen", {nullptr, "offscreen", nullptr, nullptr, nullptr}, false},
        ExpectedCase{"no display at all", {nullptr, nullptr, nullptr, nullptr, nullptr}, false}),
    [](const auto& info) { return CaseName(info.param.what); });

}  // namespace
