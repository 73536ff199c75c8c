#include "app/SaverProgram.h"

#include "app/EngineAnimation.h"
#include "app/ForeignWindow.h"
#include "app/MainForm.h"
#include "app/PreviewWindow.h"
#include "app/RunModeSettings.h"
#include "app/SingleInstance.h"
#include "dialog/QtDialogPrompts.h"
#include "dialog/SettingsForm.h"
#include "music/Sound.h"
#include "platform/QtHttp.h"
#include "platform/QtMediaDevice.h"
#include "base/Trace.h"

#include <QCoreApplication>
#include <QWindow>

#include <iostream>

namespace tidepane {

namespace {

void ReportMissingWindow(std::uint32_t windowId) {
    std::cerr << "TidepaneSaver: there is no X11 window " << windowId << " (0x" << std::hex
              << windowId << std::dec << ") to draw into.\n";
}

}  // namespace

SaverProgram::SaverProgram()
    : SaverProgram(std::make_unique<EngineAnimation>(),
                   std::make_unique<Sound>(std::make_unique<QtMediaDevice>()),
                   std::make_unique<DisplayWindowLock>()) {}

SaverProgram::SaverProgram(std::unique_ptr<Animation> animation, std::unique_ptr<Sound> sound,
                           std::unique_ptr<DisplayWindowLock> lock)
    : animation_(std::move(animation)), sound_(std::move(sound)), lock_(std::move(lock)) {}

SaverProgram::~SaverProgram() {
    // The windows go before the animation and the music they use.
    settings_.reset();
    form_.reset();
    preview_.reset();
}

SaverProgram::Outcome SaverProgram::Start(const std::vector<std::string>& arguments,
                                          std::string_view environmentWindow) {
    const HostingRequest hosting = ReadHostingRequest(arguments, environmentWindow);
    switch (hosting.kind) {
    case HostingRequest::Kind::Window: return RunHosted(hosting.windowId);
    case HostingRequest::Kind::RootWindow: return RunScreenSaver();
    case HostingRequest::Kind::Malformed: return Outcome::Ended;
    case HostingRequest::Kind::None: break;
    }
    const std::string commandLine = JoinCommandLine(arguments);
    switch (ChooseStartPath(commandLine)) {
    case StartPath::RunScreenSaver: return RunScreenSaver();
    case StartPath::Configuration: return StartConfiguration(GetHandleFromCommandLine(commandLine));
    case StartPath::PasswordChange: return PasswordChange();
    case StartPath::Preview: return StartPreview(GetHandleFromCommandLine(commandLine));
    case StartPath::End: break;
    }
    return Outcome::Ended;
}

MainForm& SaverProgram::CreateForm() {
    form_ = std::make_unique<MainForm>(*animation_, *sound_);
    return *form_;
}

SaverProgram::Outcome SaverProgram::RunScreenSaver() {
    // A second start while the display window is open ends quietly.
    if (!FindNoDisplayWindow(*lock_)) return Outcome::Ended;
    const bool startedManual = true;
    const RunModeSettings mode = ReadRunModeSettings();

    MainForm& form = CreateForm();
    if (mode.applicationMode) form.PlaceApplicationWindow(mode.window);
    else form.PlaceFullScreen();
    form.show();

    // Cover the window while the first motif is prepared.
    form.Cover().Show();
    form.Cover().ShowOpaque();
    form.repaint();
    QCoreApplication::processEvents();

    form.StartScreenSaver(mode.applicationMode ? ViewMode::Window : ViewMode::FullScreen, startedManual);
    return Outcome::Running;
}

SaverProgram::Outcome SaverProgram::RunHosted(std::uint32_t windowId) {
    if (!XConnection().WindowSize(windowId)) {
        ReportMissingWindow(windowId);
        return Outcome::Failed;
    }
    Trace("Hosted in window " + std::to_string(windowId));
    MainForm& form = CreateForm();
    form.HostIn(windowId);
    form.show();
    form.Cover().Show();
    form.Cover().ShowOpaque();
    form.repaint();
    QCoreApplication::processEvents();
    form.StartScreenSaver(ViewMode::FullScreen, true);
    return Outcome::Running;
}

SaverProgram::Outcome SaverProgram::StartPreview(std::int32_t parentId) {
    if (!FindNoDisplayWindow(*lock_)) return Outcome::Ended;
    const auto windowId = static_cast<std::uint32_t>(parentId);
    preview_ = std::make_unique<frmScrPreview>();
    if (parentId <= 0 || !tidepane::StartPreview(*preview_, windowId, previewParent_)) {
        preview_.reset();
        ReportMissingWindow(windowId);
        return Outcome::Failed;
    }
    return Outcome::Running;
}

SaverProgram::Outcome SaverProgram::StartConfiguration(std::int32_t ownerId) {
    Trace("Configuration, owner window " + std::to_string(ownerId));
    prompts_ = std::make_unique<QtDialogPrompts>();
    http_ = std::make_unique<QtHttp>();
    settings_ = std::make_unique<SettingsForm>(*sound_, *prompts_, *http_);
    // The window stays above the host's dialog that asked for it, when that window exists.
    const auto ownerWindow = static_cast<std::uint32_t>(ownerId);
    if (ownerId > 0 && XConnection().WindowSize(ownerWindow)) {
        settingsOwner_.reset(QWindow::fromWinId(ownerWindow));
        settings_->winId();
        settings_->windowHandle()->setTransientParent(settingsOwner_.get());
    }
    settings_->show();
    return Outcome::Running;
}

SaverProgram::Outcome SaverProgram::PasswordChange() {
    Trace("Password change requested: the screen saver keeps no password of its own here");
    return Outcome::Ended;
}

}  // namespace tidepane
