/*
 * Runs SaverProgram::Start in process with fake animations and a fake media device, checking which
 * command lines open the display form, which open the settings window, and which end at once.
 * Arguments pass through ReadXScreenSaverOptions first, as a real command line would. Lock files
 * under the test home stop a second program from opening a second display or settings window and
 * leave the music to a single copy; the tests also check that each lock goes away with the program
 * that holds it.
 */
#include "app/SaverProgram.h"
#include "app/MainForm.h"
#include "app/SingleInstance.h"
#include "app/SingleSettingsWindow.h"
#include "dialog/window/SettingsForm.h"
#include "music/FakeMediaDevice.h"
#include "music/Sound.h"
#include "settings/store/RegistryFunctions.h"
#include "settings/program/SettingsProg.h"
#include "support/TestHome.h"
#include "FakeAnimation.h"

#include <QApplication>
#include <QSysInfo>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>

#include <sys/wait.h>
#include <unistd.h>

namespace tidepane {
namespace {

using Outcome = SaverProgram::Outcome;

class SaverProgramTest : public ::testing::Test {
protected:
    // A program whose motifs play `music` (none when empty); `device` shows what plays.
    std::unique_ptr<SaverProgram> MakeProgram(const std::string& music = "",
                                              testing::FakeMediaDevice** device = nullptr) {
        auto media = std::make_unique<testing::FakeMediaDevice>();
        // Gives the motif's music a length of 60000 on the fake device; with no music the key is
        // the empty string.
        media->lengths[music] = 60000;
        // The raw pointer stays valid only while the program lives, because the program owns the
        // device through Sound.
        if (device) *device = media.get();
        return std::make_unique<SaverProgram>(
            [music] {
                // Every animation the factory makes asks for the same music.
                auto animation = std::make_unique<testing::FakeAnimation>();
                animation->music = music;
                return animation;
            },
            std::make_unique<Sound>(std::move(media)), home.root().string());
    }

    static SaverProgram::Outcome Start(SaverProgram& program, const std::vector<std::string>& arguments) {
        return program.Start(ReadXScreenSaverOptions(arguments, ""));
    }

    testing::TestHome home;
};

TEST_F(SaverProgramTest, RunPathsOpenTheDisplayWindowInTheStoredMode) {
    const struct {
        std::vector<std::string> arguments;
        const char* modeApplication;
        ViewMode viewMode;
    } cases[] = {
        {{}, "", ViewMode::FullScreen},
        {{"/S", "0"}, "0", ViewMode::FullScreen},
        {{"/M", "MANUAL"}, "", ViewMode::FullScreen},
        {{"/s"}, "1", ViewMode::Window},
        {{"-root"}, "", ViewMode::FullScreen},  // XScreenSaver without a window of its own: full screen
        {{"--fps", "--visual", "default"}, "", ViewMode::FullScreen},
        {{"--window"}, "0", ViewMode::Window},  // the movable window for this run only
        {{"-window", "/s"}, "", ViewMode::Window},
        {{"--root", "--window"}, "", ViewMode::FullScreen},
    };
    // Stored ModeApplication 1 gives the window; --window or -window forces the window for one
    // run; -root, and also --root followed by --window, give full screen.
    for (const auto& c : cases) {
        ASSERT_TRUE(WriteRegistryValue(kSettingsKeyPath, "ModeApplication", c.modeApplication));
        auto program = MakeProgram();
        ASSERT_EQ(Start(*program, c.arguments), Outcome::Running);
        ASSERT_NE(program->Form(), nullptr);
        EXPECT_EQ(program->Form()->CurrentViewMode(), c.viewMode);
        EXPECT_TRUE(program->Form()->IsRunning());
        EXPECT_TRUE(program->Form()->Cover().IsOpen()) << "the first motif fades in";
        if (c.viewMode == ViewMode::Window) {
            // With no stored position, the window takes the default rectangle that
            // ReadRunModeSettings gives.
            EXPECT_EQ(program->Form()->geometry(), QRect(50, 50, 540, 380));
        }
        EXPECT_EQ(ReadRegistryValue(kSettingsKeyPath, "ModeApplication"), c.modeApplication)
            << "the stored mode stays as it was";
    }
}

TEST_F(SaverProgramTest, CommandsWithoutADisplayWindow) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"/m"}, {"/x"}, {"-s"}, {"/a"}, {"--fps", "/m"}}) {
        auto program = MakeProgram();
        // These commands do their work or do nothing, and end before any display form is made.
        EXPECT_EQ(Start(*program, arguments), Outcome::Ended) << arguments.front();
        EXPECT_EQ(program->Form(), nullptr) << arguments.front();
    }
}

