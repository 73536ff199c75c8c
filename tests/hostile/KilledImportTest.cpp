// The current motif written by "tidepane profile import" under real processes: killed at
// random moments, or two at once, the record is always wholly the old motif or wholly the
// new one.

#include "hostile/BoundedRun.h"
#include "settings/store/RegFile.h"
#include "settings/store/RegistryFunctions.h"
#include "settings/program/SettingsProg.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace tidepane {
namespace {

const std::string kTool = TIDEPANE_BINARY_DIR "/bin/tidepane";

// Two motifs that differ in every part of the record: paths, effects and their own
// settings, texts, snow, standard settings and frame rate.
const char* const kLake =
    "[Path]\nPoints=10,10;300,10;300,200\nPoints2=400,400;900,400;900,900\nPoints3=5,5;50,5;50,50\n"
    "[Path1]\nEffect=Ripple\nDirection=1\nCount=7\nFreq=31\nPhase=2\nAmp=3\nAsc=1\n"
    "[Path2]\nEffect=Bubble\nCount=40\nDirection=2\nLifetime=21\nSpeed=3\nTransparency=100\nTurbulence=1\n"
    "DirectionGravity=0\n[Path3]\nEffect=Snow\n"
    "[Text1]\nText=Lake\nDuration=12\n[Text2]\nText=Dusk\n[Snow]\nCount=900\n[Wave]\nFreq=33\n"
    "[Animation]\nFramerate=21\n";
const char* const kForest =
    "[Path]\nPoints=20,20;600,20;600,400;20,400\nPoints4=100,100;200,100;150,200\n"
    "[Path1]\nEffect=Smoke\nCount=9\nDirection=0\nLifetime=19\nSpeed=5\nTransparency=150\nType=1\n"
    "[Path4]\nEffect=Delete\nDeleteBubble=0\nDeleteSnow=1\nDeleteSmoke=0\nHideBubble=1\nHideSnow=0\nHideSmoke=1\n"
    "[Text1]\nText=Forest\nDuration=9\n[Text2]\nText=Dawn\n[Snow]\nCount=300\n[Wave]\nFreq=25\n"
    "[Animation]\nFramerate=24\n";

class KilledImport : public ::testing::Test {
protected:
    std::string Profile(const std::string& name, const char* text) const {
        const std::string path = (home.root() / name).string();
        std::ofstream(path) << text;
        return path;
    }
    // The whole settings store as .reg text.
    static std::string Record() { return FormatRegFile(ListRegistryTree(kProductKeyPath)); }
    static void Import(const std::string& profile) {
        const testing::BoundedRun run = testing::RunBounded(kTool, {"profile", "import", profile}, {});
        ASSERT_TRUE(run.Exited(0)) << testing::Describe(run);
    }
    // Starts an import with its output thrown away.
    static pid_t StartImport(const std::string& profile) {
        const char* argv[] = {kTool.c_str(), "profile", "import", profile.c_str(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        pid_t pid = -1;
        posix_spawn(&pid, kTool.c_str(), &actions, nullptr, const_cast<char* const*>(argv), environ);
        posix_spawn_file_actions_destroy(&actions);
        return pid;
    }

    testing::TestHome home;
};

TEST_F(KilledImport, LeavesTheRecordWhollyOldOrWhollyNew) {
    const std::string lake = Profile("lake.mtp", kLake);
    const std::string forest = Profile("forest.mtp", kForest);
    Import(forest);
    const std::string forestRecord = Record();
    const auto started = std::chrono::steady_clock::now();
    Import(lake);
    const auto importTime = std::chrono::steady_clock::now() - started;
    const std::string lakeRecord = Record();
    ASSERT_NE(lakeRecord, forestRecord);

    // Kills spread over a whole import, from before its first write to after its commit.
    const auto seed = std::random_device{}();
    std::mt19937 random(seed);
    std::uniform_int_distribution<long long> moment(0, std::chrono::duration_cast<std::chrono::microseconds>(importTime).count());
    int killedMidway = 0;
    for (int round = 0; round < 60; ++round) {
        const bool toLake = round % 2 == 1;
        const pid_t pid = StartImport(toLake ? lake : forest);
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        killedMidway += WIFSIGNALED(status) ? 1 : 0;
        const std::string after = Record();
        ASSERT_TRUE(after == lakeRecord || after == forestRecord) << "seed " << seed << ", round " << round;
        // A finished import leaves its motif; the record may not move backwards.
        if (WIFEXITED(status)) EXPECT_EQ(after, toLake ? lakeRecord : forestRecord) << "seed " << seed;
    }
    EXPECT_GT(killedMidway, 0) << "some kills must land before the import finished";
}

TEST_F(KilledImport, TwoImportsAtOnceLeaveOneOfTheMotifs) {
    const std::string lake = Profile("lake.mtp", kLake);
    const std::string forest = Profile("forest.mtp", kForest);
    Import(lake);
    const std::string lakeRecord = Record();
    Import(forest);
    const std::string forestRecord = Record();
    for (int round = 0; round < 10; ++round) {
        const pid_t first = StartImport(lake);
        const pid_t second = StartImport(forest);
        int status = 0;
        ::waitpid(first, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        ::waitpid(second, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        const std::string after = Record();
        EXPECT_TRUE(after == lakeRecord || after == forestRecord) << "round " << round;
    }
}

}  // namespace
}  // namespace tidepane
