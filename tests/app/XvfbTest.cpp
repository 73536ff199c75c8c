// The screen saver on a real X server: full screen, the still preview in a foreign window,
// the XScreenSaver window, and the ways the program ends there.

#include "app/SingleInstance.h"
#include "app/WallpaperControl.h"
#include "platform/XdgAutostart.h"
#include "settings/program/FirstRunSetup.h"
#include "settings/program/FirstRunSetup.h"
#include "settings/store/RegistryFunctions.h"
#include "settings/program/SettingsProg.h"
#include "support/ImageDifference.h"
#include "support/MissingTool.h"
#include "support/TestHome.h"
#include "AccessibilityDriver.h"
#include "StagedInstallation.h"
#include "XvfbSession.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace tidepane {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// The built program under test; each test starts it with different options.
const QString kProgram = QStringLiteral(TIDEPANE_BINARY_DIR "/bin/TidepaneSaver");
const fs::path kThemes = fs::path(TIDEPANE_SOURCE_DIR) / "resources" / "themes";

using testing::MeanDifference;

// The sample motif as a maximised motif shows it on a screen of that size.
QImage SampleMotifAt(QSize size) {
    // IgnoreAspectRatio stretches the picture to fill the size, and RGB32 matches the screenshots'
    // format.
    return QImage(QString::fromStdString((kThemes / "lake-dusk.jpg").string()))
        .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

// Blocks of 16 × 16 pixels that differ between two screenshots of the same size.
struct BlockChanges {
    // Blocks whose mean difference is above 0.5.
    int changed = 0;
    // Only whole 16 × 16 blocks are counted; partial blocks at the right and bottom edges are left
    // out.
    int blocks = 0;
};
BlockChanges ChangedBlocks(const QImage& first, const QImage& later) {
    BlockChanges result;
    // Steps by 16 while a full block still fits: an 800 × 600 shot gives 50 × 37 = 1850 blocks,
    // and its last 8 pixel rows are not compared.
    for (int by = 0; by + 16 <= first.height(); by += 16) {
        for (int bx = 0; bx + 16 <= first.width(); bx += 16) {
            ++result.blocks;
            if (MeanDifference(first.copy(bx, by, 16, 16), later.copy(bx, by, 16, 16)) > 0.5) ++result.changed;
        }
    }
    return result;
}

// The waves move, most of the picture stands still.
void ExpectMovingWaves(const QImage& first, const QImage& later, const std::string& where) {
    // Passes when more than 1% and fewer than half of the blocks changed: with 1850 blocks,
    // 1850/100 = 18 and 1850/2 = 925, so 19 to 924 changed blocks.
    const BlockChanges c = ChangedBlocks(first, later);
    EXPECT_GT(c.changed, c.blocks / 100) << where << ": " << c.changed << " of " << c.blocks << " blocks changed";
    EXPECT_LT(c.changed, c.blocks / 2) << where << ": " << c.changed << " of " << c.blocks << " blocks changed";
}

// Holds two program processes, `saver` and `second`, each killed in TearDown if it still runs.
// Subclasses replace StartServer to change the X setup. SetUp stages the installation before any
// test launches the program.
class XvfbTest : public ::testing::Test {
protected:
    // The X server the test runs on; fixtures with several monitors start another.
    virtual std::unique_ptr<testing::XvfbSession> StartServer() {
        // One 800 × 600 Xvfb screen by default.
        return std::make_unique<testing::XvfbSession>(800, 600);
    }

    void SetUp() override {
        session = StartServer();
        // Without a running server or ImageMagick's import, no screenshot can be taken, so the
        // test is skipped instead of failing.
        if (!session->IsRunning()) GTEST_SKIP() << "the X server is not available or did not start";
        if (QStandardPaths::findExecutable(QStringLiteral("import")).isEmpty()) {
            GTEST_SKIP() << "ImageMagick's import is missing";
        }
        testing::StageInstallation(home);
    }
    void TearDown() override {
        // Kills whichever process still runs, so a failed assertion leaves no saver holding the
        // single-instance lock.
        for (QProcess* process : {&saver, &second}) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished(3000);
            }
        }
    }


    // The program's environment: the test's home, the server and a runtime folder of the
    // test's own (the single-instance lock lives there).
    QProcessEnvironment Environment() const {
        // Built anew on each call; create_directories leaves an existing folder as it is.
        // Owner-only access is what the XDG base directory rules ask of a runtime folder.
        QProcessEnvironment environment = session->Environment();
        const fs::path runtime = home.root() / "run";
        fs::create_directories(runtime);
        fs::permissions(runtime, fs::perms::owner_all);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString::fromStdString(runtime.string()));
        return environment;
    }

    void Launch(QProcess& process, const QStringList& arguments,
                const QProcessEnvironment& environment) {
        process.setProcessEnvironment(environment);
        process.start(kProgram, arguments);
        // An ASSERT in this void helper returns only from Launch; the calling test goes on after a
        // start that failed.
        ASSERT_TRUE(process.waitForStarted(5000));
    }

    // Keeps a screenshot where a person can look at it.
    void Keep(const QImage& image, const QString& name) {
        // Saved under the build folder for a person to look at; a failed save goes unchecked.
        const QString folder = QStringLiteral(TIDEPANE_BINARY_DIR "/app-screenshots");
        QDir().mkpath(folder);
        image.save(folder + "/" + name + ".png");
    }

    // Waits until the picture at `window` is close to the expected one.
    QImage WaitForPicture(const std::string& window, const std::function<QImage(QSize)>& expected,
                          double tolerance, std::chrono::seconds limit, int screen = 0) {
        // Returns the last screenshot whether or not it matched, so callers assert on it
        // themselves. The expected picture is built at the shot's own size, so windows of any size
        // compare.
        QImage shot;
        testing::WaitFor(
            [&] {
                shot = session->Screenshot(window, screen);
                return !shot.isNull() && MeanDifference(shot, expected(shot.size())) < tolerance;
            },
            limit);
        return shot;
    }

    testing::TestHome home;
    std::unique_ptr<testing::XvfbSession> session;
    QProcess saver;
    QProcess second;
};

