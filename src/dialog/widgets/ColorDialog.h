#pragma once
// The settings window's colour dialog (specified as ShowColorDialog): the platform's colour
// chooser with fifteen grey custom colours.

#include <cstdint>
#include <vector>

#include <QColor>

#include "dialog/widgets/DialogPrompts.h"

namespace tidepane {

// Custom colour 0 black, then i = 1 ... 15 grey RGB(220 - 10 i, ...): 210 down to 70.
std::vector<QColor> GreyCustomColors();

// The chosen colour as 0x00BBGGRR, or -1 when the user cancels.
std::int32_t ShowColorDialog(DialogPrompts& prompts, std::int32_t initialColor, QWidget* owner);

}  // namespace tidepane
