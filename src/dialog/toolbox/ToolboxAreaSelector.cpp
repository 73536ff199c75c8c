#include "dialog/toolbox/ToolboxAreaSelector.h"

#include <QGridLayout>

#include "dialog/widgets/ToolTip.h"
#include "dialog/widgets/UiText.h"

namespace tidepane {

namespace {
constexpr int kSelectAreaText = 191;  // "Pfadfläche auswählen:"
}  // namespace

ToolboxAreaSelector::ToolboxAreaSelector(QWidget* parent) : QWidget(parent) {
    for (QSlider* slider : {&selector_, &standIn_}) {
        slider->setTickPosition(QSlider::TicksBelow);
        slider->setTickInterval(1);
        slider->setPageStep(1);
        slider->setRange(0, 0);
    }
    standIn_.setEnabled(false);
    standIn_.setFocusPolicy(Qt::NoFocus);
    label_.setBuddy(&selector_);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(&label_, 0, 0);
    grid->addWidget(&selector_, 1, 0);
    grid->addWidget(&standIn_, 1, 0);
    Grey();
}

void ToolboxAreaSelector::Offer(int count) {
    // Example: count 4 gives values 0...3; a count of 0 or less keeps the maximum at 0 instead of
    // letting it go negative.
    selector_.setMaximum(std::max(count - 1, 0));
    selector_.setEnabled(true);
    selector_.show();
    standIn_.hide();
    label_.setEnabled(true);
}

void ToolboxAreaSelector::Grey() {
    selector_.hide();
    standIn_.show();
    label_.setEnabled(false);
}

void ToolboxAreaSelector::ChangeLanguage() {
    label_.setText(UiText(kSelectAreaText));
    for (QSlider* slider : {&selector_, &standIn_}) SetAccessibleTexts(*slider, CaptionOf(label_));
}

}  // namespace tidepane
