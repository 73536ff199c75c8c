// Hostile files through the real programs: each case from a profile, a picture, a folder, a
// settings value or a full disk runs the screen saver or the tool under a time limit and a
// memory bound, and must neither crash nor hang; the tool says why it refused, and a refused
// import leaves the current motif as it was.

#include "hostile/BoundedRun.h"
#include "support/ManyScanJpeg.h"
#include "settings/store/RegFile.h"
#include "settings/store/RegistryFunctions.h"
#include "settings/program/SettingsProg.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "base/SpecialFolders.h"

namespace tidepane {
namespace {

namespace fs = std::filesystem;
using testing::BoundedRun;
using testing::Limits;

// Both program paths are joined from the build's binary folder at compile time, so these tests
// only run against programs already built there.
const std::string kTool = TIDEPANE_BINARY_DIR "/bin/tidepane";
const std::string kSaver = TIDEPANE_BINARY_DIR "/bin/TidepaneSaver";
const fs::path kPicture = fs::path(TIDEPANE_SOURCE_DIR) / "tests" / "data" / "pictures" / "two-colour.png";

// Far more than either program needs on a small canvas, far less than any of the faults
// asked for (16 GB for far-out points, 6 GB for a huge window, endless reads of a device).
constexpr std::size_t kMemoryBound = std::size_t{1536} << 20;

// Coordinates of ±15,000,000 and a second path reaching 8,000,000, with effects on both later
// paths; the memory bound below keeps whatever such points ask for from being granted.
const std::string kFarOutProfile =
    "[Path]\nPoints=-15000000,-15000000;15000000,-15000000;15000000,15000000\n"
    "Points2=8000000,3600;100,100;200,900\n[Path1]\nEffect=Ripple\n[Path2]\nEffect=Bubble\n";

// Succeeds: exits 0 without complaint. Fails: exits 1 saying why, changing nothing.
// KeepsRunning: the screen saver still runs when its time is up, having started its motifs.
// EndsEarly: a writer whose reader went away ends at once (by the broken pipe, as under
// "| head").
enum class Expect { Succeeds, Fails, KeepsRunning, EndsEarly };

// Filled by position in the cases below, so field order matters. program is a reference and must
// outlive the Attempt, which kTool and kSaver do.
struct Attempt {
    const std::string& program;
    std::vector<std::string> arguments;
    Expect expect;
    std::string says{};               // in the tool's error output when it fails; what a
                                      // reader takes when it ends early
    int sceneSetups = 1;              // the screen saver's motif starts while it runs
    // Also the KeepsRunning deadline: the saver must still be alive when this time ends.
    std::chrono::milliseconds time{4000};
    // Becomes Limits::fileSizeBytes; 0 means any write that grows a file fails, as on a full disk.
    std::optional<std::size_t> fileSizeBytes{};
    // Becomes Limits::readOutputBytes, e.g. 6 for the export case, which takes exactly "[Path]".
    std::optional<std::size_t> readOutputBytes{};
};

class HostileFiles : public ::testing::Test {
protected:
    // Each case starts from a home of its own: a current motif and an empty motif folder, as
    // after a first start.
    void FreshHome() {
        // Each call gives the case a new TestHome, so files and settings from an earlier case
        // cannot leak into the next.
        home.reset();
        home.emplace();
        fs::create_directories(MotifFolder());
        fs::create_directories(home->root() / "run");
        // Owner-only permissions, as a runtime folder is expected to have.
        fs::permissions(home->root() / "run", fs::perms::owner_all);
        Set("XDG_RUNTIME_DIR", (home->root() / "run").string());
        // Offscreen lets the saver run with no display; the next line points it at a sound server
        // that does not exist.
        Set("QT_QPA_PLATFORM", "offscreen");
        Set("PULSE_SERVER", "unix:/nonexistent");
        // The trace file that SceneSetups counts from; Check deletes it before each run.
        Set("TIDEPANE_TRACE", Path("trace.log"));
        // These three values are the current motif. A refused command is checked against a
        // Record() that includes them.
        ASSERT_TRUE(WriteRegistryValue(kSettingsKeyPath, "PathPoints", "10,10;300,10;300,200"));
        ASSERT_TRUE(WriteRegistryValue(std::string(kSettingsKeyPath) + "\\Path1", "Effect", "Bubble"));
        ASSERT_TRUE(WriteRegistryValue(kSettingsKeyPath, "BackgroundImage", Picture("current.png")));
    }
    void TearDown() override {
        home.reset();
        // Restores in reverse order. FreshHome sets the same names once per case, so a name set 18
        // times ends at its first saved value, the one from before the test.
        for (auto saved = savedEnvironment.rbegin(); saved != savedEnvironment.rend(); ++saved) {
            if (saved->second) ::setenv(saved->first.c_str(), saved->second->c_str(), 1);
            else ::unsetenv(saved->first.c_str());
        }
    }

