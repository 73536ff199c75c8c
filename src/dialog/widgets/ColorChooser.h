#pragma once
// A colour swatch with its "Color..." button: the button opens the colour dialog on the
// swatch's colour and, unless the user cancels, shows the chosen colour.

#include <QFrame>
#include <QPushButton>
#include <QWidget>

#include <cstdint>

#include "dialog/widgets/DialogPrompts.h"

namespace tidepane {

class ColorChooser final : public QWidget {
    Q_OBJECT
public:
    ColorChooser(DialogPrompts& prompts, QWidget* parent = nullptr);

    // 0x00BBGGRR.
    std::int32_t Color() const { return color_; }
    void SetColor(std::int32_t color);

    QPushButton& Button() { return button_; }
    QFrame& Swatch() { return swatch_; }

signals:
    // The user chose a colour in the dialog.
    void ColorChosen(std::int32_t color);

private:
    DialogPrompts& prompts_;
    QFrame swatch_;
    QPushButton button_;
    std::int32_t color_ = 0;
};

}  // namespace tidepane
