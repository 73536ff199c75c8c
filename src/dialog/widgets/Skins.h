#pragma once
// The settings window's five skins: a picture behind the window and a palette for its
// buttons, panels, tab control and sliders. Skin numbers are the stored ones: 0 Standard,
// 1 White, 2 Black, 3 Dark, 4 Winter.

#include <QColor>
#include <QPainter>
#include <QPalette>
#include <QRect>
#include <QWidget>

#include <cstdint>

#include "settings/texts/SkinPalettes.h"

namespace tidepane {

inline constexpr int kSkinCount = 5;

// Paints the skin's picture over the rectangle, at any size.
void PaintSkinPicture(QPainter& painter, const QRect& area, std::int32_t skin);

// The base palette with the skin's control colour as the back colour of windows and buttons,
// and black or white text on it, whichever reads better.
QPalette SkinnedPalette(const QPalette& base, const SkinPalette& skin);

// Text that reads well on the top of the skin's picture.
QColor SkinPictureTextColor(std::int32_t skin);

// Black or white, whichever stands out more on the colour.
QColor ReadableTextColor(const QColor& background);

// A widget that shows a skin's picture behind its children.
class SkinBackdrop final : public QWidget {
public:
    using QWidget::QWidget;
    void SetSkin(std::int32_t skin);
    std::int32_t Skin() const { return skin_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::int32_t skin_ = 0;
};

}  // namespace tidepane