TEST_F(XvfbTest, FullScreenShowsTheMotifWithMovingWavesAndAKeyEndsIt) {
    Launch(saver, {QStringLiteral("/s")}, Environment());
    // /s starts full screen; the root picture must come within a mean difference of 20 of the
    // motif in 40 s.
    const QImage shown = WaitForPicture("root", SampleMotifAt, 20.0, 40s);
    ASSERT_LT(MeanDifference(shown, SampleMotifAt(shown.size())), 20.0)
        << "the screen shows the sample motif";
    QThread::msleep(1000);  // the cover's fade-in is over
    const QImage first = session->Screenshot();
    Keep(first, QStringLiteral("fullscreen-1"));

    // 700 ms between the shots is enough for the waves to move; ExpectMovingWaves also demands
    // that most blocks stay still.
    QThread::msleep(700);
    const QImage later = session->Screenshot();
    Keep(later, QStringLiteral("fullscreen-2"));
    ExpectMovingWaves(first, later, "full screen");

    // A second start while the display window is open ends quietly.
    Launch(second, {QStringLiteral("/s")}, Environment());
    // The second start must end by itself with 0 while the first keeps running: only one display
    // window holds the lock.
    ASSERT_TRUE(second.waitForFinished(15000));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(saver.state(), QProcess::Running);

    // xdotool sends the key to the server; the full-screen window takes it and must end the
    // program normally.
    EXPECT_EQ(session->Run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("space")}), 0);
    ASSERT_TRUE(saver.waitForFinished(10000)) << "a key ends the screen saver";
    EXPECT_EQ(saver.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(saver.exitCode(), 0);
}

TEST_F(XvfbTest, AKeyWhileTheWindowStartsEndsTheProgram) {
    // With music the start used to wait for the piece's length and took input meanwhile.
    FirstRunSetup();
    // BackgroundSound set to a test tone, so the start goes through the sound path the comment
    // above describes.
    ASSERT_TRUE(WriteRegistryValue(kSettingsKeyPath, "BackgroundSound",
                                   TIDEPANE_SOURCE_DIR "/tests/data/audio/test-tone.mp3"));
    Launch(saver, {QStringLiteral("/s")}, Environment());
    const QStringList findWindow = {QStringLiteral("search"), QStringLiteral("--name"),
                                    QString::fromLatin1(kDisplayWindowTitle)};
    // Polls every 10 ms, so the key is sent as soon as a window with the display title exists,
    // while the program may still be starting.
    ASSERT_TRUE(testing::WaitFor(
        [&] { return session->Run(QStringLiteral("xdotool"), findWindow) == 0; }, 20s, 10ms));
    // The pointer rests over the new full-screen window, which takes the key at once.
    EXPECT_EQ(session->Run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("space")}), 0);
    // The start finishes first: in a fresh home the media framework builds its plugin cache,
    // which takes seconds, longer on a busy machine.
    ASSERT_TRUE(saver.waitForFinished(60000)) << "no hidden process goes on";
    EXPECT_EQ(saver.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(saver.exitCode(), 0);
}

TEST_F(XvfbTest, WindowOptionOpensTheMovableWindowAtItsStoredPlace) {
    FirstRunSetup();
    // ModeApplication 0 and a stored place of 60, 40, 320 × 200; --window must use that size and
    // leave ModeApplication at 0.
    for (const auto& [name, value] : {std::pair{"ModeApplication", "0"}, {"PosX", "60"}, {"PosY", "40"},
                                      {"PosW", "320"}, {"PosH", "200"}}) {
        ASSERT_TRUE(WriteRegistryValue(kSettingsKeyPath, name, value));
    }
    Launch(saver, {QStringLiteral("--window")}, Environment());
    testing::XvfbSession::CommandResult geometry;
    ASSERT_TRUE(testing::WaitFor(
        [&] {
            // --onlyvisible skips windows not yet mapped; --shell prints WIDTH= and HEIGHT= lines.
            // Retried every 50 ms until the search finds a window.
            geometry = session->Capture(QStringLiteral("xdotool"),
                                        {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                         QString::fromLatin1(kDisplayWindowTitle), QStringLiteral("getwindowgeometry"),
                                         QStringLiteral("--shell")});
            return geometry.exitCode == 0;
        },
        20s, 50ms));
    EXPECT_TRUE(geometry.output.contains(QStringLiteral("WIDTH=320\n")) &&
                geometry.output.contains(QStringLiteral("HEIGHT=200\n")))
        << "a window of the stored size, not the 800 x 600 screen: " << geometry.output.toStdString();
    EXPECT_EQ(ReadRegistryValue(kSettingsKeyPath, "ModeApplication"), "0");
}

TEST_F(XvfbTest, StillPreviewFillsTheForeignWindowUntilItIsDestroyed) {
    // A foreign window, black inside, for the preview to draw into.
    const std::uint32_t window = session->CreateWindow(152, 112);
    // /p takes the foreign window's id in decimal.
    Launch(saver, {QStringLiteral("/p"), QString::number(window)}, Environment());
    const QImage preview = QImage(QStringLiteral(TIDEPANE_SOURCE_DIR "/resources/app/preview.jpg"));
    const QImage shot = WaitForPicture(
        std::to_string(window),
        [&](QSize size) {
            return preview.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .convertToFormat(QImage::Format_RGB32);
        },
        12.0, 20s);
    Keep(shot, QStringLiteral("preview"));
    ASSERT_EQ(shot.size(), QSize(152, 112));
    // The bottom-right pixel must not be the window's black background: the picture reaches the
    // last pixel.
    EXPECT_NE(shot.pixel(151, 111), qRgb(0, 0, 0)) << "stretched to the last pixel";

    // The preview only looks for a running screen saver: one starts while the preview runs.
    Launch(second, {QStringLiteral("/s")}, Environment());
    const QImage full = WaitForPicture("root", SampleMotifAt, 20.0, 40s);
    ASSERT_LT(MeanDifference(full, SampleMotifAt(full.size())), 20.0) << "the screen saver shows the motif";
    EXPECT_EQ(session->Run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("space")}), 0);
    ASSERT_TRUE(second.waitForFinished(10000)) << "a key ends the screen saver";
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(saver.state(), QProcess::Running) << "the preview goes on";

    // Destroying the host window must end the preview by itself, normally and with 0.
    session->DestroyWindow(window);
    ASSERT_TRUE(saver.waitForFinished(5000)) << "the preview ends with its window";
    EXPECT_EQ(saver.exitStatus(), QProcess::NormalExit) << saver.readAllStandardError().toStdString();
    EXPECT_EQ(saver.exitCode(), 0);
}

