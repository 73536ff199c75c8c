#include "dialog/news/NewsPanelAddresses.h"

#include <QString>
#include <QUrl>

#include <algorithm>

#include "base/FileFunctions.h"
#include "dialog/news/NewsServiceProtocol.h"
#include "settings/texts/Texts.h"

namespace tidepane {

namespace {

constexpr std::size_t kMaxExtensionLength = 5;

// The service address as a URL, or an empty URL when it is not an http or https address
// with a host.
QUrl ServiceUrl(std::string_view serviceAddress) {
    QUrl url(QString::fromUtf8(serviceAddress.data(), static_cast<qsizetype>(serviceAddress.size())).trimmed(),
             QUrl::StrictMode);
    const bool web = url.isValid() && !url.host().isEmpty() &&
                     (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
    if (!web) return {};
    url.setUserInfo({});
    url.setFragment({});
    return url;
}

bool IsAsciiLetterOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

}  // namespace

std::string ServiceRequestAddress(std::string_view serviceAddress) {
    QUrl url = ServiceUrl(serviceAddress);
    if (url.isEmpty()) return {};
    if (url.path().isEmpty() || url.path() == QLatin1String("/")) url.setPath(QString::fromLatin1(kNewsServicePath));
    return url.toString(QUrl::FullyEncoded).toStdString();
}

std::string UpdatePageAddress(std::string_view serviceAddress, int language, std::string_view version) {
    QUrl url = ServiceUrl(serviceAddress);
    if (url.isEmpty()) return {};
    url.setPath(language == kLanguageGerman ? QStringLiteral("/update_de.php") : QStringLiteral("/update_en.php"));
    url.setQuery(QStringLiteral("product=Tidepane&version=") + QString::fromUtf8(version.data(), static_cast<qsizetype>(version.size())));
    return url.toString(QUrl::FullyEncoded).toStdString();
}

std::string SlotPictureName(int slot, std::string_view pictureAddress) {
    const std::string extension = ExtensionOf(pictureAddress);
    const bool plain = !extension.empty() && extension.size() <= kMaxExtensionLength &&
                       std::ranges::all_of(extension, IsAsciiLetterOrDigit);
    return plain ? "Slot" + std::to_string(slot) + "." + extension : std::string();
}

}  // namespace tidepane
