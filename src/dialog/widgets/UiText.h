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
// The question before unsaved changes are dropped, and its three answers.
inline constexpr std::int32_t kSaveChangesText = 1000;
inline constexpr std::int32_t kSaveAnswerText = 1001;
inline constexpr std::int32_t kDiscardAnswerText = 1002;
inline constexpr std::int32_t kBackAnswerText = 1003;
// The path editor's redo button: its name and its tooltip of two lines.
inline constexpr std::int32_t kRedoText = 1013;
inline constexpr std::int32_t kRedoTipText = 1004;
inline constexpr std::int32_t kRedoTipMoreText = 1005;
// Before the name of a file that was refused, and the reason.
inline constexpr std::int32_t kPictureRefusedText = 1006;
inline constexpr std::int32_t kNotAProfileText = 1007;
// Reason: a file without any profile section. Why a picture was refused comes from
// PictureProblemTextNumber.
inline constexpr std::int32_t kNoProfileSectionText = 1012;

// Text N of the current language; every language has each text.
QString UiText(std::int32_t number);

}  // namespace tidepane
