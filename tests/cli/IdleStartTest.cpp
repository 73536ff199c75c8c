// tidepane idle-start against real idle sources: a headless sway (KDE's Wayland idle protocol)
// with the real screen saver, a fake desktop on a private session bus, and Xvfb.

#include "cli/RunTidepane.h"
#include "cli/Subcommand.h"
#include "support/HeadlessSway.h"
#include "support/IdleInhibitingWindow.h"
#include "support/MissingTool.h"
#include "support/TestHome.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace tidepane {
namespace {

using testing::HeadlessSway;

// The built tool, run directly and also copied beside the fake saver.
const QString kTool = QStringLiteral(TIDEPANE_BINARY_DIR "/bin/tidepane");

// A running "tidepane idle-start" (or a program that runs it) whose output the test reads.
class Daemon {
public:
    // stderr is merged into stdout so WaitFor and Count see every message in one text. The process
    // starts at once.
    Daemon(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment) {
        process_.setProcessChannelMode(QProcess::MergedChannels);
        process_.setProcessEnvironment(environment);
        process_.start(program, arguments);
    }
    // Asks the process to end, kills it after 5 s, then waits again so no child outlives the test.
    ~Daemon() {
        process_.terminate();
        if (!process_.waitForFinished(5000)) process_.kill();
        process_.waitForFinished();
    }
    Daemon(const Daemon&) = delete;
    Daemon& operator=(const Daemon&) = delete;

    // Waits until the output holds `text` `times` times in all; false after `seconds`.
    bool WaitFor(const std::string& text, int times = 1, int seconds = 20) {
        const QDeadlineTimer deadline(seconds * 1000);
        // Counts over all the output gathered so far, so matches from earlier calls count toward
        // `times`.
        while (Count(text) < times) {
            // Once the deadline passes or the program ends, the remaining output is read one last
            // time before the final count, so text printed just before exit still counts.
            if (deadline.hasExpired() || process_.state() == QProcess::NotRunning) {
                output_ += process_.readAll().toStdString();
                return Count(text) >= times;
            }
            // Waiting at most 100 ms at a time bounds how late the deadline is noticed.
            process_.waitForReadyRead(100);
            output_ += process_.readAll().toStdString();
        }
        return true;
    }
    // Everything, once the program has ended by itself.
    const std::string& Finish(int seconds) {
        // Returns after `seconds` even if the program still runs, with whatever output has
        // arrived.
        process_.waitForFinished(seconds * 1000);
        output_ += process_.readAll().toStdString();
        return output_;
    }
    int ExitCode() const { return process_.exitCode(); }
    int Count(const std::string& text) const {
        int count = 0;
        // Searching again from one past each match also counts overlapping occurrences.
        for (auto at = output_.find(text); at != std::string::npos; at = output_.find(text, at + 1)) ++count;
        return count;
    }
    const std::string& Output() const { return output_; }

private:
    QProcess process_;
    std::string output_;
};

// A copy of the tool beside a stand-in screen saver that says it started and ends a moment later.
class ToolWithFakeSaver {
public:
    // The copy sits in the same folder as the TidepaneSaver script. The script echoes its
    // arguments and exits 0.3 s later, so the daemon sees the saver end.
    ToolWithFakeSaver() {
        const std::filesystem::path folder = folder_.path().toStdString();
        std::filesystem::copy_file(kTool.toStdString(), folder / "tidepane");
        std::ofstream(folder / "TidepaneSaver") << "#!/bin/sh\necho \"saver started with $*\"\nsleep 0.3\n";
        // owner_all makes the script executable by its owner.
        std::filesystem::permissions(folder / "TidepaneSaver", std::filesystem::perms::owner_all);
    }
    QString Tool() const { return folder_.filePath(QStringLiteral("tidepane")); }

private:
    // QTemporaryDir deletes the folder with the copy and the script when destroyed, so this object
    // must outlive any Daemon running Tool().
    QTemporaryDir folder_;
};

TEST(IdleStartCommandTest, RefusesBadMinutes) {
    const QTemporaryDir scratch;
    // Each list must end with kExitUsage. The cases are a missing, non-positive, malformed, 1441
    // or NaN value, an unknown option, a stray argument, a repeated --after, and --install or
    // --uninstall combined in ways that conflict.
    for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
             {"--after"}, {"--after", "0"}, {"--after", "-1"}, {"--after", "5x"}, {"--after", "1441"},
             {"--after", "nan"}, {"--later", "5"}, {"--after", "5", "6"}, {"--after", "3", "--after", "4"},
             {"--install", "--uninstall"}, {"--uninstall", "--after", "3"}, {"--install", "--after", "0"}}) {
        std::vector<std::string> command{"idle-start"};
        command.insert(command.end(), arguments.begin(), arguments.end());
        EXPECT_EQ(testing::RunTidepane(command, scratch.path().toStdString()).exitCode, kExitUsage) << arguments[0];
    }
}

