/*
 * Declares the change property page, which maps each slide show and transition program setting
 * onto one control. It has signals without a value for the settings whose changes are passed on at
 * once.
 */
#pragma once
// The "Change" property page: the slide show (on or off, random or sorted order, seconds per
// motif) and the own colour of the transitions.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QWidget>

#include <cstdint>

#include "dialog/widgets/ColorChooser.h"
#include "dialog/widgets/NumberBox.h"
#include "dialog/widgets/ToolTip.h"

namespace tidepane {

class SettingsChange final : public QWidget {
    Q_OBJECT
public:

    SettingsChange(DialogPrompts& prompts, QWidget* parent = nullptr);

    bool ChangeBackground() const { return checkChange_.isChecked(); }
    // Also enables or disables the order and seconds controls.
    void SetChangeBackground(bool on);
    bool RandomizeBackground() const { return optionRandom_.isChecked(); }
    // The two order options exclude each other, so setting one true clears the other.
    void SetRandomizeBackground(bool on) { optionRandom_.setChecked(on); }
    bool SortBackground() const { return optionSorted_.isChecked(); }
    void SetSortBackground(bool on) { optionSorted_.setChecked(on); }
    std::int32_t RestartSec() const { return TxRestartSec.Value(); }
    void SetRestartSec(std::int32_t seconds) { TxRestartSec.SetValue(seconds); }
    bool UseTransitionColor() const { return checkOwnColor_.isChecked(); }
    // Also enables the colour chooser to match.
    void SetUseTransitionColor(bool on);
    std::int32_t ColorTransition() const { return color_.Color(); }
    void SetColorTransition(std::int32_t color) { color_.SetColor(color); }

    void ChangeLanguage();
    void AddTooltips();
    void RemoveTooltips() { tooltips_.RemoveAll(); }

    QCheckBox& ChangeBox() { return checkChange_; }
    QRadioButton& RandomOption() { return optionRandom_; }
    QRadioButton& SortedOption() { return optionSorted_; }
    NumberBox& RestartSecBox() { return TxRestartSec; }
    QCheckBox& OwnColorBox() { return checkOwnColor_; }
    ColorChooser& TransitionColor() { return color_; }

signals:
    // The signals carry no value; the receiver reads RestartSec, UseTransitionColor or
    // ColorTransition.
    void RestartSecChange();
    void UseTransitionColorChange();
    void TransitionColorChange();

private:
    // Enables the order and seconds controls from checkChange_.
    void EnableSlideShowControls();

    QGroupBox frame_;
    QCheckBox checkChange_;
    QRadioButton optionRandom_;
    QRadioButton optionSorted_;
    QLabel labelAfter_;
    // TxRestartSec holds the seconds per motif of the slide show.
    NumberBox TxRestartSec;
    QLabel labelSeconds_;
    QGroupBox fadingFrame_;
    QCheckBox checkOwnColor_;
    ColorChooser color_;
    clsToolTip tooltips_;
};

}  // namespace tidepane
