/*
 * Tests the file helpers for path extensions, wildcard matching, listing, copying, cache paths and
 * picking motif profiles, each against real files under a per-test home. The fixture builds
 * folders and files there and reads bytes back, and each test then checks a helper's return value
 * or the state left on disk.
 */
#include "base/FileFunctions.h"
#include "base/SpecialFolders.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace tidepane {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

// Each test gets its own home_, so the files made by Folder and Touch never carry over between
// tests.
class FileFunctionsTest : public ::testing::Test {
protected:
    // A folder below the test home, with a trailing "/" as the helpers expect.
    std::string Folder(const std::string& name) const {
        fs::create_directories(home_.root() / name);
        return (home_.root() / name).string() + "/";
    }
    // Writes the same text to every listed name in binary mode and overwrites any existing file;
    // the stream closes at the end of each loop step.
    static void Touch(const std::string& folder, const Names& names, const std::string& text = "x") {
        for (const std::string& name : names) std::ofstream(folder + name, std::ios::binary) << text;
    }
    static std::string Bytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        // Reads the whole file as raw bytes, so embedded NUL and 0xFF bytes survive the
        // comparison.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    testing::TestHome home_;
};

// Dot positions are one-based and are -1 when there is none. For "Lake.JPG" the dot is the fifth
// character, so the position is 5. A dot inside a folder name, as in "/my.folder/file", does not
// count.
TEST(FileFunctions, Extensions) {
    const struct {
        const char* path;
        std::int32_t dot;
        const char* extension;
        const char* profile;
    } cases[] = {
        {"/m/Lake.jpg", 8, "jpg", "/m/Lake.mtp"},
        {"/m/Lake", -1, "", "/m/Lake.mtp"},
        {"/my.folder/file", -1, "", "/my.folder/file.mtp"},
        {"Lake.JPG", 5, "JPG", "Lake.mtp"},
        {"/m/archive.tar.gz", 15, "gz", "/m/archive.tar.mtp"},
        {"/m/name.", 8, "", "/m/name.mtp"},
        {"", -1, "", ".mtp"},
    };
    for (const auto& c : cases) {
        // Only the last dot counts: "archive.tar.gz" gives 15 and the extension "gz", and the
        // profile keeps ".tar".
        EXPECT_EQ(ExtensionDotPosition(c.path), c.dot) << c.path;
        EXPECT_EQ(ExtensionOf(c.path), c.extension) << c.path;
        EXPECT_EQ(ProfilePathOf(c.path), c.profile) << c.path;
    }
    EXPECT_EQ(ChangeExtension("/m/Lake.mtp", "*"), "/m/Lake.*");
}

TEST_F(FileFunctionsTest, AProfileIsFoundWhateverTheCaseOfItsExtension) {
    const std::string folder = Folder("motifs");
    Touch(folder, {"UPPER.MTP", "Mixed.Mtp", "both.mtp", "both.MTP"});
    EXPECT_EQ(ProfilePathOf(folder + "UPPER.JPG"), folder + "UPPER.MTP");
    EXPECT_EQ(ProfilePathOf(folder + "Mixed.png"), folder + "Mixed.Mtp");
    EXPECT_EQ(ProfilePathOf(folder + "both.gif"), folder + "both.mtp") << "the exact name first";
    EXPECT_EQ(ProfilePathOf(folder + "upper.jpg"), folder + "upper.mtp") << "the base name is matched exactly";
}

// Matching ignores letter case. "lake.*" also matches a name with no extension, "*.*" matches
// "noext", "?" stands for exactly one character, and an empty pattern matches nothing.
TEST(FileFunctions, WildcardPatterns) {
    const struct {
        const char* name;
        const char* pattern;
        bool matches;
    } cases[] = {
        {"Lake.MTP", "*.mtp", true},       {"lake.mtp.bak", "*.mtp", false}, {"Lake.jpg", "lake.*", true},
        {"Lake", "lake.*", true},          {"Lakes.jpg", "lake.*", false},   {"noext", "*.*", true},
        {"a.b.jpg", "a.*", true},          {"a.mtp", "?.mtp", true},         {"ab.mtp", "?.mtp", false},
        {"\xC3\x84pfel.mtp", "\xC3\xA4PFEL.*", true}, {"x", "", false},      {"aXbXc", "a*b*c", true},
        {"aXbXd", "a*b*c", false},
    };
    for (const auto& c : cases) EXPECT_EQ(NameMatchesPattern(c.name, c.pattern), c.matches) << c.name << " ~ " << c.pattern;
    // Only these five extensions count, in any case, so "jpeg" and "tiff" are rejected.
    for (const char* extension : {"png", "TIF", "Jpg", "bmp", "gif"}) EXPECT_TRUE(IsPictureExtension(extension));
    for (const char* extension : {"jpeg", "tiff", "mtp", "", "jp"}) EXPECT_FALSE(IsPictureExtension(extension));
}

