// The programs' playback device loads the media framework only with the first piece it opens.

#include "platform/PlaybackModule.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace tidepane {
namespace {

// Looks for the multimedia library's name in this process's memory map, which lists the shared
// objects loaded into it.
bool MediaFrameworkLoaded() {
    std::ifstream maps("/proc/self/maps");
    const std::string text{std::istreambuf_iterator<char>(maps), std::istreambuf_iterator<char>()};
    return text.find("libQt6Multimedia") != std::string::npos;
}

TEST(PlaybackModule, LoadsTheMediaFrameworkWithTheFirstPiece) {
    int argc = 1;
    char name[] = "platform_tests";
    char* argv[] = {name, nullptr};
    const QCoreApplication application(argc, argv);

    PlaybackModule device;
    // Before any open the library must be absent; this holds only if nothing earlier in the same
    // process loaded it.
    EXPECT_FALSE(MediaFrameworkLoaded());
    EXPECT_EQ(device.status().mode, "");
    EXPECT_FALSE(device.play(false)) << "nothing is open";

    ASSERT_TRUE(device.open(std::filesystem::path(TIDEPANE_SOURCE_DIR) / "tests/data/audio/test-tone.wav"));
    // Opening the first piece is what brings the library in.
    EXPECT_TRUE(MediaFrameworkLoaded());
    ASSERT_TRUE(device.waitUntilLoaded());
    EXPECT_EQ(device.status().lengthMs, 3000);
    device.close();
    EXPECT_EQ(device.status().mode, "");
}

}  // namespace
}  // namespace tidepane
