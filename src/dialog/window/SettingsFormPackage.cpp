// The settings window opening a motif package, as the file manager asks for it.

#include "base/SpecialFolders.h"
#include "dialog/window/SettingsForm.h"
#include "settings/motif/MotifPackage.h"

namespace tidepane {

namespace {

constexpr std::int32_t kPackageRefusedText = 1319;

}  // namespace

void SettingsForm::OpenMotifPackage(const std::string& packageFile) {
    const Result<ImportedMotif> imported = ImportMotifPackage(packageFile, MotifFolder());
    if (!imported) {
        ReportRefusedFile(kPackageRefusedText, packageFile, QString::fromStdString(imported.reason()));
        return;
    }
    const ImportedMotif& motif = imported.value();
    SettingsProg.m_BackgroundImage = motif.picture;
    ShowBackgroundPath();
    SettingsProg.m_BackgroundMTP = motif.profile;
    LoadINI();
    if (!motif.music.empty()) musicPage_->SetBackgroundSound(motif.music);
    BackgroundPictureChanged();
}

}  // namespace tidepane
