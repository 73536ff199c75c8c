/*
 * Builds a toolbox slider from a range and the effect page's texts. The constructor sets the range
 * and lays out caption, bar and end labels, ChangeLanguage fills in the texts, and AddTooltips
 * attaches the tooltip. AddTooltips replaces the accessible description that ChangeLanguage set,
 * so calling ChangeLanguage afterwards returns the screen-reader description to the bare caption.
 */
#include "dialog/toolbox/ToolboxSlider.h"

#include "dialog/widgets/UiText.h"

namespace tidepane {

namespace {

// Text number 0 marks a text the slider does not have, so the label stays empty instead of looking
// up entry 0.
QString TextOrNone(int number) { return number == 0 ? QString() : UiText(number); }

}  // namespace

QGridLayout* CaptionedBarLayout(QLabel& caption, QWidget& bar, QLabel& low, QLabel& high) {
    // With the bar as its buddy, the caption's mnemonic moves the focus to the bar.
    caption.setBuddy(&bar);
    high.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(0);
    // Caption and bar span both columns; the end labels share the bottom row, and the high label
    // sits at the right edge.
    grid->addWidget(&caption, 0, 0, 1, 2);
    grid->addWidget(&bar, 1, 0, 1, 2);
    grid->addWidget(&low, 2, 0);
    grid->addWidget(&high, 2, 1);
    return grid;
}

ToolboxSlider::ToolboxSlider(ParameterRange range, const EditorTexts& texts, QWidget* parent)
    : QWidget(parent), texts_(texts) {
    slider_.SetMin(range.Min);
    slider_.SetMax(range.Max);
    QGridLayout* grid = CaptionedBarLayout(caption_, slider_, low_, high_);
    grid->setContentsMargins(0, 0, 0, 0);
    setLayout(grid);
}

void ToolboxSlider::ChangeLanguage() {
    caption_.setText(TextOrNone(texts_.caption));
    low_.setText(TextOrNone(texts_.lowLabel));
    high_.setText(TextOrNone(texts_.highLabel));
    const QString name = CaptionOf(caption_);
    slider_.SetAccessibleTexts(name, name);
}

void ToolboxSlider::AddTooltips(clsToolTip& tooltips) {
    const QString tip = TooltipText(texts_);
    // Without a tooltip the accessible texts stay as ChangeLanguage set them.
    if (tip.isEmpty()) return;
    tooltips.Add(caption_, tip);
    tooltips.Add(slider_.Bar(), tip);
    slider_.SetAccessibleTexts(CaptionOf(caption_), tip);
}

}  // namespace tidepane
