#include "cli/BoundedHttpServer.h"

#include <QIODevice>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace tidepane {

namespace {

// What is handed to the socket at a time while a file is sent.
constexpr qint64 kFilePieceBytes = 64 * 1024;

std::string_view ReasonOf(int status) {
    switch (status) {
        case 200: return "OK";
        case 400: return "Bad Request";
        case 404: return "Not Found";
        case 405: return "Method Not Allowed";
        case 413: return "Payload Too Large";
        case 431: return "Request Header Fields Too Large";
        case 501: return "Not Implemented";
        case 505: return "HTTP Version Not Supported";
        default: return "Internal Server Error";
    }
}

}  // namespace

ServedAnswer StatusAnswer(int status) {
    ServedAnswer answer;
    answer.status = status;
    answer.body = std::string(ReasonOf(status)) + "\n";
    return answer;
}

std::string AuthorityOf(const QHostAddress& address, quint16 port) {
    const std::string host = address.toString().toStdString();
    const bool ipv6 = address.protocol() == QAbstractSocket::IPv6Protocol;
    return (ipv6 ? "[" + host + "]" : host) + ":" + std::to_string(port);
}

// One client connection: reads one request, answers it, and only then reads the next.
class BoundedHttpServer::Connection : public QObject {
public:
    Connection(QTcpSocket* socket, BoundedHttpServer& server) : QObject(&server), server_(server), socket_(socket) {
        socket_->setParent(this);
        socket_->setReadBufferSize(static_cast<qint64>(ReceiveLimit()));
        deadline_.setSingleShot(true);
        deadline_.setInterval(server_.limits_.idle);
        connect(&deadline_, &QTimer::timeout, this, &Connection::Close);
        connect(socket_, &QTcpSocket::readyRead, this, &Connection::Receive);
        connect(socket_, &QTcpSocket::bytesWritten, this, &Connection::Written);
        connect(socket_, &QTcpSocket::disconnected, this, &QObject::deleteLater);
        connect(socket_, &QTcpSocket::errorOccurred, this, &Connection::Close);
        deadline_.start();
        Receive();
    }

private:
    std::size_t ReceiveLimit() const { return server_.limits_.request.headBytes + server_.limits_.request.bodyBytes; }

    void Receive() {
        if (answering_) return;  // the next request waits until this answer is out
        const std::size_t room = ReceiveLimit() - received_.size();
        if (room > 0) received_ += socket_->read(static_cast<qint64>(room)).toStdString();
        TakeRequest();
    }

    void TakeRequest() {
        const ParsedHead parsed = ParseRequestHead(received_, server_.limits_.request);
        if (parsed.state == ParsedHead::State::Incomplete) return;
        if (parsed.state == ParsedHead::State::Refused) return Send(StatusAnswer(parsed.refusal), false);
        const std::size_t requestBytes = parsed.headBytes + parsed.head.bodyBytes;
        if (received_.size() < requestBytes) return;

        const ServedRequest request{parsed.head, received_.substr(parsed.headBytes, parsed.head.bodyBytes),
                                    AuthorityOf(socket_->localAddress(), socket_->localPort())};
        received_.erase(0, requestBytes);
        ServedAnswer answer;
        try {
            answer = server_.handler_(request);
        } catch (...) {
            answer = StatusAnswer(500);
        }
        Send(std::move(answer), request.head.keepAlive);
    }

    void Send(ServedAnswer answer, bool keepAlive) {
        answering_ = true;
        closeAfterAnswer_ = !keepAlive;
        const qint64 length = answer.file ? answer.fileBytes : static_cast<qint64>(answer.body.size());
        std::string head = "HTTP/1.1 " + std::to_string(answer.status) + " " + std::string(ReasonOf(answer.status)) +
                           "\r\nContent-Type: " + answer.contentType + "\r\nContent-Length: " + std::to_string(length) +
                           "\r\nConnection: " + (keepAlive ? "keep-alive" : "close") + "\r\n\r\n";
        if (!answer.file) head += answer.body;
        socket_->write(head.data(), static_cast<qint64>(head.size()));
        file_ = std::move(answer.file);
        fileLeft_ = answer.fileBytes;
        SendFilePieces();
        // Handed to the system at once: Qt drops what is still buffered when the client's
        // side closes, as it may right after its request.
        socket_->flush();
    }

    // Keeps about one piece of the file waiting in the socket.
    void SendFilePieces() {
        while (file_ && socket_->bytesToWrite() < kFilePieceBytes) {
            if (fileLeft_ == 0) {
                file_.reset();
                return;
            }
            const QByteArray piece = file_->read(std::min(kFilePieceBytes, fileLeft_));
            // A file that shrank while it was sent cannot fill the announced length.
            if (piece.isEmpty()) return Close();
            socket_->write(piece);
            fileLeft_ -= piece.size();
        }
    }

    void Written() {
        deadline_.start();  // a client that reads the answer is not idle
        SendFilePieces();
        if (!answering_ || file_ || socket_->bytesToWrite() > 0) return;
        answering_ = false;
        if (closeAfterAnswer_) return socket_->disconnectFromHost();
        // Queued, not called: a flush inside Send may have brought us here, and pipelined
        // requests must not nest one answer inside another.
        QMetaObject::invokeMethod(this, &Connection::Receive, Qt::QueuedConnection);
    }

    void Close() {
        deadline_.stop();
        socket_->abort();
        deleteLater();
    }

    BoundedHttpServer& server_;
    QTcpSocket* socket_;  // a child of this connection
    QTimer deadline_;     // for the whole of a request, and for each piece of an answer
    std::string received_;
    bool answering_ = false;
    bool closeAfterAnswer_ = false;
    std::unique_ptr<QIODevice> file_;
    qint64 fileLeft_ = 0;
};

BoundedHttpServer::BoundedHttpServer(Handler handler, ServerLimits limits)
    : handler_(std::move(handler)), limits_(limits) {
    connect(&listener_, &QTcpServer::newConnection, this, &BoundedHttpServer::Accept);
}

quint16 BoundedHttpServer::Listen(const QHostAddress& address, quint16 port) {
    return listener_.listen(address, port) ? listener_.serverPort() : 0;
}

void BoundedHttpServer::Accept() {
    while (QTcpSocket* socket = listener_.nextPendingConnection()) {
        if (static_cast<int>(children().size()) >= limits_.connections) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        new Connection(socket, *this);
    }
}

}  // namespace tidepane
