/*
 * Fetches text N of the current language and turns it into a QString.
 */
#include "dialog/widgets/UiText.h"

#include "settings/texts/Texts.h"

namespace tidepane {

QString UiText(std::int32_t number) { return QString::fromStdString(GetText(number)); }

}  // namespace tidepane
