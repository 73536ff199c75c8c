#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace tidepane {
namespace {

TEST(CommandLineTest, CommandWordPicksTheStartPath) {
    const struct {
        const char* commandLine;
        StartPath path;
    } cases[] = {
        {"", StartPath::RunScreenSaver},
        {"/s", StartPath::RunScreenSaver},
        {"/S 0", StartPath::RunScreenSaver},
        {"/s:123", StartPath::RunScreenSaver},
        {"/m", StartPath::End},
        {"/m auto", StartPath::End},
        {"/m manual", StartPath::RunScreenSaver},
        {"/M MANUAL", StartPath::RunScreenSaver},
        {"/mxmanualx", StartPath::RunScreenSaver},
        {"/c", StartPath::Configuration},
        {"/c:1234", StartPath::Configuration},
        {"/a 77", StartPath::PasswordChange},
        {"/p 5000", StartPath::Preview},
        {"/P", StartPath::Preview},
        {"/x", StartPath::End},
        {"-s", StartPath::End},
        {"s", StartPath::End},
        {"--help", StartPath::End},
        {"/", StartPath::End},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ChooseStartPath(c.commandLine), c.path) << '"' << c.commandLine << '"';
    }
}

TEST(CommandLineTest, CommandWordIsTheFirstTwoCharactersLowerCased) {
    EXPECT_EQ(CommandWord(""), "");
    EXPECT_EQ(CommandWord("/S 0"), "/s");
    EXPECT_EQ(CommandWord("/P:99"), "/p");
    EXPECT_EQ(CommandWord("x"), "x");
    EXPECT_EQ(CommandWord("/ s"), "/");
}

TEST(CommandLineTest, HandleIsTheLongestNumericTail) {
    const struct {
        const char* commandLine;
        std::int32_t handle;
    } cases[] = {
        {"/p 1234", 1234},
        {"/c:5678", 5678},
        {"/s", 0},
        {"", 0},
        {"   ", 0},
        {"/p 12 ", 12},
        {"/p -42", -42},
        {"/p 2.5", 2},   // halves to the even neighbour
        {"/p 3.5", 4},
        {"/p 1.2.3", 2},  // ".3" is not a number, "2.3" is
        {"/p12ab", 0},
        {"/p 99999999999", 0},  // no 32-bit window handle
        {"42", 42},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetHandleFromCommandLine(c.commandLine), c.handle) << '"' << c.commandLine << '"';
    }
}

TEST(CommandLineTest, WindowIdsInHexOrDecimal) {
    EXPECT_EQ(ParseWindowId("0x1a00003"), 0x1a00003U);
    EXPECT_EQ(ParseWindowId("0X1A00003"), 0x1a00003U);
    EXPECT_EQ(ParseWindowId("27262979"), 27262979U);
    EXPECT_EQ(ParseWindowId(" 12 "), 12U);
    for (const char* bad : {"", "0", "0x", "0x0", "abc", "12abc", "-5", "0x1g", "4294967296"}) {
        EXPECT_FALSE(ParseWindowId(bad).has_value()) << bad;
    }
}

TEST(CommandLineTest, HostingWords) {
    using Kind = HostingRequest::Kind;
    const struct {
        std::vector<std::string> arguments;
        const char* environment;
        Kind kind;
        std::uint32_t windowId;
    } cases[] = {
        {{}, "", Kind::None, 0},
        {{"/s"}, "0x400001", Kind::None, 0},  // an own command keeps its meaning
        {{}, "0x400001", Kind::Window, 0x400001},
        {{"-root"}, "", Kind::RootWindow, 0},
        {{"-root"}, "4194305", Kind::Window, 4194305},
        {{"-root"}, "junk", Kind::Malformed, 0},
        {{"-window-id", "0x1a00003"}, "", Kind::Window, 0x1a00003},
        {{"-window-id", "0x1a00003"}, "0x400001", Kind::Window, 0x1a00003},
        {{"-window-id"}, "", Kind::Malformed, 0},
        {{"-window-id", "zz"}, "", Kind::Malformed, 0},
    };
    for (const auto& c : cases) {
        const HostingRequest request = ReadHostingRequest(c.arguments, c.environment);
        EXPECT_EQ(request.kind, c.kind) << JoinCommandLine(c.arguments) << " / " << c.environment;
        EXPECT_EQ(request.windowId, c.windowId) << JoinCommandLine(c.arguments);
    }
}

}  // namespace
}  // namespace tidepane
