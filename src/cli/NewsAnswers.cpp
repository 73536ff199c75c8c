/*
 * Maps requests of the news service to answers. POSTs to the service path are form actions
 * answered from slots.ini, GETs under /pictures/ send a picture file of the folder, and the rest
 * get 404 or 405. slots.ini is opened afresh for every slot request. Picture names must pass
 * IsServablePictureName and are opened with flags that refuse links and non-regular files. An
 * answer holds either a text body or an open QFile with its size.
 */
#include "cli/NewsAnswers.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>
#include <array>
#include <iostream>
#include <utility>

#include "base/FileFunctions.h"
#include "dialog/news/NewsServiceProtocol.h"
#include "settings/store/IniDocument.h"

namespace tidepane {

namespace {

// Slot sections looked for in slots.ini.
constexpr int kMaxSlots = 99;
// This order is the order of the items in a getslot answer.
constexpr std::array<std::string_view, 3> kSlotKeys = {"Image", "Standard", "URL"};
constexpr std::string_view kPicturesPath = "/pictures/";
// The usual file-name limit in bytes.
constexpr std::size_t kMaxFileNameBytes = 255;

// E.g. slot 3 gives the section "Slot3".
std::string SectionOf(int slot) { return "Slot" + std::to_string(slot); }

ServedAnswer Text(std::string body) {
    ServedAnswer answer;
    answer.body = std::move(body);
    return answer;
}

std::string ContentTypeOf(const std::string& extension) {
    std::string lower = extension;
    // ASCII-only lowercasing: +32 maps A-Z to a-z and leaves every other byte, so the locale plays
    // no part.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; });
    // E.g. "JPG" gives "image/jpeg"; "PNG" gives "image/png" through the general rule below.
    if (lower == "jpg") return "image/jpeg";
    if (lower == "tif") return "image/tiff";
    return "image/" + lower;
}

// The Host the client named when it is a plain host and port, else where it came in: the
// picture addresses in a slot's answer point at this service.
std::string AuthorityFor(const ServedRequest& request) {
    const std::string& host = request.head.host;
    // Host is taken only when non-empty and made of letters, digits and ".-:[]", e.g. a name with
    // ":8080"; one holding "/", a space or "@" falls back to localAuthority.
    const bool plain = !host.empty() && std::all_of(host.begin(), host.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               std::string_view(".-:[]").find(c) != std::string_view::npos;
    });
    return plain ? host : request.localAuthority;
}

}  // namespace

bool IsServablePictureName(std::string_view name) {
    // Control bytes and both slash kinds are refused, so a name cannot reach another folder or
    // carry line breaks.
    const bool controlOrSeparator = std::any_of(name.begin(), name.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7f || c == '/' || c == '\\';
    });
    // Also refused: the empty name, more than 255 bytes, a leading dot (hidden files, "." and
    // ".."), any ".." and an extension that is not a picture's.
    return !name.empty() && name.size() <= kMaxFileNameBytes && !controlOrSeparator && !name.starts_with('.') &&
           name.find("..") == std::string_view::npos && IsPictureExtension(ExtensionOf(name));
}

NewsAnswers::NewsAnswers(std::filesystem::path folder) : folder_(std::move(folder)) {}

ServedAnswer NewsAnswers::Answer(const ServedRequest& request) const {
    const std::string_view target = request.head.target;
    // The query is cut off; without "?" find gives npos and substr keeps the whole target.
    const std::string_view path = target.substr(0, target.find('?'));
    // The right path with the wrong method gets 405, not 404.
    if (path == kNewsServicePath) return request.head.method == "POST" ? AnswerForm(request) : StatusAnswer(405);
    if (path.starts_with(kPicturesPath)) {
        return request.head.method == "GET" ? AnswerPicture(path.substr(kPicturesPath.size())) : StatusAnswer(405);
    }
    return StatusAnswer(404);
}