TEST(IdleStartCommandTest, InstallWritesAnAutostartEntryThatUninstallRemoves) {
    const testing::TestHome home;
    const QTemporaryDir scratch;
    const std::string folder = scratch.path().toStdString();
    const auto entry = home.configFolder() / "autostart" / "tidepane-idle-start.desktop";

    // The minutes may have a fraction, and they reappear in the Exec line exactly as given.
    const testing::ToolRun installed = testing::RunTidepane({"idle-start", "--after", "7.5", "--install"}, folder);
    EXPECT_EQ(installed.exitCode, 0) << installed.err;
    EXPECT_NE(installed.out.find(entry.string()), std::string::npos) << installed.out;
    // The Exec line holds the tool's absolute path, followed by the same options minus --install.
    EXPECT_NE(testing::ReadWholeFile(entry).find("\nExec=" + kTool.toStdString() + " idle-start --after 7.5\n"),
              std::string::npos)
        << testing::ReadWholeFile(entry);

    // Uninstall runs twice: the first run removes the entry, and the second finds nothing yet
    // still exits 0.
    for (const char* expected : {"Removed ", "Nothing changed"}) {
        const testing::ToolRun removed = testing::RunTidepane({"idle-start", "--uninstall"}, folder);
        EXPECT_EQ(removed.exitCode, 0) << removed.err;
        EXPECT_NE(removed.out.find(expected), std::string::npos) << removed.out;
        EXPECT_FALSE(std::filesystem::exists(entry));
    }
}

TEST(IdleStartCommandTest, EndsWithAClearMessageWhereTheSessionTellsNoIdleTime) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With no Wayland, X or session bus address left, no idle source can answer.
    for (const char* name : {"WAYLAND_DISPLAY", "WAYLAND_SOCKET", "DISPLAY", "DBUS_SESSION_BUS_ADDRESS"}) {
        environment.remove(QString::fromLatin1(name));
    }
    Daemon daemon(kTool, {QStringLiteral("idle-start")}, environment);
    const std::string& output = daemon.Finish(20);
    EXPECT_NE(output.find("this session tells no idle time"), std::string::npos) << output;
    // Exit 1 rather than kExitUsage, since the arguments themselves are valid.
    EXPECT_EQ(daemon.ExitCode(), 1);
}

