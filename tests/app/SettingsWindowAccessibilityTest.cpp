// The settings window driven like a person with a screen reader would: on a real X server,
// through the desktop's accessibility bus (AT-SPI), a script finds the window's controls by
// role and name, changes values, presses buttons and keys; the store then holds what the user
// meant to keep.

#include "base/SpecialFolders.h"
#include "settings/store/RegistryFunctions.h"
#include "settings/program/SettingsProg.h"
#include "support/MissingTool.h"
#include "support/TestHome.h"
#include "AccessibilityDriver.h"
#include "XvfbSession.h"

#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <filesystem>

namespace tidepane {
namespace {

const QString kProgram = QStringLiteral(TIDEPANE_BINARY_DIR "/bin/TidepaneSaver");

// Keys go to the settings window as a window manager would give it the keyboard; the
// question that opens over it is answered through its buttons.
constexpr const char* kKeyHelpers = R"PY(
import subprocess
def xdotool(*arguments):
    try:
        return subprocess.run(["xdotool", *arguments], capture_output=True, text=True, timeout=5)
    except subprocess.TimeoutExpired:
        return None

def key(name):
    for _ in range(50):
        found = xdotool("search", "--onlyvisible", "--name", "Einstellungen")
        for window in (found.stdout.split() if found else []):
            focused = xdotool("windowfocus", "--sync", window)
            if focused and focused.returncode == 0 and xdotool("key", name).returncode == 0:
                time.sleep(0.5)
                return
        time.sleep(0.2)
    print("no settings window took the key " + name)
    sys.exit(1)

def frame_rate_bar():
    wait_for(named("page tab", "Weitere Einstellungen"), "tab").queryAction().doAction(0)
    return wait_for(named("scroll bar", "Framerate"), "frame-rate bar")
)PY";

class SettingsWindowAccessibility : public ::testing::Test {
protected:
    void SetUp() override {
        if (!testing::HasAccessibilityBus()) TIDEPANE_WITHOUT_TOOL("at-spi2-core, dbus or python3-pyatspi is missing");
        if (!session.IsRunning()) TIDEPANE_WITHOUT_TOOL("Xvfb is not available or did not start");
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) TIDEPANE_WITHOUT_TOOL("xdotool is missing");
        // A user who has had a first start, reads German and wants no tip of the day.
        std::filesystem::create_directories(MotifFolder());
        ASSERT_TRUE(WriteRegistryValue(kSettingsKeyPath, "Language", "1"));
        ASSERT_TRUE(WriteRegistryValue(kSettingsKeyPath, "TipOfTheDay", "0"));
        ASSERT_TRUE(WriteRegistryValue(kSettingsKeyPath, "Framerate", "20"));
    }

    // Runs "TidepaneSaver /c" driven by the script; false when it did not end in time.
    bool Drive(const std::string& script) {
        const auto runtime = home.root() / "run";
        std::filesystem::create_directories(runtime);
        std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
        QProcessEnvironment environment = session.Environment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString::fromStdString(runtime.string()));
        environment.insert(QStringLiteral("TIDEPANE_PROGRAM"), kProgram);
        testing::StartDriven(bus, environment, home.root(), kProgram, QStringLiteral("/c"),
                             std::string(kKeyHelpers) + script);
        const bool finished = bus.waitForFinished(120000);
        if (!finished) {
            bus.kill();
            bus.waitForFinished();
        }
        output = QString::fromUtf8(bus.readAll()).toStdString();
        return finished;
    }

    testing::TestHome home;
    testing::XvfbSession session{1280, 900};
    QProcess bus;
    std::string output;
};

TEST_F(SettingsWindowAccessibility, AScreenReaderChangesTheFrameRateAndPressesOk) {
    ASSERT_TRUE(Drive(R"PY(
bar = frame_rate_bar()
bar.queryValue().currentValue = 33
time.sleep(0.5)
print("frame rate now", bar.queryValue().currentValue)
wait_for(named("push button", "OK"), "OK button").queryAction().doAction(0)
)PY")) << output;
    EXPECT_EQ(bus.exitCode(), 0) << output;
    EXPECT_EQ(ReadRegistryValue(kSettingsKeyPath, "Framerate"), "33") << output;
}

// Escape asks before the change is dropped: Back keeps the window and the change, Discard
// ends without storing it.
TEST_F(SettingsWindowAccessibility, EscapeAsksBackKeepsTheChangeAndDiscardStoresNothing) {
    ASSERT_TRUE(Drive(R"PY(
bar = frame_rate_bar()
bar.queryValue().currentValue = 33
time.sleep(0.5)
key("Escape")
wait_for(named("push button", "Zurück"), "Back").queryAction().doAction(0)
time.sleep(0.5)
print("after Back: frame rate", int(bar.queryValue().currentValue))
key("Escape")
wait_for(named("push button", "Verwerfen"), "Discard").queryAction().doAction(0)
)PY")) << output;
    EXPECT_EQ(bus.exitCode(), 0) << output;
    EXPECT_NE(output.find("after Back: frame rate 33"), std::string::npos) << output;
    EXPECT_EQ(ReadRegistryValue(kSettingsKeyPath, "Framerate"), "20") << output;
}

// Three new paths and one deleted, three of these steps undone with Ctrl+Z and one redone
// with Ctrl+Y, then Enter: the store holds the first two paths. A second start meanwhile ends
// and leaves the one window.
TEST_F(SettingsWindowAccessibility, UndoAndRedoKeysASecondStartAndEnterStores) {
    ASSERT_TRUE(Drive(R"PY(
import os
new_path = wait_for(named("push button", "Mit dieser Schaltfläche können Sie einen neuen Pfad anlegen"), "new path")
delete_path = wait_for(named("push button", "Mit dieser Schaltfläche können Sie den gewählten Pfad löschen."), "delete path")
for _ in range(3):
    new_path.queryAction().doAction(0)
    time.sleep(0.3)
delete_path.queryAction().doAction(0)
time.sleep(0.3)
for keys in ["ctrl+z", "ctrl+z", "ctrl+z", "ctrl+y"]:
    key(keys)

second = subprocess.run([os.environ["TIDEPANE_PROGRAM"], "/c"], timeout=60)
print("second start ended with", second.returncode)
time.sleep(1)
frames = [window for app in pyatspi.Registry.getDesktop(0) if app is not None and app.name == "TidepaneSaver"
          for window in app if window.getRoleName() == "frame" and window.getState().contains(pyatspi.STATE_SHOWING)]
print("settings windows", len(frames))
key("Return")
)PY")) << output;
    EXPECT_EQ(bus.exitCode(), 0) << output;
    EXPECT_NE(output.find("second start ended with 0"), std::string::npos) << output;
    EXPECT_NE(output.find("settings windows 1"), std::string::npos) << output;
    const std::string triangle = "2498,1668;2298,2068;2698,2068";
    EXPECT_EQ(ReadRegistryValue(kSettingsKeyPath, "PathPoints"), triangle) << output;
    EXPECT_EQ(ReadRegistryValue(kSettingsKeyPath, "PathPoints2"), triangle) << output;
    EXPECT_EQ(ReadRegistryValue(kSettingsKeyPath, "PathPoints3"), "") << output;
}

}  // namespace
}  // namespace tidepane
