#pragma once
// What the news panel keeps in the settings store, under the current user's key
// "UpdatePanel": the day of the last check, the cached slots and the service address (the
// machine-wide key "UpdatePanel" gives it when the user has none).

#include <string>
#include <string_view>
#include <vector>

namespace tidepane {

inline constexpr std::string_view kUpdatePanelKeyPath =
    "HKEY_CURRENT_USER\\Software\\korvani\\tidepane\\UpdatePanel";
inline constexpr std::string_view kMachineUpdatePanelKeyPath =
    "HKEY_LOCAL_MACHINE\\Software\\korvani\\tidepane\\UpdatePanel";

// The panel shows at most this many slots: the ones whose top lies inside the panel. More
// would only cost requests for buttons nobody can see.
inline constexpr int kMaxSlots = 5;

// The service address: the user's "ServiceAddress", else the machine-wide one; "" for none.
std::string ServiceAddress();

// Today's date in the user's short date format, as "LastUpdate" holds it.
std::string TodayText();
// True when "LastUpdate" holds today's date.
bool CheckedToday();
// Writes today's date as "LastUpdate"; a store that refuses is named in the trace.
void MarkCheckedToday();

// The cached slots: the texts of "Slot1" … "Slot"SlotMax (at most kMaxSlots); empty when
// "SlotMax" is not above 0.
std::vector<std::string> CachedSlots();
// Stores the slots as "SlotMax" and "Slot1" …; a store that refuses is named in the trace.
void StoreSlots(const std::vector<std::string>& entriesTexts);

}  // namespace tidepane
