#pragma once
// Driving the program like a person with a screen reader: the program and a Python script
// share a session bus of their own with the accessibility bus, on an Xvfb server. The script
// (pyatspi) finds controls by role and name, sets values and presses buttons. Every script
// starts with the helpers below: find, wait_for, named, showing.

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include <filesystem>
#include <fstream>
#include <string>

namespace tidepane::testing {

inline const QString kAccessibilityBusLauncher = QStringLiteral("/usr/libexec/at-spi-bus-launcher");
inline const QString kDriverPython = QStringLiteral("/usr/bin/python3");

inline constexpr const char* kDriverHelpers = R"PY(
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

def wait_for(test, what, within=None):
    for _ in range(150):
        roots = [within] if within is not None else [app for app in pyatspi.Registry.getDesktop(0)
                                                     if app is not None and app.name == "TidepaneSaver"]
        for root in roots:
            found = find(root, test)
            if found is not None:
                return found
        time.sleep(0.2)
    # What the desktop shows instead, so a failure says why.
    apps = [app for app in pyatspi.Registry.getDesktop(0) if app is not None]
    print("missing: " + what + "; applications: " + ", ".join(repr(app.name) for app in apps))
    for app in apps:
        if app.name == "TidepaneSaver":
            print("  windows: " + ", ".join("%s %r" % (window.getRoleName(), window.name) for window in app))
    sys.exit(1)

def named(role, name):
    return lambda node: node.getRoleName() == role and node.name == name

def showing(test):
    return lambda node: test(node) and node.getState().contains(pyatspi.STATE_SHOWING)
)PY";

// Whether this machine has the accessibility bus, dbus and pyatspi.
inline bool HasAccessibilityBus() {
    return QFile::exists(kAccessibilityBusLauncher) &&
           !QStandardPaths::findExecutable(QStringLiteral("dbus-run-session")).isEmpty() &&
           QProcess::execute(kDriverPython, {QStringLiteral("-c"), QStringLiteral("import pyatspi")}) == 0;
}

// Starts `program arguments` and the script (helpers + body, written into folder) on one
// session bus. The process ends with the program's exit status when the script succeeded,
// and with 100 when it did not; its merged output holds what both printed.
inline void StartDriven(QProcess& bus, QProcessEnvironment environment, const std::filesystem::path& folder,
                        const QString& program, const QString& arguments, const std::string& body) {
    const auto script = folder / "driver.py";
    std::ofstream(script) << kDriverHelpers << body;
    environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    environment.insert(QStringLiteral("PYTHONUNBUFFERED"), QStringLiteral("1"));
    bus.setProcessEnvironment(environment);
    bus.setProcessChannelMode(QProcess::MergedChannels);
    const QString shell = QStringLiteral(
                              "%1 --launch-immediately & launcher=$!; "
                              "%2 %3 & program=$!; "
                              "%4 %5; driven=$?; "
                              "wait $program; status=$?; kill $launcher; "
                              "[ $driven -eq 0 ] && exit $status; exit 100")
                              .arg(kAccessibilityBusLauncher, program, arguments, kDriverPython,
                                   QString::fromStdString(script.string()));
    bus.start(QStringLiteral("dbus-run-session"), {QStringLiteral("--"), QStringLiteral("sh"), QStringLiteral("-c"), shell});
}

}  // namespace tidepane::testing
