// Tests of the tool's own words: asking for help, and words it does not know.

#include <gtest/gtest.h>

#include "cli/RunTidepane.h"
#include "support/TestHome.h"

namespace tidepane::testing {
namespace {

// Each help form exits with 0 and prints the usage on standard output only. A topic's help narrows
// it: reg's help leaves out snapshot, profile's leaves out reg, and snapshot's leaves out profile.
TEST(ToolUsage, HelpGoesToStandardOutputAndSucceeds) {
    TestHome home;
    const struct {
        std::vector<std::string> arguments;
        std::string shows;
        // An empty string here means the case checks only what is shown.
        std::string omits;
    } cases[] = {
        {{"--help"}, "tidepane snapshot", ""},
        {{"help"}, "tidepane reg get KEYPATH NAME", ""},
        {{"reg", "--help"}, "tidepane reg get KEYPATH NAME", "tidepane snapshot"},
        {{"profile", "--help"}, "tidepane profile", "tidepane reg"},
        {{"snapshot", "--help"}, "tidepane snapshot", "tidepane profile"},
    };
    for (const auto& c : cases) {
        const ToolRun run = RunTidepane(c.arguments, home.root());
        const std::string label = ::testing::PrintToString(c.arguments);
        EXPECT_EQ(run.exitCode, 0) << label;
        EXPECT_TRUE(run.out.starts_with("usage:\n")) << label << run.out;
        EXPECT_NE(run.out.find(c.shows), std::string::npos) << label << run.out;
        if (!c.omits.empty()) {
            EXPECT_EQ(run.out.find(c.omits), std::string::npos) << label << run.out;
        }
        EXPECT_EQ(run.err, "") << label;
    }
}

// None of these is a valid call: no words, an unknown word, a near-miss of --help, and help forms
// followed by an extra word. Each must give status 2, print nothing on standard output, and point
// to "tidepane help" on standard error.
TEST(ToolUsage, UnknownWordsShowTheUsageOnStandardErrorWithStatusTwo) {
    TestHome home;
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{}, {"nosuch"}, {"--helpme"}, {"help", "extra"}, {"reg", "--help", "x"}}) {
        const ToolRun run = RunTidepane(arguments, home.root());
        const std::string label = ::testing::PrintToString(arguments);
        EXPECT_EQ(run.exitCode, 2) << label;
        EXPECT_EQ(run.out, "") << label;
        EXPECT_NE(run.err.find("tidepane help"), std::string::npos) << label << run.err;
    }
}

}  // namespace
}  // namespace tidepane::testing