TEST_F(FileFunctionsTest, ExistenceOfFilesAndFolders) {
    const std::string folder = Folder("motifs");
    Touch(folder, {"Lake.jpg"});
    EXPECT_TRUE(FileExists(folder + "Lake.jpg"));
    // FileExists also reports a folder, but it is case sensitive, so "lake.jpg" is not found.
    EXPECT_TRUE(FileExists(folder));
    EXPECT_FALSE(FileExists(folder + "lake.jpg"));
    EXPECT_FALSE(FileExists(""));

    EXPECT_TRUE(FolderExists(folder));
    EXPECT_TRUE(FolderExists(folder.substr(0, folder.size() - 1)));
    EXPECT_FALSE(FolderExists(folder + "Lake.jpg"));
    EXPECT_FALSE(FolderExists(folder + "missing"));
}

TEST_F(FileFunctionsTest, CreateFolderPathCreatesEveryLevel) {
    const std::string base = Folder("base");
    CreateFolderPath(base + "a/b/c/");
    EXPECT_TRUE(FolderExists(base + "a/b/c"));
    CreateFolderPath(base + "d/e");
    EXPECT_TRUE(FolderExists(base + "d/e"));

    Touch(base, {"file"});
    // When a file blocks a level, that level is skipped without an error and the folders below it
    // are not created.
    CreateFolderPath(base + "file/below");  // a level that cannot be made is passed over
    EXPECT_FALSE(FolderExists(base + "file/below"));
}

TEST_F(FileFunctionsTest, WriteWholeFileStoresTheBytesExactly) {
    const std::string folder = Folder("cache");
    const std::string picture("\x89PNG\r\n\x1A\n\0\xFF", 10);
    Touch(folder, {"Slot1.png"}, "an older and longer picture");
    // The older, longer content must be fully replaced, with no leftover tail after the 10 new
    // bytes.
    EXPECT_TRUE(WriteWholeFile(folder + "Slot1.png", picture));
    EXPECT_EQ(Bytes(folder + "Slot1.png"), picture);
    // The missing parent folder is not created, so the write fails and returns false.
    EXPECT_FALSE(WriteWholeFile(folder + "missing/Slot2.png", picture));
}

TEST_F(FileFunctionsTest, ListingSortsWithoutRegardToCaseAndLeavesFoldersOut) {
    const std::string folder = Folder("motifs");
    Touch(folder, {"b.mtp", "A.mtp", "c.MTP", "a.jpg", "notes.txt"});
    fs::create_directory(folder + "folder.mtp");

    // The sort ignores case, so "A.mtp" comes before "b.mtp", and the folder named "folder.mtp" is
    // left out even though it matches.
    EXPECT_EQ(ListFolder(folder, "*.mtp"), (Names{"A.mtp", "b.mtp", "c.MTP"}));
    EXPECT_EQ(ListFolder(folder, "A.*"), (Names{"a.jpg", "A.mtp"}));
    EXPECT_EQ(ListFolder(folder, "*.gif"), Names{});
    EXPECT_EQ(ListFolder(folder + "missing/", "*.*"), Names{});
}

TEST_F(FileFunctionsTest, RandomPickChoosesAmongTheListedFiles) {
    const std::string folder = Folder("motifs");
    EXPECT_EQ(PickRandomFile(folder, "*.mtp"), "");

    Touch(folder, {"a.mtp", "b.mtp", "c.mtp", "a.jpg"});
    std::set<std::string> picked;
    // With three candidates, the chance that 200 draws miss one of them is about 3·(2/3)^200,
    // which is small enough to ignore.
    for (int i = 0; i < 200; ++i) picked.insert(PickRandomFile(folder, "*.mtp"));
    EXPECT_EQ(picked, (std::set<std::string>{"a.mtp", "b.mtp", "c.mtp"}));
}

