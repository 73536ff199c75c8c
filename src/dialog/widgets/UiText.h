#pragma once
// Text N of the current language as the settings window shows it.

#include <QString>

#include <cstdint>

namespace tidepane {

// Texts of our own beyond the designed table.
inline constexpr std::int32_t kSettingsNotSavedText = 950;  // the current-motif record
inline constexpr std::int32_t kProfileNotSavedText = 951;
// Names of the path editor's picture, its scroll bars, zoom label and filter tabs.
inline constexpr std::int32_t kPathPictureText = 960;
inline constexpr std::int32_t kPathHorizontalScrollText = 961;
inline constexpr std::int32_t kPathVerticalScrollText = 962;
inline constexpr std::int32_t kZoomFactorText = 963;
inline constexpr std::int32_t kPathFilterText = 964;

// Text N of the current language. The Italian table lacks about a hundred texts; where it has
// none, the English text shows, so no caption of the window stays empty.
QString UiText(std::int32_t number);

}  // namespace tidepane
