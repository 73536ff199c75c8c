/*
 * Paints the settings window's skin pictures and builds its skinned palettes. LookOf maps a stored
 * skin number to two gradient colours, a wave colour and a snow flag. PaintSkinPicture fills the
 * gradient, draws the waves and, for the snowy look, hills and flakes, all between save and
 * restore. The palette side turns a stored control colour into window and button colours with
 * black or white text from ReadableTextColor, which SkinPictureTextColor also applies to a
 * picture's top colour. SkinBackdrop keeps one skin number and paints that picture on each paint
 * event.
 */
#include "dialog/widgets/Skins.h"

#include <QLinearGradient>
#include <QPainterPath>

#include <cmath>
#include <numbers>

#include "dialog/widgets/StoredColor.h"

namespace tidepane {

namespace {

struct SkinLook {
    QColor top;
    QColor bottom;
    QColor waves;  // translucent wave lines over the gradient
    bool snow = false;
};

// Numbers 1 to 4 get their own look, and any other, 0 included, gets the default one; only 4 has
// snow.
SkinLook LookOf(std::int32_t skin) {
    switch (skin) {
    case 1: return {QColor(255, 255, 255), QColor(214, 218, 226), QColor(128, 128, 128, 40)};
    case 2: return {QColor(34, 34, 38), QColor(0, 0, 0), QColor(255, 255, 255, 22)};
    case 3: return {QColor(128, 128, 128), QColor(72, 72, 76), QColor(255, 255, 255, 30)};
    case 4: return {QColor(214, 232, 252), QColor(120, 160, 220), QColor(255, 255, 255, 70), true};
    default: return {QColor(164, 164, 255), QColor(72, 84, 210), QColor(255, 255, 255, 46)};
    }
}

// Soft waves across the lower half, as on a water surface.
void PaintWaves(QPainter& painter, const QRectF& area, const QColor& color) {
    // Pen width grows one pixel per 160 of height, never under one: 480 pixels high gives 3.
    painter.setPen(QPen(color, std::max(1.0, area.height() / 160.0)));
    painter.setBrush(Qt::NoBrush);
    for (int wave = 0; wave < 6; ++wave) {
        // Six waves with baselines from 55% to 95% of the height, each lower one with a larger
        // amplitude and a shorter wavelength: at 800 wide, the first is 500 long and the last
        // about 195.
        const double baseline = area.top() + area.height() * (0.55 + wave * 0.08);
        const double amplitude = area.height() * (0.012 + wave * 0.004);
        const double length = area.width() / (1.6 + wave * 0.5);
        QPainterPath path(QPointF(area.left(), baseline));
        // About 120 straight segments approximate each curve; adding wave to the phase keeps the
        // lines out of step.
        for (double x = 0; x <= area.width(); x += area.width() / 120.0) {
            path.lineTo(area.left() + x, baseline + amplitude * std::sin(2 * std::numbers::pi * x / length + wave));
        }
        painter.drawPath(path);
    }
}

// Snow hills and flakes at fixed places, so the picture is the same at every start.
void PaintSnow(QPainter& painter, const QRectF& area) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 200));
    QPainterPath hills(QPointF(area.left(), area.bottom()));
    for (double x = 0; x <= area.width(); x += area.width() / 80.0) {
        // The hill line lies 4% to 12% of the height above the bottom, one sine period every 0.9
        // of the width.
        hills.lineTo(area.left() + x, area.bottom() - area.height() * (0.08 + 0.04 * std::sin(x / area.width() * 7.0)));
    }
    hills.lineTo(area.bottomRight());
    hills.closeSubpath();
    painter.drawPath(hills);
    // A fixed seed and a linear congruential step give the same 140 flakes every time; next scales
    // 16 bits of the state to 0 to 1.
    std::uint32_t seed = 12345;
    const auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return static_cast<double>((seed >> 8) & 0xFFFF) / 65535.0;
    };
    // Flakes are 0.8 to 3.0 units in radius, a unit being a 300th of the height but at least one
    // pixel.
    const double unit = std::max(1.0, area.height() / 300.0);
    for (int flake = 0; flake < 140; ++flake) {
        const QPointF centre(area.left() + next() * area.width(), area.top() + next() * area.height());
        const double radius = unit * (0.8 + next() * 2.2);
        // Alpha ranges from 110 to 230.
        painter.setBrush(QColor(255, 255, 255, 110 + static_cast<int>(next() * 120)));
        painter.drawEllipse(centre, radius, radius);
    }
}

}  // namespace

void PaintSkinPicture(QPainter& painter, const QRect& area, std::int32_t skin) {
    const SkinLook look = LookOf(skin);
    QLinearGradient gradient(area.topLeft(), area.bottomLeft());
    gradient.setColorAt(0.0, look.top);
    gradient.setColorAt(1.0, look.bottom);
    // save and restore keep the antialiasing hint, pens and brushes set here out of the caller's
    // painter.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(area, gradient);
    PaintWaves(painter, area, look.waves);
    if (look.snow) PaintSnow(painter, area);
    painter.restore();
}

QColor SkinPictureTextColor(std::int32_t skin) { return ReadableTextColor(LookOf(skin).top); }

QColor ReadableTextColor(const QColor& background) {
    // Relative luminance after ITU-R BT.709, without gamma: close enough to pick black or white.
    const double luminance = 0.2126 * background.redF() + 0.7152 * background.greenF() + 0.0722 * background.blueF();
    // Example: the default top colour 164,164,255 gives about 0.67, so black; 34,34,38 gives about
    // 0.13, so white.
    return luminance > 0.5 ? QColor(Qt::black) : QColor(Qt::white);
}

QPalette SkinnedPalette(const QPalette& base, const SkinPalette& skin) {
    QPalette palette = base;
    const QColor control = QColorOf(skin.controlColor);
    const QColor text = ReadableTextColor(control);
    // The style draws frames, scroll-bar handles and slider knobs in shades of the button
    // colour; on a black skin they would vanish, so there the buttons are a dark grey.
    const QColor button = control.lightness() < 32 ? QColor(56, 56, 56) : control;
    // Active and inactive get the same colours, so a window looks alike with or without focus.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Window, control);
        palette.setColor(group, QPalette::Button, button);
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::ButtonText, text);
    }
    QColor faded = text;
    // Disabled text is the normal text colour at about 45% opacity.
    faded.setAlpha(115);
    palette.setColor(QPalette::Disabled, QPalette::Window, control);
    palette.setColor(QPalette::Disabled, QPalette::Button, button);
    // Disabled boxes take the control colour, as buttons do.
    palette.setColor(QPalette::Disabled, QPalette::Base, control);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, faded);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, faded);
    palette.setColor(QPalette::Disabled, QPalette::Text, faded);
    return palette;
}

void SkinBackdrop::SetSkin(std::int32_t skin) {
    skin_ = skin;
    // update schedules a repaint instead of painting at once.
    update();
}

void SkinBackdrop::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Fills the whole widget; children paint over it.
    PaintSkinPicture(painter, rect(), skin_);
}

}  // namespace tidepane
