#include "cli/IdleStartCommand.h"

#include "base/ProgramFolder.h"
#include "cli/IdleSaverLoop.h"
#include "cli/Subcommand.h"
#include "platform/idle/FindIdleSource.h"

#include <QCoreApplication>

#include <charconv>
#include <iostream>
#include <optional>
#include <string>

namespace tidepane {
namespace {

constexpr double kDefaultMinutes = 5;
// A day; more would never start the screen saver in a working session.
constexpr double kMaxMinutes = 24 * 60;

struct IdleStartOptions {
    double minutes = kDefaultMinutes;
};

std::optional<IdleStartOptions> ParseOptions(std::span<const std::string_view> arguments) {
    IdleStartOptions options;
    if (arguments.empty()) return options;
    if (arguments.size() != 2 || arguments[0] != "--after") return std::nullopt;
    const std::string_view value = arguments[1];
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), options.minutes);
    if (error != std::errc() || end != value.data() + value.size()) return std::nullopt;
    if (!(options.minutes > 0 && options.minutes <= kMaxMinutes)) return std::nullopt;
    return options;
}

}  // namespace

int RunIdleStartCommand(std::span<const std::string_view> arguments) {
    const std::optional<IdleStartOptions> options = ParseOptions(arguments);
    if (!options) return kExitUsage;

    int argc = 1;
    char name[] = "tidepane";
    char* argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);
    std::unique_ptr<idle::IdleSource> source = idle::FindIdleSource();
    if (!source) {
        std::cerr << "tidepane idle-start: this session tells no idle time: no Wayland idle protocol "
                     "(ext-idle-notify-v1, org_kde_kwin_idle), no org.gnome.Mutter.IdleMonitor or "
                     "org.freedesktop.ScreenSaver on the session bus, no X display with MIT-SCREEN-SAVER. "
                     "Start the screen saver with the desktop's own tools instead.\n";
        return 1;
    }
    const auto timeout = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::duration<double, std::ratio<60>>(options->minutes));
    IdleSaverLoop loop(std::move(source), QString::fromStdString((ProgramFolder() / "TidepaneSaver").string()),
                       timeout);
    loop.Start();
    return QCoreApplication::exec();
}

}  // namespace tidepane
