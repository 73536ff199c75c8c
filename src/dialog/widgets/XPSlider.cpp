#include "dialog/widgets/XPSlider.h"

#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionSlider>

#include <algorithm>

namespace tidepane {

namespace {

constexpr int kRepeatDelayMs = 400;
constexpr int kRepeatIntervalMs = 60;

// Base at the edges, middle in the centre: a rounded, lit bar.
QLinearGradient BarGradient(const QRectF& bar, const QColor& base, const QColor& middle) {
    QLinearGradient gradient(bar.topLeft(), bar.bottomLeft());
    gradient.setColorAt(0.0, base);
    gradient.setColorAt(0.5, middle);
    gradient.setColorAt(1.0, base);
    return gradient;
}

void SetUpArrowButton(QToolButton& button, Qt::ArrowType arrow) {
    button.setArrowType(arrow);
    button.setAutoRepeat(true);
    button.setAutoRepeatDelay(kRepeatDelayMs);
    button.setAutoRepeatInterval(kRepeatIntervalMs);
    button.setAutoRaise(true);
    // The bar takes the keyboard; the buttons are for the mouse.
    button.setFocusPolicy(Qt::NoFocus);
}

}  // namespace

XPSliderBar::XPSliderBar(QWidget* parent)
    : QSlider(Qt::Horizontal, parent), base_(80, 111, 223), middle_(255, 255, 255) {
    setFocusPolicy(Qt::StrongFocus);
}

void XPSliderBar::SetColors(const QColor& base, const QColor& middle) {
    base_ = base;
    middle_ = middle;
    update();
}

void XPSliderBar::paintEvent(QPaintEvent*) {
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal barHeight = std::max(4.0, height() / 3.0);
    const QRectF bar(handle.width() / 2.0, (height() - barHeight) / 2.0,
                     width() - handle.width(), barHeight);
    const qreal radius = barHeight / 2.0;

    // The whole bar faintly, the part up to the handle in full colour; the bar's rim set off
    // against the window, so the bar shows on a background as dark as its own colour.
    QColor faint = base_;
    faint.setAlpha(90);
    const bool darkWindow = palette().color(QPalette::Window).lightness() < 128;
    const QColor rim = darkWindow ? QColor(255, 255, 255, 150) : QColor(0, 0, 0, 110);
    painter.setPen(QPen(rim, 1.0));
    painter.setBrush(faint);
    painter.drawRoundedRect(bar, radius, radius);
    QRectF filled = bar;
    filled.setRight(handle.center().x() + 0.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(BarGradient(bar, base_, middle_));
    painter.drawRoundedRect(filled, radius, radius);

    // The handle: a knob in the bar's colours, outlined in the highlight colour with focus.
    const QRectF knob = QRectF(handle).adjusted(1.0, 1.0, -1.0, -1.0);
    const QColor outline = hasFocus() ? palette().color(QPalette::Highlight) : rim;
    painter.setPen(QPen(outline, hasFocus() ? 2.0 : 1.0));
    painter.setBrush(BarGradient(knob, middle_, base_.lighter(140)));
    painter.drawRoundedRect(knob, knob.width() / 3.0, knob.width() / 3.0);
}

XPSlider::XPSlider(QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    SetUpArrowButton(decrease_, Qt::LeftArrow);
    SetUpArrowButton(increase_, Qt::RightArrow);
    layout->addWidget(&decrease_);
    layout->addWidget(&bar_, 1);
    layout->addWidget(&increase_);
    setFocusProxy(&bar_);
    bar_.setSingleStep(1);
    UpdatePageStep();

    connect(&decrease_, &QToolButton::clicked, this, [this] { bar_.triggerAction(QAbstractSlider::SliderSingleStepSub); });
    connect(&increase_, &QToolButton::clicked, this, [this] { bar_.triggerAction(QAbstractSlider::SliderSingleStepAdd); });
    connect(&bar_, &QSlider::valueChanged, this, &XPSlider::Change);
}

void XPSlider::SetMin(int min) {
    bar_.setMinimum(min);
    UpdatePageStep();
}

void XPSlider::SetMax(int max) {
    bar_.setMaximum(max);
    UpdatePageStep();
}

void XPSlider::SetValue(int value) { bar_.setValue(value); }

void XPSlider::SetAccessibleTexts(const QString& name, const QString& description) {
    bar_.setAccessibleName(name);
    bar_.setAccessibleDescription(description);
    decrease_.setAccessibleName(name + QStringLiteral(" −"));
    increase_.setAccessibleName(name + QStringLiteral(" +"));
    decrease_.setAccessibleDescription(description);
    increase_.setAccessibleDescription(description);
}

// Page Up/Down and clicks beside the handle move a tenth of the range.
void XPSlider::UpdatePageStep() { bar_.setPageStep(std::max(1, (bar_.maximum() - bar_.minimum()) / 10)); }

}  // namespace tidepane
