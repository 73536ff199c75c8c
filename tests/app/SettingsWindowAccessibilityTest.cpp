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

#include <QImage>

#include <filesystem>
#include <fstream>
#include <sstream>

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

// Refused input changes nothing: a text file named like a picture and an empty profile are
// refused with a message, and a width far beyond the screen runs the live preview at most
// as wide as the screen. OK then stores the picture and the paths as they were.
TEST_F(SettingsWindowAccessibility, RefusedFilesAndAHugeWidthChangeNothing) {
    const std::string picture = (home.root() / "motif.png").string();
    QImage(64, 48, QImage::Format_RGB32).save(QString::fromStdString(picture));
    ASSERT_TRUE(WriteRegistryValue(kSettingsKeyPath, "BackgroundImage", picture));
    ASSERT_TRUE(WriteRegistryValue(kSettingsKeyPath, "PathPoints", "100,100;900,100;900,800"));
    std::ofstream(home.root() / "broken.jpg") << "just some text\n";
    std::ofstream(home.root() / "empty.mtp");
    ASSERT_TRUE(Drive("FOLDER = '" + home.root().string() + "'\n" + R"PY(
settings_window = lambda node: node.getRoleName() == "frame" and "Einstellungen" in node.name
settings = wait_for(settings_window, "settings window")

def message_box():
    return wait_for(showing(lambda node: node.getRoleName() in ("alert", "dialog") and node.name == "korvani® tidepane"),
                    "message box")

def choose_in_dialog(button, title, path):
    wait_for(showing(named("push button", button)), button, within=settings).queryAction().doAction(0)
    dialog = wait_for(showing(lambda node: node.getRoleName() in ("dialog", "file chooser") and node.name == title), title)
    name = wait_for(showing(lambda node: node.getRoleName() == "text" and "name" in node.name.lower()), "file name", within=dialog)
    name.queryEditableText().setTextContents(path)
    time.sleep(0.3)
    wait_for(showing(named("push button", "Open")), "Open", within=dialog).queryAction().doAction(0)
    box = message_box()
    print("message:", box.name, "|", " ".join(child.name for child in box if child.getRoleName() == "label"))
    wait_for(named("push button", "OK"), "message OK", within=box).queryAction().doAction(0)
    time.sleep(0.3)

choose_in_dialog("Durchsuchen...", "Hintergrundbild wählen", FOLDER + "/broken.jpg")
choose_in_dialog("Profil laden...", "Profildatei laden", FOLDER + "/empty.mtp")

wait_for(named("page tab", "Weitere Einstellungen"), "tab").queryAction().doAction(0)
# The list bar's item selected as a screen reader selects it: its one action, Toggle.
wait_for(lambda node: node.getRoleName() == "list item" and node.name == "Allgemein", "list item").queryAction().doAction(0)
print("general page chosen", flush=True)
wait_for(showing(named("radio button", "Teilbildschirm")), "partial mode").queryAction().doAction(0)
print("partial mode", flush=True)
width = wait_for(showing(lambda node: node.getRoleName() == "text" and node.name.startswith("Breite")), "width box")
width.queryEditableText().setTextContents("30000")
print("width typed", flush=True)
time.sleep(0.3)
wait_for(named("page tab", "Welle"), "wave tab").queryAction().doAction(0)
wait_for(showing(named("push button", "Live-Vorschau")), "Live-Vorschau button").queryAction().doAction(0)
print("live preview started", flush=True)
toolbox = wait_for(showing(lambda node: node.getRoleName() != "push button" and node.name == "Live-Vorschau"), "toolbox")
time.sleep(1)
for app in pyatspi.Registry.getDesktop(0):
    if app is not None and app.name == "TidepaneSaver":
        for window in app:
            if window.name == "KorvaniTidepane" and window.getState().contains(pyatspi.STATE_SHOWING):
                box = window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                print("live preview at %d %d %d %d" % (box.x, box.y, box.width, box.height), flush=True)
wait_for(named("push button", "Abbrechen"), "toolbox Cancel", within=toolbox).queryAction().doAction(0)
settings = wait_for(showing(settings_window), "settings window back")
wait_for(named("push button", "OK"), "OK", within=settings).queryAction().doAction(0)
)PY")) << output;
    EXPECT_EQ(bus.exitCode(), 0) << output;
    EXPECT_NE(output.find("broken.jpg"), std::string::npos) << "the message names the file\n" << output;
    EXPECT_NE(output.find("empty.mtp"), std::string::npos) << output;
    EXPECT_EQ(ReadRegistryValue(kSettingsKeyPath, "BackgroundImage"), picture) << output;
    EXPECT_EQ(ReadRegistryValue(kSettingsKeyPath, "PathPoints"), "100,100;900,100;900,800") << output;
    const auto at = output.find("live preview at ");
    ASSERT_NE(at, std::string::npos) << output;
    int x = 0, y = 0, w = 0, h = 0;
    std::istringstream(output.substr(at + 16)) >> x >> y >> w >> h;
    EXPECT_GT(w, 0) << output;
    EXPECT_LE(w, 1280) << "held to the screen\n" << output;
    EXPECT_LE(ReadRegistryValue(kSettingsKeyPath, "PosW").size(), 4u) << "stored held to the screen too";
}

}  // namespace
}  // namespace tidepane
