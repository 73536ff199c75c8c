// The settings window's "Export video" dialog driven through the accessibility tree on a real
// X server: it exports the motif as edited, an unsaved change included, shows "Show in folder"
// when the video is written, and Cancel ends a long export without leaving a file.

#include "base/SpecialFolders.h"
#include "settings/program/SettingsProg.h"
#include "settings/store/RegistryFunctions.h"
#include "support/MissingTool.h"
#include "support/TestHome.h"
#include "AccessibilityDriver.h"
#include "XvfbSession.h"

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <filesystem>

namespace tidepane {
namespace {

namespace fs = std::filesystem;

// The built program under test; the driver script starts it with /c and then waits for the
// settings window.
const QString kProgram = QStringLiteral(TIDEPANE_BINARY_DIR "/bin/TidepaneSaver");

TEST(VideoExportAccessibility, ExportsTheEditedMotifAndCancelLeavesNoFile) {
    // Each missing prerequisite goes to TIDEPANE_WITHOUT_TOOL with its reason. gst-discoverer is
    // needed at the end to read the exported file's duration, size and frame rate.
    if (!testing::HasAccessibilityBus()) TIDEPANE_WITHOUT_TOOL("at-spi2-core, dbus or python3-pyatspi is missing");
    if (QStandardPaths::findExecutable(QStringLiteral("gst-discoverer-1.0")).isEmpty()) {
        TIDEPANE_WITHOUT_TOOL("gst-discoverer-1.0 (gstreamer1.0-plugins-base-apps) is missing");
    }
    testing::TestHome home;
    testing::XvfbSession session{1280, 900};
    if (!session.IsRunning()) TIDEPANE_WITHOUT_TOOL("Xvfb is not available or did not start");
    // A German user's motif on a small picture, at 20 frames per second as stored.
    fs::create_directories(MotifFolder());
    // A small 160 × 100 gradient keeps encoding quick, and its size is what the discoverer must
    // later report as Width and Height.
    QImage picture(160, 100, QImage::Format_RGB32);
    QPainter(&picture).fillRect(picture.rect(), QLinearGradient(0, 0, 160, 100));
    const std::string picturePath = (home.root() / "motif.png").string();
    ASSERT_TRUE(picture.save(QString::fromStdString(picturePath)));
    // Language 1 gives the German labels the script searches for, TipOfTheDay 0 keeps a tip dialog
    // from covering the window, and the stored 20 fps differs from the 10 fps the script sets
    // without saving.
    for (const auto& [name, value] : {std::pair<const char*, std::string>{"Language", "1"}, {"TipOfTheDay", "0"},
                                      {"Framerate", "20"}, {"BackgroundImage", picturePath}}) {
        ASSERT_TRUE(WriteRegistryValue(kSettingsKeyPath, name, value));
    }

    // A runtime folder of the test's own, with owner-only access, is passed as XDG_RUNTIME_DIR so
    // the program's runtime files stay inside the test home.
    const auto runtime = home.root() / "run";
    fs::create_directories(runtime);
    fs::permissions(runtime, fs::perms::owner_all);
    QProcessEnvironment environment = session.Environment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString::fromStdString(runtime.string()));
    QProcess bus;
    // The script gets FOLDER first so both exports land in the test home. The frame-rate bar is
    // changed before the dialog opens, so the export must pick up the unsaved 10 fps. The
    // 600-second export exists only to be cancelled once its progress bar has moved. The script
    // ends with Cancel and Discard in the settings window.
    testing::StartDriven(bus, environment, home.root(), kProgram, QStringLiteral("/c"),
                         "FOLDER = '" + home.root().string() + "'\n" + R"PY(
# A button found a moment ago may have been replaced in the tree meanwhile: look again and retry.
def press(test, what, within=None):
    for _ in range(10):
        try:
            wait_for(test, what, within=within).queryAction().doAction(0)
            return
        except Exception as error:
            print("retrying", what, error, flush=True)
            time.sleep(0.3)
    sys.exit(1)

settings = wait_for(showing(lambda node: node.getRoleName() == "frame" and "Einstellungen" in node.name), "settings window")
# An unsaved change: 10 frames per second.
wait_for(named("page tab", "Weitere Einstellungen"), "tab").queryAction().doAction(0)
wait_for(named("scroll bar", "Framerate"), "frame-rate bar").queryValue().currentValue = 10
time.sleep(0.5)
wait_for(named("menu item", "Video exportieren..."), "menu entry").queryAction().doAction(0)
dialog = wait_for(showing(lambda node: node.getRoleName() == "dialog" and node.name == "Video exportieren"), "dialog")
seconds = wait_for(lambda node: node.getRoleName() == "spin button" and node.name.startswith("Sekunden"), "seconds", within=dialog)
file_box = wait_for(lambda node: node.getRoleName() == "text" and node.name.startswith("Datei"), "file", within=dialog)

seconds.queryValue().currentValue = 2
file_box.queryEditableText().setTextContents(FOLDER + "/edited.webm")
time.sleep(0.3)
press(named("push button", "Exportieren"), "Export", within=dialog)
wait_for(showing(named("push button", "Im Ordner zeigen")), "Show in folder", within=dialog)
print("written:", find(dialog, lambda node: node.getRoleName() == "label" and node.name.startswith("Das Video")).name, flush=True)

seconds.queryValue().currentValue = 600
file_box.queryEditableText().setTextContents(FOLDER + "/long.webm")
time.sleep(0.3)
press(named("push button", "Exportieren"), "Export", within=dialog)
wait_for(lambda node: node.getRoleName() == "progress bar" and node.queryValue().currentValue > 0, "progress", within=dialog)
print("progress seen", flush=True)
press(named("push button", "Abbrechen"), "Cancel", within=dialog)
wait_for(lambda node: node.getRoleName() == "label" and node.name == "Der Export wurde abgebrochen.", "cancelled", within=dialog)
print("cancelled", flush=True)
press(named("push button", "Schließen"), "Close", within=dialog)
press(named("push button", "Abbrechen"), "settings Cancel", within=settings)
press(named("push button", "Verwerfen"), "Discard")
)PY");
    // Up to three minutes for the whole script; on timeout the process is killed and waited for
    // again, so its output can still be read for the failure message.
    const bool finished = bus.waitForFinished(180000);
    if (!finished) bus.kill();
    bus.waitForFinished();
    const std::string output = QString::fromUtf8(bus.readAll()).toStdString();
    ASSERT_TRUE(finished) << output;
    EXPECT_EQ(bus.exitCode(), 0) << output;
    // The script prints these markers only after the matching step succeeded; the text after
    // "written:" is the dialog's own label.
    EXPECT_NE(output.find("written: Das Video ist fertig."), std::string::npos) << output;
    EXPECT_NE(output.find("cancelled"), std::string::npos) << output;