ServedAnswer NewsAnswers::AnswerForm(const ServedRequest& request) const {
    // The body is read as a URL query, e.g. "action=getslot&id=3".
    const QUrlQuery form(QString::fromUtf8(request.body.data(), static_cast<qsizetype>(request.body.size())));
    const QString action = form.queryItemValue(QStringLiteral("action"));
    if (action == QLatin1String("handshake")) return Text(std::string(kNewsServiceReady));
    if (action == QLatin1String("getslotmax")) return Text(std::to_string(SlotCount()));
    if (action == QLatin1String("getslot")) {
        const std::string entries =
            SlotEntries(form.queryItemValue(QStringLiteral("id")).toInt(), AuthorityFor(request));
        // A missing or empty slot section gives 404 instead of a bare "Slot:".
        if (entries.empty()) return StatusAnswer(404);
        return Text(std::string(kNewsSlotPrefix) + entries);
    }
    return StatusAnswer(400);
}

ServedAnswer NewsAnswers::AnswerPicture(std::string_view encodedName) const {
    // Decoding comes before the check, so "%2F" becomes "/" and is refused like a plain slash.
    const std::string name =
        QByteArray::fromPercentEncoding(QByteArray(encodedName.data(), static_cast<qsizetype>(encodedName.size())))
            .toStdString();
    if (!IsServablePictureName(name)) return StatusAnswer(404);

    // O_NOFOLLOW: a link, even one inside the folder, is not followed; O_NONBLOCK: a FIFO put
    // in its place cannot block the service.
    const int descriptor = ::open((folder_ / name).c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    // A missing file, a link (refused by O_NOFOLLOW) or a denied open all give 404.
    if (descriptor < 0) return StatusAnswer(404);
    struct stat status {};
    // fstat on the descriptor checks the file actually opened, not the name again. status starts
    // zeroed, so a failed fstat leaves st_size 0 and prints no size message.
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > kMaxServedPictureBytes) {
        if (status.st_size > kMaxServedPictureBytes) {
            std::cerr << "tidepane news-service: " << name << " is larger than " << kMaxServedPictureBytes
                      << " bytes and is not served\n";
        }
        ::close(descriptor);
        return StatusAnswer(404);
    }
    auto file = std::make_unique<QFile>();
    // With AutoCloseHandle the QFile owns the descriptor once opened; on failure it is closed here
    // instead.
    if (!file->open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return StatusAnswer(500);
    }
    ServedAnswer answer;
    answer.contentType = ContentTypeOf(ExtensionOf(name));
    answer.file = std::move(file);
    // The size from fstat, at most kMaxServedPictureBytes by the check above.
    answer.fileBytes = status.st_size;
    return answer;
}

// Gives the highest slot with any filled key, not how many are filled: Slot1 and Slot4 filled give
// 4.
int NewsAnswers::SlotCount() const {
    const IniDocument ini((folder_ / "slots.ini").string());
    int count = 0;
    // Every call reads all 99 sections of a freshly opened slots.ini.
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
std::string NewsAnswers::SlotEntries(int slot, const std::string& authority) const {
    // Out of range, including 0 from a bad id, gives "" and so 404.
    if (slot < 1 || slot > kMaxSlots) return {};
    const IniDocument ini((folder_ / "slots.ini").string());
    std::string entries;
    for (const std::string_view key : kSlotKeys) {
        std::string value = ini.Read(SectionOf(slot), key, "");
        // Empty values are left out, as are values with ";" (see above).
        if (value.empty() || value.find(';') != std::string::npos) continue;
        if (key == "Image" && value.find("://") == std::string::npos) {
            value = "http://" + authority + std::string(kPicturesPath) +
                    QUrl::toPercentEncoding(QString::fromStdString(value)).toStdString();
        }
        // ";" goes only between items, never before the first.
        if (!entries.empty()) entries += ';';
        entries += std::string(key) + ":" + value;
    }
    return entries;
}

}  // namespace tidepane