TEST_F(XvfbTest, XScreenSaverWindowRunsTheAnimationFollowingItsSize) {
    const std::uint32_t window = session->CreateWindow(320, 240);
    QProcessEnvironment environment = Environment();
    // The window id goes into XSCREENSAVER_WINDOW as 0x followed by hex digits; -root then draws
    // into that window, as a host program would ask.
    environment.insert(QStringLiteral("XSCREENSAVER_WINDOW"), QStringLiteral("0x%1").arg(window, 0, 16));
    Launch(saver, {QStringLiteral("-root")}, environment);
    const QImage shot = WaitForPicture(std::to_string(window), SampleMotifAt, 20.0, 40s);
    Keep(shot, QStringLiteral("xscreensaver-320x240"));
    ASSERT_LT(MeanDifference(shot, SampleMotifAt(shot.size())), 20.0);

    // Resizes the host window to 480 × 300; the animation must follow and fill the new size.
    session->ResizeWindow(window, 480, 300);
    const QImage resized = WaitForPicture(std::to_string(window), SampleMotifAt, 20.0, 20s);
    Keep(resized, QStringLiteral("xscreensaver-480x300"));
    EXPECT_EQ(resized.size(), QSize(480, 300));
    EXPECT_LT(MeanDifference(resized, SampleMotifAt(resized.size())), 20.0)
        << "the motif fills the window at its new size";

    session->DestroyWindow(window);
    ASSERT_TRUE(saver.waitForFinished(5000)) << "the program ends with the host's window";
    EXPECT_EQ(saver.exitStatus(), QProcess::NormalExit) << saver.readAllStandardError().toStdString();
    EXPECT_EQ(saver.exitCode(), 0);
}

TEST_F(XvfbTest, HostedRunIgnoresInputAndEndsOnSigterm) {
    const std::uint32_t window = session->CreateWindow(320, 240);
    // --window-id names the host window in decimal.
    Launch(saver, {QStringLiteral("--window-id"), QString::number(window), QStringLiteral("--fps")}, Environment());
    const QImage shot = WaitForPicture(std::to_string(window), SampleMotifAt, 20.0, 40s);
    ASSERT_LT(MeanDifference(shot, SampleMotifAt(shot.size())), 20.0);

    // XScreenSaver owns the keyboard and the pointer.
    const QString id = QString::number(window);
    EXPECT_EQ(session->Run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("--window"), id,
                                                       QStringLiteral("10"), QStringLiteral("10")}),
              0);
    EXPECT_EQ(session->Run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("--window"), id,
                                                       QStringLiteral("200"), QStringLiteral("150"),
                                                       QStringLiteral("click"), QStringLiteral("1"),
                                                       QStringLiteral("key"), QStringLiteral("space")}),
              0);
    // waitForFinished returning false after 1.5 s shows the program still ran through the moves,
    // the click and the key.
    EXPECT_FALSE(saver.waitForFinished(1500)) << "input does not end a hosted run";

    // terminate sends SIGTERM, which must end the program normally with 0.
    saver.terminate();
    ASSERT_TRUE(saver.waitForFinished(5000)) << "SIGTERM ends the program";
    EXPECT_EQ(saver.exitStatus(), QProcess::NormalExit) << saver.readAllStandardError().toStdString();
    EXPECT_EQ(saver.exitCode(), 0);
}

TEST_F(XvfbTest, WindowIdsThatDoNotExistAreReported) {
    // The test takes both ids as unused on its fresh server: one in hex for -window-id, one in
    // decimal for /p. Each run must exit with 1 and say "no X11 window" on stderr.
    for (const QStringList& arguments :
         {QStringList{QStringLiteral("-window-id"), QStringLiteral("0x7ffff01")},
          QStringList{QStringLiteral("/p"), QStringLiteral("134217473")}}) {
        Launch(saver, arguments, Environment());
        ASSERT_TRUE(saver.waitForFinished(15000));
        EXPECT_EQ(saver.exitCode(), 1) << arguments.join(' ').toStdString();
        EXPECT_TRUE(saver.readAllStandardError().contains("no X11 window")) << arguments.join(' ').toStdString();
    }
}

// The live preview from the settings window's wave tab: "Live-Vorschau" pressed, the
// toolbox is up; the script reports where it is and waits for the go file; then it presses
// the toolbox's OK, sees the settings window again and closes it with "Abbrechen".
constexpr const char* kLivePreviewDriver = R"PY(
wait_for(named("page tab", "Welle"), "wave tab").queryAction().doAction(0)
wait_for(showing(named("push button", "Live-Vorschau")), "Live-Vorschau button").queryAction().doAction(0)
toolbox = wait_for(showing(lambda node: node.getRoleName() != "push button" and node.name == "Live-Vorschau"),
                   "toolbox")
settings_window = lambda node: node.getRoleName() == "frame" and "Einstellungen" in node.name
settings = wait_for(settings_window, "settings window")
print("settings window showing:", settings.getState().contains(pyatspi.STATE_SHOWING))
box = toolbox.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
print("toolbox at %d %d %d %d" % (box.x, box.y, box.width, box.height), flush=True)
for _ in range(600):
    if os.path.exists(GO):
        break
    time.sleep(0.1)
