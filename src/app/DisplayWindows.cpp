#include "app/DisplayWindows.h"

#include "app/MainForm.h"
#include "app/Monitors.h"
#include "base/Trace.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace tidepane {

DisplayWindows::DisplayWindows(AnimationFactory animations, Sound& sound)
    : animations_(std::move(animations)), sound_(sound) {}

DisplayWindows::~DisplayWindows() {
    // The windows go before the animations they show.
    for (Display& display : displays_) display.form.reset();
}

MainForm& DisplayWindows::Add(const std::function<void(MainForm&)>& prepare) {
    Display& display = displays_.emplace_back();
    display.animation = animations_();
    display.animation->SetRunOverrides(overrides_);
    display.form = std::make_unique<MainForm>(*display.animation, sound_);
    MainForm& form = *display.form;
    form.SetClosed([this, &form] { Closed(form); });
    prepare(form);
    return form;
}

void DisplayWindows::CoverEveryScreen(Starter start) {
    startFullScreen_ = std::move(start);
    // The primary screen first: its window is the one a single-screen run has.
    std::vector<Monitor> monitors = Monitors();
    std::stable_partition(monitors.begin(), monitors.end(),
                          [](const Monitor& m) { return m.screen == QGuiApplication::primaryScreen(); });
    for (const Monitor& monitor : monitors) AddMonitor(monitor);
    QObject::connect(qApp, &QGuiApplication::screenAdded, &screenWatch_, [this](QScreen* screen) {
        for (const Monitor& monitor : Monitors()) {
            if (monitor.screen == screen) AddMonitor(monitor);
        }
    });
    QObject::connect(qApp, &QGuiApplication::screenRemoved, &screenWatch_,
                     [this](QScreen* screen) { RemoveScreen(screen); });
}

void DisplayWindows::AddMonitor(const Monitor& monitor) {
    if (ended_) return;
    const QRect& g = monitor.geometry;
    Trace("Monitor " + std::to_string(g.width()) + " x " + std::to_string(g.height()) + " at " +
          std::to_string(g.x()) + ", " + std::to_string(g.y()) + " on screen " + monitor.screen->name().toStdString());
    MainForm& form = Add([&monitor](MainForm& f) { f.PlaceFullScreen(monitor.screen, monitor.geometry); });
    startFullScreen_(form);
}

void DisplayWindows::RemoveScreen(QScreen* screen) {
    // Only the screen's windows go: they are not closed (which would end the others) but
    // destroyed. The last window stays: the system moves it to whatever screen is left.
    for (auto display = displays_.begin(); display != displays_.end() && displays_.size() > 1;) {
        if (display->form->FullScreenOn() != screen) {
            ++display;
            continue;
        }
        Trace("Screen " + screen->name().toStdString() + " gone");
        display->form.reset();
        display = displays_.erase(display);
    }
}

void DisplayWindows::Closed(const MainForm& form) {
    if (ended_) return;
    ended_ = true;
    for (Display& display : displays_) {
        if (display.form.get() != &form) display.form->close();
    }
}

void DisplayWindows::CloseAll() {
    ended_ = true;
    for (Display& display : displays_) display.form->close();
}

std::vector<MainForm*> DisplayWindows::Forms() const {
    std::vector<MainForm*> forms;
    for (const Display& display : displays_) forms.push_back(display.form.get());
    return forms;
}

}  // namespace tidepane
