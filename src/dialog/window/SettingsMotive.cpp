/*
 * Builds the "Motive" page: a frame-rate scroll bar, a label repeating its value and a show-FPS
 * switch. Each change of the bar's value updates the label and raises FramerateChange. A click on
 * the switch raises ShowFPSChange. The logo duration is only stored for the profile.
 */
#include "dialog/window/SettingsMotive.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "dialog/widgets/UiText.h"

namespace tidepane {

SettingsMotive::SettingsMotive(QWidget* parent) : QWidget(parent) {
    HScrollFramerate.setRange(kFrameRateRange.Min, kFrameRateRange.Max);
    HScrollFramerate.setSingleStep(1);
    // The page step is 1, so a click in the trough moves the bar by one, like the arrows.
    HScrollFramerate.setPageStep(1);
    HScrollFramerate.setValue(kDefaultFrameRate);
    HScrollFramerate.setFocusPolicy(Qt::StrongFocus);
    labelFramerate.setText(QString::number(kDefaultFrameRate));
    labelFramerate.setMinimumWidth(labelFramerate.fontMetrics().horizontalAdvance(QStringLiteral("0000")));
    labelFramerate.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    captionFramerate_.setBuddy(&HScrollFramerate);

    auto* grid = new QGridLayout(&frame_);
    grid->addWidget(&captionFramerate_, 0, 0);
    grid->addWidget(&HScrollFramerate, 0, 1);
    grid->addWidget(&labelFramerate, 0, 2);
    grid->addWidget(&checkShowFPS, 1, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(&frame_);
    layout->addStretch(1);

    // The label follows the bar also while it is dragged.
    connect(&HScrollFramerate, &QScrollBar::valueChanged, this, [this](int value) {
        labelFramerate.setText(QString::number(value));
        emit FramerateChange(value);
    });
    // clicked is used rather than toggled, so SetShowFPS changes the switch without raising
    // ShowFPSChange.
    connect(&checkShowFPS, &QCheckBox::clicked, this, [this](bool checked) { emit ShowFPSChange(checked); });
}

void SettingsMotive::SetFramerate(int framerate) {
    // A rate the bar cannot show (none stored reads 0) leaves the bar where it is.
    if (kFrameRateRange.Clamp(framerate) != framerate) return;
    // setValue with an unchanged value emits no valueChanged. The signal is raised here directly
    // so callers see the same signal as after a move.
    if (HScrollFramerate.value() == framerate) emit FramerateChange(framerate);
    else HScrollFramerate.setValue(framerate);
}

void SettingsMotive::ChangeLanguage() {
    captionFramerate_.setText(UiText(13));
    checkShowFPS.setText(UiText(16));
    frame_.setTitle(UiText(119));
    HScrollFramerate.setAccessibleName(CaptionOf(captionFramerate_));
}

void SettingsMotive::AddTooltips() {
    tooltips_.Add(labelFramerate, TooltipText({.tooltip = kFrameRateTooltip}));
    // The bar's description is read back from tooltips_ after the label's tooltip is added.
    HScrollFramerate.setAccessibleDescription(tooltips_.TextOf(labelFramerate));
    labelFramerate.setAccessibleName(CaptionOf(captionFramerate_));
}

}  // namespace tidepane