    void Set(const std::string& name, const std::string& value) {
        const char* previous = std::getenv(name.c_str());
        // nullopt marks a variable that was unset, so TearDown unsets it rather than setting it
        // empty.
        savedEnvironment.emplace_back(name, previous ? std::optional<std::string>(previous) : std::nullopt);
        ::setenv(name.c_str(), value.c_str(), 1);
    }
    std::string Path(const std::string& name) const { return (home->root() / name).string(); }
    std::string Write(const std::string& name, const std::string& text) const {
        // Binary mode keeps bytes such as NUL as written. The temporary stream is closed before
        // the path is returned, so the file is complete when a program opens it.
        std::ofstream(Path(name), std::ios::binary) << text;
        return Path(name);
    }
    std::string Picture(const std::string& name) const {
        // Overwriting lets a case reuse a name that Picture or Write already made.
        fs::copy_file(kPicture, Path(name), fs::copy_options::overwrite_existing);
        return Path(name);
    }
    std::string Fifo(const std::string& path) const {
        ::mkfifo(path.c_str(), 0600);
        return path;
    }
    // A slide show through the motif folder, a new motif every second.
    static void SlideShow() {
        // ASSERT here returns only from SlideShow, not from the test that calls it.
        for (const auto& [name, value] : {std::pair{"ChangeBackground", "1"}, std::pair{"SortBackground", "1"},
                                          std::pair{"RestartSec", "1"}}) {
            ASSERT_TRUE(WriteRegistryValue(kSettingsKeyPath, name, value));
        }
    }
    // The whole settings store as .reg text.
    static std::string Record() { return FormatRegFile(ListRegistryTree(kProductKeyPath)); }
    int SceneSetups() const {
        std::ifstream trace(Path("trace.log"));
        int count = 0;
        // Each matching line adds 1, so the count is the number of finished scene setups during
        // this run.
        for (std::string line; std::getline(trace, line);) count += line.ends_with("SetGlobalSettings finished");
        return count;
    }

    void Check(const Attempt& run) {
        // Taken before the run, so a Fails case can compare the whole store after it.
        const std::string before = Record();
        std::error_code removed;
        // The error_code form keeps a missing trace file from throwing.
        fs::remove(Path("trace.log"), removed);
        // Aggregate order of Limits: address space, file size, time, output bytes to read.
        const Limits limits{kMemoryBound, run.fileSizeBytes, run.time, run.readOutputBytes};
        const BoundedRun outcome = testing::RunBounded(run.program, run.arguments, limits);
        switch (run.expect) {
        case Expect::Succeeds:
            EXPECT_TRUE(outcome.Exited(0)) << Describe(outcome);
            // Success also means no complaint: any "cannot" in the error output fails the case.
            EXPECT_EQ(outcome.err.find("cannot"), std::string::npos) << Describe(outcome);
            break;
        case Expect::EndsEarly:
            // A writer whose reader closed may notice and exit 0, or be ended by SIGPIPE. Both are
            // early ends.
            EXPECT_TRUE(outcome.Exited(0) || (outcome.end == BoundedRun::End::Signalled && outcome.signal == SIGPIPE))
                << Describe(outcome);
            EXPECT_EQ(outcome.out, run.says) << "what the reader took";
            break;
        case Expect::Fails:
            EXPECT_TRUE(outcome.Exited(1)) << Describe(outcome);
            EXPECT_NE(outcome.err.find(run.says), std::string::npos) << "wanted: " << run.says << "\n" << Describe(outcome);
            // The whole settings tree must be byte for byte what it was before the refused
            // command.
            EXPECT_EQ(Record(), before) << "a refused command changes nothing";
            break;
        case Expect::KeepsRunning:
            // StillRunning means the program was killed at its time limit, neither crashed nor
            // exited.
            EXPECT_EQ(outcome.end, BoundedRun::End::StillRunning) << Describe(outcome);
            EXPECT_GE(SceneSetups(), run.sceneSetups) << "motifs started while it ran";
            break;
        }
    }

