/*
 * Opens the prompts' colour chooser on a stored colour, with sixteen preset custom colours, and
 * converts the answer back to the stored form.
 */
#include "dialog/widgets/ColorDialog.h"

#include "dialog/widgets/StoredColor.h"

namespace tidepane {

std::vector<QColor> GreyCustomColors() {
    std::vector<QColor> colors{QColor(0, 0, 0)};
    // i = 1 gives 210 and i = 15 gives 70, in steps of 10.
    for (int i = 1; i <= 15; ++i) colors.emplace_back(220 - 10 * i, 220 - 10 * i, 220 - 10 * i);
    return colors;
}

std::int32_t ShowColorDialog(DialogPrompts& prompts, std::int32_t initialColor, QWidget* owner) {
    const auto chosen = prompts.ChooseColor(owner, QColorOf(initialColor), GreyCustomColors());
    return chosen ? StoredColorOf(*chosen) : -1;
}

}  // namespace tidepane