TEST_F(SaverProgramTest, ConfigurationOpensTheSettingsWindow) {
    ASSERT_TRUE(WriteRegistryValue(kSettingsKeyPath, "TipOfTheDay", "0"));
    // Without an X server the owner window cannot exist: the window opens without one.
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{"/c"}, {"/c:1234"}, {"/C", "1234"}}) {
        auto program = MakeProgram();
        ASSERT_EQ(Start(*program, arguments), Outcome::Running) << arguments.front();
        ASSERT_NE(program->Settings(), nullptr);
        EXPECT_TRUE(program->Settings()->isVisible());
        EXPECT_EQ(program->Form(), nullptr) << "no animation runs";
    }
}

TEST_F(SaverProgramTest, ASecondConfigurationBringsTheOpenSettingsWindowToTheFrontAndEnds) {
    ASSERT_TRUE(WriteRegistryValue(kSettingsKeyPath, "TipOfTheDay", "0"));
    // What a crashed settings window leaves: its lock and its socket file.
    const pid_t crashed = fork();
    if (crashed == 0) _exit(0);
    ASSERT_GT(crashed, 0);
    waitpid(crashed, nullptr, 0);
    const std::string lockFolder = home.root().string();
    std::ofstream(UserLockPath(lockFolder, kSettingsWindowLockName))
        << crashed << "\nTidepaneSaver\n" << QSysInfo::machineHostName().toStdString() << "\n";
    // The first start below must still run, so the stale lock and the leftover socket file do not
    // block a new settings window.
    std::ofstream(UserLockPath(lockFolder, kSettingsWindowLockName, ".socket")) << "left over";

    auto first = MakeProgram();
    ASSERT_EQ(Start(*first, {"/c"}), Outcome::Running);
    ASSERT_NE(first->Settings(), nullptr);
    // Another window takes the focus, so the final check can see the settings window being brought
    // back to the front.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &other; }));

    // Each of these spellings of configuration must find the settings lock held and end without a
    // settings window of its own.
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{"/c"}, {"/C:1234"}, {"/c", "99"}}) {
        auto second = MakeProgram();
        EXPECT_EQ(Start(*second, arguments), Outcome::Ended) << arguments.front();
        EXPECT_EQ(second->Settings(), nullptr) << arguments.front();
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == first->Settings(); }))
        << "the open window comes to the front";
    // Destroying the first program must free the settings lock for the third start.
    first.reset();
    auto third = MakeProgram();
    EXPECT_EQ(Start(*third, {"/c"}), Outcome::Running) << "the lock goes with the window";
}

TEST_F(SaverProgramTest, SecondStartWhileTheDisplayWindowIsOpenEndsQuietly) {
    auto first = MakeProgram();
    ASSERT_EQ(Start(*first, {"/s"}), Outcome::Running);
    auto second = MakeProgram();
    EXPECT_EQ(Start(*second, {"/s"}), Outcome::Ended);
    EXPECT_EQ(second->Form(), nullptr);
    first.reset();
    auto third = MakeProgram();
    EXPECT_EQ(Start(*third, {"/s"}), Outcome::Running) << "the lock goes with the program";
}

TEST_F(SaverProgramTest, OnlyOneCopyOfTheProgramPlaysTheMusic) {
    // Another copy of this user's screen saver (XScreenSaver runs one per monitor) plays it.
    UserLock otherCopy(UserLockPath(home.root().string(), kMusicLockName));
    // This lock stands for another copy of the screen saver that holds the music lock.
    ASSERT_TRUE(otherCopy.TryAcquire());
    testing::FakeMediaDevice* device = nullptr;
    auto program = MakeProgram("/music/song.mp3", &device);
    ASSERT_EQ(Start(*program, {"/s"}), Outcome::Running);
    EXPECT_TRUE(program->Form()->IsRunning());
    // The animation still runs; only the music is left to the copy that holds the lock.
    EXPECT_FALSE(device->playing) << "the other copy plays the music";
    program.reset();

    // Once the other copy lets go, the next program takes the lock and plays.
    otherCopy.Release();
    program = MakeProgram("/music/song.mp3", &device);
    ASSERT_EQ(Start(*program, {"/s"}), Outcome::Running);
    EXPECT_TRUE(device->playing);
    // While the program plays, it holds the music lock, so the other copy cannot take it back.
    EXPECT_FALSE(otherCopy.TryAcquire()) << "the playing copy holds the music lock";
}

}  // namespace
}  // namespace tidepane