wait_for(named("push button", "OK"), "toolbox OK", within=toolbox).queryAction().doAction(0)
settings = wait_for(showing(settings_window), "settings window back")
print("settings window back")
wait_for(named("push button", "Abbrechen"), "Abbrechen", within=settings).queryAction().doAction(0)
)PY";

TEST_F(XvfbTest, LivePreviewShowsTheToolboxOverTheRunningMotifAndOkBringsTheSettingsWindowBack) {
    // The accessibility bus is needed to drive the settings window through its tree.
    if (!testing::HasAccessibilityBus()) GTEST_SKIP() << "at-spi2-core, dbus or python3-pyatspi is missing";
    // A user who has had the first start, reads German and wants no tip of the day.
    FirstRunSetup();
    ASSERT_TRUE(WriteRegistryValue(kSettingsKeyPath, "Language", "1"));
    ASSERT_TRUE(WriteRegistryValue(kSettingsKeyPath, "TipOfTheDay", "0"));
    // The go file: the script polls for it up to 600 × 0.1 s = 60 s before pressing OK, so both
    // screenshots are taken while the toolbox is up.
    const fs::path go = home.root() / "screenshots-taken";
    QProcess bus;
    testing::StartDriven(bus, Environment(), home.root(), kProgram, QStringLiteral("/c"),
                         "import os\nGO = '" + go.string() + "'\n" + kLivePreviewDriver);
    // Reads everything the script wrote so far; readAll takes the program's output mixed with the
    // script's prints.
    const auto output = [&] { return bus.readAll().toStdString(); };
    std::string said;
    QRect toolbox;
    // Gathers output until a whole "toolbox at x y w h" line has arrived, then parses the four
    // numbers that follow the 11 characters of "toolbox at ". If the script ends without that
    // line, the wait stops and toolbox stays invalid.
    testing::WaitFor(
        [&] {
            bus.waitForReadyRead(100);
            said += output();
            const auto at = said.find("toolbox at ");
            // A line without its newline yet may be cut mid-number, so it is only parsed once
            // complete.
            if (at == std::string::npos || said.find('\n', at) == std::string::npos) return bus.state() == QProcess::NotRunning;
            int x = 0, y = 0, w = 0, h = 0;
            std::istringstream(said.substr(at + 11)) >> x >> y >> w >> h;
            toolbox = QRect(x, y, w, h);
            return true;
        },
        90s);
    ASSERT_TRUE(toolbox.isValid()) << said;
    // Printed while the toolbox was up: the settings window must be hidden then.
    EXPECT_NE(said.find("settings window showing: False"), std::string::npos) << said;

    QThread::msleep(1000);  // the first frames are on the screen
    const QImage first = session->Screenshot();
    QThread::msleep(700);
    const QImage later = session->Screenshot();
    // Writing the go file lets the script go on to OK; it is written only after both screenshots.
    std::ofstream(go).put('\n');
    Keep(first, QStringLiteral("live-preview-1"));
    ASSERT_FALSE(first.isNull());
    // The running motif fills the screen beside the toolbox, its waves moving; the toolbox
    // stands out from the picture under it.
    const QImage motif = SampleMotifAt(first.size());
    // The strip right of the toolbox, up to the screen's edge: a toolbox at x 0, 300 wide, has
    // right() 299, which gives a strip from x 300 that is 800 − 299 − 1 = 500 wide.
    const QRect beside(toolbox.right() + 1, 0, first.width() - toolbox.right() - 1, first.height());
    // A strip of at least 100 pixels, so the motif and waves comparisons cover enough picture.
    ASSERT_GT(beside.width(), 100) << "toolbox at " << toolbox.x() << " width " << toolbox.width();
    EXPECT_LT(MeanDifference(first.copy(beside), motif.copy(beside)), 20.0);
    ExpectMovingWaves(first.copy(beside), later.copy(beside), "live preview");
    // The toolbox must differ from the motif under it, so it is drawn over the running motif and
    // not hidden behind it.
    EXPECT_GT(MeanDifference(first.copy(toolbox), motif.copy(toolbox)), 20.0);

    // OK and the settings window's Abbrechen come after the go file; the script gets 60 s for
    // them.
    const bool finished = bus.waitForFinished(60000);
    said += output();
    if (!finished) bus.kill();
    ASSERT_TRUE(finished) << said;
    EXPECT_NE(said.find("settings window back"), std::string::npos) << said;
    EXPECT_EQ(bus.exitCode(), 0) << said;
}

// Full screen on a server with two monitors: every monitor shows the motif, animated, and
// input on any of them ends the program.
class TwoMonitorsTest : public XvfbTest {
protected:
    // The monitors: where each is on its X screen, and that screen's number.
    struct Place {
        // The X screen number, passed to Screenshot.
        int screen;
        // The monitor's rectangle in that screen's root window.
        QRect rect;
    };

    // Waits until every monitor shows the motif and its waves move; ends the test when not.
    void ExpectTheMotifOnEveryMonitor(const std::vector<Place>& places, const QString& name) {
        // Launches the saver itself, then checks the monitors one after another with a 40 s wait
        // each. An ASSERT here returns only from this helper, so callers go on to their input step
        // after a failure.
        Launch(saver, {QStringLiteral("/s")}, Environment());
        for (std::size_t i = 0; i < places.size(); ++i) {
            const Place& place = places[i];
            QImage shot;
            testing::WaitFor(
                [&] {
                    // Each shot is of the whole root of that X screen, cut down to the monitor's
                    // rectangle.
                    shot = session->Screenshot("root", place.screen).copy(place.rect);
                    return MeanDifference(shot, SampleMotifAt(place.rect.size())) < 20.0;
                },
                40s);
            Keep(shot, QStringLiteral("%1-monitor-%2").arg(name).arg(i));
            ASSERT_LT(MeanDifference(shot, SampleMotifAt(place.rect.size())), 20.0) << "monitor " << i;
        }
        QThread::msleep(1000);  // the covers' fade-in is over
        std::vector<QImage> first;
        // All monitors' first shots are taken together, then the later ones after 700 ms, so each
        // monitor gets the same interval.
        for (const Place& place : places) first.push_back(session->Screenshot("root", place.screen).copy(place.rect));
        QThread::msleep(700);
        for (std::size_t i = 0; i < places.size(); ++i) {
            const QImage later = session->Screenshot("root", places[i].screen).copy(places[i].rect);
            ExpectMovingWaves(first[i], later, "monitor " + std::to_string(i));
        }
    }

