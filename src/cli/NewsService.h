#pragma once
// The reference news service for the settings window's news panel: the answers of a folder
// (see NewsAnswers.h) served over HTTP within the bounds of BoundedHttpServer, so it may
// face a network. It counts the requests it answered.

#include <QHostAddress>

#include <filesystem>

#include "cli/BoundedHttpServer.h"
#include "cli/NewsAnswers.h"

namespace tidepane {

class NewsService {
public:
    explicit NewsService(std::filesystem::path folder);

    // Listens on the address and port (0: any free port); the port listened on, 0 when the
    // address cannot be bound.
    quint16 Listen(const QHostAddress& address, quint16 port) { return server_.Listen(address, port); }

    int RequestCount() const { return requests_; }

private:
    NewsAnswers answers_;
    BoundedHttpServer server_;
    int requests_ = 0;
};

}  // namespace tidepane
