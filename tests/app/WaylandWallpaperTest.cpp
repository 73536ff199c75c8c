// The live wallpaper on a Wayland compositor (headless sway with two outputs): a background
// surface on each output, and an output hidden by a full-screen window draws no frames while
// the other goes on.

#include "app/SingleInstance.h"
#include "support/HeadlessSway.h"
#include "support/ImageDifference.h"
#include "support/MissingTool.h"
#include "support/TestHome.h"
#include "StagedInstallation.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace tidepane {
namespace {

using namespace std::chrono_literals;
using testing::MeanDifference;

const QString kProgram = QStringLiteral(TIDEPANE_BINARY_DIR "/bin/TidepaneSaver");

// Scales the sample motif to the whole size, ignoring aspect, and converts it to RGB32, the
// screenshots' format, so MeanDifference compares like with like.
QImage SampleMotifAt(QSize size) {
    return QImage(QStringLiteral(TIDEPANE_SOURCE_DIR "/resources/themes/lake-dusk.jpg"))
        .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

// Checks the condition, then sleeps 100 ms between tries; true as soon as it holds, false once a
// failed check comes after the deadline.
bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        QThread::msleep(100);
    }
    return true;
}

class WaylandWallpaperTest : public ::testing::Test {
protected:
    // StageInstallation puts the sample motifs and the machine store in place before any program
    // starts. TIDEPANE_TRACE points the program's trace at trace.txt, which FramesWhen reads.
    void SetUp() override {
        if (!sway.IsRunning()) TIDEPANE_WITHOUT_TOOL("headless sway did not start");
        if (QStandardPaths::findExecutable(QStringLiteral("grim")).isEmpty()) TIDEPANE_WITHOUT_TOOL("grim is missing");
        testing::StageInstallation(home);
        environment = sway.Environment();
        environment.insert(QStringLiteral("TIDEPANE_TRACE"), QString::fromStdString(trace.string()));
    }
    void TearDown() override {
        // Kills whichever of the two programs still runs, so a failed assertion does not leave it
        // running into the next test.
        for (QProcess* process : {&wallpaper, &window}) {
            if (process->state() == QProcess::NotRunning) continue;
            process->kill();
            process->waitForFinished(3000);
        }
    }

    std::string TraceText() const {
        std::stringstream text;
        text << std::ifstream(trace).rdbuf();
        return text.str();
    }
    // The frame count a trace line about the output gave; -1 without such a line.
    long long FramesWhen(const std::string& what) const {
        // Reads the whole trace on each call and uses the first matching line. The number starts
        // 11 characters after "presented: ": e.g. "Wallpaper paused on output HEADLESS-1; frames
        // presented: 42" gives 42.
        const std::string text = TraceText();
        const auto at = text.find(what + " on output HEADLESS-1; frames presented: ");
        return at == std::string::npos ? -1 : std::stoll(text.substr(text.find("presented: ", at) + 11));
    }

    testing::TestHome home;
    // Two 640 × 480 outputs side by side: screenshots are 1280 × 480, and the second output starts
    // at x 640.
    testing::HeadlessSway sway{{QSize(640, 480), QSize(640, 480)}};
    std::filesystem::path trace = home.root() / "trace.txt";
    QProcessEnvironment environment;
    QProcess wallpaper;
    QProcess window;
};

TEST_F(WaylandWallpaperTest, EachOutputShowsTheMotifAndOneHiddenByAFullScreenWindowPauses) {
    wallpaper.setProcessEnvironment(environment);
    wallpaper.start(kProgram, {QStringLiteral("--wallpaper")});
    ASSERT_TRUE(wallpaper.waitForStarted(5000));
    const QImage motif = SampleMotifAt(QSize(640, 480));
    QImage shot;
    const bool shown = WaitFor(
        [&] {
            shot = sway.Screenshot();
            // Both halves must come within a mean difference of 20 of the scaled motif, and the
            // shot must have the full two-output size.
            return shot.size() == QSize(1280, 480) && MeanDifference(shot.copy(0, 0, 640, 480), motif) < 20.0 &&
                   MeanDifference(shot.copy(640, 0, 640, 480), motif) < 20.0;
        },
        40s);
    ASSERT_TRUE(shown) << "the motif on both outputs; " << wallpaper.readAllStandardError().toStdString();

    // A window made full screen on the first output hides its wallpaper there.
    window.setProcessEnvironment(environment);
    window.start(kProgram, {QStringLiteral("--window")});
    ASSERT_TRUE(window.waitForStarted(5000));
    // A sway criteria string that matches the display window by its title. swaymsg is retried
    // until the window exists and the fullscreen command returns 0.
    const QString criteria = QStringLiteral("[title=\"%1\"]").arg(QString::fromLatin1(kDisplayWindowTitle));
    ASSERT_TRUE(WaitFor([&] { return sway.Swaymsg({criteria, QStringLiteral("fullscreen"), QStringLiteral("enable")}) == 0; }, 20s));
    // The trace's pause line is the sign that the wallpaper noticed the full-screen window on
    // HEADLESS-1.
    ASSERT_TRUE(WaitFor([&] { return FramesWhen("Wallpaper paused") >= 0; }, 10s)) << TraceText();
    const QImage first = sway.Screenshot();
    // Two shots 700 ms apart: any difference in the second output's half shows it still animates
    // while the first is hidden.
    QThread::msleep(700);
    const QImage later = sway.Screenshot();
    EXPECT_GT(MeanDifference(first.copy(640, 0, 640, 480), later.copy(640, 0, 640, 480)), 0.0)
        << "the second output goes on";

    window.kill();
    window.waitForFinished(5000);
    ASSERT_TRUE(WaitFor([&] { return FramesWhen("Wallpaper resumed") >= 0; }, 10s)) << TraceText();
    EXPECT_GT(FramesWhen("Wallpaper paused"), 0);
    // Equal counts at pause and resume mean no frame was presented on HEADLESS-1 while the window
    // covered it.
    EXPECT_EQ(FramesWhen("Wallpaper resumed"), FramesWhen("Wallpaper paused")) << "no frames while hidden";

    // terminate sends SIGTERM, and the wallpaper must take it as a normal end with exit code 0.
    wallpaper.terminate();
    ASSERT_TRUE(wallpaper.waitForFinished(5000));
    EXPECT_EQ(wallpaper.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(wallpaper.exitCode(), 0);
}

}  // namespace
}  // namespace tidepane