    // The saver must end by itself within 10 s after the input the caller sent.
    void ExpectTheProgramEnds() {
        ASSERT_TRUE(saver.waitForFinished(10000)) << "input on one monitor ends the windows on all";
        EXPECT_EQ(saver.exitStatus(), QProcess::NormalExit) << saver.readAllStandardError().toStdString();
        EXPECT_EQ(saver.exitCode(), 0);
    }
};

class TwoScreensTest : public TwoMonitorsTest {
protected:
    std::unique_ptr<testing::XvfbSession> StartServer() override {
        // Two X screens, ":N.0" at 640 × 480 and ":N.1" at 480 × 360, each with one monitor at its
        // origin.
        return std::make_unique<testing::XvfbSession>(std::vector<QSize>{QSize(640, 480), QSize(480, 360)});
    }
};

TEST_F(TwoScreensTest, EachScreenShowsTheMotifAndAClickOnTheSecondEndsAll) {
    ExpectTheMotifOnEveryMonitor({{0, QRect(0, 0, 640, 480)}, {1, QRect(0, 0, 480, 360)}}, "screens");
    // The click goes to the second X screen only; it must still end the windows on both.
    EXPECT_EQ(session->Run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("--screen"),
                                                       QStringLiteral("1"), QStringLiteral("100"),
                                                       QStringLiteral("100"), QStringLiteral("click"),
                                                       QStringLiteral("1")}),
              0);
    ExpectTheProgramEnds();
}

class XineramaTest : public TwoMonitorsTest {
protected:
    std::unique_ptr<testing::XvfbSession> StartServer() override {
        // One X screen made of two Xinerama monitors side by side, which places the second monitor
        // at x 640.
        return testing::XvfbSession::XephyrWithXinerama({QSize(640, 480), QSize(480, 360)});
    }
};

TEST_F(XineramaTest, EachMonitorShowsTheMotifAndAKeyEndsAll) {
    // Both places are on screen 0; the second monitor starts at x 640, where the first one ends.
    ExpectTheMotifOnEveryMonitor({{0, QRect(0, 0, 640, 480)}, {0, QRect(640, 0, 480, 360)}}, "xinerama");
    EXPECT_EQ(session->Run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("space")}), 0);
    ExpectTheProgramEnds();
}

// Monitors that come and go while the screen saver runs (RandR monitors on one Xvfb screen):
// a new monitor gets a window of its own, a monitor that goes takes its window along.
class MonitorChangesTest : public XvfbTest {
protected:
    // One wide screen that xrandr later splits into two monitors.
    std::unique_ptr<testing::XvfbSession> StartServer() override {
        return std::make_unique<testing::XvfbSession>(1280, 480);
    }

    // xrandr on this server; returns its exit status.
    int Xrandr(const QStringList& arguments) { return session->Run(QStringLiteral("xrandr"), arguments); }

    // Waits until every part of the screen is close to its expected picture.
    bool WaitForParts(const std::vector<std::pair<QRect, QImage>>& parts) {
        // True once a single screenshot matches every part within a mean difference of 20; gives
        // up after 30 s.
        return testing::WaitFor(
            [&] {
                const QImage shot = session->Screenshot();
                return !shot.isNull() && std::all_of(parts.begin(), parts.end(), [&](const auto& part) {
                    return MeanDifference(shot.copy(part.first), part.second) < 20.0;
                });
            },
            30s);
    }
};

TEST_F(MonitorChangesTest, WindowsFollowMonitorsThatComeAndGo) {
    if (QStandardPaths::findExecutable(QStringLiteral("xrandr")).isEmpty()) GTEST_SKIP() << "xrandr is missing";
    Launch(saver, {QStringLiteral("/s")}, Environment());
    ASSERT_TRUE(WaitForParts({{QRect(0, 0, 1280, 480), SampleMotifAt(QSize(1280, 480))}}));

    // The screen becomes two monitors side by side: each shows the whole motif.
    ASSERT_EQ(Xrandr({"--setmonitor", "LEFT", "640/170x480/127+0+0", "screen"}), 0);
    // xrandr --setmonitor takes a name, a geometry of width/mm x height/mm + x + y, and an output.
    // LEFT took "screen", so RIGHT gets "none" and is placed at x 640.
    ASSERT_EQ(Xrandr({"--setmonitor", "RIGHT", "640/170x480/127+640+0", "none"}), 0);
    // Each monitor shows the whole motif scaled to 640 × 480, not one half of a 1280-wide motif.
    const QImage half = SampleMotifAt(QSize(640, 480));
    EXPECT_TRUE(WaitForParts({{QRect(0, 0, 640, 480), half}, {QRect(640, 0, 640, 480), half}}))
        << "a window for each new monitor";
    Keep(session->Screenshot(), QStringLiteral("monitors-added"));

    // The right one goes: its window with it, the left one runs on.
    ASSERT_EQ(Xrandr({"--delmonitor", "RIGHT"}), 0);
    // Where the removed monitor's window was, the test expects black.
    QImage dark(640, 480, QImage::Format_RGB32);
    dark.fill(Qt::black);
    EXPECT_TRUE(WaitForParts({{QRect(0, 0, 640, 480), half}, {QRect(640, 0, 640, 480), dark}}))
        << "the window of the monitor that went is gone";
    Keep(session->Screenshot(), QStringLiteral("monitor-removed"));
    // Losing a monitor must not end the program.
    EXPECT_EQ(saver.state(), QProcess::Running);

    EXPECT_EQ(session->Run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("space")}), 0);
    ASSERT_TRUE(saver.waitForFinished(10000));
    EXPECT_EQ(saver.exitCode(), 0);
}

