/*
 * Checks UserLock, the per-user lock file that lets one display window run at a time. Acquiring
 * succeeds again for the holder and fails for another holder until Release. The lookup helpers
 * tell whether a display window runs, and only FindNoDisplayWindow keeps the lock. A lock file
 * naming a process that has already ended does not block a new holder. Each test works in its own
 * randomly named folder under the temp directory.
 */
#include "app/SingleInstance.h"

#include <QSysInfo>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include <sys/wait.h>
#include <unistd.h>

namespace tidepane {
namespace {

class SingleInstanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The random number keeps separate test runs from sharing one lock file; TearDown removes
        // the whole folder, the lock file included.
        folder = std::filesystem::temp_directory_path() /
                 ("tidepane-lock-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(folder);
        path = (folder / "KorvaniTidepane.lock").string();
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
    std::string path;
};

TEST_F(SingleInstanceTest, OnlyOneDisplayWindowHoldsTheLock) {
    UserLock first(path);
    UserLock second(path);
    EXPECT_TRUE(first.TryAcquire());
    EXPECT_TRUE(first.TryAcquire()) << "the holder may ask again";
    EXPECT_FALSE(second.TryAcquire());
    first.Release();
    EXPECT_TRUE(second.TryAcquire());
}

TEST_F(SingleInstanceTest, LookingForADisplayWindowLeavesTheLockFree) {
    UserLock preview(path);
    UserLock display(path);
    EXPECT_TRUE(LookForNoDisplayWindow(preview));
    EXPECT_FALSE(preview.IsHeld());
    // Unlike LookForNoDisplayWindow, this call leaves `display` holding the lock, which is why the
    // preview's next lookup sees an open display window.
    EXPECT_TRUE(FindNoDisplayWindow(display)) << "a screen saver starts while the preview runs";
    EXPECT_FALSE(LookForNoDisplayWindow(preview)) << "the preview sees the open display window";
    EXPECT_TRUE(LookForNoDisplayWindow(display)) << "the holder keeps its lock";
    EXPECT_TRUE(display.IsHeld());
}

TEST_F(SingleInstanceTest, ALockLeftByAnEndedProcessIsFree) {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    ASSERT_GT(child, 0);
    waitpid(child, nullptr, 0);
    // Writes the lock file by hand as a lock left behind would look: the reaped child's pid, a
    // program name and this host's name, one per line. That pid no longer runs, so TryAcquire must
    // take the lock over.
    std::ofstream(path) << child << "\nTidepaneSaver\n" << QSysInfo::machineHostName().toStdString() << "\n";

    UserLock lock(path);
    EXPECT_TRUE(lock.TryAcquire());
}

}  // namespace
}  // namespace tidepane
