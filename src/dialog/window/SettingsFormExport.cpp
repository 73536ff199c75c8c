// The settings window's "Motif" menu: the motif as edited, unsaved changes included, as a video.

#include <QMenuBar>

#include "dialog/export/VideoExportDialog.h"
#include "dialog/widgets/UiText.h"
#include "dialog/window/SettingsForm.h"
#include "settings/motif/ProfileFile.h"

namespace tidepane {

namespace {

constexpr std::int32_t kMotifMenuText = 1318;
constexpr std::int32_t kExportVideoText = 1300;

}  // namespace

// Both entries are created with empty text and get their words only from the LanguageChanged
// handler below, so they stay blank until ChangeLanguage has run once. The package entries are
// added after the video entry, so they appear below it.
void SettingsForm::BuildMotifMenu() {
    motifMenu_ = menuBar()->addMenu(QString());
    exportVideoAction_ = motifMenu_->addAction(QString());
    connect(exportVideoAction_, &QAction::triggered, this, &SettingsForm::ShowVideoExport);
    AddPackageActions();
    connect(this, &SettingsForm::LanguageChanged, this, [this] {
        motifMenu_->setTitle(UiText(kMotifMenuText));
        exportVideoAction_->setText(UiText(kExportVideoText));
        if (videoExport_ != nullptr) videoExport_->ChangeLanguage();
    });
}

void SettingsForm::ShowVideoExport() {
    // The dialog is created on the first call and kept in videoExport_, so later calls only show
    // it and bring it to the front. Its callback first writes the current document to the profile
    // file the dialog names. If that write fails, it returns the reason. If it succeeds, it
    // returns the picture and music as they are at that moment, so unsaved edits go into the
    // video.
    if (videoExport_ == nullptr) {
        videoExport_ = new VideoExportDialog(
            prompts_,
            [this](const std::string& profileFile) -> Result<EditedMotif> {
                if (const Status saved = SaveProfileFile(CurrentDocument(), profileFile); !saved) {
                    return Failure{saved.reason()};
                }
                return EditedMotif{SettingsProg.m_BackgroundImage, musicPage_->BackgroundSound()};
            },
            this);
        // The file is proposed from the picture only when the dialog is created, not each time it
        // is shown.
        videoExport_->ProposeFileFor(SettingsProg.m_BackgroundImage);
    }
    videoExport_->show();
    videoExport_->raise();
    videoExport_->activateWindow();
}

}  // namespace tidepane