// The live wallpaper under a real window manager (openbox) on one Xvfb screen made of two
// RandR monitors side by side. Xvfb keeps its frame buffer in a file, so the test sees each
// monitor's frames change without taking screenshots.
class WallpaperTest : public XvfbTest {
protected:
    // -fbdir makes Xvfb keep screen 0's frame buffer as the XWD file Xvfb_screen0 in that folder,
    // which FrameDigest reads.
    std::unique_ptr<testing::XvfbSession> StartServer() override {
        const fs::path frameBuffer = home.root() / "framebuffer";
        fs::create_directories(frameBuffer);
        return std::make_unique<testing::XvfbSession>(
            std::vector<QSize>{QSize(800, 600)},
            QStringList{QStringLiteral("-fbdir"), QString::fromStdString(frameBuffer.string())});
    }

    void SetUp() override {
        XvfbTest::SetUp();
        // The base SetUp may have skipped or failed; without this return the rest would run
        // against no server.
        if (IsSkipped() || HasFatalFailure()) return;
        for (const char* tool : {"openbox", "xrandr", "xprop", "xdotool", "xset"}) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
                TIDEPANE_WITHOUT_TOOL(std::string(tool) + " is missing");
            }
        }
        // Two RandR monitors of 400 × 600 side by side on the 800 × 600 screen, the same places as
        // kLeft and kRight.
        ASSERT_EQ(session->Run(QStringLiteral("xrandr"), {"--setmonitor", "LEFT", "400/106x600/159+0+0", "screen"}), 0);
        ASSERT_EQ(session->Run(QStringLiteral("xrandr"), {"--setmonitor", "RIGHT", "400/106x600/159+400+0", "none"}), 0);
        windowManager.setProcessEnvironment(session->Environment());
        windowManager.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        // openbox sets _NET_SUPPORTING_WM_CHECK on the root once it manages the screen; xprop then
        // prints a line with "window id".
        ASSERT_TRUE(testing::WaitFor(
            [&] {
                return session->Capture(QStringLiteral("xprop"), {"-root", "_NET_SUPPORTING_WM_CHECK"})
                    .output.contains(QStringLiteral("window id"));
            },
            20s))
            << "openbox runs";
        // Stored after the window manager runs; StartWallpaper and the second start use this
        // environment, trace included.
        environment = Environment();
        environment.insert(QStringLiteral("TIDEPANE_TRACE"), QString::fromStdString(trace.string()));
    }
    void TearDown() override {
        // The programs end first, then the window manager they ran under.
        XvfbTest::TearDown();
        windowManager.kill();
        windowManager.waitForFinished(3000);
    }

    // A digest of a monitor's pixels in Xvfb's frame buffer (an XWD file of the screen).
    std::size_t FrameDigest(const QRect& monitor) const {
        // Returns 0 when the file is missing, too short, or smaller than the monitor's area needs.
        // A 0 therefore equals any other 0, and FrameChanges counts no change then.
        QFile file(QString::fromStdString((home.root() / "framebuffer" / "Xvfb_screen0").string()));
        if (!file.open(QIODevice::ReadOnly)) return 0;
        const QByteArray data = file.readAll();
        // Reads the index-th 32-bit header field, most significant byte first: field(12) takes
        // bytes 48 to 51.
        const auto field = [&data](int index) {
            const auto* bytes = reinterpret_cast<const unsigned char*>(data.constData()) + index * 4;
            return (std::size_t{bytes[0]} << 24) | (std::size_t{bytes[1]} << 16) | (std::size_t{bytes[2]} << 8) | bytes[3];
        };
        // No reads happen before this check, and the fields read (up to index 19) end by byte 80,
        // within the 100 required.
        if (data.size() < 100) return 0;
        const std::size_t bytesPerLine = field(12);
        // The header's size from field 0, plus 12 bytes for each colour-map entry counted in field
        // 19.
        const std::size_t pixels = field(0) + field(19) * 12;  // header, then the colour map
        std::size_t digest = 0;
        // Hashes each row's bytes of the monitor and folds them into the digest (× 31 per row).
        // Each pixel is taken as 4 bytes.
        for (int y = monitor.top(); y <= monitor.bottom(); ++y) {
            const std::size_t start = pixels + y * bytesPerLine + monitor.left() * 4;
            if (start + monitor.width() * 4 > static_cast<std::size_t>(data.size())) return 0;
            digest = digest * 31 + qHash(QByteArrayView(data.constData() + start, monitor.width() * 4));
        }
        return digest;
    }

    // How often each monitor's pixels changed, checked every 20 ms for `period`.
    std::pair<int, int> FrameChanges(std::chrono::milliseconds period) const {
        // Counts the 20 ms samples whose digest differs from the sample before; over 1500 ms that
        // is at most about 75 per monitor.
        std::size_t left = FrameDigest(kLeft);
        std::size_t right = FrameDigest(kRight);
        std::pair<int, int> changes;
        for (auto end = std::chrono::steady_clock::now() + period; std::chrono::steady_clock::now() < end;) {
            QThread::msleep(20);
            const std::size_t newLeft = FrameDigest(kLeft);
            const std::size_t newRight = FrameDigest(kRight);
            // A bool adds 0 or 1.
            changes.first += newLeft != left;
            changes.second += newRight != right;
            left = newLeft;
            right = newRight;
        }
        return changes;
    }

    // Starts the wallpaper and waits until both monitors show the motif below `spared`.
    void StartWallpaper(const QRect& spared = QRect()) {
        Launch(saver, {QStringLiteral("--wallpaper")}, environment);
        const QImage half = SampleMotifAt(kLeft.size());
        // Compares only the rows below `spared` in both halves: spared (0, 0, 400, 250) has
        // bottom() 249, so rows 250 to 599, a 400 × 350 strip, at x 0 and at x 400. A null
        // `spared` compares the whole 400 × 600.
        const QRect lower(0, spared.isNull() ? 0 : spared.bottom() + 1, 400, 0);
        const QRect compared(lower.x(), lower.y(), 400, 600 - lower.y());
        QImage shot;
        const auto shows = [&] {
            shot = session->Screenshot();
            return !shot.isNull() &&
                   MeanDifference(shot.copy(compared), half.copy(compared)) < 20.0 &&
                   MeanDifference(shot.copy(compared.translated(400, 0)), half.copy(compared)) < 20.0;
        };
        const bool shown = testing::WaitFor(shows, 40s);
        Keep(shot, QStringLiteral("wallpaper"));
        ASSERT_TRUE(shown) << "the motif on both monitors; " << saver.readAllStandardError().toStdString();
    }

    std::string TraceText() const {
        std::stringstream text;
        text << std::ifstream(trace).rdbuf();
        return text.str();
    }

    // The same monitor places that SetUp gives xrandr.
    static constexpr QRect kLeft{0, 0, 400, 600};
    static constexpr QRect kRight{400, 0, 400, 600};
    QProcess windowManager;
    QProcessEnvironment environment;
    fs::path trace = home.root() / "trace.txt";
};

