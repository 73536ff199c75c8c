// The settings window's background picture and profile files.

#include <QFile>
#include <QFileInfo>

#include "base/FileFunctions.h"
#include "base/RegularFile.h"
#include "base/SpecialFolders.h"
#include "dialog/widgets/FileDialog.h"
#include "dialog/window/SettingsForm.h"
#include "dialog/widgets/Twips.h"
#include "dialog/widgets/UiText.h"
#include "settings/motif/MotifLoading.h"
#include "settings/motif/ProfileFile.h"

namespace tidepane {

namespace {

constexpr std::int32_t kInvalidPictureText = 56;
constexpr std::int32_t kProfileFoundText = 41;
constexpr std::int32_t kLoadProfileQuestionText = 42;
constexpr std::int32_t kFileExistsText = 43;
constexpr std::int32_t kOverwriteText = 44;
constexpr std::int32_t kLoadProfileTitle = 63;
constexpr std::int32_t kProfileFilterText = 64;
constexpr std::int32_t kSaveProfileTitle = 65;
constexpr std::int32_t kChooseBackgroundTitle = 66;
constexpr std::int32_t kAllPicturesText = 67;
constexpr std::int32_t kAllFilesText = 68;

// Profiles are completed with the extension the slide show and the picture's profile look for;
// names on this file system are case-sensitive, so it is written in lower case.
const QString kProfileExtension = QStringLiteral("mtp");

std::vector<FileFilter> ProfileFilters() {
    return {{UiText(kProfileFilterText) + QStringLiteral(" (*.mtp)"), QStringLiteral("*.mtp")}};
}

std::vector<FileFilter> PictureFilters() {
    return {{UiText(kAllPicturesText) + QStringLiteral(" (*.bmp;*.jpg;*.gif;*.png;*.tif)"),
             QStringLiteral("*.bmp;*.jpg;*.gif;*.png;*.tif")},
            {QStringLiteral("BMP (*.bmp)"), QStringLiteral("*.bmp")},
            {QStringLiteral("JPG (*.jpg)"), QStringLiteral("*.jpg")},
            {QStringLiteral("GIF (*.gif)"), QStringLiteral("*.gif")},
            {QStringLiteral("PNG (*.png)"), QStringLiteral("*.png")},
            {QStringLiteral("TIF (*.tif)"), QStringLiteral("*.tif")},
            {UiText(kAllFilesText) + QStringLiteral(" (*.*)"), QStringLiteral("*.*")}};
}

QString QtPath(const std::string& path) { return QString::fromStdString(path); }

// A file the profile reader can open; anything else would read as an empty profile. Checked
// without opening it, so a FIFO cannot block the window.
bool IsReadableFile(const QString& path) { return CheckRegularFile(QFile::encodeName(path).toStdString()).ok(); }

}  // namespace

PaintedBackground SettingsForm::PaintBackground(QSize targetSize, bool quiet, QPoint offset, qreal devicePixelRatio) {
    PaintedBackground painted = background_.Paint(SettingsProg.m_BackgroundImage, targetSize, offset, devicePixelRatio);
    if (!painted.loaded && !quiet) prompts_.ShowMessage(this, UiText(kInvalidPictureText), MessageIcon::Critical);
    return painted;
}

void SettingsForm::ChooseBackgroundImage() {
    QString pathBox = QtPath(SettingsProg.m_BackgroundImage);
    if (!ShowFileDialog(prompts_, this, false, UiText(kChooseBackgroundTitle), PictureFilters(), QString(), pathBox,
                        FileDialogView::Thumbnails)) {
        return;
    }
    if (!pathBox.isEmpty()) {
        SettingsProg.m_BackgroundImage = pathBox.toStdString();
        ShowBackgroundPath();
        SettingsProg.m_BackgroundMTP = ProfilePathOf(SettingsProg.m_BackgroundImage);
        if (FileExists(SettingsProg.m_BackgroundMTP) &&
            prompts_.AskYesNo(this, UiText(kProfileFoundText) + QLatin1Char('\n') + UiText(kLoadProfileQuestionText))) {
            LoadINI();
        }
    }
    // A picture that cannot be loaded is reported once, here; the pages then paint quietly.
    PaintBackground(QSize(TwipsToPixels(kPictureFrameWidthTwips), TwipsToPixels(kPictureFrameHeightTwips)), false);
    for (MotifPage* page : motifPages_) {
        if (page) page->BackgroundPictureChanged();
    }
}

void SettingsForm::LoadProfile() {
    const std::string folder = MotifFolder();
    QString pathBox = QtPath(folder);
    if (!ShowFileDialog(prompts_, this, false, UiText(kLoadProfileTitle), ProfileFilters(), kProfileExtension, pathBox,
                        FileDialogView::List)) {
        return;
    }
    if (pathBox.isEmpty() || !IsReadableFile(pathBox)) return;
    SettingsProg.m_BackgroundMTP = pathBox.toStdString();
    LoadINI();
}

void SettingsForm::LoadINI() {
    LoadMotif(SettingsProg.m_BackgroundMTP, SettingsMotiveAll, SettingsMotiveText);
    ShowMotifInPages(MotifDocumentOf(SettingsMotiveAll, SettingsMotiveText));
}

bool SettingsForm::SaveProfile(bool a_bSaveDlg) {
    // Without a picture there is no profile of its own: the dialog opens in the motif folder.
    QString pathBox = SettingsProg.m_BackgroundImage.empty() ? QtPath(MotifFolder())
                                                             : QtPath(ProfilePathOf(SettingsProg.m_BackgroundImage));
    if (!QFileInfo(pathBox).isFile()) a_bSaveDlg = true;
    if (a_bSaveDlg) {
        if (!ShowFileDialog(prompts_, this, true, UiText(kSaveProfileTitle), ProfileFilters(), kProfileExtension,
                            pathBox, FileDialogView::List)) {
            return false;
        }
        if (QFileInfo::exists(pathBox) &&
            !prompts_.AskYesNo(this, UiText(kFileExistsText) + QLatin1Char('\n') + UiText(kOverwriteText))) {
            return false;
        }
    }
    if (pathBox.isEmpty()) return false;
    SettingsProg.m_BackgroundMTP = pathBox.toStdString();
    if (const Status saved = SaveProfileFile(CurrentDocument(), SettingsProg.m_BackgroundMTP); !saved) {
        ReportSaveFailure(kProfileNotSavedText, saved);
        return false;
    }
    return true;
}

void SettingsForm::ReportSaveFailure(std::int32_t textNumber, const Status& failure) {
    prompts_.ShowMessage(this, UiText(textNumber) + QLatin1Char('\n') + QString::fromStdString(failure.reason()),
                         MessageIcon::Critical);
}

void SettingsForm::ShowBackgroundPath() {
    backgroundImageBox_.setText(QtPath(SettingsProg.m_BackgroundImage));
    backgroundImageBox_.setCursorPosition(0);
}

}  // namespace tidepane
