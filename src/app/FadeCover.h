#pragma once
// frmFade: the cover that hides motif changes. It lies over the whole display window and
// fades from transparent to opaque before a motif change (fade-out, 33 ms ticks) and back
// to transparent once the new motif runs (fade-in, 20 ms ticks). It shows the transition
// colour, or the wall picture with "Please wait...". The display window paints it over its
// frame at the cover's opacity, so it works embedded and without a compositor.

#include <QColor>
#include <QElapsedTimer>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QTimer>

#include <functional>

#include "app/MouseMoveTest.h"
#include "engine/ViewMode.h"

class QPainter;
class QRect;

namespace tidepane {

// The opacity step of one fade tick: 10 for ticks up to 40 ms apart, larger for late ticks
// (ms / 40 × 10, rounded, at most 20), so a busy system fades in about the same time.
int FadeStep(int milliseconds);

class frmFade {
public:
    static constexpr int FadeInInterval = 20;   // ms
    static constexpr int FadeOutInterval = 33;  // 1000 / 30 rounded

    // What the cover asks of the display window after an input event.
    enum class InputAction { None, CloseCover, EndScreenSaver };

    // changed: the cover's look or opacity changed, or it closed (repaint).
    explicit frmFade(std::function<void()> changed);

    // Shows the cover. A closed cover is created anew: transparent, with the transition
    // colour or the wall and its text read from the settings.
    void Show();
    // Sets the opacity, 0 (transparent) ... 255 (opaque).
    void SetTranslucent(int level);
    // Makes the cover fully opaque.
    void ShowOpaque();
    // Fades the cover away and closes it at the end; a running fade-in is not restarted.
    void StartFadeInTimer();
    // Fades the cover in and leaves it opaque.
    void StartFadeOutTimer();
    // One tick of each fade, `milliseconds` after the timer's previous tick.
    void FadeInTimer_Timer(int milliseconds);
    void FadeOutTimer_Timer(int milliseconds);
    void StopTimers();
    void Close();

    // Input on the cover while it is visible, by the display window's view mode.
    InputAction MousePress(ViewMode viewMode);
    InputAction MouseMove(QPoint globalPos, ViewMode viewMode);

    // Paints the cover into rect at its opacity; nothing when it is closed.
    void Paint(QPainter& painter, const QRect& rect) const;

    bool IsOpen() const { return open_; }
    // The cover takes the input while it is open and not fully transparent.
    bool TakesInput() const { return open_ && level_ > 0; }
    int Level() const { return level_; }
    bool FadeInRunning() const { return fadeIn_.isActive(); }
    bool FadeOutRunning() const { return fadeOut_.isActive(); }
    bool UsesTransitionColour() const { return useColour_; }
    const QString& WaitText() const { return waitText_; }

private:
    void Create();
    void StartTimer(QTimer& timer, int interval);

    std::function<void()> changed_;
    QTimer fadeIn_;
    QTimer fadeOut_;
    QElapsedTimer sinceTick_;
    bool open_ = false;
    int level_ = 0;
    bool fading_ = false;  // set by the first fade; arms the mouse test
    MouseMoveTest mouseTest_;
    bool useColour_ = false;
    QColor colour_{Qt::black};
    QString waitText_;
    QImage wall_;
};

}  // namespace tidepane