TEST_F(WallpaperTest, DesktopWindowOnEveryMonitorBelowOtherWindowsUntouchedByInput) {
    // A window that was there first stays in front of the wallpaper.
    const std::uint32_t window = session->CreateWindow(200, 150);
    // Moved to 20, 20 before the wallpaper starts, inside the top 250 rows that StartWallpaper
    // leaves out of its comparison.
    ASSERT_EQ(session->Run(QStringLiteral("xdotool"), {"windowmove", QString::number(window), "20", "20"}), 0);
    StartWallpaper(QRect(0, 0, 400, 250));
    const QImage shot = session->Screenshot();
    const auto geometry = session->Capture(QStringLiteral("xdotool"), {"getwindowgeometry", "--shell", QString::number(window)});
    int x = -1, y = -1;
    // xdotool --shell prints X= and Y= lines; x stays −1 when none came.
    for (const QString& line : geometry.output.split('\n')) {
        if (line.startsWith(QStringLiteral("X="))) x = line.mid(2).toInt();
        if (line.startsWith(QStringLiteral("Y="))) y = line.mid(2).toInt();
    }
    ASSERT_GE(x, 0) << geometry.output.toStdString();
    // The window's centre, 100 and 75 in from its top-left corner, must show its black background
    // and not the wallpaper.
    EXPECT_EQ(shot.pixel(x + 100, y + 75), qRgb(0, 0, 0)) << "the other window is in front";

    // Two windows of the desktop type, one per monitor, left out of task bars and pagers.
    const auto found = session->Capture(QStringLiteral("xdotool"), {"search", "--name", QString::fromLatin1(kDisplayWindowTitle)});
    const QStringList ids = found.output.split('\n', Qt::SkipEmptyParts);
    // One display window for each of the two monitors.
    ASSERT_EQ(ids.size(), 2) << found.output.toStdString();
    for (const QString& id : ids) {
        const QString properties = session->Capture(QStringLiteral("xprop"), {"-id", id, "_NET_WM_WINDOW_TYPE", "_NET_WM_STATE"}).output;
        EXPECT_TRUE(properties.contains(QStringLiteral("_NET_WM_WINDOW_TYPE_DESKTOP")) &&
                    properties.contains(QStringLiteral("_NET_WM_STATE_SKIP_TASKBAR")) &&
                    properties.contains(QStringLiteral("_NET_WM_STATE_SKIP_PAGER")))
            << properties.toStdString();
    }

    // Keys and clicks on the desktop do not end it; a second start changes nothing.
    EXPECT_EQ(session->Run(QStringLiteral("xdotool"), {"mousemove", "600", "400", "click", "1", "key", "space"}), 0);
    // A second --wallpaper must end by itself with 0 and report on stderr that one runs already.
    Launch(second, {QStringLiteral("--wallpaper")}, environment);
    ASSERT_TRUE(second.waitForFinished(15000));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(second.readAllStandardError().contains("runs already"));
    // Measured after the input and the second start, so both monitors keep animating through them.
    const auto [left, right] = FrameChanges(1500ms);
    EXPECT_GT(left, 5) << "the left monitor animates";
    EXPECT_GT(right, 5) << "the right monitor animates";

    saver.terminate();
    ASSERT_TRUE(saver.waitForFinished(5000)) << "SIGTERM ends the wallpaper";
    EXPECT_EQ(saver.exitStatus(), QProcess::NormalExit) << saver.readAllStandardError().toStdString();
    EXPECT_EQ(saver.exitCode(), 0);
}

