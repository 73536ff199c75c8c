/*
 * Drives Sound through a FakeMediaDevice, or with no device at all, and checks what stays open
 * after a start that failed.
 */
#include "music/Sound.h"
#include "FakeMediaDevice.h"

#include <gtest/gtest.h>

#include <memory>

namespace tidepane {
namespace {

TEST(Sound, PieceThatDoesNotPlayStaysOpenUntilStopped) {
    auto owned = std::make_unique<testing::FakeMediaDevice>();
    auto* device = owned.get();
    device->lengths = {{"a.wav", 3000}, {"b.wav", 4000}};
    // open succeeds but play fails, so the start reports false while a.wav stays open and its
    // length shows.
    device->playFails = true;
    Sound sound(std::move(owned));
    EXPECT_FALSE(sound.StartMusic("a.wav", true));
    EXPECT_FALSE(sound.IsMusicPlaying());
    EXPECT_EQ(sound.MusicLength(), 3000);
    // A second piece cannot be opened while the first is still open, even though the first never
    // played.
    EXPECT_FALSE(sound.OpenMusic("b.wav"));
    sound.StopMusic();
    EXPECT_EQ(sound.MusicLength(), 0);
    EXPECT_TRUE(sound.OpenMusic("b.wav"));
}

TEST(Sound, WithoutADeviceThereIsNoMusic) {
    Sound sound(nullptr);
    EXPECT_FALSE(sound.StartMusic("a.wav", false));
    EXPECT_FALSE(sound.OpenMusic("a.wav"));
    sound.StopMusic();
    EXPECT_EQ(sound.MusicMode(), "");
    EXPECT_EQ(sound.MusicLength(), 0);
}

}  // namespace
}  // namespace tidepane
