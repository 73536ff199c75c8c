/*
 * Drives MusicPage with a FakeMediaDevice that takes lengths per path and shows its playing state,
 * position, open file and open count. Tests cover the info text for a chosen file and caption
 * translation. They also follow the preview through Play, the polling ticks and the end of the
 * piece. SetUp selects German, so texts are compared in German unless a test switches language.
 */
#include "dialog/window/MusicPage.h"
#include "music/FakeMediaDevice.h"
#include "settings/texts/Texts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>

namespace tidepane {
namespace {

namespace fs = std::filesystem;
using testing::FakeMediaDevice;

class MusicPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetLanguage(kLanguageGerman);
        std::random_device seed;
        // A random suffix keeps each run's folder apart; TearDown removes it.
        folder_ = fs::temp_directory_path() / ("tidepane-page-" + std::to_string(seed()));
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // A file the device plays for lengthMs; the tagged sample's bytes when tagged.
    std::string AddFile(const std::string& name, std::int32_t lengthMs, bool tagged = false) {
        const fs::path path = folder_ / name;
        // Tagged files copy a sample MP3 from the source tree, and untagged ones hold plain text.
        // In both cases the length comes from the device's lengths map.
        if (tagged) fs::copy_file(fs::path(TIDEPANE_SOURCE_DIR) / "tests/data/audio/test-tone.mp3", path);
        else std::ofstream(path) << "audio without a tag";
        device_->lengths[path] = lengthMs;
        return path.string();
    }

