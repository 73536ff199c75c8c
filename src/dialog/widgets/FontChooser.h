#pragma once
// The font chooser of a text line: the font dialog opened on the line's font and colour.

#include "dialog/widgets/DialogPrompts.h"
#include "settings/motif/MotifDocument.h"

namespace tidepane {

// The line's font and colour as the dialog shows them.
FontChoice FontChoiceOf(const TextBox& box);

// Lets the user choose the font and colour of a text line. On confirmation the box takes the
// face name, bold (weight 700 and above), italic, underline, strike-out, the size in tenths of
// a point and the colour, and true is returned; on cancel nothing changes.
bool ChooseFont(DialogPrompts& prompts, QWidget* owner, TextBox& box);

}  // namespace tidepane
