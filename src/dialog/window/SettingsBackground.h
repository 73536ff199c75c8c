/*
 * Declares the background property page. Its getters and setters map each program setting onto one
 * control, and its signals carry no value, so receivers read the getters.
 */
#pragma once
// The "Background" property page: a stretched or proportional picture, the size of a
// proportional picture and the colour around it.

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QWidget>

#include <cstdint>

#include "dialog/widgets/ColorChooser.h"
#include "dialog/widgets/NumberBox.h"
#include "dialog/widgets/ToolTip.h"

namespace tidepane {

class SettingsBackground final : public QWidget {
    Q_OBJECT
public:
    SettingsBackground(DialogPrompts& prompts, QWidget* parent = nullptr);

    bool MaximizeBackground() const { return optionMaximize_.isChecked(); }
    // The radio setters also update whether the size controls are enabled.
    void SetMaximizeBackground(bool on);
    bool PropBackground() const { return optionProportional_.isChecked(); }
    void SetPropBackground(bool on);
    std::int32_t ColorBackground() const { return color_.Color(); }
    void SetColorBackground(std::int32_t color) { color_.SetColor(color); }
    std::int32_t SizeBackground() const { return TxSize.Value(); }
    void SetSizeBackground(std::int32_t percent) { TxSize.SetValue(percent); }

    void ChangeLanguage();
    void AddTooltips();
    // Removes every tooltip that AddTooltips added.
    void RemoveTooltips() { tooltips_.RemoveAll(); }

    QRadioButton& MaximizeOption() { return optionMaximize_; }
    QRadioButton& ProportionalOption() { return optionProportional_; }
    NumberBox& SizeBox() { return TxSize; }
    ColorChooser& BackgroundColor() { return color_; }

signals:
    // Emitted for either radio button, since they exclude each other and only the maximize
    // option's toggled signal is connected.
    void ScaleBackgroundChange();
    void ColorBackgroundChange();
    void SizeBackgroundChange();

private:
    void EnableSize();

    QGroupBox frame_;
    QRadioButton optionMaximize_;
    QRadioButton optionProportional_;
    QLabel labelSize_;
    // TxSize holds the size of a proportional picture in percent.
    NumberBox TxSize;
    QLabel labelPercent_;
    ColorChooser color_;
    clsToolTip tooltips_;
};

}  // namespace tidepane
