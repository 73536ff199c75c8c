#pragma once
// Text N of the current language as Qt shows it.

#include <QString>

#include <cstdint>

#include "settings/Texts.h"

namespace tidepane {

// Texts of our own beyond the designed table.
inline constexpr std::int32_t kSettingsNotSavedText = 950;  // the current-motif record
inline constexpr std::int32_t kProfileNotSavedText = 951;

inline QString UiText(std::int32_t number) { return QString::fromStdString(GetText(number)); }

}  // namespace tidepane
