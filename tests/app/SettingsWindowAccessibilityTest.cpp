// The settings window driven like a person with a screen reader would: on a real X server,
// through the desktop's accessibility bus (AT-SPI), a script finds the window's controls by
// role and name, changes the frame rate and presses OK; the store then holds the new rate.

#include "base/SpecialFolders.h"
#include "settings/store/RegistryFunctions.h"
#include "settings/program/SettingsProg.h"
#include "support/MissingTool.h"
#include "support/TestHome.h"
#include "AccessibilityDriver.h"
#include "XvfbSession.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <filesystem>

namespace tidepane {
namespace {

const QString kProgram = QStringLiteral(TIDEPANE_BINARY_DIR "/bin/TidepaneSaver");

// Opens the last tab, sets the frame-rate bar to 33, presses OK. Prints what it did; exits 1
// when a control is missing.
constexpr const char* kDriver = R"PY(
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

TEST(SettingsWindowAccessibility, AScreenReaderChangesTheFrameRateAndPressesOk) {
    if (!testing::HasAccessibilityBus()) TIDEPANE_WITHOUT_TOOL("at-spi2-core, dbus or python3-pyatspi is missing");
    testing::TestHome home;
    testing::XvfbSession session(1280, 900);
    if (!session.IsRunning()) TIDEPANE_WITHOUT_TOOL("Xvfb is not available or did not start");
    // A user who has had a first start, reads German and wants no tip of the day.
    std::filesystem::create_directories(MotifFolder());
    ASSERT_TRUE(WriteRegistryValue(kSettingsKeyPath, "Language", "1"));
    ASSERT_TRUE(WriteRegistryValue(kSettingsKeyPath, "TipOfTheDay", "0"));
    ASSERT_TRUE(WriteRegistryValue(kSettingsKeyPath, "Framerate", "20"));

    const auto runtime = home.root() / "run";
    std::filesystem::create_directories(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);

    QProcessEnvironment environment = session.Environment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString::fromStdString(runtime.string()));
    QProcess bus;
    testing::StartDriven(bus, environment, home.root(), kProgram, QStringLiteral("/c"), kDriver);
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