    fs::path folder_;
    // Sound takes ownership of the device through unique_ptr, and the fixture keeps the raw
    // pointer to set lengths and read state. device_, sound_ and page_ must stay in this order
    // because each is built from the one before.
    FakeMediaDevice* device_ = new FakeMediaDevice;
    Sound sound_{std::unique_ptr<MediaDevice>(device_)};
    // The "," shows up as the decimal mark in the texts below, as in 245,3 and 1,3s.
    MusicPage page_{sound_, ","};
};

TEST_F(MusicPageTest, InfoShowsDurationAndForMp3TheTag) {
    // Only .mp3 files get tag lines or a no-tag note, and the extension check ignores case, as
    // plain.MP3 shows. A .wav holding the tagged bytes shows only its duration. Seconds round to
    // tenths with halves to even: 245350 ms is 245.35 and gives 245,4, while 245250 gives 245,2.
    // Whole seconds drop the decimal, so 3000 ms shows 3. A missing or blank path shows 0.
    const struct { std::string file; std::string info; } cases[] = {
        {AddFile("tagged.mp3", 245300, true),
         "Dauer: 245,3 Sek.\nTitel: Test Tone\nInterpret: Tidepane Test\nAlbum: Samples\nJahr: 2026"},
        {AddFile("plain.MP3", 3000), "Dauer: 3 Sek.\nkein ID3v2 Tag"},
        {AddFile("tagged-copy.wav", 245350, true), "Dauer: 245,4 Sek."},  // halves to even tenths
        {AddFile("other.wav", 245250), "Dauer: 245,2 Sek."},
        {(folder_ / "missing.wav").string(), "Dauer: 0 Sek."},
        {"   ", "Dauer: 0 Sek."},
    };
    for (const auto& c : cases) {
        page_.FileChosen(c.file);
        EXPECT_EQ(page_.InfoText(), c.info) << c.file;
        // The length query must close whatever it opens.
        EXPECT_TRUE(device_->openFile.empty()) << "the length query leaves nothing open";
    }
}

TEST_F(MusicPageTest, SameFileIsNotShownAgain) {
    const std::string file = AddFile("song.mp3", 1000, true);
    page_.FileChosen(file);
    // Choosing the file already shown does not open it again. The info therefore stays in the
    // language it was made in, while ChangeLanguage updates the captions.
    const int opens = device_->opens;
    SetLanguage(kLanguageEnglish);
    page_.ChangeLanguage();
    page_.FileChosen(file);
    EXPECT_EQ(device_->opens, opens);
    EXPECT_EQ(page_.InfoText().substr(0, 6), "Dauer:");  // not translated
    EXPECT_EQ(page_.PlayCaption(), "Play");
    EXPECT_EQ(page_.FindCaption(), "&Find...");
    EXPECT_EQ(page_.FrameCaption(), "Background music:");
}

TEST_F(MusicPageTest, PreviewPlaysOnceWithProgressUntilTheEnd) {
    page_.SetBackgroundSound(AddFile("song.wav", 3000));
    ASSERT_TRUE(page_.LoopSound());
    ASSERT_TRUE(page_.PlayEnabled());
    page_.PlayClicked();
    EXPECT_EQ(page_.PlayCaption(), "Stoppen");
    EXPECT_TRUE(page_.PollTimerRunning());
    EXPECT_TRUE(device_->playing);
    EXPECT_FALSE(device_->repeat);  // the preview never repeats, whatever the loop box says

    device_->position = 1260;
    page_.PollTick();
    // 1260 ms of 3000 is 0.42, and the label rounds 1.26 s to one decimal, giving 1,3s.
    EXPECT_DOUBLE_EQ(page_.ProgressFraction(), 0.42);
    EXPECT_EQ(page_.ProgressLabel(), "1,3s");

    device_->playing = false;  // the piece has ended
    // Once the device reports it has stopped, the next tick ends the preview. The caption returns,
    // the timer stops, the progress is cleared and the file is closed.
    page_.PollTick();
    EXPECT_EQ(page_.PlayCaption(), "Abspielen");
    EXPECT_FALSE(page_.PollTimerRunning());
    EXPECT_DOUBLE_EQ(page_.ProgressFraction(), 0.0);
    EXPECT_EQ(page_.ProgressLabel(), "");
    EXPECT_TRUE(device_->openFile.empty());
}

TEST_F(MusicPageTest, PlayWhilePlayingStopsEvenForANewFile) {
    const std::string first = AddFile("first.wav", 3000);
    page_.SetBackgroundSound(first);
    page_.PlayClicked();
    SetLanguage(kLanguageEnglish);
    page_.ChangeLanguage();
    // ChangeLanguage retranslates the caption in its playing state.
    EXPECT_EQ(page_.PlayCaption(), "Stop");  // still playing
    page_.SetBackgroundSound(AddFile("second.wav", 5000));
    // A second click while playing only stops; it does not start the newly set file.
    page_.PlayClicked();
    EXPECT_EQ(page_.PlayCaption(), "Play");
    EXPECT_TRUE(device_->openFile.empty());
    EXPECT_FALSE(page_.PollTimerRunning());
}

TEST_F(MusicPageTest, LengthIsTheChosenFilesEvenWhileMusicPlays) {
    // The length query goes to the chosen file, not to the background music that is playing.
    ASSERT_TRUE(sound_.StartMusic(AddFile("background.wav", 60000), true));
    page_.FileChosen(AddFile("chosen.wav", 4500));
    EXPECT_EQ(page_.InfoText(), "Dauer: 4,5 Sek.");
}

TEST_F(MusicPageTest, UnplayableFileEndsThePreviewAtTheNextTick) {
    page_.SetBackgroundSound((folder_ / "missing.wav").string());
    page_.PlayClicked();
    EXPECT_TRUE(page_.PollTimerRunning());
    // A missing file still lets Play start the timer, and the first tick ends the preview.
    page_.PollTick();
    EXPECT_FALSE(page_.PollTimerRunning());
    EXPECT_EQ(page_.PlayCaption(), "Abspielen");
    page_.SetBackgroundSound("");
    // With no file set, Play is disabled.
    EXPECT_FALSE(page_.PlayEnabled());
}

}  // namespace
}  // namespace tidepane
