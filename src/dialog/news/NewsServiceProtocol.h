#pragma once
// What the news panel and the reference news service agree on: the path the form posts go
// to when the service address names none, and the fixed parts of the answers.

#include <string_view>

namespace tidepane {

inline constexpr std::string_view kNewsServicePath = "/updatepanel/tidepane/1.7.1/updatepanel.php";
// The answer to "action=handshake" of a service that is ready.
inline constexpr std::string_view kNewsServiceReady = "ready";
// The start of every answer to "action=getslot" that carries a slot's entries.
inline constexpr std::string_view kNewsSlotPrefix = "Slot:";

}  // namespace tidepane
