#include "app/SingleSettingsWindow.h"

#include <QLocalSocket>

#include "base/Trace.h"

namespace tidepane {

namespace {

// How long a later start waits for the running copy to take its request.
constexpr int kRequestTimeoutMs = 2000;
const QByteArray kToFrontRequest = QByteArrayLiteral("front\n");

}  // namespace

SingleSettingsWindow::SingleSettingsWindow(const std::string& lockFolder)
    : lock_(UserLockPath(lockFolder, kSettingsWindowLockName)),
      socketPath_(QString::fromStdString(UserLockPath(lockFolder, kSettingsWindowLockName, ".socket"))) {}

SingleSettingsWindow::~SingleSettingsWindow() {
    // The socket file goes before the lock, so a later start never finds the lock free while
    // the old socket is still there.
    server_.reset();
    lock_.Release();
}

bool SingleSettingsWindow::Claim(std::function<void()> toFront) {
    if (!lock_.TryAcquire()) {
        Trace("The settings window is open already");
        AskRunningCopy();
        return false;
    }
    toFront_ = std::move(toFront);
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // Whatever socket file is left belongs to a copy that ended without cleaning up: the lock
    // is ours.
    QLocalServer::removeServer(socketPath_);
    if (!server_->listen(socketPath_)) Trace("No socket for later starts: " + server_->errorString().toStdString());
    connect(server_.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* client = server_->nextPendingConnection()) {
            connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
            connect(client, &QLocalSocket::readyRead, this, [this, client] {
                if (client->readAll().contains('\n')) toFront_();
            });
        }
    });
    return true;
}

void SingleSettingsWindow::AskRunningCopy() const {
    QLocalSocket socket;
    socket.connectToServer(socketPath_);
    if (!socket.waitForConnected(kRequestTimeoutMs)) return;
    socket.write(kToFrontRequest);
    socket.waitForBytesWritten(kRequestTimeoutMs);
    socket.disconnectFromServer();
}

}  // namespace tidepane