// Under sway: the screen saver covers both outputs with no input sent, a key ends it, and the
// next idle time starts it again.
TEST(IdleStartWaylandTest, StartsTheSaverOnEveryOutputEndsOnAKeyAndStartsAgain) {
    if (QStandardPaths::findExecutable(QStringLiteral("grim")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("wtype")).isEmpty()) {
        TIDEPANE_WITHOUT_TOOL("grim or wtype is missing");
    }
    // Two outputs side by side in the screenshot: 640x480 at x 0 and 800x600 at x 640, as the
    // copies below assume.
    const HeadlessSway sway({QSize(640, 480), QSize(800, 600)});
    if (!sway.IsRunning()) TIDEPANE_WITHOUT_TOOL("headless sway did not start");
    const testing::TestHome home;
    const QImage before = sway.Screenshot();
    ASSERT_FALSE(before.isNull());

    // 0.04 minutes is 2.4 s of idle time.
    Daemon daemon(kTool, {QStringLiteral("idle-start"), QStringLiteral("--after"), QStringLiteral("0.04")},
                  sway.Environment());
    ASSERT_TRUE(daemon.WaitFor("KDE's Wayland protocol org_kde_kwin_idle")) << daemon.Output();
    ASSERT_TRUE(daemon.WaitFor("Idle: starting the screen saver.")) << daemon.Output();
    // Each output shows a window of the screen saver once the motif is drawn.
    const auto covers = [&](const QImage& shot) {
        // An output counts as covered when its region differs from the screenshot taken before the
        // saver started.
        return shot.size() == before.size() && shot.copy(0, 0, 640, 480) != before.copy(0, 0, 640, 480) &&
               shot.copy(640, 0, 800, 600) != before.copy(640, 0, 800, 600);
    };
    QImage during;
    // Retries every 500 ms for up to 20 s, because the motif is drawn some time after the start
    // message.
    for (const QDeadlineTimer deadline(20000); !covers(during) && !deadline.hasExpired(); QThread::msleep(500)) {
        during = sway.Screenshot();
    }
    EXPECT_TRUE(covers(during)) << "the screen saver did not cover both outputs";

    // The virtual keyboard appears with wtype; a short pause lets the saver see it before the key.
    ASSERT_EQ(sway.Run(QStringLiteral("wtype"), {QStringLiteral("-s"), QStringLiteral("300"), QStringLiteral("a")}), 0);
    ASSERT_TRUE(daemon.WaitFor("The screen saver ended; watching again.", 1, 10)) << daemon.Output();
    // A second start message shows that watching resumed after the key and the next idle time was
    // caught.
    EXPECT_TRUE(daemon.WaitFor("Idle: starting the screen saver.", 2)) << daemon.Output();
}

// An application that inhibits idle keeps the screen saver from starting until it lets go.
TEST(IdleStartWaylandTest, WaitsWhileAWindowHoldsAnIdleInhibitor) {
    const HeadlessSway sway({QSize(640, 480)});
    if (!sway.IsRunning()) TIDEPANE_WITHOUT_TOOL("headless sway did not start");
    // The window holds its inhibitor from here until Release.
    testing::IdleInhibitingWindow player(sway.Socket());
    ASSERT_TRUE(player.IsShown());
    const ToolWithFakeSaver tool;

    // 0.02 minutes is 1.2 s of idle time.
    Daemon daemon(tool.Tool(), {QStringLiteral("idle-start"), QStringLiteral("--after"), QStringLiteral("0.02")},
                  sway.Environment());
    ASSERT_TRUE(daemon.WaitFor("org_kde_kwin_idle")) << daemon.Output();
    EXPECT_FALSE(daemon.WaitFor("saver started", 1, 5)) << daemon.Output();  // four idle times
    player.Release();
    EXPECT_TRUE(daemon.WaitFor("saver started", 1, 10)) << daemon.Output();
}

