/*
 * Keeps one full-screen MainForm per monitor, each with its own animation from the factory and the
 * shared sound. CoverEveryScreen covers the monitors present and connects Qt's screen signals,
 * which queue FollowMonitors. That call adds windows for uncovered monitors and destroys those
 * whose monitor went, always keeping one. Closing any window ends the run: Closed closes all the
 * others once, and ended_ stops further following.
 */
#include "app/DisplayWindows.h"

#include "app/MainForm.h"
#include "app/Monitors.h"
#include "base/Trace.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace tidepane {

namespace {

std::string MonitorText(const QRect& g) {
    return "Monitor " + std::to_string(g.width()) + " x " + std::to_string(g.height()) + " at " +
           std::to_string(g.x()) + ", " + std::to_string(g.y());
}

}  // namespace

DisplayWindows::DisplayWindows(AnimationFactory animations, Sound& sound)
    : animations_(std::move(animations)), sound_(sound) {}

DisplayWindows::~DisplayWindows() {
    // The windows go before the animations they show.
    for (Display& display : displays_) display.form.reset();
}

MainForm& DisplayWindows::Add(const std::function<void(MainForm&)>& prepare) {
    Display& display = displays_.emplace_back();
    display.animation = animations_();
    // Overrides set on this object reach each animation made from then on, before its window
    // exists.
    display.animation->SetRunOverrides(overrides_);
    display.form = std::make_unique<MainForm>(*display.animation, sound_);
    MainForm& form = *display.form;
    // The lambda holds the MainForm itself, whose address the unique_ptr keeps fixed even when
    // displays_ grows.
    form.SetClosed([this, &form] { Closed(form); });
    prepare(form);
    return form;
}

void DisplayWindows::CoverEveryScreen(Starter start, Placer place, std::function<void()> monitorsChanged) {
    startFullScreen_ = std::move(start);
    // Without a placer, each window goes full screen on its monitor's screen and geometry.
    place_ = place ? std::move(place) : [](MainForm& f, const Monitor& m) { f.PlaceFullScreen(m.screen, m.geometry); };
    monitorsChanged_ = std::move(monitorsChanged);
    FollowMonitors();
    for (QScreen* screen : QGuiApplication::screens()) WatchScreen(screen);
    // screenWatch_ is the context object, so these connections end when it is destroyed.
    QObject::connect(qApp, &QGuiApplication::screenAdded, &screenWatch_, [this](QScreen* screen) {
        WatchScreen(screen);
        FollowMonitorsLater();
    });
    QObject::connect(qApp, &QGuiApplication::screenRemoved, &screenWatch_, [this] { FollowMonitorsLater(); });
}

void DisplayWindows::WatchScreen(QScreen* screen) {
    QObject::connect(screen, &QScreen::geometryChanged, &screenWatch_, [this] { FollowMonitorsLater(); });
}

void DisplayWindows::FollowMonitorsLater() {
    // Qt tells of a screen change while it updates its list of screens: follow the monitors
    // once that is done, never from inside it.
    QMetaObject::invokeMethod(&screenWatch_, [this] { FollowMonitors(); }, Qt::QueuedConnection);
}

void DisplayWindows::FollowMonitors() {
    // A call made while following, as from events that starting a window lets run, only asks the
    // running loop for one more pass.
    if (following_) {
        followAgain_ = true;
        return;
    }
    following_ = true;
    do {
        followAgain_ = false;
        // The primary screen first: its window is the one a single-screen run has.
        std::vector<Monitor> monitors = Monitors();
        // stable_partition keeps the other monitors in their order.
        std::stable_partition(monitors.begin(), monitors.end(),
                              [](const Monitor& m) { return m.screen == QGuiApplication::primaryScreen(); });
        const auto shows = [](const MainForm& form, const Monitor& monitor) {
            return form.FullScreenOn() == monitor.screen && form.FullScreenMonitor() == monitor.geometry;
        };
        for (const Monitor& monitor : monitors) {
            // Starting a window lets events run, which may have taken this screen away.
            if (ended_ || monitor.geometry.isEmpty() || !QGuiApplication::screens().contains(monitor.screen)) continue;
            const bool covered = std::any_of(displays_.begin(), displays_.end(),
                                             [&](const Display& d) { return shows(*d.form, monitor); });
            if (!covered) AddMonitor(monitor);
        }
        // Windows whose monitor went are not closed (which would end the others) but destroyed;
        // a window that is left takes the keyboard, which may have gone with them.
        bool removed = false;
        // displays_.size() > 1 keeps the last window even when no monitor seems to show it.
        for (auto display = displays_.begin(); !ended_ && display != displays_.end() && displays_.size() > 1;) {
            const bool shown = std::any_of(monitors.begin(), monitors.end(),
                                           [&](const Monitor& m) { return shows(*display->form, m); });
            if (shown) {
                ++display;
                continue;
            }
            Trace(MonitorText(display->form->FullScreenMonitor()) + " gone");
            display->form.reset();
            display = displays_.erase(display);
            removed = true;
        }
        // With two windows and the second monitor unplugged, that window is destroyed and the
        // first is activated unless it is wallpaper.
        if (removed && !displays_.front().form->IsWallpaper()) displays_.front().form->activateWindow();
    } while (followAgain_ && !ended_);
    following_ = false;
    if (monitorsChanged_ && !ended_) monitorsChanged_();
}

void DisplayWindows::AddMonitor(const Monitor& monitor) {
    Trace(MonitorText(monitor.geometry) + " on screen " + monitor.screen->name().toStdString());
    MainForm& form = Add([this, &monitor](MainForm& f) { place_(f, monitor); });
    startFullScreen_(form);
}

void DisplayWindows::Closed(const MainForm& form) {
    // The other windows' own Closed calls return here, so each window is closed only once.
    if (ended_) return;
    ended_ = true;
    for (Display& display : displays_) {
        if (display.form.get() != &form) display.form->close();
    }
}

void DisplayWindows::CloseAll() {
    // ended_ is set first, so the Closed calls that these closes raise do nothing more.
    ended_ = true;
    for (Display& display : displays_) display.form->close();
}

std::vector<MainForm*> DisplayWindows::Forms() const {
    std::vector<MainForm*> forms;
    // The pointers stay valid until FollowMonitors destroys a window or this object is destroyed.
    for (const Display& display : displays_) forms.push_back(display.form.get());
    return forms;
}

}  // namespace tidepane
