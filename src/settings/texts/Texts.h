#pragma once
// The user-interface texts in German (language 1), English (2) and Italian (3). Text N
// (1 … 999 the designed texts, 1000 … 9999 this program's own) of language L is entry
// 1000 × L + N of the designed string table, so GetText(N) reads text N of the current language.
// Entries that a language lacks read as "".

#include <cstdint>
#include <string>

namespace tidepane {

inline constexpr std::int32_t kLanguageGerman = 1;
inline constexpr std::int32_t kLanguageEnglish = 2;
inline constexpr std::int32_t kLanguageItalian = 3;

// Sets the current language and TextBase to language × 1000; the number is not checked.
void SetLanguage(std::int32_t language);

// 0 until something sets a language.
std::int32_t CurrentLanguage();
std::int32_t TextBase();

// Text number of the current language, or "" when there is none. Never fails.
std::string GetText(std::int32_t number);

}  // namespace tidepane