// Profiles follow the listing order a to e. Only a, b and c have a picture with a counted
// extension, so the search starts after the current picture's base name, skips d and e, and wraps
// back to a.
TEST_F(FileFunctionsTest, NextMotifProfileSkipsProfilesWithoutPicturesAndWrapsAround) {
    const std::string folder = Folder("motifs");
    // d has no picture; e only a picture with an extension that does not count.
    Touch(folder, {"a.mtp", "a.jpg", "b.mtp", "b.PNG", "c.mtp", "c.gif", "d.mtp", "e.mtp", "e.jpeg"});
    const struct {
        std::string currentPicture;
        const char* next;
    } cases[] = {
        {folder + "a.jpg", "b.mtp"},   {folder + "B.png", "c.mtp"}, {folder + "c.gif", "a.mtp"},
        {folder + "d.bmp", "a.mtp"},   {"", "a.mtp"},               {"/elsewhere/b.jpg", "a.mtp"},
    };
    for (const auto& c : cases) EXPECT_EQ(NextMotifProfile(folder, "*.mtp", c.currentPicture), c.next) << c.currentPicture;

    // Returns the picture's name as stored on disk, with its case kept, and returns "" when there
    // is no counted picture.
    EXPECT_EQ(ProfilePictureName(folder, "b.mtp"), "b.PNG");
    EXPECT_EQ(ProfilePictureName(folder, "e.mtp"), "");
}

TEST_F(FileFunctionsTest, NextMotifProfileWithoutPictures) {
    const std::string folder = Folder("motifs");
    EXPECT_EQ(NextMotifProfile(folder, "*.mtp", folder + "a.jpg"), "");
    Touch(folder, {"a.mtp", "b.mtp"});
    // Neither profile has a picture, yet the next profile after a is still returned instead of "".
    EXPECT_EQ(NextMotifProfile(folder, "*.mtp", folder + "a.jpg"), "b.mtp");
}

TEST_F(FileFunctionsTest, CopyFolderFilesKeepsExistingFilesAndSkipsWhatCannotBeCopied) {
    const std::string source = Folder("samples");
    const std::string target = Folder("motifs");
    Touch(source, {"Lake.mtp", "Lake.jpg"}, "sample");
    fs::create_directory(source + "Extras");
    Touch(source + "Extras/", {"inner.txt"});
    fs::create_symlink(source + "gone.jpg", source + "broken.jpg");
    Touch(target, {"Lake.jpg"}, "mine");

    // Four is expected from the four top-level source entries. Only Lake.mtp arrives with new
    // bytes: the existing Lake.jpg is kept, Extras is made empty, and the broken link is not
    // copied.
    EXPECT_EQ(CopyFolderFiles(source, target), 4);
    EXPECT_EQ(Bytes(target + "Lake.mtp"), "sample");
    EXPECT_EQ(Bytes(target + "Lake.jpg"), "mine");
    EXPECT_TRUE(FolderExists(target + "Extras"));
    EXPECT_FALSE(FileExists(target + "Extras/inner.txt"));
    // symlink_status checks whether the link itself exists, so a dangling copy would still be
    // detected.
    EXPECT_FALSE(fs::exists(fs::symlink_status(target + "broken.jpg")));

    EXPECT_EQ(CopyFolderFiles(source + "missing/", target), 0);
}

TEST_F(FileFunctionsTest, SpecialFoldersComeFromTheXdgLocations) {
    // Relies on XDG_DATA_HOME being set while the test home exists.
    const fs::path dataHome = std::getenv("XDG_DATA_HOME");
    EXPECT_EQ(SpecialFolderPath(kLocalApplicationDataFolder), dataHome.string());
    // An unknown folder id gives "".
    EXPECT_EQ(SpecialFolderPath(12345), "");

    const std::string documents = DocumentsFolder();
    EXPECT_EQ(documents, (home_.root() / "Documents").string());
    EXPECT_TRUE(FolderExists(documents));

    // The call also creates the UpdatePanel folder below the data home.
    const std::string cached = UpdatePanelCachePath("Slot1.jpg");
    EXPECT_EQ(cached, (dataHome / "korvani/tidepane/UpdatePanel/Slot1.jpg").string());
    EXPECT_TRUE(FolderExists((dataHome / "korvani/tidepane/UpdatePanel").string()));
    // Names that could leave the cache folder, or that name the folder itself, give "" instead of
    // a path.
    for (const char* unsafe : {"../Slot1.jpg", "Slot1.jpg/../../x", "..", "."}) {
        EXPECT_EQ(UpdatePanelCachePath(unsafe), "") << unsafe;
    }
}

}  // namespace
}  // namespace tidepane
