#pragma once
// A small HTTP/1.1 server for services that may face a hostile network. Everything a client
// can make it hold is bounded: the request head and body (431 and 413, then the connection
// closes), one request at a time per connection (further requests wait in the connection's
// bounded buffer, and past it in the client's own socket), the number of open connections
// (more are closed at once) and the time a connection may take to send its request or to
// read the answer (it is closed when the time is up). File answers are sent in pieces as the
// client reads them. A handler that throws gets its client a 500, and the server goes on.

#include <QHostAddress>
#include <QObject>
#include <QTcpServer>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "cli/HttpRequestHead.h"

class QIODevice;

namespace tidepane {

struct ServedRequest {
    RequestHead head;
    std::string body;
    std::string localAuthority;  // "address:port" the request came in on, "[…]:port" for IPv6
};

struct ServedAnswer {
    int status = 200;
    std::string contentType = "text/plain; charset=utf-8";
    std::string body;
    // When set, sent instead of body: an open file of fileBytes bytes.
    std::unique_ptr<QIODevice> file;
    qint64 fileBytes = 0;
};

// An answer of the status alone, its reason phrase as the body.
ServedAnswer StatusAnswer(int status);

struct ServerLimits {
    RequestLimits request;
    int connections = 128;
    std::chrono::milliseconds idle{10000};
};

// "address:port" as it stands in an address, "[address]:port" for IPv6.
std::string AuthorityOf(const QHostAddress& address, quint16 port);

class BoundedHttpServer : public QObject {
public:
    using Handler = std::function<ServedAnswer(const ServedRequest&)>;

    BoundedHttpServer(Handler handler, ServerLimits limits);

    // Listens on the address and port (0: any free port); the port listened on, 0 when the
    // address cannot be bound.
    quint16 Listen(const QHostAddress& address, quint16 port);

private:
    class Connection;

    void Accept();

    Handler handler_;
    ServerLimits limits_;
    QTcpServer listener_;  // not a child: the children of the server are its connections
};

}  // namespace tidepane
