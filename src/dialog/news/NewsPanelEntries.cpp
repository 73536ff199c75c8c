/*
 * Parses a slot's entries text into key and value pairs whose keys ignore letter case, and maps
 * them to the one action a click may take. GetEntries fills SlotEntries. ActionOf reads its
 * "Standard" and "URL" values. BuiltInSlot supplies entries texts whose "Standard" values name the
 * manual, the motif folder and the About window.
 */
#include "dialog/news/NewsPanelEntries.h"

#include <QString>
#include <QUrl>

#include <algorithm>
#include <array>
#include <cctype>
#include <ranges>

namespace tidepane {

namespace {

constexpr std::string_view kOpenManual = "Manual";
constexpr std::string_view kOpenMotifFolder = "MotifFolder";
constexpr std::string_view kOpenAbout = "About";

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    // The cast to unsigned char keeps std::tolower defined for bytes above 127, as in UTF-8 text.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

}  // namespace

std::string SlotEntries::Value(std::string_view key) const {
    const auto found = values_.find(LowerCase(key));
    return found == values_.end() ? std::string() : found->second;
}

SlotEntries GetEntries(std::string_view text) {
    SlotEntries entries;
    // Splitting keeps empty parts: "a:1;;b" gives "a:1", "" and "b", and the last two are skipped
    // below for lacking a colon.
    for (const auto part : std::views::split(text, ';')) {
        const std::string_view item(part.begin(), part.end());
        const std::size_t colon = item.find(':');
        if (colon == std::string_view::npos) continue;
        // try_emplace leaves an existing key untouched, which is how the first of two equal keys
        // wins. Keys are lowered here and in Value, so "IMAGE" and "Image" meet. Values keep their
        // case and spaces.
        entries.values_.try_emplace(LowerCase(item.substr(0, colon)), item.substr(colon + 1));
    }
    return entries;
}

bool IsOpenableAddress(std::string_view address) {
    const QUrl url(QString::fromUtf8(address.data(), static_cast<qsizetype>(address.size())));
    const QString scheme = url.scheme();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !url.host().isEmpty();
}

SlotAction ActionOf(std::string_view entriesText) {
    const SlotEntries entries = GetEntries(entriesText);
    const std::string standard = entries.Value("Standard");
    // The comparison is case-sensitive, so "url" does nothing. A "URL" entry whose address fails
    // the check falls through the comparisons below, none of which match, and ends as Nothing.
    if (standard == "URL") {
        std::string address = entries.Value("URL");
        if (IsOpenableAddress(address)) return {SlotAction::Kind::OpenAddress, std::move(address)};
    }
    if (standard == kOpenManual) return {SlotAction::Kind::OpenManual, {}};
    if (standard == kOpenMotifFolder) return {SlotAction::Kind::OpenMotifFolder, {}};
    if (standard == kOpenAbout) return {SlotAction::Kind::OpenAbout, {}};
    return {};
}

const std::string& BuiltInSlot(int slot) {
    static const std::array<std::string, kBuiltInSlotCount> builtIn{
        "Standard:" + std::string(kOpenManual),
        "Standard:" + std::string(kOpenMotifFolder),
        "Standard:" + std::string(kOpenAbout),
    };
    // Slots are numbered from 1. at throws std::out_of_range for any slot outside 1 to
    // kBuiltInSlotCount.
    return builtIn.at(static_cast<std::size_t>(slot - 1));
}

}  // namespace tidepane
