#pragma once
// A Wayland compositor of the test's own: sway on its headless back end with software
// rendering, one or more outputs side by side, in a runtime folder of its own. sway refuses to
// run as root, so a root test runs it as the user "nobody". Programs reach it through
// Environment(); swaymsg drives it and grim takes screenshots.

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSize>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <pwd.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace tidepane::testing {

class HeadlessSway {
public:
    // Starts sway with one output of each size, left to right; IsRunning() tells whether it
    // came up with all of them.
    explicit HeadlessSway(const std::vector<QSize>& outputs) {
        if (!folder_.isValid() || QStandardPaths::findExecutable(QStringLiteral("sway")).isEmpty()) return;
        std::filesystem::permissions(root_, std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                                               std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                                               std::filesystem::perms::others_exec);
        runtime_ = root_ / "runtime";
        std::filesystem::create_directory(runtime_);
        std::filesystem::permissions(runtime_, std::filesystem::perms::owner_all);
        const auto config = root_ / "config";
        std::ofstream(config) << "# the outputs are set up once they exist\n";
        QStringList command;
        if (geteuid() == 0) {
            const passwd* nobody = getpwnam("nobody");
            if (nobody == nullptr || chown(runtime_.c_str(), nobody->pw_uid, nobody->pw_gid) != 0) return;
            command << QStringLiteral("runuser") << QStringLiteral("-u") << QStringLiteral("nobody") << QStringLiteral("--");
        }
        command << QStringLiteral("env") << QStringLiteral("-i") << QStringLiteral("HOME=%1").arg(folder_.path())
                << QStringLiteral("XDG_RUNTIME_DIR=%1").arg(QString::fromStdString(runtime_.string()))
                << QStringLiteral("WLR_BACKENDS=headless") << QStringLiteral("WLR_RENDERER=pixman")
                << QStringLiteral("WLR_LIBINPUT_NO_DEVICES=1") << QStringLiteral("sway") << QStringLiteral("-c")
                << QString::fromStdString(config.string());
        server_.setProcessChannelMode(QProcess::MergedChannels);
        server_.setStandardOutputFile(QString::fromStdString((root_ / "sway.log").string()));
        server_.start(command.takeFirst(), command);
        if (!server_.waitForStarted(5000)) return;
        for (int wait = 0; wait < 100 && !FindSockets(); ++wait) QThread::msleep(50);
        if (socket_.empty()) return;
        // The headless back end starts with one output; more come on request.
        for (std::size_t i = 1; i < outputs.size(); ++i) Swaymsg({QStringLiteral("create_output")});
        int x = 0;
        for (std::size_t i = 0; i < outputs.size(); ++i) {
            Swaymsg({QStringLiteral("output"), QStringLiteral("HEADLESS-%1").arg(i + 1), QStringLiteral("resolution"),
                     QStringLiteral("%1x%2").arg(outputs[i].width()).arg(outputs[i].height()),
                     QStringLiteral("position"), QString::number(x), QStringLiteral("0")});
            x += outputs[i].width();
        }
        running_ = true;
    }

    ~HeadlessSway() { Stop(); }

    // Ends the compositor, as when the session ends.
    void Stop() {
        if (server_.state() == QProcess::NotRunning) return;
        server_.terminate();
        if (!server_.waitForFinished(3000)) server_.kill();
        server_.waitForFinished(3000);
    }
    HeadlessSway(const HeadlessSway&) = delete;
    HeadlessSway& operator=(const HeadlessSway&) = delete;

    bool IsRunning() const { return running_; }
    // The compositor's socket, as WAYLAND_DISPLAY takes it (an absolute path).
    std::string Socket() const { return (runtime_ / socket_).string(); }
    const std::filesystem::path& Folder() const { return root_; }

    // The environment of a Wayland program on this compositor.
    QProcessEnvironment Environment() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString::fromStdString(runtime_.string()));
        environment.insert(QStringLiteral("WAYLAND_DISPLAY"), QString::fromStdString(socket_));
        environment.insert(QStringLiteral("SWAYSOCK"), QString::fromStdString((runtime_ / ipcSocket_).string()));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        environment.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:/nonexistent"));
        environment.remove(QStringLiteral("DISPLAY"));
        return environment;
    }

    // Runs a program (swaymsg, grim, wtype) against this compositor; its exit status, -1 when it
    // did not end within 10 s.
    int Run(const QString& program, const QStringList& arguments) const {
        QProcess process;
        process.setProcessEnvironment(Environment());
        process.start(program, arguments);
        if (!process.waitForFinished(10000)) {
            process.kill();
            process.waitForFinished();
            return -1;
        }
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }
    int Swaymsg(const QStringList& command) const { return Run(QStringLiteral("swaymsg"), command); }

    // A screenshot of all outputs, by grim; null on failure.
    QImage Screenshot() const {
        const QString file = folder_.filePath(QStringLiteral("screenshot.png"));
        if (Run(QStringLiteral("grim"), {file}) != 0) return {};
        return QImage(file).convertToFormat(QImage::Format_RGB32);
    }

private:
    bool FindSockets() {
        for (const auto& entry : std::filesystem::directory_iterator(runtime_)) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("wayland-") && !name.ends_with(".lock")) socket_ = name;
            if (name.starts_with("sway-ipc.")) ipcSocket_ = name;
        }
        return !socket_.empty() && !ipcSocket_.empty();
    }

    QTemporaryDir folder_;
    std::filesystem::path root_ = folder_.path().toStdString();
    std::filesystem::path runtime_;
    std::string socket_;
    std::string ipcSocket_;
    QProcess server_;
    bool running_ = false;
};

}  // namespace tidepane::testing
