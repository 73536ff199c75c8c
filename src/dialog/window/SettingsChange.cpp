/*
 * Builds the change property page. It has a slide show group whose order and seconds controls are
 * enabled only while the slide show is on, and a fading group whose colour chooser follows its
 * check box. Changes of the seconds, the colour switch and the colour are passed on as signals
 * without a value. The slide show switch and the order are read only through the getters.
 */
#include "dialog/window/SettingsChange.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "dialog/widgets/EnableControls.h"
#include "dialog/widgets/UiText.h"
#include "settings/program/ProgramSettingsTable.h"

namespace tidepane {

SettingsChange::SettingsChange(DialogPrompts& prompts, QWidget* parent)
    : QWidget(parent), TxRestartSec(OfferedRange("RestartSec"), 120), color_(prompts) {
    optionRandom_.setChecked(true);
    checkOwnColor_.setChecked(true);
    labelAfter_.setBuddy(&TxRestartSec);
    TxRestartSec.setMaximumWidth(TxRestartSec.fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);

    const int indent = fontMetrics().height() * 3 / 2;
    auto* secondsRow = new QHBoxLayout;
    secondsRow->addSpacing(indent);
    secondsRow->addWidget(&labelAfter_);
    secondsRow->addWidget(&TxRestartSec);
    secondsRow->addWidget(&labelSeconds_);
    secondsRow->addStretch(1);
    auto* orderRow = new QHBoxLayout;
    orderRow->addSpacing(indent);
    orderRow->addWidget(&optionRandom_);
    orderRow->addWidget(&optionSorted_);
    orderRow->addStretch(1);
    // optionRandom_ and optionSorted_ both end up in frame_, so they exclude each other; random is
    // selected at the start.
    auto* slideShow = new QVBoxLayout(&frame_);
    slideShow->addWidget(&checkChange_);
    slideShow->addLayout(orderRow);
    slideShow->addLayout(secondsRow);
    auto* fading = new QVBoxLayout(&fadingFrame_);
    fading->addWidget(&checkOwnColor_);
    fading->addWidget(&color_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(&frame_);
    layout->addWidget(&fadingFrame_);
    layout->addStretch(1);

    // The slide show switch only enables controls; it emits nothing.
    connect(&checkChange_, &QCheckBox::toggled, this, [this] { EnableSlideShowControls(); });
    connect(&TxRestartSec, &NumberBox::ValueChanged, this, &SettingsChange::RestartSecChange);
    connect(&checkOwnColor_, &QCheckBox::toggled, this, [this](bool on) {
        color_.setEnabled(on);
        emit UseTransitionColorChange();
    });
    connect(&color_, &ColorChooser::ColorChosen, this, &SettingsChange::TransitionColorChange);
    EnableSlideShowControls();
}

void SettingsChange::SetChangeBackground(bool on) {
    checkChange_.setChecked(on);
    EnableSlideShowControls();
}

void SettingsChange::SetUseTransitionColor(bool on) {
    checkOwnColor_.setChecked(on);
    // Set here as well, since setChecked with an unchanged value emits no toggled and the chooser
    // would keep its old state.
    color_.setEnabled(on);
}

void SettingsChange::EnableSlideShowControls() {
    const bool on = checkChange_.isChecked();
    // The order and the seconds mean nothing without the slide show, so they are greyed out along
    // with it.
    EnableControls({&optionRandom_, &optionSorted_, &labelAfter_, &TxRestartSec, &labelSeconds_}, on);
}

void SettingsChange::ChangeLanguage() {
    checkChange_.setText(UiText(198));
    optionRandom_.setText(UiText(93));
    optionSorted_.setText(UiText(197));
    labelAfter_.setText(UiText(ProgramSettingRow("RestartSec").texts.caption));
    labelSeconds_.setText(UiText(122));
    fadingFrame_.setTitle(UiText(236));
    checkOwnColor_.setText(UiText(ProgramSettingRow("ColorTransition").texts.caption));
    color_.Button().setText(UiText(117));
}

void SettingsChange::AddTooltips() {
    tooltips_.Add(checkChange_, {94, 95});
    tooltips_.Add(TxRestartSec, TooltipText(ProgramSettingRow("RestartSec").texts));
}

}  // namespace tidepane
