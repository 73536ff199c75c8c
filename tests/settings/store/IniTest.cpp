/*
 * Tests ReadProfileString, WriteProfileString and DeleteProfileSection against files written byte
 * for byte in a per-test TestHome. They cover how lookups match and how long values are cut, which
 * encodings are read and written, how a rewrite keeps other lines, and how failures are reported
 * through the returned Status and its reason. The fixture's helpers write and read raw bytes, so
 * each check sees exactly what is on disk.
 */
#include "settings/store/Ini.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace tidepane {
namespace {

namespace fs = std::filesystem;

class IniTest : public ::testing::Test {
protected:
    // Puts every file inside this test's own home folder.
    std::string PathOf(const std::string& name) const { return (home_.root() / name).string(); }

    // Binary mode so the bytes reach the disk with no line-end translation.
    static void WriteBytes(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // Whole file as raw bytes, or empty when it cannot be opened.
    static std::string Bytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // The text as UTF-16 with its byte-order mark.
    static std::string Utf16(std::u16string_view text, bool bigEndian) {
        std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
        for (const char16_t unit : text) {
            // Each 16-bit unit is split into two bytes; big-endian puts the high byte first and
            // little-endian the low byte, so u00e9 gives 00 E9 or E9 00.
            const char high = static_cast<char>(unit >> 8);
            const char low = static_cast<char>(unit & 0xFF);
            bytes += bigEndian ? std::string{high, low} : std::string{low, high};
        }
        return bytes;
    }

    testing::TestHome home_;
};

// Keys and values lose surrounding blanks and tabs, while an equals sign inside a value stays.
// Neither a comment line nor a line without an equals sign is a key. Only the first section of a
// repeated name is searched, so Extra in the second [ path1 ] is not found.
TEST_F(IniTest, LookupIgnoresCaseTrimsBlanksAndTakesTheFirstMatch) {
    const std::string file = PathOf("motif.mtp");
    WriteBytes(file,
               "; Effect=Comment\n"
               "[Path1]\n"
               "  Effect =  Ripple  \t\n"
               "effect=Second\n"
               "NoEquals\n"
               "Text=a = b\n"
               "Empty=\n"
               "[ path1 ]\n"
               "Extra=only in the duplicate\n"
               "[Other]\r\n"
               "Effect=Snow\r\n");
    const struct {
        const char* section;
        const char* key;
        const char* expected;
    } cases[] = {
        {"Path1", "Effect", "Ripple"},  {"PATH1", "eFFect", "Ripple"}, {"Path1", "Text", "a = b"},
        {"Path1", "Empty", ""},         {"Path1", "NoEquals", "dflt"}, {"Path1", "Extra", "dflt"},
        {"other", "EFFECT", "Snow"},    {"Missing", "Effect", "dflt"}, {"Path1", "Missing", "dflt"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadProfileString(c.section, c.key, "dflt", file), c.expected) << c.section << "/" << c.key;
    }
    // A file that does not exist and a folder both give the default rather than failing.
    EXPECT_EQ(ReadProfileString("Path1", "Effect", "dflt", PathOf("missing.mtp")), "dflt");
    EXPECT_EQ(ReadProfileString("Path1", "Effect", "dflt", home_.root().string()), "dflt");
}

// The cut counts decoded characters, not file bytes: the euro line keeps 16382 characters, which
// is three times as many bytes in the UTF-8 result.
TEST_F(IniTest, LongValuesAreCutAt16382Characters) {
    const std::string file = PathOf("long.mtp");
    // 0x80 is the euro sign in Windows-1252: one byte in the file, three in the result.
    WriteBytes(file, "[S]\r\nAscii=" + std::string(20000, 'x') + "\r\nEuro=" + std::string(20000, '\x80') +
                         "\r\nShort=" + std::string(16382, 'y') + "\r\n");
    EXPECT_EQ(ReadProfileString("S", "Ascii", "", file), std::string(16382, 'x'));
    std::string euros;
    for (int i = 0; i < 16382; ++i) euros += "\xE2\x82\xAC";
    EXPECT_EQ(ReadProfileString("S", "Euro", "", file), euros);
    EXPECT_EQ(ReadProfileString("S", "Short", "", file), std::string(16382, 'y'));
}

// The cases show that a UTF-8 or UTF-16 mark selects that encoding and valid UTF-8 without a mark
// is read as UTF-8. Bytes that are not valid UTF-8, even a sequence cut at the end, make the value
// read as Windows-1252, and an undefined byte still gives a character.
TEST_F(IniTest, ReadsWindows1252OrUtf8) {
    const struct {
        const char* name;
        std::string bytes;
        const char* expected;
    } cases[] = {
        {"windows-1252", "[S]\r\nK=Caf\xE9 \x80 \x93q\x94\r\n", "Caf\xC3\xA9 \xE2\x82\xAC \xE2\x80\x9Cq\xE2\x80\x9D"},
        {"undefined byte", "[S]\r\nK=\x81\r\n", "\xC2\x81"},
        {"utf-8", "[S]\r\nK=Caf\xC3\xA9 \xE6\x97\xA5\r\n", "Caf\xC3\xA9 \xE6\x97\xA5"},
        {"utf-8 with mark", "\xEF\xBB\xBF[S]\r\nK=\xC3\xA9\r\n", "\xC3\xA9"},
        {"cut utf-8 sequence", "[S]\r\nK=\xC3\xA9\xC3", "\xC3\x83\xC2\xA9\xC3\x83"},
        {"utf-16 little-endian", Utf16(u"[S]\r\nK=Caf\u00e9 \u65e5\r\n", false), "Caf\xC3\xA9 \xE6\x97\xA5"},
        {"utf-16 big-endian", Utf16(u"[S]\r\nK=Caf\u00e9 \u65e5\r\n", true), "Caf\xC3\xA9 \xE6\x97\xA5"},
    };
    // Every case rewrites the same file name from scratch.
    for (const auto& c : cases) {
        const std::string file = PathOf("encoding.mtp");
        WriteBytes(file, c.bytes);
        EXPECT_EQ(ReadProfileString("S", "K", "dflt", file), c.expected) << c.name;
    }
}

TEST_F(IniTest, WritesWindows1252WhenEveryCharacterFitsElseUtf8) {
    const std::string latin = PathOf("latin.mtp");
    // When every character fits Windows-1252, each is one byte in the file.
    ASSERT_TRUE(WriteProfileString("Text", "Line", "Caf\xC3\xA9 \xE2\x82\xAC", latin));
    EXPECT_EQ(Bytes(latin), "[Text]\r\nLine=Caf\xE9 \x80\r\n");

    // A character beyond Windows-1252 turns the whole file into UTF-8, so the lines written
    // before still read the same.
    ASSERT_TRUE(WriteProfileString("Text", "Other", "\xE6\x97\xA5\xE6\x9C\xAC", latin));
    // After the second write every line, the earlier one too, is stored as UTF-8.
    EXPECT_EQ(Bytes(latin), "[Text]\r\nLine=Caf\xC3\xA9 \xE2\x82\xAC\r\nOther=\xE6\x97\xA5\xE6\x9C\xAC\r\n");
    EXPECT_EQ(ReadProfileString("Text", "Line", "", latin), "Caf\xC3\xA9 \xE2\x82\xAC");
    EXPECT_EQ(ReadProfileString("Text", "Other", "", latin), "\xE6\x97\xA5\xE6\x9C\xAC");

    // "Ã©" fits Windows-1252, but its bytes there would read back as the UTF-8 of "é".
    const std::string lookalike = PathOf("lookalike.mtp");
    ASSERT_TRUE(WriteProfileString("Text", "Line", "\xC3\x83\xC2\xA9", lookalike));
    EXPECT_EQ(ReadProfileString("Text", "Line", "", lookalike), "\xC3\x83\xC2\xA9");
}

// Writing into a UTF-16 file keeps its mark and byte order and re-encodes the new value to match.
TEST_F(IniTest, AUtf16FileStaysUtf16InItsByteOrderWhenWritten) {
    for (const bool bigEndian : {false, true}) {
        const std::string file = PathOf("utf16.mtp");
        WriteBytes(file, Utf16(u"[Text]\r\nLine=alt\r\n", bigEndian));
        ASSERT_TRUE(WriteProfileString("Text", "Line", "Caf\xC3\xA9", file));
        EXPECT_EQ(Bytes(file), Utf16(u"[Text]\r\nLine=Caf\u00e9\r\n", bigEndian)) << bigEndian;
    }
}

// A key found without regard to case keeps its spelling, and only its value changes. A new key
// goes after the last non-blank line of its section, and a new section is added at the end. An
// empty value is written as the key with a bare equals sign. Every line end, including the missing
// final one, becomes CR LF.
TEST_F(IniTest, WritingChangesOnlyTheValueAndAppendsWhatIsMissing) {
    fs::create_directory(home_.root() / "profiles");
    const std::string file = PathOf("profiles/motif.mtp");
    WriteBytes(file,
               "; saved by hand\n"
               "[A]\n"
               "One = 1\n"
               "; about two\n"
               "Two=2\n"
               "\n"
               "[B]\n"
               "Three=3");
    // A known permission pattern lets the test check that the rewrite keeps it.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    ASSERT_TRUE(WriteProfileString("a", "TWO", "22", file));
    ASSERT_TRUE(WriteProfileString("A", "Four", "4", file));
    ASSERT_TRUE(WriteProfileString("C", "Five", "5", file));
    ASSERT_TRUE(WriteProfileString("B", "Three", "", file));

    EXPECT_EQ(Bytes(file),
              "; saved by hand\r\n"
              "[A]\r\n"
              "One = 1\r\n"
              "; about two\r\n"
              "Two=22\r\n"
              "Four=4\r\n"
              "\r\n"
              "[B]\r\n"
              "Three=\r\n"
              "[C]\r\n"
              "Five=5\r\n");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // No temporary file is left behind beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(home_.root() / "profiles"), fs::directory_iterator()), 1);
}

// A comment line holding every byte except CR and LF must come back unchanged after another line
// is rewritten.
TEST_F(IniTest, RewritingKeepsEveryByteOfOtherLines) {
    const std::string file = PathOf("bytes.mtp");
    std::string oddLine = ";";
    for (int byte = 0; byte < 256; ++byte) {
        if (byte != '\n' && byte != '\r') oddLine += static_cast<char>(byte);
    }
    WriteBytes(file, oddLine + "\r\n[S]\r\nK=1\r\n");
    ASSERT_TRUE(WriteProfileString("S", "K", "2", file));
    EXPECT_EQ(Bytes(file), oddLine + "\r\n[S]\r\nK=2\r\n");
}

// Every section whose name matches without case goes with its keys; deleting from a file that does
// not exist succeeds and creates nothing.
TEST_F(IniTest, DeletingRemovesEverySectionOfThatName) {
    const std::string file = PathOf("motif.mtp");
    WriteBytes(file, "[Path1]\r\nEffect=Ripple\r\n[Path2]\r\nEffect=Snow\r\n[PATH1]\r\nSpeed=3\r\n");
    ASSERT_TRUE(DeleteProfileSection("path1", file));
    EXPECT_EQ(Bytes(file), "[Path2]\r\nEffect=Snow\r\n");
    EXPECT_EQ(ReadProfileString("Path1", "Speed", "gone", file), "gone");

    const std::string missing = PathOf("never.mtp");
    EXPECT_TRUE(DeleteProfileSection("Path1", missing));
    EXPECT_FALSE(fs::exists(missing));
}

// A line end inside a value cuts it there, so the value cannot add a section or key; names with an
// equals sign or a line end are refused with a reason and the file stays as it was.
TEST_F(IniTest, TextsAndNamesCannotBreakTheLineStructure) {
    const std::string file = PathOf("motif.mtp");
    ASSERT_TRUE(WriteProfileString("Text", "Line", "first\r\n[Settings]\r\nFramerate=1", file));
    EXPECT_EQ(ReadProfileString("Text", "Line", "", file), "first");
    EXPECT_EQ(ReadProfileString("Settings", "Framerate", "none", file), "none");

    EXPECT_EQ(WriteProfileString("Text", "A=B", "1", file).reason(), "invalid INI key name \"A=B\"");
    EXPECT_EQ(WriteProfileString("Te\nxt", "A", "1", file).reason(), "invalid INI section name \"Te\nxt\"");
    EXPECT_EQ(Bytes(file), "[Text]\r\nLine=first\r\n");
}

// A read-only file, a folder that does not exist and a folder given as the file all fail with a
// reason, while the file stays unchanged and no folder is created.
TEST_F(IniTest, FailedWritesSayWhyAndLeaveTheFileAlone) {
    const std::string readOnly = PathOf("locked.mtp");
    WriteBytes(readOnly, "[S]\r\nK=old\r\n");
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::group_read);
    EXPECT_EQ(WriteProfileString("S", "K", "new", readOnly).reason(),
              "cannot write " + readOnly + ": " + readOnly + " is read-only");
    EXPECT_FALSE(DeleteProfileSection("S", readOnly));
    EXPECT_EQ(Bytes(readOnly), "[S]\r\nK=old\r\n");

