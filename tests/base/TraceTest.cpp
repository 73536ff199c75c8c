// The trace log: one stamped line per message when TIDEPANE_TRACE names a file.

#include <gtest/gtest.h>

#include <QLocale>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

#include "base/Trace.h"
#include "support/TestHome.h"

namespace tidepane {
namespace {

// Reads the file byte for byte; a missing file gives an empty string because the stream fails at
// once.
std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class TraceLog : public ::testing::Test {
protected:
    // The variable is unset in the destructor body, before the home member is removed, so no later
    // test writes into a vanished folder.
    ~TraceLog() override { ::unsetenv("TIDEPANE_TRACE"); }
    testing::TestHome home;
};

TEST_F(TraceLog, AppendsOneStampedLinePerMessage) {
    const auto file = home.root() / "trace.log";
    ::setenv("TIDEPANE_TRACE", file.c_str(), 1);
    Trace("SetGlobalSettings started");
    Trace("got global settings");
    const std::string text = Contents(file);
    // Each line needs only an h:mm:ss time somewhere before ": message". The match also requires
    // the lines in call order with nothing else in the file.
    const std::regex line(R"([^\n]*\d+:\d\d:\d\d[^\n]*: SetGlobalSettings started\n[^\n]*: got global settings\n)");
    EXPECT_TRUE(std::regex_match(text, line)) << text;
}

TEST_F(TraceLog, NothingWithoutTheVariableAndNoFailureOnAFileThatCannotOpen) {
    // Counts every entry under the home, so any file or folder the trace creates would change the
    // number.
    const auto entries = [this] {
        return std::distance(std::filesystem::recursive_directory_iterator(home.root()),
                             std::filesystem::recursive_directory_iterator());
    };
    const auto before = entries();
    ::unsetenv("TIDEPANE_TRACE");
    Trace("nowhere");
    ::setenv("TIDEPANE_TRACE", "", 1);
    // An empty value counts the same as no variable.
    Trace("nowhere");
    EXPECT_EQ(entries(), before);
    ::setenv("TIDEPANE_TRACE", (home.root() / "no-such-folder" / "trace.log").c_str(), 1);
    EXPECT_NO_THROW(Trace("lost"));
    // A log path in a missing folder is silently dropped, and the folder is not created.
    EXPECT_FALSE(std::filesystem::exists(home.root() / "no-such-folder"));
}

TEST_F(TraceLog, StampCarriesTheFractionOfTheSecond) {
    // The decimal point comes from the system locale, so each expected ending is built from it.
    const std::string point = QLocale::system().decimalPoint().toStdString();
    struct Case {
        double seconds;
        std::string ending;
    };
    // The fraction keeps at most two digits with trailing zeros dropped: 3723.37 ends in 37 and
    // 3723.5 in 5. A whole second ends in the seconds digit with no point, and so does 3723.996,
    // which still shows 02:03.
    const Case cases[] = {{3723.37, point + "37"}, {3723.5, point + "5"}, {3723.0, "3"}, {3723.996, "3"}};
    for (const Case& c : cases) {
        // 3723 seconds is 1 h 2 min 3 s, hence the 02:03 checked in every stamp.
        const std::string stamp = TraceStamp(2026, 12, 13, c.seconds);
        EXPECT_TRUE(stamp.ends_with(c.ending)) << stamp << " for " << c.seconds;
        EXPECT_NE(stamp.find("02:03"), std::string::npos) << stamp;
    }
}

}  // namespace
}  // namespace tidepane
