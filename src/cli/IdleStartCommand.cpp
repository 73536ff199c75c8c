/*
 * Parses the idle-start arguments and then writes or removes the autostart entry, or runs the
 * daemon. For the daemon it builds a QCoreApplication, finds an idle source, turns the minutes
 * into a millisecond timeout and hands both to IdleSaverLoop. That loop's event loop then sets the
 * exit status. Arguments that do not parse give kExitUsage.
 */
#include "cli/IdleStartCommand.h"

#include "base/ProgramFolder.h"
#include "cli/IdleSaverLoop.h"
#include "cli/Subcommand.h"
#include "platform/idle/FindIdleSource.h"
#include "platform/IdleStartAutostart.h"

#include <QCoreApplication>

#include <iostream>
#include <optional>
#include <string>

namespace tidepane {
namespace {

enum class IdleStartAction { Watch, Install, Uninstall };

struct IdleStartOptions {
    IdleStartAction action = IdleStartAction::Watch;
    double minutes = idle::kDefaultIdleMinutes;
    bool minutesGiven = false;
};

// --after and one of --install/--uninstall may each appear once, in any order; e.g. "--after 2
// --install" gives Install with 2 minutes. A repeated, unknown or value-less word gives nullopt.
std::optional<IdleStartOptions> ParseOptions(std::span<const std::string_view> arguments) {
    IdleStartOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // A second --after, or --after as the last word, fails this test and falls through to the
        // else branch, which rejects it.
        if (arguments[i] == "--after" && i + 1 < arguments.size() && !options.minutesGiven) {
            // A value that ParseIdleMinutes rejects makes the whole command a usage error.
            const std::optional<double> minutes = idle::ParseIdleMinutes(arguments[++i]);
            if (!minutes) return std::nullopt;
            options.minutes = *minutes;
            options.minutesGiven = true;
        } else if ((arguments[i] == "--install" || arguments[i] == "--uninstall") &&
                   options.action == IdleStartAction::Watch) {
            options.action = arguments[i] == "--install" ? IdleStartAction::Install : IdleStartAction::Uninstall;
        } else {
            return std::nullopt;
        }
    }
    // --uninstall takes no minutes, so "--uninstall --after 3" is a usage error.
    if (options.action == IdleStartAction::Uninstall && options.minutesGiven) return std::nullopt;
    return options;
}

int Install(double minutes) {
    if (const Status written = idle::InstallIdleStart(minutes); !written) {
        std::cerr << "tidepane idle-start: " << written.reason() << "\n";
        return 1;
    }
    std::cout << "Wrote " << idle::IdleStartEntryPath()
              << ": from the next session on, the screen saver starts after " << QString::number(minutes).toStdString()
              << " idle minutes.\n";
    return 0;
}

int Uninstall() {
    const std::string path = idle::IdleStartEntryPath();
    // A missing entry counts as success and returns 0, with nothing removed.
    if (!idle::IdleStartInstalled()) {
        std::cout << "There is no " << path << ". Nothing changed.\n";
        return 0;
    }
    if (const Status removed = idle::UninstallIdleStart(); !removed) {
        std::cerr << "tidepane idle-start: " << removed.reason() << "\n";
        return 1;
    }
    std::cout << "Removed " << path << ".\n";
    return 0;
}

}  // namespace

int RunIdleStartCommand(std::span<const std::string_view> arguments) {
    const std::optional<IdleStartOptions> options = ParseOptions(arguments);
    if (!options) return kExitUsage;
    if (options->action == IdleStartAction::Install) return Install(options->minutes);
    if (options->action == IdleStartAction::Uninstall) return Uninstall();

    // QCoreApplication keeps references to argc and argv, so both must outlive it; these locals
    // last until exec returns.
    int argc = 1;
    char name[] = "tidepane";
    char* argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);
    std::unique_ptr<idle::IdleSource> source = idle::FindIdleSource();
    // FindIdleSource gives null when none of the listed mechanisms is available in this session.
    if (!source) {
        std::cerr << "tidepane idle-start: this session tells no idle time: no Wayland idle protocol "
                     "(ext-idle-notify-v1, org_kde_kwin_idle), no org.gnome.Mutter.IdleMonitor or "
                     "org.freedesktop.ScreenSaver on the session bus, no X display with MIT-SCREEN-SAVER. "
                     "Start the screen saver with the desktop's own tools instead.\n";
        return 1;
    }
    // Minutes as a double are cast to whole milliseconds, truncating; e.g. 2.5 minutes gives
    // 150000 ms.
    const auto timeout = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::duration<double, std::ratio<60>>(options->minutes));
    // The saver is TidepaneSaver in the program's own folder.
    IdleSaverLoop loop(std::move(source), QString::fromStdString((ProgramFolder() / "TidepaneSaver").string()),
                       timeout);
    loop.Start();
    // Returns 1 when IdleSaverLoop::End calls exit(1).
    return QCoreApplication::exec();
}

}  // namespace tidepane
