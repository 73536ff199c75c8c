/*
 * Checks ReadRegularFile and CheckRegularFile against one table of paths in a scratch home. The
 * table covers a plain file, links, a FIFO, a device, a folder and a missing name. ReadRegularFile
 * follows links and returns the bytes only for a regular file within the byte limit. Every refusal
 * comes with a FileProblem and a non-empty reason. CheckRegularFile takes no limit and passes any
 * case that is None or TooLarge.
 */
#include "base/RegularFile.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace tidepane {
namespace {

namespace fs = std::filesystem;

TEST(RegularFile, ReadsOnlyRegularFilesUpToTheirLimit) {
    testing::TestHome home;
    const auto path = [&](const char* name) { return (home.root() / name).string(); };
    // The content is 18 bytes, which sets the exact-limit and over-limit cases below.
    std::ofstream(path("profile.mtp"), std::ios::binary) << "[Path]\nPoints=1,1\n";
    ::mkfifo(path("fifo.mtp").c_str(), 0600);
    // Reading /dev/zero never reaches an end, so the link to it must be refused as not a file
    // rather than read.
    fs::create_symlink("/dev/zero", path("zero.mtp"));
    fs::create_symlink(path("profile.mtp"), path("link.mtp"));
    fs::create_directory(path("folder.mtp"));

    const struct {
        const char* name;
        std::string file;
        std::size_t limit;
        FileProblem problem;
        std::string bytes;
    } cases[] = {
        {"a file", path("profile.mtp"), 100, FileProblem::None, "[Path]\nPoints=1,1\n"},
        {"a link to a file", path("link.mtp"), 100, FileProblem::None, "[Path]\nPoints=1,1\n"},
        {"exactly the limit", path("profile.mtp"), 18, FileProblem::None, "[Path]\nPoints=1,1\n"},
        {"over the limit", path("profile.mtp"), 17, FileProblem::TooLarge, ""},
        {"missing", path("gone.mtp"), 100, FileProblem::Missing, ""},
        {"a FIFO without a writer", path("fifo.mtp"), 100, FileProblem::NotAFile, ""},
        {"a link to an endless device", path("zero.mtp"), 100, FileProblem::NotAFile, ""},
        {"a folder", path("folder.mtp"), 100, FileProblem::NotAFile, ""},
    };
    for (const auto& c : cases) {
        const FileBytes read = ReadRegularFile(c.file, c.limit);
        EXPECT_EQ(read.problem, c.problem) << c.name;
        EXPECT_EQ(read.bytes, c.bytes) << c.name;
        EXPECT_EQ(read.reason.empty(), c.problem == FileProblem::None) << c.name << ": " << read.reason;
        // CheckRegularFile has no limit to exceed, so an over-limit file still passes it.
        EXPECT_EQ(CheckRegularFile(c.file).ok(), c.problem == FileProblem::None || c.problem == FileProblem::TooLarge)
            << c.name;
    }
    // The reason begins with the full path, so it can be shown to a user as is.
    EXPECT_EQ(ReadRegularFile(path("fifo.mtp"), 100).reason, path("fifo.mtp") + " is not a file we can read");
}

TEST(RegularFile, AFileThatClaimsToBeEmptyIsReadToItsEnd) {
    // Files under /proc report a size of 0.
    const FileBytes status = ReadRegularFile("/proc/self/status", 1 << 20);
    ASSERT_TRUE(status.ok()) << status.reason;
    EXPECT_NE(status.bytes.find("Name:"), std::string::npos);
    EXPECT_EQ(ReadRegularFile("/proc/self/status", 10).problem, FileProblem::TooLarge);
}

}  // namespace
}  // namespace tidepane
