/*
 * Reads and writes the news panel's entries under the user's UpdatePanel key: the service address
 * with a machine-wide fallback, the day of the last check kept as short-date text, and the cached
 * slots as numbered values counted by SlotMax. Failed writes are only traced.
 */
#include "dialog/news/NewsPanelStore.h"

#include "base/Trace.h"

#include <QDate>
#include <QLocale>

#include <algorithm>
#include <cstdint>

#include "settings/store/RegistryFunctions.h"
#include "settings/store/StoredValues.h"

namespace tidepane {

namespace {

// Slot numbers start at 1, so slot 3 is stored as "Slot3".
std::string SlotValueName(std::size_t slot) { return "Slot" + std::to_string(slot); }

}  // namespace

std::string ServiceAddress() {
    std::string address = ReadRegistryValue(kUpdatePanelKeyPath, "ServiceAddress");
    // An empty user value falls through to the machine-wide key, and if that is empty too the
    // result is empty.
    return address.empty() ? ReadRegistryValue(kMachineUpdatePanelKeyPath, "ServiceAddress") : address;
}

std::string TodayText() {
    // CheckedToday compares text, so a change to the system's short date format makes the stored
    // day differ from today until the next MarkCheckedToday.
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
}

bool CheckedToday() { return ReadRegistryValue(kUpdatePanelKeyPath, "LastUpdate") == TodayText(); }

void MarkCheckedToday() {
    if (const Status written = WriteRegistryValue(kUpdatePanelKeyPath, "LastUpdate", TodayText()); !written) {
        Trace("News panel: " + written.reason());
    }
}

std::vector<std::string> CachedSlots() {
    std::int32_t count = 0;
    ReadInteger(ReadRegistryValue(kUpdatePanelKeyPath, "SlotMax"), count);
    std::vector<std::string> cached;
    // Reading is clamped to kMaxSlots: a stored SlotMax of 8 reads Slot1 to Slot5, and a count of
    // 0 or below gives an empty list.
    for (std::int32_t slot = 1; slot <= std::min(count, std::int32_t{kMaxSlots}); ++slot) {
        cached.push_back(ReadRegistryValue(kUpdatePanelKeyPath, SlotValueName(static_cast<std::size_t>(slot))));
    }
    return cached;
}

void StoreSlots(const std::vector<std::string>& entriesTexts) {
    // SlotMax and every slot go out in one tree write. Nothing here clamps to kMaxSlots; only
    // CachedSlots does, when it reads.
    RegistryKeyListing key{std::string(kUpdatePanelKeyPath), {{"SlotMax", std::to_string(entriesTexts.size())}}};
    for (std::size_t slot = 1; slot <= entriesTexts.size(); ++slot) {
        key.values.push_back({SlotValueName(slot), entriesTexts[slot - 1]});
    }
    if (const Status written = WriteRegistryTree({key}); !written) Trace("News panel: " + written.reason());
}

}  // namespace tidepane