    QProcess discoverer;
    discoverer.start(QStringLiteral("gst-discoverer-1.0"), {QString::fromStdString((home.root() / "edited.webm").string())});
    discoverer.waitForFinished(60000);
    const QString found = QString::fromLocal8Bit(discoverer.readAllStandardOutput());
    // Expects 2 s and 10/1 fps, the dialog's seconds and the unsaved bar, not the stored 20 fps:
    // e.g. "Frame rate: 20/1" here would mean the stored settings were exported.
    for (const char* expected : {"Duration: 0:00:02.0", "Width: 160", "Height: 100", "Frame rate: 10/1"}) {
        EXPECT_TRUE(found.contains(QString::fromLatin1(expected))) << "the unsaved motif, as asked: " << expected << "\n"
                                                                   << found.toStdString();
    }
    // After Cancel neither the requested file nor the hidden partial file named after it may
    // remain.
    EXPECT_FALSE(fs::exists(home.root() / "long.webm"));
    EXPECT_FALSE(fs::exists(home.root() / ".long.partial.webm"));
    // The settings window was left with Cancel and Discard, so the stored rate must still be 20.
    EXPECT_EQ(ReadRegistryValue(kSettingsKeyPath, "Framerate"), "20") << "exporting stores nothing";
}

}  // namespace
}  // namespace tidepane
