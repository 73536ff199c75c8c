// The settings window and motif packages: opening one as the file manager asks for it, and
// the "Motif" menu's import and export.

#include <QMenu>
#include <QTemporaryDir>

#include <filesystem>

#include "base/SpecialFolders.h"
#include "dialog/widgets/FileDialog.h"
#include "dialog/widgets/UiText.h"
#include "dialog/window/SettingsForm.h"
#include "settings/motif/MotifPackage.h"
#include "settings/motif/ProfileFile.h"

namespace tidepane {

namespace {

constexpr std::int32_t kPackageRefusedText = 1319;
constexpr std::int32_t kExportPackageText = 1450;
constexpr std::int32_t kImportPackageText = 1451;
constexpr std::int32_t kPackageFilterText = 1452;
constexpr std::int32_t kPackageNotWrittenText = 1453;
constexpr std::int32_t kPackageWrittenText = 1454;
const QString kPackageExtension = QStringLiteral("tidepane");

std::vector<FileFilter> PackageFilters() {
    return {{UiText(kPackageFilterText) + QStringLiteral(" (*.tidepane)"), QStringLiteral("*.tidepane")}};
}

}  // namespace

// This is called from BuildMotifMenu once the video entry exists. A separator comes first, then
// two entries whose texts are set by the LanguageChanged handler.
void SettingsForm::AddPackageActions() {
    motifMenu_->addSeparator();
    exportPackageAction_ = motifMenu_->addAction(QString());
    importPackageAction_ = motifMenu_->addAction(QString());
    connect(exportPackageAction_, &QAction::triggered, this, &SettingsForm::ExportPackage);
    connect(importPackageAction_, &QAction::triggered, this, &SettingsForm::ImportChosenPackage);
    connect(this, &SettingsForm::LanguageChanged, this, [this] {
        exportPackageAction_->setText(UiText(kExportPackageText));
        importPackageAction_->setText(UiText(kImportPackageText));
    });
}

void SettingsForm::ImportChosenPackage() {
    QString pathBox = PathTextOf(MotifFolder());
    if (!ShowFileDialog(prompts_, this, false, UiText(kImportPackageText), PackageFilters(), kPackageExtension,
                        pathBox, FileDialogView::List) ||
        pathBox.isEmpty()) {
        return;
    }
    OpenMotifPackage(FileNameOf(pathBox));
}

void SettingsForm::ExportPackage() {
    const std::string picture = SettingsProg.m_BackgroundImage;
    // The proposed name is the picture's stem in the motif folder. For example, a picture sea.jpg
    // gives sea.tidepane there. With no picture the stem is empty, giving ".tidepane".
    QString pathBox = PathTextOf(
        (std::filesystem::path(MotifFolder()) / std::filesystem::path(picture).stem()).string() + ".tidepane");
    if (!ShowFileDialog(prompts_, this, true, UiText(kExportPackageText), PackageFilters(), kPackageExtension,
                        pathBox, FileDialogView::List) ||
        pathBox.isEmpty()) {
        return;
    }
    const std::string packageFile = FileNameOf(pathBox);
    // The motif as edited goes into the package through a profile of its own, so unsaved
    // changes are in it and the stored profile stays as it is.
    const QTemporaryDir folder;
    // The temporary profile takes the picture's stem plus ".mtp". QTemporaryDir deletes the folder
    // when it goes out of scope at the end of this method, after the package has been written.
    const std::string profile = (std::filesystem::path(folder.path().toStdString()) /
                                 std::filesystem::path(picture).stem()).string() + ".mtp";
    // Without a valid temporary folder, the status is a failure, so the package step below is
    // skipped.
    Status written = folder.isValid() ? SaveProfileFile(CurrentDocument(), profile)
                                      : Status(Failure{"no temporary folder for the profile"});
    if (written) {
        MotifPackageSource motif;
        motif.profile = profile;
        motif.picture = picture;
        motif.music = musicPage_->BackgroundSound();
        written = WriteMotifPackage(motif, packageFile);
    }
    // A failure from either step, the profile or the package, is reported with the path and
    // reason.
    if (!written) {
        ReportRefusedFile(kPackageNotWrittenText, packageFile, QString::fromStdString(written.reason()));
        return;
    }
    prompts_.ShowMessage(this, UiText(kPackageWrittenText) + QLatin1Char('\n') + PathTextOf(packageFile),
                         MessageIcon::Information);
}

void SettingsForm::OpenMotifPackage(const std::string& packageFile) {
    // The package is unpacked into the motif folder. On failure nothing in the settings changes.
    const Result<ImportedMotif> imported = ImportMotifPackage(packageFile, MotifFolder());
    if (!imported) {
        ReportRefusedFile(kPackageRefusedText, packageFile, QString::fromStdString(imported.reason()));
        return;
    }
    const ImportedMotif& motif = imported.value();
    SettingsProg.m_BackgroundImage = motif.picture;
    ShowBackgroundPath();
    SettingsProg.m_BackgroundMTP = motif.profile;
    // The profile refers to the imported picture, which is set just before. A profile LoadINI
    // refuses is reported there, and the picture stays set.
    LoadINI();
    // The current music is replaced only when the package carries music.
    if (!motif.music.empty()) musicPage_->SetBackgroundSound(motif.music);
    BackgroundPictureChanged();
}

}  // namespace tidepane
