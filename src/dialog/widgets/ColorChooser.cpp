#include "dialog/widgets/ColorChooser.h"

#include <QHBoxLayout>

#include "dialog/widgets/ColorDialog.h"
#include "dialog/widgets/StoredColor.h"

namespace tidepane {

// Pairs a framed swatch with a button. SetColor stores the 0x00BBGGRR value and paints the swatch,
// and a colour chosen in the dialog passes through SetColor before ColorChosen is emitted.
ColorChooser::ColorChooser(DialogPrompts& prompts, QWidget* parent) : QWidget(parent), prompts_(prompts) {
    swatch_.setFrameShape(QFrame::Box);
    swatch_.setAutoFillBackground(true);
    // Two text heights wide and one high, so the swatch scales with the font.
    swatch_.setMinimumSize(swatch_.fontMetrics().height() * 2, swatch_.fontMetrics().height());
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(&swatch_);
    layout->addWidget(&button_);
    layout->addStretch(1);
    // Starting on colour 0 paints the swatch before any outside SetColor.
    SetColor(0);
    connect(&button_, &QPushButton::clicked, this, [this] {
        const std::int32_t chosen = ShowColorDialog(prompts_, color_, window());
        // -1 is the cancel answer: colour and swatch stay unchanged and no signal is raised.
        if (chosen == -1) return;
        SetColor(chosen);
        emit ColorChosen(chosen);
    });
}

void ColorChooser::SetColor(std::int32_t color) {
    color_ = color;
    QPalette palette = swatch_.palette();
    // Because autoFillBackground is set, the frame fills itself with this Window colour.
    palette.setColor(QPalette::Window, QColorOf(color));
    swatch_.setPalette(palette);
}

}  // namespace tidepane
