/*
 * Implements the fade cover with two precise timers that move an opacity level between 0 and 255.
 * Each tick measures the real time since the previous one, so late ticks take larger steps. Every
 * change of look, level or open state calls the changed callback, which the owner uses to repaint,
 * and Paint draws the cover at level / 255 opacity. Show builds the cover's look from the
 * ColorTransition setting when it opens, and Close stops both fades and resets the level.
 */
#include "app/FadeCover.h"

#include "app/DisplayTexts.h"
#include "base/NumberConventions.h"
#include "settings/store/RegistryFunctions.h"
#include "settings/program/SettingsProg.h"

#include <QFont>
#include <QPainter>
#include <QRect>

#include <algorithm>
#include <cstdint>

namespace tidepane {

namespace {

constexpr int kOpaque = 255;
constexpr std::int32_t kWaitTextNumber = 69;
// Where the waiting text stands on the wall: 6500 × 3000 twips from its top-left corner.
constexpr QPoint kWaitTextPosition{6500 / 15, 3000 / 15};

}  // namespace

// Worked through: 40 ms or less gives 10, 60 ms gives 60 / 40 × 10 = 15, and 100 ms gives 25,
// which is capped to 20.
int FadeStep(int milliseconds) {
    if (milliseconds <= 40) return 10;
    return std::min(20, static_cast<int>(nearest(milliseconds / 40.0 * 10.0)));
}

frmFade::frmFade(std::function<void()> changed) : changed_(std::move(changed)) {
    fadeIn_.setTimerType(Qt::PreciseTimer);
    fadeOut_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&fadeIn_, &QTimer::timeout,
                     [this] { FadeInTimer_Timer(static_cast<int>(sinceTick_.restart())); });
    QObject::connect(&fadeOut_, &QTimer::timeout,
                     [this] { FadeOutTimer_Timer(static_cast<int>(sinceTick_.restart())); });
}

void frmFade::Create() {
    level_ = 0;
    fading_ = false;
    mouseTest_ = MouseMoveTest{};
    const std::string transition = ReadRegistryValue(kSettingsKeyPath, "ColorTransition");
    // A missing or non-numeric value, or one ToInt32 gives no result for, leaves colour empty and
    // selects the wall picture.
    const auto colour = HasNumber(transition) ? ToInt32(NumberOf(transition)) : std::nullopt;
    useColour_ = colour.has_value();
    if (useColour_) {
        // Stored colours are 0x00BBGGRR.
        colour_ = QColor(*colour & 0xFF, (*colour >> 8) & 0xFF, (*colour >> 16) & 0xFF);
        wall_ = QImage();
        waitText_.clear();
    } else {
        colour_ = Qt::black;
        // The wall image is loaded from the Qt resource only while it is null, so it is kept
        // across later Creates until the colour branch drops it.
        if (wall_.isNull()) wall_.load(QStringLiteral(":/app/wall.jpg"));
        waitText_ = DisplayText(kWaitTextNumber);
    }
}

void frmFade::Show() {
    // Create runs only when the cover opens, so a reopened cover reads the setting again, while
    // Show on an open cover only repaints.
    if (!open_) {
        Create();
        open_ = true;
    }
    changed_();
}

void frmFade::ShowOpaque() { SetTranslucent(kOpaque); }

void frmFade::SetTranslucent(int level) {
    level_ = std::clamp(level, 0, kOpaque);
    changed_();
}

void frmFade::StartTimer(QTimer& timer, int interval) {
    timer.start(interval);
    sinceTick_.start();
    fading_ = true;
}

void frmFade::StartFadeInTimer() {
    fadeOut_.stop();
    // Stopping the other fade first lets a fade-in cut a running fade-out short; the level jumps
    // to opaque and fades away from there.
    if (fadeIn_.isActive()) return;
    level_ = kOpaque;
    StartTimer(fadeIn_, FadeInInterval);
}

void frmFade::StartFadeOutTimer() {
    fadeIn_.stop();
    // A fade-out likewise starts from transparent, even if a fade-in had left the cover partly
    // opaque.
    if (fadeOut_.isActive()) return;
    level_ = 0;
    StartTimer(fadeOut_, FadeOutInterval);
}

void frmFade::FadeInTimer_Timer(int milliseconds) {
    SetTranslucent(std::max(0, level_ - FadeStep(milliseconds)));
    // Only reaching exactly 0 ends the fade-in and closes the cover; from 255 at steps of 10 that
    // takes 26 ticks, the last one clamped from -5 to 0.
    if (level_ == 0) {
        fadeIn_.stop();
        Close();
    }
}

void frmFade::FadeOutTimer_Timer(int milliseconds) {
    const int level = level_ + FadeStep(milliseconds);
    // Any sum above 254 lands on 255, e.g. 250 + 10 = 260 becomes 255, and only then does the
    // fade-out timer stop.
    SetTranslucent(level > kOpaque - 1 ? kOpaque : level);
    if (level_ == kOpaque) fadeOut_.stop();
}

void frmFade::StopTimers() {
    fadeIn_.stop();
    fadeOut_.stop();
}

void frmFade::Close() {
    if (!open_) return;
    StopTimers();
    open_ = false;
    level_ = 0;
    changed_();
}

frmFade::InputAction frmFade::MousePress(ViewMode viewMode) {
    StopTimers();
    // In full screen a click on the cover ends the screen saver; in other modes it only dismisses
    // the cover.
    return viewMode == ViewMode::FullScreen ? InputAction::EndScreenSaver : InputAction::CloseCover;
}

frmFade::InputAction frmFade::MouseMove(QPoint globalPos, ViewMode viewMode) {
    // fading_ is cleared by Create and set by StartTimer, so pointer movement between opening the
    // cover and its first fade never ends the screen saver.
    if (viewMode != ViewMode::FullScreen || !fading_) return InputAction::None;
    if (!mouseTest_.HasMoved(globalPos)) return InputAction::None;
    StopTimers();
    return InputAction::EndScreenSaver;
}

void frmFade::Paint(QPainter& painter, const QRect& rect) const {
    if (!open_ || level_ == 0) return;
    painter.save();
    // Level 128 paints at about 0.5 opacity; save and restore keep this opacity, the pen and the
    // font from reaching any later painting.
    painter.setOpacity(level_ / double(kOpaque));
    painter.fillRect(rect, colour_);
    if (!useColour_) {
        // The wall is centred in rect and the wait text is set at a fixed offset from the wall's
        // top-left corner, so the text moves with the picture; its box runs to rect's bottom-right
        // corner.
        const QPoint wallOrigin = rect.center() - QPoint(wall_.width() / 2, wall_.height() / 2);
        painter.drawImage(wallOrigin, wall_);
        QFont font(QStringLiteral("Arial"));
        font.setPointSize(14);
        painter.setFont(font);
        painter.setPen(QColor(64, 64, 96));
        const QPoint textOrigin = wallOrigin + kWaitTextPosition;
        painter.drawText(QRect(textOrigin, rect.bottomRight()), Qt::AlignLeft | Qt::AlignTop,
                         waitText_);
    }
    painter.restore();
}

}  // namespace tidepane