TEST_F(WallpaperTest, AMonitorHiddenByAFullScreenWindowOrBlankingDrawsNoFrames) {
    StartWallpaper();
    const std::uint32_t window = session->CreateWindow(200, 150);
    // --sync waits until the move is done, so the window is on the left monitor when it is made
    // full screen.
    ASSERT_EQ(session->Run(QStringLiteral("xdotool"), {"windowmove", "--sync", QString::number(window), "50", "50"}), 0);
    session->SetFullScreen(window, true);
    // The window lies on the monitor at 0, 0, so the pause must be traced for that monitor.
    ASSERT_TRUE(testing::WaitFor([&] { return TraceText().find("Wallpaper paused on the monitor at 0, 0") != std::string::npos; }, 10s))
        << TraceText();
    const auto [left, right] = FrameChanges(1500ms);
    EXPECT_EQ(left, 0) << "the full-screen window stands still";
    EXPECT_GT(right, 5) << "the other monitor goes on";

    // Back in view, the frames resume where they stopped: none were drawn meanwhile.
    session->DestroyWindow(window);
    ASSERT_TRUE(testing::WaitFor([&] { return TraceText().find("Wallpaper resumed on the monitor at 0, 0") != std::string::npos; }, 10s))
        << TraceText();
    const std::string text = TraceText();
    // Parses the number 11 characters after "presented: " in the first matching trace line for the
    // monitor at 0, 0; −1 without such a line.
    const auto frames = [&text](const std::string& what) {
        const auto at = text.find(what + " on the monitor at 0, 0; frames presented: ");
        return at == std::string::npos ? -1 : std::stoll(text.substr(text.find("presented: ", at) + 11));
    };
    EXPECT_GT(frames("Wallpaper paused"), 0);
    // Equal counts mean no frame was presented while the window covered the monitor.
    EXPECT_EQ(frames("Wallpaper resumed"), frames("Wallpaper paused"));
    EXPECT_GT(FrameChanges(1000ms).first, 5) << "the left monitor animates again";

    // The server's screen saver blanks both monitors; they stop until it ends.
    ASSERT_EQ(session->Run(QStringLiteral("xset"), {"s", "activate"}), 0);
    // xset s activate starts the server's own screen saver, which covers both monitors; the right
    // monitor, at 400, 0, must pause too.
    EXPECT_TRUE(testing::WaitFor([&] { return TraceText().find("Wallpaper paused on the monitor at 400, 0") != std::string::npos; }, 10s))
        << TraceText();
    // xset s reset ends it, and the right monitor must resume.
    ASSERT_EQ(session->Run(QStringLiteral("xset"), {"s", "reset"}), 0);
    EXPECT_TRUE(testing::WaitFor([&] { return TraceText().find("Wallpaper resumed on the monitor at 400, 0") != std::string::npos; }, 10s))
        << TraceText();
}

TEST_F(WallpaperTest, FollowsTheStoredMotifAndTheSettingsSwitchEndsAndStartsIt) {
    StartWallpaper();
    // OK in the settings window stores another picture: the running wallpaper shows it.
    const QString picture = QStringLiteral(TIDEPANE_SOURCE_DIR "/tests/data/pictures/two-colour.png");
    // Writing BackgroundImage directly is what OK in the settings window stores; the running
    // wallpaper must pick it up within 20 s.
    ASSERT_TRUE(WriteRegistryValue(kSettingsKeyPath, "BackgroundImage", picture.toStdString()));
    const QImage expected = QImage(picture).scaled(kLeft.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                .convertToFormat(QImage::Format_RGB32);
    QImage shot;
    const bool follows = testing::WaitFor(
        [&] {
            shot = session->Screenshot();
            return !shot.isNull() && MeanDifference(shot.copy(kLeft), expected) < 20.0 &&
                   MeanDifference(shot.copy(kRight), expected) < 20.0;
        },
        20s);
    Keep(shot, QStringLiteral("wallpaper-new-motif"));
    EXPECT_TRUE(follows) << "both monitors show the stored picture";

    // The settings window's switch: off ends the running wallpaper and leaves no autostart entry.
    const std::string lock = UserLockPath(Environment().value(QStringLiteral("XDG_RUNTIME_DIR")).toStdString(),
                                          kWallpaperLockName);
    // Gets the program path and the same lock path the running wallpaper uses in the test's
    // runtime folder.
    WallpaperControl control(kProgram.toStdString(), lock);
    EXPECT_TRUE(control.IsOn());
    // Switching off must end the running wallpaper, which then exits with 0.
    ASSERT_TRUE(control.SetOn(false));
    ASSERT_TRUE(saver.waitForFinished(10000)) << "the switch ends the running wallpaper";
    EXPECT_EQ(saver.exitCode(), 0);
    EXPECT_FALSE(control.IsOn());

    // On: an autostart entry that runs it with the session, and a wallpaper running now (started
    // with this process's environment, which the session's display goes into).
    std::vector<std::pair<const char*, QByteArray>> saved;
    // SetOn(true) starts the wallpaper with this process's environment. DISPLAY, XDG_RUNTIME_DIR
    // and QT_QPA_PLATFORM are set to the test server's values only for that call, and their old
    // values are kept.
    for (const auto& [name, value] : {std::pair{"DISPLAY", QByteArray::fromStdString(session->Display())},
                                      {"XDG_RUNTIME_DIR", Environment().value(QStringLiteral("XDG_RUNTIME_DIR")).toUtf8()},
                                      {"QT_QPA_PLATFORM", QByteArray("xcb")}}) {
        saved.emplace_back(name, qgetenv(name));
        qputenv(name, value);
    }
    const Status on = control.SetOn(true);
    // Restored before the ASSERT, so a failed start does not leave this process pointing at the
    // test server.
    for (const auto& [name, value] : saved) qputenv(name, value);
    ASSERT_TRUE(on) << on.reason();
    std::stringstream entry;
    // The autostart entry must name the program and --wallpaper.
    entry << std::ifstream(AutostartEntryPath(kWallpaperAutostartName)).rdbuf();
    EXPECT_NE(entry.str().find(kProgram.toStdString()), std::string::npos) << entry.str();
    EXPECT_NE(entry.str().find("--wallpaper"), std::string::npos) << entry.str();
    // The right monitor must change more than 3 times in 500 ms, retried for up to 30 s while the
    // new wallpaper starts.
    EXPECT_TRUE(testing::WaitFor([&] { return FrameChanges(500ms).second > 3; }, 30s)) << "the started wallpaper animates";

    ASSERT_TRUE(control.SetOn(false));
    EXPECT_FALSE(HasAutostartEntry(kWallpaperAutostartName));
    // Once switched off, the wallpaper it started must end, and IsOn must turn false within 10 s.
    EXPECT_TRUE(testing::WaitFor([&] { return !control.IsOn(); }, 10s)) << "the started wallpaper ended";
}

}  // namespace
}  // namespace tidepane
