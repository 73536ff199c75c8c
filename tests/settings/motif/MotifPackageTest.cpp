/*
 * Checks motif packages, zip archives holding a manifest, a profile and a picture, plus music in
 * the export test. WriteMotifPackage builds a package from files on disk and ImportMotifPackage
 * unpacks it into a folder under a free name. The tests first compare bytes after a round trip.
 * They then feed hand-made archives from WriteZip that each break one rule, and require the import
 * to fail with a matching reason and leave the target folder empty.
 */
#include "settings/motif/MotifPackage.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/TestHome.h"

namespace tidepane {
namespace {

namespace fs = std::filesystem;

const fs::path kThemes = fs::path(TIDEPANE_SOURCE_DIR) / "resources" / "themes";
// A format 1 manifest shared by the hand-made archives, so each of them fails only for its own
// reason.
const std::string kManifest = "[Package]\nFormatVersion=1\nName=lake\n";

// Whole file as raw bytes; a missing file gives an empty string.
std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One entry of a hand-made archive; a Unix file type other than 0 marks it a link or device.
struct ZipEntry {
    std::string name;
    std::string bytes;
    // 0 keeps libzip's default attributes; any other value is an st_mode file type such as
    // S_IFLNK.
    mode_t type = 0;
};

void WriteZip(const fs::path& file, const std::vector<ZipEntry>& entries) {
    int code = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    ASSERT_NE(archive, nullptr);
    for (const ZipEntry& entry : entries) {
        // With freep 0 libzip neither copies nor frees the bytes and reads them only when
        // zip_close writes the archive, so entries must stay alive until then.
        zip_source_t* source = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
        const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
        ASSERT_GE(index, 0) << entry.name;
        // Unix external attributes keep the mode in the upper 16 bits; 0777 adds permission bits
        // to the file type.
        if (entry.type != 0) {
            zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                             static_cast<zip_uint32_t>(entry.type | 0777) << 16);
        }
    }
    // zip_close is where the archive is actually written, so its result decides whether the file
    // exists.
    ASSERT_EQ(zip_close(archive), 0);
}

class MotifPackageTest : public ::testing::Test {
protected:
    // Import target; it does not exist until an import creates it.
    fs::path Folder() const { return home.root() / "motifs"; }
    std::vector<std::string> FolderListing() const {
        std::vector<std::string> names;
        if (fs::exists(Folder())) {
            // A missing folder lists as empty, which the failure cases accept as nothing imported.
            for (const auto& entry : fs::directory_iterator(Folder())) names.push_back(entry.path().filename().string());
        }
        std::ranges::sort(names);
        return names;
    }

