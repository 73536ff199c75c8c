#pragma once
// The idle watch of the settings window: every 5 s it reads the mouse cursor's position; when
// the cursor has rested for 20 readings in a row (100 s) while the window's wave preview
// runs, it stops itself and raises Idle (the window then shows its showcase).

#include <QObject>
#include <QPoint>
#include <QTimer>

#include <functional>

namespace tidepane {

class IdleWatch final : public QObject {
    Q_OBJECT
public:
    static constexpr int kIntervalMs = 5000;
    static constexpr int kRestingReadings = 20;

    // cursorPosition reads the cursor; previewRunning tells whether the wave preview runs.
    IdleWatch(std::function<QPoint()> cursorPosition, std::function<bool()> previewRunning);

    void Start() { timer_.start(); }
    void Stop() { timer_.stop(); }
    bool IsRunning() const { return timer_.isActive(); }
    // One reading, as the timer takes it.
    void Tick();
    int RestingReadings() const { return repeats_; }

signals:
    void Idle();

private:
    std::function<QPoint()> cursorPosition_;
    std::function<bool()> previewRunning_;
    QTimer timer_;
    QPoint last_;
    int repeats_ = 0;
};

}  // namespace tidepane
