#pragma once
// A short right-aligned number box of the property pages: at most three characters; every
// change rewrites the text as the whole number it starts with (a non-number becomes 0), and
// leaving the box clamps the value to its range.

#include <QLineEdit>

#include "settings/motif/ParameterRange.h"

namespace tidepane {

class NumberBox final : public QLineEdit {
    Q_OBJECT
public:
    NumberBox(ParameterRange range, int initial, QWidget* parent = nullptr);

    int Value() const;
    void SetValue(int value) { setText(QString::number(value)); }

signals:
    // Raised after every change of the text, with the value it now shows.
    void ValueChanged(int value);

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Rewrite(const QString& text);

    ParameterRange range_;
};

}  // namespace tidepane
