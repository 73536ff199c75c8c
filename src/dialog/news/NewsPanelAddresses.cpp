/*
 * Turns the user's service address into the addresses the panel uses. ServiceUrl trims it, keeps
 * only an http or https URL with a host, and drops its user info and fragment. The two address
 * builders then set or fill in the path and query. SlotPictureName builds a cache file name whose
 * extension comes only from a fixed list.
 */
#include "dialog/news/NewsPanelAddresses.h"

#include <QString>
#include <QUrl>

#include <algorithm>
#include <array>

#include "base/FileFunctions.h"
#include "dialog/news/NewsServiceProtocol.h"
#include "settings/texts/Texts.h"

namespace tidepane {

namespace {

// The picture extensions a cached slot picture may have, as its cache name spells them.
constexpr std::array<std::string_view, 7> kCachedPictureExtensions = {"png", "jpg", "jpeg", "gif", "bmp", "tif", "tiff"};

// The service address as a URL, or an empty URL when it is not an http or https address
// with a host.
QUrl ServiceUrl(std::string_view serviceAddress) {
    // StrictMode makes QUrl reject malformed input instead of repairing it, so a doubtful address
    // gives an invalid URL and in the end an empty result.
    QUrl url(QString::fromUtf8(serviceAddress.data(), static_cast<qsizetype>(serviceAddress.size())).trimmed(),
             QUrl::StrictMode);
    const bool web = url.isValid() && !url.host().isEmpty() &&
                     (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
    if (!web) return {};
    url.setUserInfo({});
    url.setFragment({});
    return url;
}

}  // namespace

std::string ServiceRequestAddress(std::string_view serviceAddress) {
    QUrl url = ServiceUrl(serviceAddress);
    if (url.isEmpty()) return {};
    // Only an empty path or "/" is replaced; a path such as "/news.php" stays as given, and any
    // query the address carries is kept.
    if (url.path().isEmpty() || url.path() == QLatin1String("/")) url.setPath(QString::fromLatin1(kNewsServicePath));
    return url.toString(QUrl::FullyEncoded).toStdString();
}

std::string UpdatePageAddress(std::string_view serviceAddress, int language, std::string_view version) {
    QUrl url = ServiceUrl(serviceAddress);
    if (url.isEmpty()) return {};
    url.setPath(language == kLanguageGerman ? QStringLiteral("/update_de.php") : QStringLiteral("/update_en.php"));
    // setQuery replaces whatever query the service address had, so only product and version reach
    // the update page.
    url.setQuery(QStringLiteral("product=Tidepane&version=") + QString::fromUtf8(version.data(), static_cast<qsizetype>(version.size())));
    return url.toString(QUrl::FullyEncoded).toStdString();
}

std::string SlotPictureName(int slot, std::string_view pictureAddress) {
    const QString extension = QString::fromStdString(ExtensionOf(pictureAddress)).toLower();
    // The match is on the lower-cased extension, and the name is built from the list's own
    // spelling, so no character of the picture address beyond that list reaches the file name.
    const auto known = std::ranges::find_if(kCachedPictureExtensions, [&](std::string_view candidate) {
        return extension == QLatin1String(candidate.data(), static_cast<qsizetype>(candidate.size()));
    });
    if (known == kCachedPictureExtensions.end()) return {};
    return "Slot" + std::to_string(slot) + "." + std::string(*known);
}

}  // namespace tidepane
