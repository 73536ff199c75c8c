/*
 * Tests the .reg text format both ways. FormatRegFile turns keys and their string values into
 * text, and ParseRegFile turns text back into keys plus errors, each with a line number and a
 * message. The round-trip test feeds one into the other, so the two must agree on quoting,
 * escaping and key order.
 */
#include "settings/store/RegFile.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tidepane {
namespace {

// Roots are checked against the store's locations, so every test gets its own home.
class RegFile : public ::testing::Test {
protected:
    testing::TestHome home;
};

TEST_F(RegFile, LayoutQuotesAndEscapesNamesAndTexts) {
    // An empty value name is written as @ instead of a quoted name. Inside quotes each backslash
    // is doubled and each quote gets a backslash, in names and texts alike. Each key block ends
    // with a blank line.
    const std::vector<RegistryKeyListing> keys = {
        {"HKEY_CURRENT_USER\\Software\\korvani\\tidepane", {{"VersionThemes", "1.0"}}},
        {"HKEY_CURRENT_USER\\Software\\korvani\\tidepane\\Settings",
         {{"", "unnamed"}, {"a\"b\\c", "C:\\Pictures\\\"x\""}}},
    };
    EXPECT_EQ(FormatRegFile(keys),
              "Windows Registry Editor Version 5.00\n"
              "\n"
              "[HKEY_CURRENT_USER\\Software\\korvani\\tidepane]\n"
              "\"VersionThemes\"=\"1.0\"\n"
              "\n"
              "[HKEY_CURRENT_USER\\Software\\korvani\\tidepane\\Settings]\n"
              "@=\"unnamed\"\n"
              "\"a\\\"b\\\\c\"=\"C:\\\\Pictures\\\\\\\"x\\\"\"\n"
              "\n");
}

TEST_F(RegFile, WhatIsWrittenReadsBackTheSame) {
    // Covers a root key with a trailing backslash, which must come back spelled the same, and a
    // key with no values. It also covers texts with a line break, edge blanks, non-ASCII letters
    // and no characters at all.
    const std::vector<RegistryKeyListing> keys = {
        {"HKEY_CURRENT_USER\\", {{"AtRoot", "r"}}},
        {"HKEY_CURRENT_USER\\Software\\korvani\\tidepane\\Settings\\Text1",
         {{"Text", "Grüße \"aus\" C:\\Temp\\"},
          {"TwoLines", "first\nsecond"},
          {"Blanks", "  padded  "},
          {"Empty", ""},
          {"", "unnamed"}}},
        {"HKEY_LOCAL_MACHINE\\Software\\korvani\\tidepane\\settings", {}},
    };
    const auto parsed = ParseRegFile(FormatRegFile(keys));
    EXPECT_TRUE(parsed.errors.empty());
    EXPECT_EQ(parsed.keys, keys);
}

TEST_F(RegFile, ReadsTheVariantsOtherToolsWrite) {
    const std::vector<RegistryKeyListing> expected = {
        {"HKEY_CURRENT_USER\\Software\\x", {{"Name", "Wert ä"}, {"", "d"}}}};
    // A UTF-8 byte order mark, CRLF line ends, a ';' comment line, and blanks after the closing
    // bracket and around '=' must all be accepted.
    const std::string crlf =
        "\xEF\xBB\xBFWindows Registry Editor Version 5.00\r\n\r\n"
        "; a comment\r\n"
        "[HKEY_CURRENT_USER\\Software\\x]  \r\n"
        "  \"Name\" = \"Wert \xC3\xA4\"\r\n"
        "@=\"d\"\r\n";
    // The older REGEDIT4 header, LF line ends and no newline after the last line.
    const std::string older = "REGEDIT4\n[HKEY_CURRENT_USER\\Software\\x]\n\"Name\"=\"Wert \xC3\xA4\"\n@=\"d\"";
    // UTF-16 little-endian text with its byte order mark, built by following each ASCII byte with
    // a zero byte.
    std::string utf16 = "\xFF\xFE";
    for (const char c : std::string("Windows Registry Editor Version 5.00\r\n[HKEY_CURRENT_USER\\Software\\x]\r\n"
                                    "\"Name\"=\"Wert ")) {
        utf16 += c;
        utf16 += '\0';
    }
    // The explicit length of 22 keeps the embedded zero bytes; without it the string would end at
    // the first one.
    utf16 += std::string("\xE4\0\"\0\r\0\n\0@\0=\0\"\0d\0\"\0\r\0\n\0", 22);

    for (const auto& file : {crlf, older, utf16}) {
        const auto parsed = ParseRegFile(file);
        EXPECT_TRUE(parsed.errors.empty()) << file << (parsed.errors.empty() ? "" : parsed.errors[0].message);
        EXPECT_EQ(parsed.keys, expected);
    }
}

TEST_F(RegFile, ReportsEachLineItCannotRead) {
    const std::string header = "Windows Registry Editor Version 5.00\n";
    const struct {
        std::string file;
        std::vector<int> lines;
    } cases[] = {
        {"[HKEY_CURRENT_USER\\Software\\x]\n\"a\"=\"1\"\n", {1}},
        {"", {1}},
        {header + "\n[HKEY_CURRENT_USER\\Software\\x]\n\"n\"=dword:00000001\n", {4}},
        {header + "[HKEY_CURRENT_USER\\Software\\x]\n\"n\"=hex:01,02\n\"ok\"=\"1\"\n\"m\"=-\n", {3, 5}},
        {header + "[-HKEY_CURRENT_USER\\Software\\x]\n", {2}},
        {header + "[HKEY_USERS\\Software\\x]\n\"n\"=\"values of a bad key are not reported\"\n", {2}},
        {header + "[HKEY_CURRENT_USER\\Software\\x\n", {2}},
        {header + "\"n\"=\"1\"\n[HKEY_CURRENT_USER\\Software\\x]\n", {2}},
        {header + "[HKEY_CURRENT_USER\\Software\\x]\n\"n\"=\"a\\tb\"\n", {3}},
        {header + "[HKEY_CURRENT_USER\\Software\\x]\n\"n\"=\"1\" trailing\n", {3}},
        {header + "[HKEY_CURRENT_USER\\Software\\x]\n\"n\"\"1\"\n", {3}},
        {header + "[HKEY_CURRENT_USER\\Software\\x]\nplain words\n", {3}},
        {header + "[HKEY_CURRENT_USER\\Software\\x]\n\"n\"=\"two\nlines\"\n\n\"bad\n", {6}},
    };
    for (const auto& c : cases) {
        const auto parsed = ParseRegFile(c.file);
        std::vector<int> lines;
        for (const auto& error : parsed.errors) lines.push_back(error.line);
        EXPECT_EQ(lines, c.lines) << c.file;
    }
}

}  // namespace
}  // namespace tidepane
