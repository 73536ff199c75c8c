/*
 * Sends each request through one QNetworkAccessManager made on first use. Prepare checks the
 * address and sets the request's options, PostForm or Download starts the request, and Watch ties
 * a time limit, a size limit and the callback to the reply. Every answer, success or failure,
 * reaches done from the event loop, never inside the call.
 */
#include "platform/QtHttp.h"

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QTimer>
#include <QUrl>

#include <memory>
#include <utility>

namespace tidepane {

QtHttp::QtHttp() = default;
QtHttp::~QtHttp() = default;

QNetworkAccessManager& QtHttp::Manager() {
    if (!manager_) manager_ = std::make_unique<QNetworkAccessManager>();
    return *manager_;
}

void QtHttp::PostForm(const std::string& address, const std::string& body, HttpLimits limits, Done done) {
    QNetworkRequest request;
    if (!Prepare(address, limits, done, request)) return;
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    Watch(Manager().post(request, QByteArray::fromStdString(body)), limits, std::move(done));
}

void QtHttp::Download(const std::string& address, HttpLimits limits, Done done) {
    QNetworkRequest request;
    if (!Prepare(address, limits, done, request)) return;
    Watch(Manager().get(request), limits, std::move(done));
}

bool QtHttp::Prepare(const std::string& address, HttpLimits limits, Done& done, QNetworkRequest& request) {
    const QUrl url(QString::fromStdString(address));
    const bool web = url.isValid() && !url.host().isEmpty() &&
                     (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
    if (!web) {
        // A bad address is still answered later, from the event loop, so callers see the same
        // order as for a real request; the manager is only the timer's context.
        QTimer::singleShot(0, &Manager(), [done = std::move(done)] { done({}); });
        return false;
    }
    request.setUrl(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("korvani tidepane"));
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    // Because redirects are not followed, a 3xx answer reaches finished as it is and fails the 2xx
    // test.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(static_cast<int>(limits.timeout.count()));
    return true;
}

void QtHttp::Watch(QNetworkReply* reply, HttpLimits limits, Done done) {
    const auto maxBytes = static_cast<qint64>(limits.maxBytes);
    // The transfer time-out only notices silence; this one also ends a trickling answer.
    QTimer::singleShot(limits.timeout, reply, [reply] { reply->abort(); });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, maxBytes](qint64 received, qint64 total) {
        // Either count can trip the limit. For example, an announced total of 2 MB against a 1 MB
        // limit aborts at the first progress report.
        if (received > maxBytes || total > maxBytes) reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, maxBytes, done = std::move(done)] {
        // Deferred deletion keeps the reply usable for the rest of this handler.
        reply->deleteLater();
        HttpAnswer answer;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->error() == QNetworkReply::NoError && status >= 200 && status < 300) {
            const QByteArray bytes = reply->readAll();
            // The limit is checked again on the whole body, so an answer over it fails even when
            // no progress report aborted it.
            if (bytes.size() <= maxBytes) answer = {true, bytes.toStdString()};
        }
        done(std::move(answer));
    });
}

bool QtHttp::IsOnline() {
    if (!QNetworkInformation::instance() && !QNetworkInformation::loadDefaultBackend()) return true;
    return QNetworkInformation::instance()->reachability() != QNetworkInformation::Reachability::Disconnected;
}

}  // namespace tidepane
