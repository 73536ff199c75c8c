#pragma once
// Real-window checks: an Xvfb server of the test's own (a free display number chosen by the
// server), the screen saver program started on it, windows of a foreign program created
// over xcb, and screenshots taken with ImageMagick's import.

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>

#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace tidepane::testing {

class XvfbSession {
public:
    // Starts Xvfb with one screen of the given size; IsRunning() tells whether it came up.
    XvfbSession(int width, int height) {
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) return;
        server_.start(QStringLiteral("Xvfb"),
                      {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                       QStringLiteral("0"), QStringLiteral("%1x%2x24").arg(width).arg(height),
                       QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!server_.waitForStarted(5000)) return;
        // The server writes its display number once it accepts clients.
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
    void DestroyWindow(std::uint32_t window) {
        xcb_destroy_window(connection_, window);
        xcb_flush(connection_);
    }

    // A screenshot of the whole screen ("root") or of one window, by import; null on failure.
    QImage Screenshot(const std::string& window = "root") const {
        QProcess import;
        import.setProcessEnvironment(Environment());
        import.start(QStringLiteral("import"), {QStringLiteral("-window"), QString::fromStdString(window),
                                                QStringLiteral("png:-")});
        if (!import.waitForFinished(20000) || import.exitCode() != 0) return {};
        return QImage::fromData(import.readAllStandardOutput(), "PNG").convertToFormat(QImage::Format_RGB32);
    }

    // Runs a command (xdotool and the like) on this server; its exit status.
    int Run(const QString& program, const QStringList& arguments) const {
        QProcess process;
        process.setProcessEnvironment(Environment());
        process.start(program, arguments);
        if (!process.waitForFinished(10000)) return -1;
        return process.exitCode();
    }

private:
    QProcess server_;
    std::string display_;
    xcb_connection_t* connection_ = nullptr;
    xcb_screen_t* screen_ = nullptr;
};

// Waits until the condition holds, checking every 100 ms, at most `limit`; the last result.
inline bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        QThread::msleep(100);
    }
    return true;
}

}  // namespace tidepane::testing
