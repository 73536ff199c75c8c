#pragma once
// Tests that need a tool (an X server, the accessibility bus, ImageMagick) skip where it is
// missing, except on CI (CI=true), where a missing tool fails the test: a green CI run means
// they ran.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

namespace tidepane::testing {

inline bool ToolsRequired() {
    const char* ci = std::getenv("CI");
    return ci != nullptr && std::string_view(ci) == "true";
}

}  // namespace tidepane::testing

// Ends the current test or SetUp: skipped, or failed under CI=true. `reason` names the tool.
#define TIDEPANE_WITHOUT_TOOL(reason)                                                      \
    do {                                                                                   \
        if (::tidepane::testing::ToolsRequired()) {                                        \
            GTEST_FAIL() << (reason) << " (CI=true: tests that need it must run)";         \
        }                                                                                  \
        GTEST_SKIP() << (reason);                                                          \
    } while (false)
