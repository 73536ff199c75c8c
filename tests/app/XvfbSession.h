#pragma once
// Real-window checks: an X server of the test's own (Xvfb with one or more screens, or
// Xephyr with Xinerama for several monitors on one screen; a free display number chosen by
// the server), the screen saver program started on it, windows of a foreign program created
// over xcb, and screenshots taken with ImageMagick's import.

#include <QImage>
#include <QSize>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tidepane::testing {

class XvfbSession {
public:
    // Starts Xvfb with one screen of the given size; IsRunning() tells whether it came up.
    XvfbSession(int width, int height) : XvfbSession(std::vector<QSize>{QSize(width, height)}) {}

    // Starts Xvfb with one X screen of each size (":N.0", ":N.1", ...) and further options of
    // the server.
    explicit XvfbSession(const std::vector<QSize>& screens, const QStringList& serverOptions = {}) {
        QStringList arguments;
        for (std::size_t i = 0; i < screens.size(); ++i) {
            arguments << QStringLiteral("-screen") << QString::number(i)
                      << QStringLiteral("%1x%2x24").arg(screens[i].width()).arg(screens[i].height());
        }
        Start(QStringLiteral("Xvfb"), arguments << serverOptions << QStringLiteral("-nolisten") << QStringLiteral("tcp"),
              QProcessEnvironment::systemEnvironment());
    }

    // Starts Xephyr with Xinerama on an Xvfb of its own: one X screen made of one monitor of
    // each size, side by side.
    static std::unique_ptr<XvfbSession> XephyrWithXinerama(const std::vector<QSize>& monitors) {
        QSize whole;
        QStringList arguments{QStringLiteral("+xinerama"), QStringLiteral("-ac"), QStringLiteral("-nolisten"),
                              QStringLiteral("tcp")};
        for (const QSize& monitor : monitors) {
            whole = QSize(whole.width() + monitor.width(), std::max(whole.height(), monitor.height()));
            arguments << QStringLiteral("-screen") << QStringLiteral("%1x%2").arg(monitor.width()).arg(monitor.height());
        }
        auto session = std::unique_ptr<XvfbSession>(new XvfbSession);
        session->host_ = std::make_unique<XvfbSession>(whole.width(), whole.height());
        if (session->host_->IsRunning() && !QStandardPaths::findExecutable(QStringLiteral("Xephyr")).isEmpty()) {
            session->Start(QStringLiteral("Xephyr"), arguments, session->host_->Environment());
        }
        return session;
    }

    ~XvfbSession() {
        if (connection_) xcb_disconnect(connection_);
        server_.kill();
        server_.waitForFinished(3000);
    }
    XvfbSession(const XvfbSession&) = delete;
    XvfbSession& operator=(const XvfbSession&) = delete;

    bool IsRunning() const { return screen_ != nullptr; }
    const std::string& Display() const { return display_; }

    // The environment of a program on this server: this process's environment (with the
    // test's home) and DISPLAY, on the X platform.
    QProcessEnvironment Environment() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), QString::fromStdString(display_));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.remove(QStringLiteral("XSCREENSAVER_WINDOW"));
        environment.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:/nonexistent"));
        return environment;
    }

    // A mapped top-level window of a foreign program, black inside.
    std::uint32_t CreateWindow(int width, int height) {
        const xcb_window_t window = xcb_generate_id(connection_);
        const std::uint32_t values[] = {screen_->black_pixel};
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window, screen_->root, 0, 0,
                          static_cast<std::uint16_t>(width), static_cast<std::uint16_t>(height), 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen_->root_visual, XCB_CW_BACK_PIXEL,
                          values);
        xcb_map_window(connection_, window);
        xcb_flush(connection_);
        return window;
    }
    void ResizeWindow(std::uint32_t window, int width, int height) {
        const std::uint32_t values[] = {static_cast<std::uint32_t>(width),
                                        static_cast<std::uint32_t>(height)};
        xcb_configure_window(connection_, window, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                             values);
        xcb_flush(connection_);
    }
    // Asks the window manager to make a window full screen (EWMH) or to end that.
    void SetFullScreen(std::uint32_t window, bool fullScreen) {
        const auto atom = [this](const char* name) {
            xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
                connection_, xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
                nullptr);
            const xcb_atom_t value = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
            std::free(reply);
            return value;
        };
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = atom("_NET_WM_STATE");
        message.data.data32[0] = fullScreen ? 1 : 0;  // add or remove
        message.data.data32[1] = atom("_NET_WM_STATE_FULLSCREEN");
        message.data.data32[3] = 1;  // from an application
        xcb_send_event(connection_, 0, screen_->root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&message));
        xcb_flush(connection_);
    }
    void DestroyWindow(std::uint32_t window) {
        xcb_destroy_window(connection_, window);
        xcb_flush(connection_);
    }

    // A screenshot of the whole screen ("root") or of one window, by import; null on failure.
    // `screen` is the X screen number.
    QImage Screenshot(const std::string& window = "root", int screen = 0) const {
        QProcess import;
        QProcessEnvironment environment = Environment();
        environment.insert(QStringLiteral("DISPLAY"), QString::fromStdString(display_ + "." + std::to_string(screen)));
        import.setProcessEnvironment(environment);
        import.start(QStringLiteral("import"), {QStringLiteral("-window"), QString::fromStdString(window),
                                                QStringLiteral("png:-")});
        if (!import.waitForFinished(20000) || import.exitCode() != 0) return {};
        return QImage::fromData(import.readAllStandardOutput(), "PNG").convertToFormat(QImage::Format_RGB32);
    }

    // Runs a command (xdotool and the like) on this server; its exit status.
    int Run(const QString& program, const QStringList& arguments) const {
        return Capture(program, arguments).exitCode;
    }

    // Runs a command on this server; its exit status (-1 when it did not end) and output.
    struct CommandResult {
        int exitCode = -1;
        QString output;
    };
    CommandResult Capture(const QString& program, const QStringList& arguments) const {
        QProcess process;
        process.setProcessEnvironment(Environment());
        process.start(program, arguments);
        if (!process.waitForFinished(10000)) return {};
        return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput())};
    }

private:
    XvfbSession() = default;

    // Starts the X server with -displayfd; the server writes its display number once it
    // accepts clients.
    void Start(const QString& program, QStringList arguments, const QProcessEnvironment& environment) {
        if (QStandardPaths::findExecutable(program).isEmpty()) return;
        server_.setProcessEnvironment(environment);
        server_.start(program, QStringList{QStringLiteral("-displayfd"), QStringLiteral("1")} + arguments);
        if (!server_.waitForStarted(5000)) return;
        QByteArray number;
        for (int i = 0; i < 100 && !number.contains('\n'); ++i) {
            server_.waitForReadyRead(100);
            number += server_.readAllStandardOutput();
        }
        if (!number.contains('\n')) return;
        display_ = ":" + number.trimmed().toStdString();
        connection_ = xcb_connect(display_.c_str(), nullptr);
        if (xcb_connection_has_error(connection_)) return;
        screen_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    }

    std::unique_ptr<XvfbSession> host_;  // the server Xephyr shows on
    QProcess server_;
    std::string display_;
    xcb_connection_t* connection_ = nullptr;
    xcb_screen_t* screen_ = nullptr;
};

// Waits until the condition holds, checking every `every`, at most `limit`; the last result.
inline bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit,
                    std::chrono::milliseconds every = std::chrono::milliseconds(100)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        QThread::msleep(static_cast<unsigned long>(every.count()));
    }
    return true;
}

}  // namespace tidepane::testing