    const std::string inMissingFolder = PathOf("no/such/folder/motif.mtp");
    const Status missingFolder = WriteProfileString("S", "K", "new", inMissingFolder);
    EXPECT_FALSE(missingFolder);
    // rfind from position 0 only checks that the reason starts with this prefix.
    EXPECT_EQ(missingFolder.reason().rfind("cannot write " + inMissingFolder + ": ", 0), 0U) << missingFolder.reason();
    EXPECT_FALSE(fs::exists(PathOf("no")));

    EXPECT_EQ(WriteProfileString("S", "K", "new", home_.root().string()).reason(),
              home_.root().string() + " is not a file we can read") << "a folder is never written over";
}

TEST_F(IniTest, GarbageReadsAsDefinedText) {
    const std::string file = PathOf("garbage.mtp");
    std::string garbage;
    // A fixed seed gives the same pseudo-random bytes on every run, so a failure can be
    // reproduced.
    std::uint32_t state = 12345;
    for (int i = 0; i < 65536; ++i) {
        state = state * 1664525u + 1013904223u;
        // The top byte of each 32-bit state becomes one byte of garbage.
        garbage += static_cast<char>(state >> 24);
    }
    // After the garbage come a value holding a NUL, a line without an equals sign, a value of
    // 1048576 bytes, a second [S] and a long run of opening brackets.
    WriteBytes(file, garbage + "\n[S]\nNul=a" + std::string(1, '\0') + "b\nNo equals sign\n" +
                         "Big=" + std::string(1 << 20, 'y') + "\n[S]\nNul=duplicate\n" +
                         std::string(1 << 20, '['));
    // The NUL stays inside the value, the big value is cut to 16382, and the duplicate [S] is
    // never searched.
    EXPECT_EQ(ReadProfileString("S", "Nul", "", file), std::string("a\0b", 3));
    EXPECT_EQ(ReadProfileString("S", "Big", "", file), std::string(16382, 'y'));
    EXPECT_EQ(ReadProfileString("S", "No equals sign", "dflt", file), "dflt");

    // Writing into this file replaces the first Nul and leaves the big value readable as before.
    ASSERT_TRUE(WriteProfileString("S", "Nul", "clean", file));
    EXPECT_EQ(ReadProfileString("S", "Nul", "", file), "clean");
    EXPECT_EQ(ReadProfileString("S", "Big", "", file), std::string(16382, 'y'));
}

}  // namespace
}  // namespace tidepane
