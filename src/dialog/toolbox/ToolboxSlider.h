#pragma once
// One slider of the live preview toolbox, built from its parameter row: the toolbox's range,
// and the caption, end labels and tooltip the effect page shows for the same parameter.

#include <QGridLayout>
#include <QLabel>
#include <QWidget>

#include "dialog/widgets/ToolTip.h"
#include "dialog/widgets/XPSlider.h"
#include "settings/motif/SettingFields.h"

namespace tidepane {

// The layout every bar of the pages and the toolbox has: its caption above it, the end labels
// below its two ends; the caption is the bar's buddy.
QGridLayout* CaptionedBarLayout(QLabel& caption, QWidget& bar, QLabel& low, QLabel& high);

class ToolboxSlider final : public QWidget {
    Q_OBJECT
public:
    template <typename Record>
    explicit ToolboxSlider(const SettingField<Record>& row, QWidget* parent = nullptr)
        : ToolboxSlider(row.ToolboxRange(), row.texts, parent) {}
    ToolboxSlider(ParameterRange range, const EditorTexts& texts, QWidget* parent = nullptr);

    XPSlider& Slider() { return slider_; }
    QLabel& Caption() { return caption_; }

    // Caption and end labels in the current language.
    void ChangeLanguage();
    // The tooltip on the caption and the slider; it also describes them to screen readers.
    void AddTooltips(clsToolTip& tooltips);

private:
    EditorTexts texts_;
    QLabel caption_;
    QLabel low_;
    XPSlider slider_;
    QLabel high_;
};

}  // namespace tidepane
