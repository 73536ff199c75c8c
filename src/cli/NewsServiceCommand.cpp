/*
 * Parses --root, --port and --bind, checks that the folder exists and that the address is an IP
 * literal, then creates a QCoreApplication and makes NewsService listen there. The event loop then
 * runs until the process ends. Argument errors give kExitUsage; a missing folder, a bad address or
 * a failed bind give 1 before anything is served.
 */
#include "cli/NewsServiceCommand.h"

#include <QCoreApplication>
#include <QHostAddress>

#include <charconv>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "dialog/news/NewsServiceProtocol.h"
#include "cli/NewsService.h"
#include "cli/Subcommand.h"

namespace tidepane {

namespace {

struct ServiceOptions {
    std::string root;
    quint16 port = 8080;
    std::string bind = "127.0.0.1";
};

// Arguments are taken strictly as name-value pairs: an odd count, an empty value or an unknown
// name gives nullopt. A repeated name is not refused; its last value wins.
std::optional<ServiceOptions> ParseOptions(std::span<const std::string_view> arguments) {
    ServiceOptions options;
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        if (i + 1 >= arguments.size() || arguments[i + 1].empty()) return std::nullopt;
        const std::string_view name = arguments[i];
        const std::string_view value = arguments[i + 1];
        if (name == "--root") {
            options.root = value;
        } else if (name == "--bind") {
            options.bind = value;
        } else if (name == "--port") {
            // from_chars into a quint16 refuses values out of range, e.g. "70000", and a sign; the
            // end check refuses trailing text such as "80x". Port 0 is accepted and means any free
            // port.
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), options.port);
            if (error != std::errc() || end != value.data() + value.size()) return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    // --root is the only required option.
    if (options.root.empty()) return std::nullopt;
    return options;
}

}  // namespace

int RunNewsServiceCommand(std::span<const std::string_view> arguments) {
    const std::optional<ServiceOptions> options = ParseOptions(arguments);
    if (!options) return kExitUsage;
    if (!std::filesystem::is_directory(options->root)) {
        std::cerr << "tidepane news-service: \"" << options->root << "\" is not a folder\n";
        return 1;
    }
    // QHostAddress parses only literal addresses, so a host name like "localhost" is null and
    // refused.
    const QHostAddress address(QString::fromStdString(options->bind));
    if (address.isNull()) {
        std::cerr << "tidepane news-service: \"" << options->bind << "\" is not an IP address\n";
        return 1;
    }

    int argc = 1;
    char name[] = "tidepane";
    char* argv[] = {name, nullptr};
    // The application is created only once the cheap checks above have passed.
    QCoreApplication application(argc, argv);
    NewsService service(options->root);
    const quint16 port = service.Listen(address, options->port);
    // Listen gives 0 when the address and port cannot be bound.
    if (port == 0) {
        std::cerr << "tidepane news-service: cannot listen on " << options->bind << " port " << options->port << "\n";
        return 1;
    }
    // The port printed is the one actually bound, which matters when 0 was asked for.
    std::cout << "serving " << options->root << " at http://" << AuthorityOf(address, port) << kNewsServicePath
              << std::endl;
    return QCoreApplication::exec();
}

}  // namespace tidepane
