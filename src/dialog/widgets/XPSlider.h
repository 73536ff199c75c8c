#pragma once
// XPSlider: a horizontal slider with an arrow button at each end and a bar drawn in the
// skin's two slider colours (base and middle). The bar is a QSlider underneath, so the
// keyboard, the mouse wheel and screen readers treat it as any slider; the arrow buttons
// step by one and repeat while held.

#include <QColor>
#include <QSlider>
#include <QToolButton>
#include <QWidget>

namespace tidepane {

// The bar: a QSlider that paints its groove in the two skin colours.
class XPSliderBar final : public QSlider {
public:
    explicit XPSliderBar(QWidget* parent = nullptr);
    void SetColors(const QColor& base, const QColor& middle);
    const QColor& BaseColor() const { return base_; }
    const QColor& MiddleColor() const { return middle_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor base_;
    QColor middle_;
};

class XPSlider final : public QWidget {
    Q_OBJECT
public:
    explicit XPSlider(QWidget* parent = nullptr);

    int Min() const { return bar_.minimum(); }
    void SetMin(int min);
    int Max() const { return bar_.maximum(); }
    void SetMax(int max);
    // Clamped to Min ... Max; raises Change when the value changes.
    int Value() const { return bar_.value(); }
    void SetValue(int value);

    // The skin's slider colours.
    void SetBarColors(const QColor& base, const QColor& middle) { bar_.SetColors(base, middle); }
    // Name and description for screen readers; the arrow buttons are named after the slider.
    void SetAccessibleTexts(const QString& name, const QString& description);

    XPSliderBar& Bar() { return bar_; }
    QToolButton& DecreaseButton() { return decrease_; }
    QToolButton& IncreaseButton() { return increase_; }

signals:
    // The value changed, by the user or by SetValue.
    void Change(int value);

private:
    void UpdatePageStep();

    QToolButton decrease_;
    XPSliderBar bar_;
    QToolButton increase_;
};

}  // namespace tidepane
