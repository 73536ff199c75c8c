/*
 * A line edit whose textChanged feeds Rewrite, which normalises the text to a whole number and
 * emits ValueChanged only once the text is already in that form. Leaving the box clamps the value
 * through SetValue, whose setText passes through Rewrite again.
 */
#include "dialog/widgets/NumberBox.h"

#include <algorithm>

#include "base/NumberConventions.h"

namespace tidepane {

namespace {

// Three characters hold values up to 999, or down to -99 with a sign.
constexpr int kMaxCharacters = 3;

int WholeNumberOf(const QString& text) {
    return static_cast<int>(nearest(NumberOf(text.toStdString())));
}

}  // namespace

NumberBox::NumberBox(ParameterRange range, int initial, QWidget* parent)
    : QLineEdit(parent), range_(range) {
    setMaxLength(kMaxCharacters);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setText(QString::number(initial));
    connect(this, &QLineEdit::textChanged, this, &NumberBox::Rewrite);
}

int NumberBox::Value() const { return WholeNumberOf(text()); }

void NumberBox::Rewrite(const QString& text) {
    // Any text that differs from its number's plain form, such as "007", is replaced; the
    // resulting second textChanged runs Rewrite on "7", which matches and emits once.
    const QString rewritten = QString::number(WholeNumberOf(text));
    if (rewritten != text) {
        // The rewrite changes the text again; that change raises the event.
        setText(rewritten);
        return;
    }
    emit ValueChanged(Value());
}

void NumberBox::focusOutEvent(QFocusEvent* event) {
    // Clamping waits until the box loses focus, so typing can pass through out-of-range values,
    // e.g. 1 on the way to 150.
    SetValue(range_.Clamp(Value()));
    QLineEdit::focusOutEvent(event);
}

}  // namespace tidepane
