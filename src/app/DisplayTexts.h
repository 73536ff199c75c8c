#pragma once
// The display window and its cover have German and English texts only: German when the
// stored "Language" is 1, English for every other value.

#include <QString>

#include <cstdint>

namespace tidepane {

// Text `number` of the string table in the display window's language.
QString DisplayText(std::int32_t number);

// Text `number` of the string table in the given language.
QString TextIn(std::int32_t language, std::int32_t number);

}  // namespace tidepane