    testing::TestHome home;
};

TEST_F(MotifPackageTest, ExportedMotifImportsWithTheSameBytesUnderAFreeName) {
    const fs::path package = home.root() / "lake.tidepane";
    const fs::path music = home.root() / "evening.mp3";
    fs::copy_file(fs::path(TIDEPANE_SOURCE_DIR) / "tests/data/audio/test-tone.mp3", music);
    // The export takes the profile, picture and music paths and two further text fields.
    ASSERT_TRUE(WriteMotifPackage({(kThemes / "lake-dusk.mtp").string(), (kThemes / "lake-dusk.jpg").string(),
                                   music.string(), "Ann Example", "CC BY 4.0"},
                                  package.string()));

    const Result<ImportedMotif> first = ImportMotifPackage(package.string(), Folder().string());
    ASSERT_TRUE(first) << first.reason();
    EXPECT_EQ(first.value().name, "lake-dusk");
    EXPECT_EQ(Bytes(first.value().profile), Bytes(kThemes / "lake-dusk.mtp"));
    EXPECT_EQ(Bytes(first.value().picture), Bytes(kThemes / "lake-dusk.jpg"));
    EXPECT_EQ(Bytes(first.value().music), Bytes(music));

    // Importing the same package again finds lake-dusk taken and picks lake-dusk (2) for all three
    // files.
    const Result<ImportedMotif> second = ImportMotifPackage(package.string(), Folder().string());
    ASSERT_TRUE(second) << second.reason();
    EXPECT_EQ(second.value().name, "lake-dusk (2)") << "nothing is overwritten";
    EXPECT_EQ(FolderListing(), (std::vector<std::string>{"lake-dusk (2).jpg", "lake-dusk (2).mp3", "lake-dusk (2).mtp",
                                                         "lake-dusk.jpg", "lake-dusk.mp3", "lake-dusk.mtp"}))
        << "no staging folder is left";
}

TEST_F(MotifPackageTest, HostileOrDamagedPackagesChangeNothingAndSayWhy) {
    const std::string profile = Bytes(kThemes / "lake-dusk.mtp");
    const std::string picture = Bytes(kThemes / "lake-dusk.jpg");
    // 8 MiB of zeros packs into a tiny entry, so its unpacked size is extreme against its packed
    // size.
    const std::string zeros(8 * 1024 * 1024, '\0');
    const struct {
        const char* label;
        std::vector<ZipEntry> entries;
        const char* reason;
    } cases[] = {
        {"way up", {{"manifest.ini", kManifest}, {"../lake.mtp", profile}, {"lake.jpg", picture}}, "not a plain file name"},
        {"absolute", {{"manifest.ini", kManifest}, {"/tmp/lake.mtp", profile}, {"lake.jpg", picture}}, "not a plain file name"},
        {"in a folder", {{"manifest.ini", kManifest}, {"x/lake.mtp", profile}, {"lake.jpg", picture}}, "not a plain file name"},
        {"hidden", {{"manifest.ini", kManifest}, {".lake.mtp", profile}, {"lake.jpg", picture}}, "not a plain file name"},
        {"link", {{"manifest.ini", kManifest}, {"lake.mtp", "/etc/passwd", S_IFLNK}, {"lake.jpg", picture}}, "a link or a device"},
        {"unexpected", {{"manifest.ini", kManifest}, {"lake.mtp", profile}, {"lake.jpg", picture}, {"run.sh", "x"}}, "no part of a motif"},
        {"two profiles", {{"manifest.ini", kManifest}, {"lake.mtp", profile}, {"lake2.mtp", profile}, {"lake.jpg", picture}}, "second file of its kind"},
        {"no picture", {{"manifest.ini", kManifest}, {"lake.mtp", profile}}, "no picture"},
        {"no manifest", {{"lake.mtp", profile}, {"lake.jpg", picture}}, "no manifest"},
        {"oversized profile", {{"manifest.ini", kManifest}, {"lake.mtp", std::string(9 * 1024 * 1024, 'x')}, {"lake.jpg", picture}}, "more than a file of its kind"},
        {"zip bomb", {{"manifest.ini", kManifest}, {"lake.mtp", profile}, {"lake.jpg", zeros}}, "packed more tightly"},
        {"newer format", {{"manifest.ini", "[Package]\nFormatVersion=2\n"}, {"lake.mtp", profile}, {"lake.jpg", picture}}, "package format 2"},
        {"strangers", {{"manifest.ini", kManifest}, {"sea.mtp", profile}, {"lake.jpg", picture}}, "does not belong to its picture"},
    };
    const fs::path package = home.root() / "hostile.tidepane";
    // One package path is overwritten for each case, and the folder must still be empty after each
    // failure, so a rejected archive leaves no partly unpacked files.
    for (const auto& c : cases) {
        WriteZip(package, c.entries);
        const Result<ImportedMotif> imported = ImportMotifPackage(package.string(), Folder().string());
        ASSERT_FALSE(imported) << c.label;
        EXPECT_NE(imported.reason().find(c.reason), std::string::npos) << c.label << ": " << imported.reason();
        EXPECT_TRUE(FolderListing().empty()) << c.label;
    }

    // Damaged: cut short, and no archive at all.
    WriteZip(package, {{"manifest.ini", kManifest}, {"lake.mtp", profile}, {"lake.jpg", picture}});
    // Half an archive loses the central directory at the end of the zip, and plain text has none,
    // so neither opens as an archive.
    const std::string whole = Bytes(package);
    for (const std::string& damaged : {whole.substr(0, whole.size() / 2), std::string("just text")}) {
        // trunc replaces the earlier bytes entirely.
        std::ofstream(package, std::ios::binary | std::ios::trunc) << damaged;
        const Result<ImportedMotif> imported = ImportMotifPackage(package.string(), Folder().string());
        ASSERT_FALSE(imported);
        EXPECT_NE(imported.reason().find("is no motif package we can take"), std::string::npos) << imported.reason();
        EXPECT_TRUE(FolderListing().empty());
    }
}

}  // namespace
}  // namespace tidepane