    // Optional so FreshHome can replace the home and TearDown can end it before the environment is
    // restored.
    std::optional<testing::TestHome> home;
    std::vector<std::pair<std::string, std::optional<std::string>>> savedEnvironment;
};

TEST_F(HostileFiles, NeitherProgramCrashesHangsOrOverrunsItsMemory) {
    struct Case {
        const char* name;
        // A function, so the case's files are made only after FreshHome has given it a new home.
        std::function<Attempt()> prepare;
    };
    const Case cases[] = {
        {"far-out points in a rendered profile",
         [&] {
             return Attempt{kTool, {"snapshot", "--profile", Write("far.mtp", kFarOutProfile), "--picture", Picture("far.png"),
                                "--size", "640x480", "--frames", "3", "--out", Path("out.png")},
                        Expect::Succeeds};
         }},
        {"far-out points imported, then the screen saver",
         [&] {
             // The import runs with default Limits (no memory bound, 20 s) only to put the profile
             // into the store; the saver is the run under test.
             EXPECT_TRUE(testing::RunBounded(kTool, {"profile", "import", Write("far.mtp", kFarOutProfile)}, {}).Exited(0));
             return Attempt{kSaver, {}, Expect::KeepsRunning};
         }},
        {"far-out points in the slide show",
         [&] {
             // Each motif is a picture with a profile of the same name; the plain one gives the
             // slide show a second motif to switch to.
             Picture(MotifFolder() + "far.png");
             Write("far.mtp", kFarOutProfile);
             fs::copy_file(Path("far.mtp"), MotifFolder() + "far.mtp");
             Picture(MotifFolder() + "plain.png");
             Write("plain.mtp", "[Path]\nPoints=10,10;300,10;300,200\n");
             fs::copy_file(Path("plain.mtp"), MotifFolder() + "plain.mtp");
             SlideShow();
             // At least 3 motif starts in 8 s means the saver kept switching past the far-out
             // motif.
             return Attempt{kSaver, {}, Expect::KeepsRunning, "", 3, std::chrono::milliseconds(8000)};
         }},
        {"a FIFO as the background picture",
         [&] {
             // A FIFO with no writer blocks a plain open for reading, so a saver that opened it
             // that way would hang.
             EXPECT_TRUE(WriteRegistryValue(kSettingsKeyPath, "BackgroundImage", Fifo(Path("fifo.png"))));
             return Attempt{kSaver, {}, Expect::KeepsRunning};
         }},
        {"a FIFO as picture and as profile, a link to /dev/zero as profile, in the slide show",
         [&] {
             Fifo(MotifFolder() + "a.png");
             Write("a.mtp", "[Path]\nPoints=10,10;300,10;300,200\n");
             fs::copy_file(Path("a.mtp"), MotifFolder() + "a.mtp");
             Picture(MotifFolder() + "b.png");
             Fifo(MotifFolder() + "b.mtp");
             Picture(MotifFolder() + "c.png");
             // Reading this profile never reaches an end of file.
             fs::create_symlink("/dev/zero", MotifFolder() + "c.mtp");
             SlideShow();
             return Attempt{kSaver, {}, Expect::KeepsRunning, "", 4, std::chrono::milliseconds(8000)};
         }},
        {"a huge application window",
         [&] {
             // 32767 is the largest signed 16-bit value, for both width and height.
             for (const auto& [name, value] : {std::pair{"ModeApplication", "1"}, std::pair{"PosW", "32767"},
                                               std::pair{"PosH", "32767"}}) {
                 EXPECT_TRUE(WriteRegistryValue(kSettingsKeyPath, name, value));
             }
             return Attempt{kSaver, {}, Expect::KeepsRunning};
         }},
        {"a profile export to a full device",
         [&] { return Attempt{kTool, {"profile", "export", "/dev/full"}, Expect::Fails, "No space left on device"}; }},
        {"a profile export into a pipe whose reader stops early",
         [&] {
             // /dev/stdout is the output pipe; the reader takes 6 bytes, "[Path]", and closes it.
             return Attempt{kTool, {"profile", "export", "/dev/stdout"}, Expect::EndsEarly, "[Path]", 1,
                        std::chrono::milliseconds(20000), std::nullopt, std::size_t{6}};
         }},
        {"a .reg import of /dev/zero",
         [&] { return Attempt{kTool, {"reg", "import", "/dev/zero"}, Expect::Fails, "not a file we can read"}; }},
        {"a profile import of a link to /dev/zero",
         [&] {
             fs::create_symlink("/dev/zero", Path("zero.mtp"));
             return Attempt{kTool, {"profile", "import", Path("zero.mtp")}, Expect::Fails, "not a file we can read"};
         }},
        {"a profile import of a FIFO",
         [&] {
             return Attempt{kTool, {"profile", "import", Fifo(Path("fifo.mtp"))}, Expect::Fails, "not a file we can read"};
         }},
        {"a profile import onto a full disk",
         [&] {
             // A file size limit of 0 makes writing the store fail the way a full disk would.
             return Attempt{kTool, {"profile", "import", Write("small.mtp", "[Path]\nPoints=1,1;50,1;25,25\n")},
                        Expect::Fails, "cannot write the settings store", 1, std::chrono::milliseconds(20000),
                        std::size_t{0}};
         }},
        {"a binary file imported as a profile",
         [&] {
             // The explicit length of 11 keeps the embedded NULs, which constructing from a char
             // pointer would cut at.
             return Attempt{kTool, {"profile", "import", Write("garbage.mtp", std::string("\x89PNG\r\n\x1a\n\0\0\xff", 11))},
                        Expect::Fails, "no motif profile in " + Path("garbage.mtp")};
         }},
        {"an empty file imported as a profile",
         [&] {
             return Attempt{kTool, {"profile", "import", Write("empty.mtp", "")}, Expect::Fails,
                        "no motif profile in " + Path("empty.mtp")};
         }},
        {"a profile and picture whose names are not UTF-8",
         [&] {
             // Byte 0xE9 followed by 't' is not valid UTF-8, so the names cannot be read as text.
             return Attempt{kTool, {"snapshot", "--profile", Write("\xe9t\xe9.mtp", kFarOutProfile), "--picture",
                                Picture("\xe9t\xe9.png"), "--size", "320x240", "--out", Path("names.png")},
                        Expect::Succeeds};
         }},
        {"a snapshot of the largest size beyond the memory bound",
         [&] {
             // The error must name the size; a canvas allocation that got through would run into
             // kMemoryBound.
             return Attempt{kTool, {"snapshot", "--profile", Write("plain.mtp", "[Path]\nPoints=10,10;300,10;300,200\n"),
                                    "--picture", Picture("plain.png"), "--size", "16384x16384", "--out", Path("huge.png")},
                            Expect::Fails, "not enough memory for a canvas of 16384x16384 pixels", 1,
                            std::chrono::milliseconds(20000)};
         }},
        {"a JPEG of 20,000 scans as the background picture",
         [&] {
             Write("scans.jpg", testing::ManyScanJpeg(20000));
             EXPECT_TRUE(WriteRegistryValue(kSettingsKeyPath, "BackgroundImage", Path("scans.jpg")));
             return Attempt{kSaver, {}, Expect::KeepsRunning};
         }},
        {"a JPEG of 20,000 scans in the slide show",
         [&] {
             Write(MotifFolder() + "a.jpg", testing::ManyScanJpeg(20000));
             Picture(MotifFolder() + "b.png");
             SlideShow();
             return Attempt{kSaver, {}, Expect::KeepsRunning, "", 2, std::chrono::milliseconds(6000)};
         }},
    };
    // SCOPED_TRACE puts the case name on every failure inside. FreshHome comes before prepare, and
    // Check after it, so Check's "before" record includes prepare's settings writes.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshHome();
        Check(c.prepare());
    }
}

// A disk with 12 KB left: the tool runs in a mount namespace of its own, with a small memory
// file system as its configuration folder (skipped where the test may not mount).
TEST_F(HostileFiles, AWriteOntoAFullDiskSaysTheDiskIsFull) {
    FreshHome();
    // A probe: unshare runs true and exits 0 only if this user may make a mount namespace.
    if (!testing::RunBounded("/usr/bin/unshare", {"-m", "--propagation", "private", "true"}, {}).Exited(0)) {
        GTEST_SKIP() << "no right to make a mount namespace";
    }
    const std::string disk = Path("disk");
    fs::create_directories(disk);
    // 64 KB tmpfs minus a 53,248-byte fill leaves 12,288 bytes, too few for a 30,000-byte caption.
    // A failed step stops the && chain, and exec hands the tool's exit status straight to the
    // caller.
    const std::string script =
        "mount -t tmpfs -o size=64k none \"$1\" && head -c 53248 /dev/zero > \"$1/fill\" && "
        "XDG_CONFIG_HOME=\"$1\" exec \"$2\" reg set 'HKEY_CURRENT_USER\\Software\\korvani\\tidepane\\Settings' "
        "Caption \"$3\"";
    const BoundedRun run = testing::RunBounded(
        "/usr/bin/unshare", {"-m", "--propagation", "private", "sh", "-c", script, "sh", disk, kTool, std::string(30000, 'x')},
        {});
    EXPECT_TRUE(run.Exited(1)) << Describe(run);
    EXPECT_NE(run.err.find("cannot write the settings store"), std::string::npos) << Describe(run);
    // Besides the general refusal, the tool must name the full disk as the reason.
    EXPECT_NE(run.err.find("the disk is full"), std::string::npos) << Describe(run);
}

}  // namespace
}  // namespace tidepane
