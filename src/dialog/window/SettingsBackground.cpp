/*
 * Builds the background property page and keeps its size box enabled only for a proportional
 * picture. The page stores nothing itself: each change is passed on as a signal without a value,
 * and the receiver reads the getters.
 */
#include "dialog/window/SettingsBackground.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "dialog/widgets/EnableControls.h"
#include "dialog/widgets/UiText.h"
#include "settings/program/ProgramSettingsTable.h"

namespace tidepane {

SettingsBackground::SettingsBackground(DialogPrompts& prompts, QWidget* parent)
    : QWidget(parent), TxSize(OfferedRange("SizeBackground"), *ProgramSettingRow("SizeBackground").whenMissing), color_(prompts) {
    optionMaximize_.setChecked(true);
    labelPercent_.setText(QStringLiteral("%"));
    labelSize_.setBuddy(&TxSize);
    // Wide enough for four digits plus 12 pixels.
    TxSize.setMaximumWidth(TxSize.fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);

    auto* sizeRow = new QHBoxLayout;
    sizeRow->addSpacing(fontMetrics().height() * 3 / 2);
    sizeRow->addWidget(&labelSize_);
    sizeRow->addWidget(&TxSize);
    sizeRow->addWidget(&labelPercent_);
    sizeRow->addStretch(1);
    auto* grid = new QVBoxLayout(&frame_);
    grid->addWidget(&optionMaximize_);
    grid->addWidget(&optionProportional_);
    grid->addLayout(sizeRow);
    grid->addWidget(&color_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(&frame_);
    layout->addStretch(1);

    // Both radio buttons sit in frame_ and exclude each other, so this one toggled signal fires
    // whenever either option changes.
    connect(&optionMaximize_, &QRadioButton::toggled, this, [this] {
        EnableSize();
        emit ScaleBackgroundChange();
    });
    connect(&color_, &ColorChooser::ColorChosen, this, &SettingsBackground::ColorBackgroundChange);
    connect(&TxSize, &NumberBox::ValueChanged, this, &SettingsBackground::SizeBackgroundChange);
    EnableSize();
}

void SettingsBackground::SetMaximizeBackground(bool on) {
    optionMaximize_.setChecked(on);
    // EnableSize is also called directly, because setChecked with the value already set emits no
    // toggled.
    EnableSize();
}

void SettingsBackground::SetPropBackground(bool on) {
    optionProportional_.setChecked(on);
    EnableSize();
}

// The size applies to a proportional picture only.
void SettingsBackground::EnableSize() {
    EnableControls({&labelSize_, &TxSize, &labelPercent_}, optionProportional_.isChecked());
}

void SettingsBackground::ChangeLanguage() {
    frame_.setTitle(UiText(118));
    // Captions of program settings come from their rows in the settings table; the other captions
    // come from fixed text numbers.
    optionMaximize_.setText(UiText(ProgramSettingRow("MaximizeBackground").texts.caption));
    optionProportional_.setText(UiText(116));
    labelSize_.setText(UiText(ProgramSettingRow("SizeBackground").texts.caption));
    color_.Button().setText(UiText(117));
}

void SettingsBackground::AddTooltips() {
    tooltips_.Add(optionProportional_, {123});
    tooltips_.Add(optionMaximize_, TooltipText(ProgramSettingRow("MaximizeBackground").texts));
    tooltips_.Add(TxSize, TooltipText(ProgramSettingRow("SizeBackground").texts));
}

}  // namespace tidepane
