// The settings window driven like a person with a screen reader would: on a real X server,
// through the desktop's accessibility bus (AT-SPI), a script finds the window's controls by
// role and name, changes the frame rate and presses OK; the store then holds the new rate.

#include "base/SpecialFolders.h"
#include "settings/RegistryFunctions.h"
#include "settings/SettingsProg.h"
#include "support/TestHome.h"
#include "XvfbSession.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace tidepane {
namespace {

const QString kProgram = QStringLiteral(TIDEPANE_BINARY_DIR "/bin/TidepaneSaver");
const QString kBusLauncher = QStringLiteral("/usr/libexec/at-spi-bus-launcher");
const QString kPython = QStringLiteral("/usr/bin/python3");

// Finds the running program on the accessibility bus, opens the last tab, sets the frame-rate
// bar to 33, presses OK. Prints what it did; exits 1 when a control is missing.
constexpr const char* kDriver = R"PY(
import sys, time
import pyatspi

def find(node, test, depth=0):
    if node is None or depth > 40:
        return None
    if test(node):
        return node
    for child in node:
        found = find(child, test, depth + 1)
        if found is not None:
            return found
    return None

def wait_for(test, what):
    for _ in range(150):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "TidepaneSaver":
                found = find(app, test)
                if found is not None:
                    return found
        time.sleep(0.2)
    print("missing: " + what)
    sys.exit(1)

def named(role, name):
    return lambda node: node.getRoleName() == role and node.name == name

tab = wait_for(named("page tab", "Weitere Einstellungen"), "tab")
tab.queryAction().doAction(0)
bar = wait_for(named("scroll bar", "Framerate"), "frame-rate bar")
bar.queryValue().currentValue = 33
time.sleep(0.5)
print("frame rate now", bar.queryValue().currentValue)
ok = wait_for(named("push button", "OK"), "OK button")
ok.queryAction().doAction(0)
print("pressed OK")
)PY";

bool HasAccessibilityBus() {
    return QFile::exists(kBusLauncher) && !QStandardPaths::findExecutable(QStringLiteral("dbus-run-session")).isEmpty() &&
           QProcess::execute(kPython, {QStringLiteral("-c"), QStringLiteral("import pyatspi")}) == 0;
}

TEST(SettingsWindowAccessibility, AScreenReaderChangesTheFrameRateAndPressesOk) {
    if (!HasAccessibilityBus()) GTEST_SKIP() << "at-spi2-core, dbus or python3-pyatspi is missing";
    testing::TestHome home;
    testing::XvfbSession session(1280, 900);
    if (!session.IsRunning()) GTEST_SKIP() << "Xvfb is not available or did not start";
    // A user who has had a first start, reads German and wants no tip of the day.
    std::filesystem::create_directories(MotifFolder());
    ASSERT_TRUE(WriteRegistryValue(kSettingsKeyPath, "Language", "1"));
    ASSERT_TRUE(WriteRegistryValue(kSettingsKeyPath, "TipOfTheDay", "0"));
    ASSERT_TRUE(WriteRegistryValue(kSettingsKeyPath, "Framerate", "20"));

    const auto driver = home.root() / "driver.py";
    std::ofstream(driver) << kDriver;
    const auto runtime = home.root() / "run";
    std::filesystem::create_directories(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);

    QProcessEnvironment environment = session.Environment();
    environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString::fromStdString(runtime.string()));
    QProcess bus;
    bus.setProcessEnvironment(environment);
    bus.setProcessChannelMode(QProcess::MergedChannels);
    // The bus launcher, the program and the driver share one session bus; the program's exit
    // status is the script's.
    const QString script = QStringLiteral(
                               "%1 --launch-immediately & launcher=$!; "
                               "%2 /c & program=$!; "
                               "%3 %4; driven=$?; "
                               "wait $program; status=$?; kill $launcher; "
                               "[ $driven -eq 0 ] && exit $status; exit 100")
                               .arg(kBusLauncher, kProgram, kPython, QString::fromStdString(driver.string()));
    bus.start(QStringLiteral("dbus-run-session"), {QStringLiteral("--"), QStringLiteral("sh"), QStringLiteral("-c"), script});
    const bool finished = bus.waitForFinished(90000);
    if (!finished) {
        bus.kill();
        bus.waitForFinished();
    }
    const QString output = QString::fromUtf8(bus.readAll());
    ASSERT_TRUE(finished) << output.toStdString();
    EXPECT_EQ(bus.exitCode(), 0) << output.toStdString();
    EXPECT_EQ(ReadRegistryValue(kSettingsKeyPath, "Framerate"), "33") << output.toStdString();
}

}  // namespace
}  // namespace tidepane
