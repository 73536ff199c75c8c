/*
 * Implements the display window, a top-level widget that paints the animation's frames with the
 * fade cover drawn over them and turns input into the end of the run. StartScreenSaver prepares
 * the animation for the window's canvas, starts the music and the frame timer and puts up an
 * opaque cover. Each timer tick applies the animation's FrameOrders, and the first presented frame
 * starts the cover's fade-in. A motif change stops the timer and runs StartScreenSaver again.
 * Every end of the run reaches closeEvent, which ends everything once and tells the owners.
 */
#include "app/MainForm.h"

#include "app/DisplayTexts.h"
#include "app/ForeignWindow.h"
#include "app/ProcessClock.h"
#include "app/SingleInstance.h"
#include "app/X11Desktop.h"
#include "music/Sound.h"
#include "settings/motif/EffectParameters.h"
#include "settings/store/RegistryFunctions.h"
#include "settings/program/SettingsProg.h"
#include "base/Trace.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

#include <string>
#include <utility>

namespace tidepane {

namespace {

// The context menu's entries in the text tables.
constexpr int kChangePlaceText = 269;
constexpr int kSavePlaceText = 270;
constexpr int kNextMotifText = 271;
constexpr int kExitText = 272;

constexpr std::int32_t kDesktopSizeUnknown = 54;

// The window stays on top; with its border it has a caption bar with a close button only.
Qt::WindowFlags WindowFlagsWith(bool border) {
    const Qt::WindowFlags always = Qt::Window | Qt::WindowStaysOnTopHint;
    if (!border) return always | Qt::FramelessWindowHint;
    return always | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
}

bool ReadResizable() {
    const std::string text = ReadRegistryValue(kSettingsKeyPath, "Resizable");
    // A missing Resizable value means resizable; otherwise any number other than 0 does.
    return text.empty() || NumberOf(text) != 0;
}

}  // namespace

MainForm::MainForm(Animation& animation, Sound& sound)
    : animation_(animation),
      sound_(sound),
      FPS(this),
      cover_([this] { update(); }) {
    setWindowTitle(QString::fromLatin1(kDisplayWindowTitle));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setWindowFlags(WindowFlagsWith(false));

    FPS.setEnabled(false);
    FPS.move(0, 0);
    FPS.hide();
    FPS.setAttribute(Qt::WA_TransparentForMouseEvents);

    AnimationTimer.setTimerType(Qt::PreciseTimer);
    connect(&AnimationTimer, &QTimer::timeout, this, [this] { AnimationTimer_Timer(); });
    // Each move or resize restarts this single-shot timer, so it fires only once the window has
    // rested for SizeMoveRest.
    sizeMoveRest_.setSingleShot(true);
    sizeMoveRest_.setInterval(SizeMoveRest);
    connect(&sizeMoveRest_, &QTimer::timeout, this, [this] { EndOfSizeMove(); });

    g_Sizable = ReadResizable();
    BuildContextMenu();
}

MainForm::~MainForm() {
    // The native window goes before the host window's stand-in that holds it.
    if (hostWindow_) destroy();
}

void MainForm::BuildContextMenu() {
    // Each action carries its menu id in its data, which ShowContextMenu reads back and passes to
    // MenuChoice.
    const auto add = [this](const QString& text, int id) { menu_.addAction(text)->setData(id); };
    add(QStringLiteral("korvani® tidepane"), MenuAbout);
    menu_.addSeparator();
    add(DisplayText(kChangePlaceText), MenuChangePlace);
    add(DisplayText(kSavePlaceText), MenuSavePlace);
    menu_.addSeparator();
    add(DisplayText(kNextMotifText), MenuNextMotif);
    menu_.addSeparator();
    add(DisplayText(kExitText), MenuExit);
}

void MainForm::SetSettings(clsSettingsProg* a_SettingsProg, clsSettingsMotive* a_SettingsMotiveAll,
                           clssettingsMotiveText* a_SettingsMotiveText) {
    // Kept in lent_ and handed to the animation's Prepare at every start, including each motif
    // change.
    lent_ = LentSettings{a_SettingsProg, a_SettingsMotiveAll, a_SettingsMotiveText};
}

void MainForm::PlaceFullScreen(QScreen* screen, const QRect& monitor) {
    fullScreen_ = screen ? screen : QGuiApplication::primaryScreen();
    // An empty monitor rectangle means the screen's whole geometry; with no screen at all and no
    // monitor, monitor_ stays empty and no geometry is set.
    monitor_ = monitor.isEmpty() && fullScreen_ ? fullScreen_->geometry() : monitor;
    // Without a window manager showFullScreen alone leaves a small window: take the monitor's
    // geometry first.
    if (fullScreen_) setScreen(fullScreen_);
    if (!monitor_.isEmpty()) setGeometry(monitor_);
    setWindowState(Qt::WindowFullScreen);
    // restingFrame_ is what EndOfSizeMove compares against to tell whether the window really
    // changed after a move or resize.
    restingFrame_ = geometry();
}

void MainForm::PlaceAsWallpaper(QScreen* screen, const QRect& monitor) {
    wallpaper_ = true;
    fullScreen_ = screen;
    monitor_ = monitor;
    // The wallpaper window is flagged to stay below other windows and to take neither focus nor
    // input.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint |
                   Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(false);
    setScreen(screen);
    setGeometry(monitor);
    restingFrame_ = geometry();
    // On X11 the window is also marked as a desktop window through a short-lived connection of its
    // own.
    if (QGuiApplication::platformName() == QStringLiteral("xcb")) {
        const XConnection connection;
        X11Desktop(connection).MakeDesktopWindow(static_cast<std::uint32_t>(winId()));
    }
}

void MainForm::SetPaused(bool paused) {
    // Setting the same state again does nothing and traces nothing.
    if (paused == paused_) return;
    paused_ = paused;
    Trace(std::string(paused ? "Wallpaper paused" : "Wallpaper resumed") + " on the monitor at " +
          std::to_string(monitor_.x()) + ", " + std::to_string(monitor_.y()) + "; frames presented: " +
          std::to_string(framesPresented_));
    if (paused) {
        AnimationTimer.stop();
    } else if (running_ && !closing_) {
        AnimationTimer.start();
    }
}

void MainForm::PlaceApplicationWindow(const QRect& place) {
    setWindowState(Qt::WindowNoState);
    setGeometry(place);
    restingFrame_ = place;
}

void MainForm::HostIn(std::uint32_t windowId) {
    hostId_ = windowId;
    hostWindow_ = EmbedInto(*this, windowId);
    // The watcher keeps the window at the host's size; when the host is gone the whole application
    // exits with code 0.
    host_ = std::make_unique<ForeignWindowWatcher>(
        windowId,
        [this](QSize size) {
            resize(size);
            // The scene follows the host's size behind the cover.
            if (running_) {
                cover_.Show();
                cover_.ShowOpaque();
                NextMotif(viewMode_);
            }
        },
        [] { QCoreApplication::exit(0); });
    // The size read when the watcher was made, which is empty if the host could not be read.
    resize(host_->Size());
}

QRect MainForm::HostRect() const {
    // Each call opens a new X connection for the query.
    return host_ ? XConnection().WindowRect(hostId_).value_or(QRect()) : QRect();
}

QSize MainForm::CanvasSize() const {
    // The host's size comes from the X server and is used unscaled, matching paintEvent's scale of
    // 1 for a hosted window.
    if (host_) return host_->Size();
    const qreal scale = devicePixelRatioF();
    // Full screen takes the monitor's size instead of the window's; e.g. a 1920 × 1080 monitor at
    // a pixel ratio of 1.5 gives a canvas of 2880 × 1620.
    const QSize logical = viewMode_ != ViewMode::FullScreen ? size() : monitor_.size();
    return QSize(qRound(logical.width() * scale), qRound(logical.height() * scale));
}

QRect MainForm::WindowRectOf(const QRect& inFrame) const {
    const qreal scale = devicePixelRatioF();
    // At scale 2 a frame rectangle 10, 10, 5, 5 becomes 5, 5, 2.5, 2.5, and toAlignedRect widens
    // it to 5, 5, 3, 3 so no partly covered window pixel is left out.
    if (host_ || scale == 1.0) return inFrame;
    return QRectF(inFrame.x() / scale, inFrame.y() / scale, inFrame.width() / scale, inFrame.height() / scale)
        .toAlignedRect();
}

void MainForm::StartScreenSaver(ViewMode a_Viewmode, bool a_StartedManual) {
    Trace("StartScreenSaver, Preview: " + std::to_string(ViewModeNumber(a_Viewmode)));
    closing_ = false;
    viewMode_ = a_Viewmode;
    bool_StartedManual = a_StartedManual;
    // Showing the window first lets CanvasSize read the shown window's size and pixel ratio.
    show();

    const QSize canvas = CanvasSize();
    // An empty canvas only brings a warning; the animation is still prepared with it.
    if (canvas.isEmpty()) {
        QMessageBox::warning(this, QString::fromLatin1(kDisplayWindowTitle),
                             DisplayText(kDesktopSizeUnknown));
    }
    animation_.Prepare(viewMode_, canvas, lent_);
    show();
    if (!wallpaper_) activateWindow();

    // Music starts only while none plays, so a motif change keeps the current music; a preview
    // never starts it, and mayPlayMusic_, when set, can refuse it.
    if (!sound_.IsMusicPlaying() && viewMode_ != ViewMode::Preview && (!mayPlayMusic_ || mayPlayMusic_())) {
        const std::string music = animation_.BackgroundSound();
        if (!music.empty() && !sound_.StartMusic(music, animation_.LoopSound())) {
            Trace("StartMusic failed, no music: " + music);
        }
    }
    StartAnimationTimer();
    // The cover stays opaque until the motif's first frame is on the screen.
    if (viewMode_ != ViewMode::Preview) {
        cover_.Show();
        cover_.ShowOpaque();
        // The next presented frame sees this flag and starts the fade-in.
        fadeInPending_ = true;
    }
    update();
}

void MainForm::StartAnimationTimer() {
    running_ = true;
    AnimationTimer.setInterval(FrameIntervalMs(animation_.FrameRate()));
    // A paused form gets its interval but no running timer; SetPaused(false) starts it later.
    if (!paused_) AnimationTimer.start();
}

void MainForm::ResumeAnimationTimer() {
    if (running_ && !closing_ && !paused_) AnimationTimer.start();
}

void MainForm::StopAnimationTimer() {
    AnimationTimer.stop();
    // close() leads to closeEvent, which ends the run and tells the owners, guarded by closing_ so
    // that happens once.
    close();
}

void MainForm::EndScreenSaver(bool a_ForceStop) {
    sound_.StopMusic();
    // Without force only a full-screen run ends; in the other modes a key or click merely stops
    // the music.
    if (!a_ForceStop && viewMode_ != ViewMode::FullScreen) return;
    running_ = false;
    StopAnimationTimer();
    RestoreSystemSettings();
}

// Brings back the cursor that a hideCursor order may have blanked.
void MainForm::RestoreSystemSettings() { unsetCursor(); }

void MainForm::NextMotif(ViewMode viewMode) {
    // Does nothing once the run has stopped; the timer is stopped so no tick arrives while the
    // next motif is prepared.
    if (!running_) return;
    AnimationTimer.stop();
    animation_.EndMotif();
    // StartScreenSaver's Prepare carries out the change EndMotif flagged and puts the opaque cover
    // up again.
    StartScreenSaver(viewMode, false);
}

void MainForm::AnimationTimer_Timer() {
    const FrameOrders orders = animation_.FrameTick(viewMode_, bool_StartedManual, running_);
    FPS.setVisible(orders.showFps);
    if (orders.fpsText) {
        FPS.setText(QString::fromStdString(*orders.fpsText));
        FPS.adjustSize();
    }
    if (orders.present) {
        // Only the first presented frame starts sinceFirstFrame_, which closeEvent uses to trace
        // the frame count over time.
        if (framesPresented_++ == 0) sinceFirstFrame_.start();
        // A partial change repaints only its rectangles, converted from frame pixels to window
        // pixels.
        if (orders.changed) {
            QRegion inWindow;
            for (const QRect& part : *orders.changed) inWindow += WindowRectOf(part);
            update(inWindow);
        } else {
            update();
        }
        // The fade-in begins only once a frame of the new motif has been asked to paint, so the
        // cover clears over a real frame.
        if (std::exchange(fadeInPending_, false)) cover_.StartFadeInTimer();
    }
    if (orders.startFadeOut) {
        cover_.Show();
        cover_.StartFadeOutTimer();
    }
    // Once set, mouseCheck_ stays set for this form, so from then on pointer movement can end a
    // full-screen run.
    if (orders.checkMouse) mouseCheck_ = true;
    if (orders.hideCursor && cursor().shape() != Qt::BlankCursor) setCursor(Qt::BlankCursor);
    if (orders.nextMotif) NextMotif(viewMode_);
    if (orders.resumeRunning) running_ = true;
    // A stop from the animation closes the window; closeEvent then runs EndScreenSaver(true),
    // which stops the music too.
    if (orders.stop) StopAnimationTimer();
}

bool MainForm::HasMousePositionChanged(QPoint globalPos) {
    // mouseTest_ is consulted before the view mode is checked, so it sees every position passed
    // in.
    const bool moved = mouseTest_.HasMoved(globalPos);
    return viewMode_ == ViewMode::FullScreen && moved;
}

void MainForm::paintEvent(QPaintEvent* event) {
    // The start-up as the user sees it: the window (under its cover) and the motif's first frame.
    if (!windowPaintTraced_) {
        windowPaintTraced_ = true;
        Trace("Window on the screen " + std::to_string(MillisecondsSinceProcessStart()) +
              " ms after the program started");
    }
    if (framesPresented_ > 0 && !firstFrameTraced_) {
        firstFrameTraced_ = true;
        Trace("First frame on the screen " + std::to_string(MillisecondsSinceProcessStart()) +
              " ms after the program started");
    }
    QPainter painter(this);
    const PixelArray& frame = animation_.Frame();
    // An empty frame paints the whole window black.
    if (frame.IsEmpty()) {
        painter.fillRect(rect(), Qt::black);
    } else {
        // The frame's bytes are blue, green, red, unused: RGB32 as it lies in memory. Only the
        // parts asked for are drawn; the rest of the window still shows them. The frame has
        // device pixels: on a scaled screen one window pixel shows several of them.
        QImage image(frame.Data(), frame.Width(), frame.Height(), static_cast<qsizetype>(frame.Stride()),
                     QImage::Format_RGB32);
        // A hosted window draws at scale 1, matching CanvasSize, which uses the host's size
        // unscaled.
        const qreal scale = host_ ? 1.0 : devicePixelRatioF();
        image.setDevicePixelRatio(scale);
        // shown is the frame's extent in window pixels; e.g. a 2880 × 1620 frame at scale 1.5
        // covers 1920 × 1080.
        const QRect shown = WindowRectOf(image.rect());
        for (const QRect& part : event->region()) {
            const QRect inWindow = part & shown;
            if (inWindow.isEmpty()) continue;
            const QRectF inFrame(inWindow.x() * scale, inWindow.y() * scale, inWindow.width() * scale,
                                 inWindow.height() * scale);
            // Each damaged part is clipped to the frame, mapped back to frame pixels and drawn;
            // the source is also clipped to the image so rounding never reads past its edge.
            painter.drawImage(QRectF(inWindow), image, inFrame & QRectF(image.rect()));
        }
        // Window area right of or below the frame is filled black.
        if (shown.width() < width()) painter.fillRect(shown.width(), 0, width() - shown.width(), height(), Qt::black);
        if (shown.height() < height()) {
            painter.fillRect(0, shown.height(), width(), height() - shown.height(), Qt::black);
        }
    }
    // The cover is drawn last, over the frame and the black margins.
    cover_.Paint(painter, rect());
}

void MainForm::keyPressEvent(QKeyEvent* /*event*/) {
    // Any key counts; the event's details are not read.
    if (!IgnoresInput()) EndScreenSaver(false);
}

void MainForm::mousePressEvent(QMouseEvent* /*event*/) {
    if (IgnoresInput()) return;
    // A closed or fully transparent cover lets the click end the run as a key press would.
    if (!cover_.TakesInput()) {
        EndScreenSaver(false);
        return;
    }
    const frmFade::InputAction action = cover_.MousePress(viewMode_);
    // When the cover's answer is to end the screen saver the window closes; the cover closes in
    // every case.
    if (action == frmFade::InputAction::EndScreenSaver) close();
    cover_.Close();
}

void MainForm::mouseMoveEvent(QMouseEvent* event) {
    if (IgnoresInput()) return;
    const QPoint pos = event->globalPosition().toPoint();
    if (cover_.TakesInput()) {
        if (cover_.MouseMove(pos, viewMode_) == frmFade::InputAction::EndScreenSaver) {
            hide();
            close();
            cover_.Close();
        }
        return;
    }
    // Away from the cover, movement ends the run only after the animation has asked for mouse
    // checks, and only in full screen.
    if (mouseCheck_ && HasMousePositionChanged(pos)) EndScreenSaver(false);
    // In the application window, moving the pointer over a resizable borderless window brings up
    // its border so it can be moved or sized.
    if (viewMode_ == ViewMode::Window && g_Sizable && !borderShown_ && !closing_) AddWindowBorder();
}

void MainForm::mouseReleaseEvent(QMouseEvent* event) {
    if (viewMode_ == ViewMode::Window && event->button() == Qt::RightButton && !closing_) {
        ShowContextMenu(event->globalPosition().toPoint());
    }
}

void MainForm::ShowContextMenu(QPoint globalPos) {
    // While the menu is open, exec runs its own event loop and the timer ticks at
    // MenuFrameInterval; the old interval is set again once exec returns.
    const int interval = AnimationTimer.interval();
    AnimationTimer.setInterval(MenuFrameInterval);
    const QAction* chosen = menu_.exec(globalPos);
    AnimationTimer.setInterval(interval);
    // A dismissed menu gives no action and id 0, which MenuChoice ignores.
    MenuChoice(chosen ? chosen->data().toInt() : 0);
}

void MainForm::MenuChoice(int id) {
    switch (id) {
    case MenuExit: EndScreenSaver(true); break;
    case MenuAbout: ShowAbout(); break;
    case MenuChangePlace: AddWindowBorder(); break;
    case MenuSavePlace: SaveWindowBorder(); break;
    case MenuNextMotif: NextMotif(viewMode_); break;
    default: break;
    }
}

void MainForm::ShowAbout() {
    auto* about = new QMessageBox(QMessageBox::NoIcon, QStringLiteral("korvani® tidepane"),
                                  QStringLiteral("korvani® tidepane %1")
                                      .arg(QCoreApplication::applicationVersion()),
                                  QMessageBox::Ok, this);
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->setWindowFlag(Qt::WindowStaysOnTopHint);
    about->show();
}

void MainForm::SetBorder(bool border) {
    // The outer rectangle stays where it is; the client area gives up or takes back the frame.
    const QRect outer = frameGeometry();
    // Changing the window flags hides the widget, so it is shown again; processEvents then lets
    // the new frame take effect before client and frame geometry are compared.
    setWindowFlags(WindowFlagsWith(border));
    show();
    QCoreApplication::processEvents();
    const QRect client = geometry();
    const QRect frame = frameGeometry();
    // With a 30 px caption and 5 px borders the client rectangle becomes outer shrunk by 5 on the
    // left, right and bottom and by 30 at the top; without a border the offsets are zero and the
    // client fills outer.
    setGeometry(outer.adjusted(client.left() - frame.left(), client.top() - frame.top(),
                               client.right() - frame.right(), client.bottom() - frame.bottom()));
    borderShown_ = border;
    // restingFrame_ takes the new frame, so the border change itself is not taken for a user move
    // or resize.
    restingFrame_ = frameGeometry();
}

void MainForm::AddWindowBorder() { SetBorder(true); }

void MainForm::RemoveWindowBorder() { SetBorder(false); }

void MainForm::SaveWindowBorder() {
    const QRect outer = frameGeometry();
    // The outer frame, border included, is written as decimal text under PosX, PosY, PosW and
    // PosH; a failed write is only traced.
    const Status saved = WriteRegistryTree({{std::string(kSettingsKeyPath),
                                             {{"PosX", DecimalText(outer.x())},
                                              {"PosY", DecimalText(outer.y())},
                                              {"PosW", DecimalText(outer.width())},
                                              {"PosH", DecimalText(outer.height())}}}});
    if (!saved) Trace("SaveWindowBorder: " + saved.reason());
}

void MainForm::resizeEvent(QResizeEvent* /*event*/) {
    // Only a resize of a running window sets resized_, so a move alone never brings a motif
    // change.
    if (running_) resized_ = true;
    SizeOrPlaceChanged();
}

void MainForm::moveEvent(QMoveEvent* /*event*/) { SizeOrPlaceChanged(); }

void MainForm::SizeOrPlaceChanged() {
    // A move or resize by the user has ended when the window rests for a moment.
    if (viewMode_ == ViewMode::Window && running_) sizeMoveRest_.start();
}

void MainForm::EndOfSizeMove() {
    // Nothing happens unless the window was resized, its frame differs from the last resting one,
    // and it is not closing; a resize dragged back to the old size brings no new motif.
    if (!resized_ || frameGeometry() == restingFrame_ || closing_) return;
    resized_ = false;
    cover_.Show();
    cover_.ShowOpaque();
    // repaint draws the opaque cover at once, before the border is removed and the motif restarts.
    repaint();
    RemoveWindowBorder();
    // NextMotif prepares the animation for the new canvas size behind the cover.
    NextMotif(viewMode_);
}

void MainForm::closeEvent(QCloseEvent* event) {
    // closing_ lets the body run only once, even when close is called again from within it; only
    // the next StartScreenSaver clears it.
    if (!closing_) {
        closing_ = true;
        Trace("Form_Unload");
        if (framesPresented_ > 0) {
            Trace("Frames presented: " + std::to_string(framesPresented_) + " in " +
                  std::to_string(sinceFirstFrame_.elapsed()) + " ms");
        }
        EndScreenSaver(true);
        cover_.Close();
        sizeMoveRest_.stop();
        // The preview callback is called only in preview mode; closed_ is called in every mode,
        // last.
        if (viewMode_ == ViewMode::Preview && previewEnded_) previewEnded_();
        if (closed_) closed_();
    }
    event->accept();
}

}  // namespace tidepane
