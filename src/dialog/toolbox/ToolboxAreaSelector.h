#pragma once
// The area selector of a toolbox tab: a track bar over the areas of the tab's effect (value
// 0 ... count - 1) under the label "Pfadfläche auswählen:". When it cannot be used, a greyed
// slider stands in its place (specified as ImageSliderDisabled) and the label is greyed.

#include <QLabel>
#include <QSlider>
#include <QWidget>

namespace tidepane {

class ToolboxAreaSelector final : public QWidget {
public:
    explicit ToolboxAreaSelector(QWidget* parent = nullptr);

    // Usable over count areas, or greyed.
    void Offer(int count);
    void Grey();
    bool IsOffered() const { return !selector_.isHidden(); }

    QSlider& Selector() { return selector_; }
    QSlider& StandIn() { return standIn_; }
    QLabel& Label() { return label_; }

    void ChangeLanguage();

private:
    QLabel label_;
    QSlider selector_{Qt::Horizontal};
    QSlider standIn_{Qt::Horizontal};
};

}  // namespace tidepane
