#pragma once
// The language of a user who has not chosen one yet: the locale's, as far as the program
// speaks it (German for "de", Italian for "it", English for every other locale). It is
// stored as the program setting "Language" at the first start, so every window agrees.

#include <cstdint>
#include <string_view>

#include "base/Result.h"

namespace tidepane {

// The language for a locale name such as "de_DE.UTF-8", "it" or "en-GB".
std::int32_t LanguageOfLocale(std::string_view localeName);

// The language the stored "Language" selects, or the locale's while none is stored.
std::int32_t UserLanguage();

// Stores the locale's language as "Language" while none is stored.
Status StoreLanguageIfMissing();

}  // namespace tidepane
