#include "settings/store/IniDocument.h"
#include "settings/store/Ini.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace tidepane {
namespace {

namespace fs = std::filesystem;

class IniDocumentTest : public ::testing::Test {
protected:
    std::string PathOf(const std::string& name) const { return (home_.root() / name).string(); }

    static void WriteBytes(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    static std::string Bytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    testing::TestHome home_;
};

constexpr char kNulBytes[] = "[A]\nK=a\0b\n\0\n[B\0]\nX=\0\n[B]\nK=1";

struct Edit {
    const char* section;
    const char* key;  // nullptr: delete the section
    std::string text;
};

// Many edits on one document, saved once, must give the file that the same edits give when
// each one reads, changes and writes the file on its own, and the document must answer like
// that file after every step. A document keeps its lookup index up to date while it changes,
// so this holds only when the index follows every placement rule.
TEST_F(IniDocumentTest, EditsInMemoryMatchEditingTheFileStepByStep) {
    const struct {
        const char* name;
        std::string bytes;
    } files[] = {
        {"empty", ""},
        {"duplicates",
         "[A]\nK=1\nk=2\n\n[a]\nK=3\nNew=only in the duplicate\n[B]\nX=1\n[ b ]\nK=dup\n\n\n"},
        {"comments and garbage",
         "; K=before any section\n[A]\n;K=comment\ngarbage without equals\n  [not a header\n"
         "K = spaced \t\n[A]]\nK=header with bracket\n"},
        {"nul bytes", std::string(kNulBytes, sizeof kNulBytes - 1)},
        {"long lines", "[A]\r\nK=" + std::string(20000, 'x') + "\r\n" + std::string(30000, ';') +
                           "\r\n[B]\r\nX=" + std::string(17000, '\x80')},
        {"lone carriage returns", "[A]\rK=1\r\r\n[B]\r\nK=2\r\r\r\n"},
        {"key that starts with a bracket", "[A]\n[x=1\nK=1\n"},
    };
    const Edit edits[] = {
        {"A", "K", "new"},                // replaces the first K of the first [A]
        {"a", "New", "n"},                // added after the last filled line of [A]
        {"C", "K", "c"},                  // a new section at the end
        {"A", "[x", "y]"},                // the line "[x=y]" reads back as a section header
        {"A", "After", "1"},
        {"B", nullptr, ""},               // every [B] goes
        {"B", "K", "b"},
        {"C", "\xC3\x9C", "\xE6\x97\xA5"},  // "Ü" = a character beyond Windows-1252
        {"a", nullptr, ""},
        {"A", "K", "again"},
        {"C", "K", "first line\r\nK2=second"},
    };
    const std::pair<const char*, const char*> probes[] = {
        {"A", "K"}, {"A", "New"}, {"A", "After"}, {"A", "[x"}, {"x=y", "After"}, {"A]", "K"},
        {"B", "K"}, {"B", "X"},   {"C", "K"},     {"c", "\xC3\xBC"}, {"C", "K2"}, {"A", "k"},
    };

    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        const std::string stepwise = PathOf("stepwise.mtp");
        const std::string batched = PathOf("batched.mtp");
        WriteBytes(stepwise, file.bytes);
        WriteBytes(batched, file.bytes);

        IniDocument document(batched);
        for (const Edit& edit : edits) {
            SCOPED_TRACE(std::string(edit.section) + "/" + (edit.key ? edit.key : "(deleted)"));
            if (edit.key) {
                ASSERT_TRUE(document.Write(edit.section, edit.key, edit.text));
                ASSERT_TRUE(WriteProfileString(edit.section, edit.key, edit.text, stepwise));
            } else {
                ASSERT_TRUE(document.DeleteSection(edit.section));
                ASSERT_TRUE(DeleteProfileSection(edit.section, stepwise));
            }
            for (const auto& [section, key] : probes) {
                EXPECT_EQ(document.Read(section, key, "-"), ReadProfileString(section, key, "-", stepwise))
                    << section << "/" << key;
            }
        }
        EXPECT_EQ(Bytes(batched), file.bytes);  // nothing reaches the file before Save
        ASSERT_TRUE(document.Save());
        EXPECT_EQ(Bytes(batched), Bytes(stepwise));
    }
}

TEST_F(IniDocumentTest, NamesMatchWithoutRegardToCaseBeyondAscii) {
    const std::string file = PathOf("names.mtp");
    // [ÄÖ] Σ=sigma, [ẞ] K=sharp, [ß] K=second, [𐐀] K=deseret
    WriteBytes(file,
               "[\xC3\x84\xC3\x96]\nA=1\n\xCE\xA3=sigma\n"
               "[\xE1\xBA\x9E]\nK=sharp\n[\xC3\x9F]\nK=second\n"
               "[\xF0\x90\x90\x80]\nK=deseret\n");
    const IniDocument document(file);
    const struct {
        const char* section;
        const char* key;
        const char* expected;
    } cases[] = {
        {"\xC3\xA4\xC3\xB6", "a", "1"},               // äö
        {"\xC3\xA4\xC3\xB6", "\xCF\x83", "sigma"},    // σ
        {"\xC3\xA4\xC3\xB6", "\xCF\x82", "sigma"},    // final ς folds like σ
        {"\xC3\x9F", "K", "sharp"},                   // ß finds [ẞ] first
        {"ss", "K", "-"},                             // one character never matches two
        {"\xF0\x90\x90\xA8", "k", "deseret"},         // 𐐨, beyond the 16-bit range
    };
    for (const auto& c : cases) {
        EXPECT_EQ(document.Read(c.section, c.key, "-"), c.expected) << c.section << "/" << c.key;
    }
}

TEST_F(IniDocumentTest, UnreadableFileIsNeverWrittenOver) {
    const std::string file = PathOf("locked.mtp");
    WriteBytes(file, "[S]\r\nK=old\r\n");
    fs::permissions(file, fs::perms::none);
    if (std::ifstream(file).is_open()) GTEST_SKIP() << "running with rights that ignore file modes";

    IniDocument document(file);
    EXPECT_EQ(document.Read("S", "K", "unread"), "unread");
    EXPECT_EQ(document.Write("S", "K", "new").reason(), "cannot read " + file);
    EXPECT_FALSE(document.DeleteSection("S"));
    EXPECT_FALSE(document.Save());
    fs::permissions(file, fs::perms::owner_read);
    EXPECT_EQ(Bytes(file), "[S]\r\nK=old\r\n");
}

// A name is the bytes the file system holds, whether or not they are UTF-8: saving writes that
// very file, new or replaced (keeping its permissions), and a link stays a link to the file
// that now holds the new contents.
TEST_F(IniDocumentTest, SavingWritesTheFileItsNameNamesEvenWhenTheNameIsNotUtf8) {
    const fs::path folder = home_.root() / "names";
    fs::create_directory(folder);
    const std::string fresh = (folder / "caf\xE9-new.mtp").string();
    const std::string existing = (folder / "caf\xE9-\xFF.mtp").string();
    const std::string link = (folder / "link.mtp").string();
    WriteBytes(existing, "[S]\r\nK=old\r\n");
    fs::permissions(existing, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink(existing, link);

    for (const std::string& file : {fresh, existing, link}) {
        IniDocument document(file);
        ASSERT_TRUE(document.Write("S", "K", "new")) << file;
        ASSERT_TRUE(document.Save()) << file;
        EXPECT_EQ(Bytes(file), "[S]\r\nK=new\r\n") << file;
    }
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::status(existing).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // Nothing else came into the folder: no file under a decoded name, no temporary file left.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"caf\xE9-new.mtp", "caf\xE9-\xFF.mtp", "link.mtp"}));
}

}  // namespace
}  // namespace tidepane
