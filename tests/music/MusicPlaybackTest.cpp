// Real playback of the sample files through Qt Multimedia; without a sound card the backend
// discards the sound but keeps real time, so positions advance as they would for a listener.

#include "music/Sound.h"
#include "platform/media/QtMediaDevice.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include "support/ApplicationEnvironment.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <vector>

namespace tidepane {
namespace {

namespace fs = std::filesystem;

const auto* const qtApplication =
    ::testing::AddGlobalTestEnvironment(new testing::ApplicationEnvironment<QCoreApplication>);

// Runs the event loop for the given time.
void RunFor(qint64 ms) {
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(ms), &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the event loop until the condition holds or the cap has passed; returns the condition.
// A first start of the media framework on a new machine (plugin registry, pipeline preroll)
// can take seconds, so playback is waited for rather than assumed after a fixed time.
template <typename Condition>
bool RunUntil(Condition condition, qint64 capMs = 10000) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > capMs) return false;
        RunFor(20);
    }
    return true;
}

fs::path Sample(const char* name) { return fs::path(TIDEPANE_SOURCE_DIR) / "tests/data/audio" / name; }

Sound MakeSound() { return Sound(std::make_unique<QtMediaDevice>()); }

class MusicPlayback : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device seed;
        folder_ = fs::temp_directory_path() / ("tidepane-music-" + std::to_string(seed()));
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }
    fs::path folder_;
};

TEST_F(MusicPlayback, EveryFormatPlaysAndRepeatsOnlyWhenAsked) {
    struct Piece {
        const char* file;
        std::int32_t lengthMs;
        Sound repeating = MakeSound();
        Sound once = MakeSound();
    };
    std::vector<Piece> pieces;
    pieces.push_back({"test-tone.wav", 3000});
    pieces.push_back({"test-tone.mp3", 3056});
    pieces.push_back({"test-tone.wma", 3018});
    pieces.push_back({"scale.mid", 3000});

    for (auto& p : pieces) {
        ASSERT_TRUE(p.repeating.StartMusic(Sample(p.file), true)) << p.file;
        ASSERT_TRUE(p.once.StartMusic(Sample(p.file), false)) << p.file;
        EXPECT_TRUE(p.repeating.IsMusicPlaying());
    }
    // The start does not wait for the backend; the length is known soon after.
    for (auto& p : pieces) {
        EXPECT_TRUE(RunUntil([&] { return p.repeating.MusicLength() > 0; })) << p.file;
        EXPECT_NEAR(p.repeating.MusicLength(), p.lengthMs, 60) << p.file;
    }
    const auto everyPieceBeyond = [&](std::int32_t ms) {
        for (auto& p : pieces) {
            if (p.repeating.MusicPosition() <= ms) return false;
        }
        return true;
    };
    EXPECT_TRUE(RunUntil([&] { return everyPieceBeyond(200); }));
    for (auto& p : pieces) EXPECT_EQ(p.repeating.MusicMode(), "playing") << p.file;
    // Once every piece played without repeat has ended, its twin that repeats has passed its
    // end too: it still plays, so it has started over, and its position moves on.
    EXPECT_TRUE(RunUntil([&] {
        for (auto& p : pieces) {
            if (p.once.MusicMode() != "stopped") return false;
        }
        return true;
    }));
    std::vector<std::int32_t> positions;
    for (auto& p : pieces) positions.push_back(p.repeating.MusicPosition());
    RunFor(300);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        Piece& p = pieces[i];
        EXPECT_EQ(p.repeating.MusicMode(), "playing") << p.file;
        EXPECT_NE(p.repeating.MusicPosition(), positions[i]) << p.file;
        EXPECT_EQ(p.once.MusicMode(), "stopped") << p.file;
        p.repeating.StopMusic();
        EXPECT_FALSE(p.repeating.IsMusicPlaying());
        EXPECT_EQ(p.repeating.MusicMode(), "");
        EXPECT_EQ(p.repeating.MusicLength(), 0);
    }
}

TEST_F(MusicPlayback, NameWithBlanksAndUmlautsPlays) {
    const fs::path file = folder_ / "Mein Lied für Ärger.wav";
    fs::copy_file(Sample("test-tone.wav"), file);
    Sound sound = MakeSound();
    ASSERT_TRUE(sound.StartMusic(file, false));
    EXPECT_TRUE(RunUntil([&] { return sound.MusicPosition() > 100; }));
    EXPECT_EQ(sound.MusicMode(), "playing");
}

TEST_F(MusicPlayback, LengthIsKnownRightAfterOpening) {
    Sound sound = MakeSound();
    ASSERT_TRUE(sound.OpenMusic(Sample("test-tone.mp3")));
    EXPECT_NEAR(sound.MusicLength(), 3056, 60);
    EXPECT_EQ(sound.MusicPosition(), 0);
    EXPECT_EQ(sound.MusicMode(), "stopped");
    EXPECT_FALSE(sound.IsMusicPlaying());
}

TEST_F(MusicPlayback, OnePieceAtATime) {
    Sound sound = MakeSound();
    sound.StopMusic();  // nothing open: harmless
    ASSERT_TRUE(sound.StartMusic(Sample("test-tone.wav"), false));
    EXPECT_FALSE(sound.StartMusic(Sample("test-tone.mp3"), false));
    EXPECT_FALSE(sound.OpenMusic(Sample("test-tone.mp3")));
    EXPECT_TRUE(RunUntil([&] { return sound.MusicLength() > 0; }));
    EXPECT_EQ(sound.MusicLength(), 3000);  // still the first piece
    EXPECT_EQ(sound.MusicMode(), "playing");
    sound.StopMusic();
    EXPECT_TRUE(sound.StartMusic(Sample("test-tone.mp3"), false));
}

TEST_F(MusicPlayback, UnplayableInputPlaysNothing) {
    const std::string mp3 = [] {
        std::ifstream in(Sample("test-tone.mp3"), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    auto write = [&](const char* name, const std::string& bytes) {
        std::ofstream(folder_ / name, std::ios::binary) << bytes;
        return folder_ / name;
    };
    fs::create_directories(folder_ / "folder.mp3");
    const fs::path cases[] = {
        folder_ / "missing.mp3",
        folder_ / "folder.mp3",
        write("empty.mp3", ""),
        write("truncated.mp3", mp3.substr(0, 300)),  // the tag and a piece of the first frame
        write("text.mp3", "This is a letter, not a song.\n"),
        write("noise.wav", std::string("RIFF\x10\0\0\0WAVEjunkjunkjunk", 23)),
    };
    for (const auto& file : cases) {
        Sound asked = MakeSound();
        EXPECT_FALSE(asked.OpenMusic(file)) << file;
        EXPECT_EQ(asked.MusicMode(), "") << file;
        // Nothing stayed open.
        EXPECT_TRUE(asked.OpenMusic(Sample("test-tone.wav"))) << file;

        // A start does not wait for the backend's verdict: what exists is handed over, and
        // the backend then plays nothing of it.
        Sound started = MakeSound();
        const bool exists = fs::is_regular_file(file);
        EXPECT_EQ(started.StartMusic(file, true), exists) << file;
        if (exists) {
            EXPECT_TRUE(RunUntil([&] { return started.MusicMode() == "stopped"; })) << file;
            RunFor(200);
            EXPECT_EQ(started.MusicMode(), "stopped") << file;
            EXPECT_EQ(started.MusicPosition(), 0) << file;
        }
    }
}

}  // namespace
}  // namespace tidepane
