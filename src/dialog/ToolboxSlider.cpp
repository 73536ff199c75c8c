/*
 * Builds a captioned slider from a parameter range and a set of text numbers: the caption on top,
 * the slider below, and the low and high end labels under its two ends. The constructor only
 * stores the texts; ChangeLanguage fills the labels and accessible texts from them, and
 * AddTooltips attaches the joined tooltip lines to the caption and the slider.
 */
#include "dialog/ToolboxSlider.h"

#include <QGridLayout>

#include "dialog/UiText.h"

namespace tidepane {

namespace {

// Text number 0 means no text, so the label stays empty instead of showing text 0.
QString TextOrNone(int number) { return number == 0 ? QString() : UiText(number); }

QString TooltipOf(const EditorTexts& texts) {
    QStringList lines;
    // Zero entries are skipped; for example, tooltip numbers {a, 0, b} give the texts of a and b
    // joined by one newline.
    for (const int number : texts.tooltip) {
        if (number != 0) lines << UiText(number);
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

ToolboxSlider::ToolboxSlider(ParameterRange range, const EditorTexts& texts, QWidget* parent)
    : QWidget(parent), texts_(texts) {
    slider_.SetMin(range.Min);
    slider_.SetMax(range.Max);
    // The caption's mnemonic moves the focus to the slider.
    caption_.setBuddy(&slider_);
    high_.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(0);
    grid->addWidget(&caption_, 0, 0, 1, 2);
    grid->addWidget(&slider_, 1, 0, 1, 2);
    grid->addWidget(&low_, 2, 0);
    grid->addWidget(&high_, 2, 1);
}

void ToolboxSlider::ChangeLanguage() {
    caption_.setText(TextOrNone(texts_.caption));
    low_.setText(TextOrNone(texts_.lowLabel));
    high_.setText(TextOrNone(texts_.highLabel));
    const QString name = CaptionOf(caption_);
    slider_.SetAccessibleTexts(name, name);
}

void ToolboxSlider::AddTooltips(clsToolTip& tooltips) {
    const QString tip = TooltipOf(texts_);
    // With no tooltip lines nothing is attached, and the accessible description stays the caption
    // set by ChangeLanguage.
    if (tip.isEmpty()) return;
    tooltips.Add(caption_, tip);
    tooltips.Add(slider_.Bar(), tip);
    slider_.SetAccessibleTexts(CaptionOf(caption_), tip);
}

}  // namespace tidepane
