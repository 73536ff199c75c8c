#pragma once
// Http over Qt Network. Requests carry the agent name "korvani tidepane", always go to the
// network (no cache), follow no redirection and are aborted at their time limit or as soon
// as the answer grows beyond its byte limit. Lives on the UI thread and needs its event loop.

#include "platform/Http.h"

#include <QNetworkRequest>

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

namespace tidepane {

class QtHttp final : public Http {
public:
    QtHttp();
    ~QtHttp() override;

    void PostForm(const std::string& address, const std::string& body, HttpLimits limits,
                  Done done) override;
    void Download(const std::string& address, HttpLimits limits, Done done) override;
    // Asks Qt's network information; true when it cannot tell (no backend on this system),
    // so a machine without a network monitor still reaches its service.
    bool IsOnline() override;

private:
    // The request for an http or https address; false (done answered with a failure) for
    // any other address.
    bool Prepare(const std::string& address, HttpLimits limits, Done& done, QNetworkRequest& request);
    // Bounds the running request and answers done when it ends.
    static void Watch(QNetworkReply* reply, HttpLimits limits, Done done);
    QNetworkAccessManager& Manager();

    // Made at the first request, so an adapter that sends nothing touches no network part.
    std::unique_ptr<QNetworkAccessManager> manager_;
};

}  // namespace tidepane
