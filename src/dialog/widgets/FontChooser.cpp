/*
 * Turns a text box's stored font fields into a FontChoice for the prompts' font dialog and writes
 * a confirmed choice back field by field.
 */
#include "dialog/widgets/FontChooser.h"

#include "dialog/widgets/StoredColor.h"

#include <cmath>

namespace tidepane {

FontChoice FontChoiceOf(const TextBox& box) {
    QFont font(QString::fromStdString(box.FontFace));
    // A stored size of 0 or below is no usable point size, so the dialog opens at 1 point instead.
    font.setPointSizeF(box.FontSize > 0 ? box.FontSize : 1.0);
    font.setBold(box.FontBold);
    font.setItalic(box.FontItalic);
    font.setUnderline(box.FontUnderline);
    font.setStrikeOut(box.FontStrikeOut);
    return {font, QColorOf(box.FontColor)};
}

bool ChooseFont(DialogPrompts& prompts, QWidget* owner, TextBox& box) {
    const auto chosen = prompts.ChooseFont(owner, FontChoiceOf(box));
    if (!chosen) return false;
    const QFont& font = chosen->font;
    box.FontFace = font.family().toStdString();
    // Every weight from Bold up counts as bold, e.g. ExtraBold and Black too.
    box.FontBold = font.weight() >= QFont::Bold;
    box.FontItalic = font.italic();
    box.FontUnderline = font.underline();
    box.FontStrikeOut = font.strikeOut();
    // The size is rounded to tenths: 10.25 points is stored as 10.3.
    box.FontSize = std::round(font.pointSizeF() * 10.0) / 10.0;
    box.FontColor = StoredColorOf(chosen->color);
    return true;
}

}  // namespace tidepane
