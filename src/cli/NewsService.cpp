#include "cli/NewsService.h"

#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QUrl>
#include <QUrlQuery>

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "base/FileFunctions.h"
#include "dialog/news/NewsServiceProtocol.h"
#include "settings/store/IniDocument.h"

namespace tidepane {

namespace {

// Slot sections looked for in slots.ini.
constexpr int kMaxSlots = 99;
constexpr std::array<std::string_view, 3> kSlotKeys = {"Image", "Standard", "URL"};

std::string SectionOf(int slot) { return "Slot" + std::to_string(slot); }

// A picture of the folder itself: a plain name (no folder parts, not hidden) with a picture
// extension, so slots.ini and anything else in the folder stays private.
bool IsPictureName(const QString& name) {
    return !name.startsWith(QLatin1Char('.')) && !name.contains(QLatin1Char('/')) &&
           !name.contains(QLatin1Char('\\')) && IsPictureExtension(ExtensionOf(name.toStdString()));
}

}  // namespace

NewsService::NewsService(std::filesystem::path folder) : folder_(std::move(folder)) {
    server_.route(QString::fromLatin1(kNewsServicePath),
                  QHttpServerRequest::Method::Post,
                  [this](const QHttpServerRequest& request) { return AnswerForm(request); });
    server_.route(QStringLiteral("/pictures/<arg>"), QHttpServerRequest::Method::Get,
                  [this](const QString& name) { return AnswerPicture(name); });
}

quint16 NewsService::Listen(const QHostAddress& address, quint16 port) { return server_.listen(address, port); }

QHttpServerResponse NewsService::AnswerForm(const QHttpServerRequest& request) {
    ++requests_;
    const QUrlQuery form(QString::fromUtf8(request.body()));
    const QString action = form.queryItemValue(QStringLiteral("action"));
    if (action == QLatin1String("handshake")) return QHttpServerResponse(QByteArrayView(kNewsServiceReady).toByteArray());
    if (action == QLatin1String("getslotmax")) return QHttpServerResponse(QString::number(SlotCount()));
    if (action == QLatin1String("getslot")) {
        const std::string entries = SlotEntries(form.queryItemValue(QStringLiteral("id")).toInt(), request.url());
        if (entries.empty()) return QHttpServerResponse(QHttpServerResponder::StatusCode::NotFound);
        return QHttpServerResponse(QByteArray::fromStdString(std::string(kNewsSlotPrefix) + entries));
    }
    return QHttpServerResponse(QHttpServerResponder::StatusCode::BadRequest);
}

QHttpServerResponse NewsService::AnswerPicture(const QString& name) {
    ++requests_;
    const std::filesystem::path file = folder_ / name.toStdString();
    if (!IsPictureName(name) || !std::filesystem::is_regular_file(file)) {
        return QHttpServerResponse(QHttpServerResponder::StatusCode::NotFound);
    }
    return QHttpServerResponse::fromFile(QString::fromStdString(file.string()));
}

int NewsService::SlotCount() const {
    const IniDocument ini((folder_ / "slots.ini").string());
    int count = 0;
    for (int slot = 1; slot <= kMaxSlots; ++slot) {
        for (const std::string_view key : kSlotKeys) {
            if (!ini.Read(SectionOf(slot), key, "").empty()) count = slot;
        }
    }
    return count;
}

// "Image:…;Standard:…;URL:…" of the filled keys. A picture file name becomes its address on
// this service, as the panel reached it. Values holding ";" cannot be told apart from the
// next item and are left out.
std::string NewsService::SlotEntries(int slot, const QUrl& requestUrl) const {
    if (slot < 1 || slot > kMaxSlots) return {};
    const IniDocument ini((folder_ / "slots.ini").string());
    std::string entries;
    for (const std::string_view key : kSlotKeys) {
        std::string value = ini.Read(SectionOf(slot), key, "");
        if (value.empty() || value.find(';') != std::string::npos) continue;
        if (key == "Image" && value.find("://") == std::string::npos) {
            QUrl picture = requestUrl;
            picture.setPath(QStringLiteral("/pictures/") + QString::fromStdString(value));
            picture.setQuery(QString());
            value = picture.toString(QUrl::FullyEncoded).toStdString();
        }
        if (!entries.empty()) entries += ';';
        entries += std::string(key) + ":" + value;
    }
    return entries;
}

}  // namespace tidepane