// The D-Bus sources, in the order they are asked, and what holds the screen saver back.
TEST(IdleStartSessionBusTest, UsesTheFirstServiceThatAnswersAndHonoursInhibitorsAndTheLock) {
    if (QStandardPaths::findExecutable(QStringLiteral("dbus-run-session")).isEmpty()) {
        TIDEPANE_WITHOUT_TOOL("dbus-run-session is missing");
    }
    struct Case {
        QStringList services;
        std::string source;
        std::string outcome;
    };
    // The fake saver echoes its arguments, so this text shows it ran with /s.
    const std::string started = "saver started with /s";
    // With both services offered, Mutter is still the one reported, so it is asked before
    // org.freedesktop.ScreenSaver.
    const Case cases[] = {
        {{QStringLiteral("--mutter")}, "GNOME's org.gnome.Mutter.IdleMonitor", started},
        {{QStringLiteral("--freedesktop")}, "through org.freedesktop.ScreenSaver", started},
        {{QStringLiteral("--freedesktop"), QStringLiteral("--mutter")}, "GNOME's org.gnome.Mutter.IdleMonitor", started},
        {{QStringLiteral("--mutter"), QStringLiteral("--inhibited")}, "GNOME's org.gnome.Mutter.IdleMonitor",
         "Idle, but an application inhibits idle"},
        {{QStringLiteral("--mutter"), QStringLiteral("--locked")}, "GNOME's org.gnome.Mutter.IdleMonitor",
         "Idle, but the screen is locked"},
    };
    const ToolWithFakeSaver tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Only the session bus is left as an idle source, and dbus-run-session gives the child its
    // address.
    for (const char* name : {"WAYLAND_DISPLAY", "WAYLAND_SOCKET", "DISPLAY"}) environment.remove(QString::fromLatin1(name));
    for (const Case& test : cases) {
        // dbus-run-session starts a private bus and runs the fake desktop script with the service
        // flags, the 3 and the tool's command line.
        const QStringList arguments = QStringList{QStringLiteral("--"), QStringLiteral(TIDEPANE_SOURCE_DIR "/tests/cli/data/fake-desktop-bus.py")}
                                      << test.services << QStringLiteral("3") << tool.Tool()
                                      << QStringLiteral("idle-start") << QStringLiteral("--after")
                                      << QStringLiteral("0.02");
        Daemon daemon(QStringLiteral("dbus-run-session"), arguments, environment);
        const std::string& output = daemon.Finish(20);
        EXPECT_NE(output.find(test.source), std::string::npos) << output;
        EXPECT_NE(output.find(test.outcome), std::string::npos) << output;
        // When something holds the saver back, the saver must not have started at all.
        if (test.outcome != started) {
            EXPECT_EQ(output.find(started), std::string::npos) << output;
        }
    }
}

// Under Xvfb the X server's screen-saver extension tells the idle time.
TEST(IdleStartX11Test, StartsTheSaverAfterTheIdleTimeOfTheXServer) {
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) TIDEPANE_WITHOUT_TOOL("Xvfb is missing");
    QProcess xvfb;
    // -displayfd 1 makes Xvfb write its chosen display number to stdout, which is read below as
    // ":N".
    xvfb.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                                        QStringLiteral("tcp")});
    ASSERT_TRUE(xvfb.waitForReadyRead(10000));
    const QString display = QStringLiteral(":") + QString::fromLatin1(xvfb.readLine()).trimmed();
    const ToolWithFakeSaver tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // DISPLAY set to this Xvfb is the only idle source left.
    for (const char* name : {"WAYLAND_DISPLAY", "WAYLAND_SOCKET", "DBUS_SESSION_BUS_ADDRESS"}) {
        environment.remove(QString::fromLatin1(name));
    }
    environment.insert(QStringLiteral("DISPLAY"), display);
    {
        // The block ends the Daemon before Xvfb is stopped.
        Daemon daemon(tool.Tool(), {QStringLiteral("idle-start"), QStringLiteral("--after"), QStringLiteral("0.02")},
                      environment);
        EXPECT_TRUE(daemon.WaitFor("the X server's MIT-SCREEN-SAVER extension")) << daemon.Output();
        // Two starts show the saver started again after the fake one ended, with no input sent.
        EXPECT_TRUE(daemon.WaitFor("saver started with /s", 2)) << daemon.Output();
    }
    xvfb.terminate();
    xvfb.waitForFinished();
}

}  // namespace
}  // namespace tidepane
