// The settings window's background picture and profile files.

#include <filesystem>

#include "base/FileFunctions.h"
#include "engine/PictureLoading.h"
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

// The first entry joins every picture pattern with semicolons, so one filter shows all five kinds.
// The last entry lets any file be picked.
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

// Whether a regular file is there under these bytes.
bool IsFile(const std::string& fileName) {
    // The error_code overload turns a missing path or a file-system error into false instead of an
    // exception.
    std::error_code error;
    return std::filesystem::is_regular_file(fileName, error);
}

}  // namespace

// The stored picture is painted at targetSize through background_. A load failure is reported
// unless quiet is set. The result is returned either way, so callers can check loaded themselves.
PaintedBackground SettingsForm::PaintBackground(QSize targetSize, bool quiet, QPoint offset, qreal devicePixelRatio) {
    PaintedBackground painted = background_.Paint(SettingsProg.m_BackgroundImage, targetSize, offset, devicePixelRatio);
    if (!painted.loaded && !quiet) {
        ReportRefusedFile(kInvalidPictureText, SettingsProg.m_BackgroundImage,
                          UiText(PictureProblemTextNumber(painted.problem)));
    }
    return painted;
}

void SettingsForm::ChooseBackgroundImage() {
    // The dialog opens at the current picture's path, in thumbnail view.
    QString pathBox = PathTextOf(SettingsProg.m_BackgroundImage);
    if (!ShowFileDialog(prompts_, this, false, UiText(kChooseBackgroundTitle), PictureFilters(), QString(), pathBox,
                        FileDialogView::Thumbnails)) {
        return;
    }
    // Cancelling returns at once. An accepted but empty path skips to the refresh at the end and
    // changes nothing.
    if (!pathBox.isEmpty()) {
        // A picture that cannot be loaded is not taken: the window keeps the one it had.
        const std::string picture = FileNameOf(pathBox);
        if (const PictureProblem problem = background_.Load(picture); problem != PictureProblem::None) {
            ReportRefusedFile(kPictureRefusedText, picture, UiText(PictureProblemTextNumber(problem)));
            return;
        }
        SettingsProg.m_BackgroundImage = picture;
        ShowBackgroundPath();
        // The profile name is derived from the new picture whether or not such a file exists. It
        // is offered for loading only if the file is there and the user says yes.
        SettingsProg.m_BackgroundMTP = ProfilePathOf(SettingsProg.m_BackgroundImage);
        if (FileExists(SettingsProg.m_BackgroundMTP) &&
            prompts_.AskYesNo(this, UiText(kProfileFoundText) + QLatin1Char('\n') + UiText(kLoadProfileQuestionText))) {
            LoadINI();
        }
    }
    BackgroundPictureChanged();
}

void SettingsForm::BackgroundPictureChanged() {
    // A picture that cannot be loaded is reported once, here; the pages then paint quietly.
    PaintBackground(QSize(TwipsToPixels(kPictureFrameWidthTwips), TwipsToPixels(kPictureFrameHeightTwips)), false);
    for (MotifPage* page : motifPages_) {
        if (page) page->BackgroundPictureChanged();
    }
}

// The previous profile name is kept so that a file LoadINI refuses does not stay as the current
// profile.
void SettingsForm::LoadProfile() {
    const std::string folder = MotifFolder();
    QString pathBox = PathTextOf(folder);
    if (!ShowFileDialog(prompts_, this, false, UiText(kLoadProfileTitle), ProfileFilters(), kProfileExtension, pathBox,
                        FileDialogView::List)) {
        return;
    }
    if (pathBox.isEmpty()) return;
    const std::string previous = SettingsProg.m_BackgroundMTP;
    SettingsProg.m_BackgroundMTP = FileNameOf(pathBox);
    if (!LoadINI()) SettingsProg.m_BackgroundMTP = previous;
}

// LoadINI reads whatever m_BackgroundMTP names, so callers set it first. A failed check reports
// its own reason, and a check that succeeds with false reports the no-profile-section text. In
// both cases nothing is loaded and false is returned. Otherwise the motif is loaded into
// SettingsMotiveAll and SettingsMotiveText and shown in the pages.
bool SettingsForm::LoadINI() {
    const std::string& fileName = SettingsProg.m_BackgroundMTP;
    const Result<bool> profile = IsMotifProfile(fileName);
    if (!profile || !profile.value()) {
        ReportRefusedFile(kNotAProfileText, fileName,
                          profile ? UiText(kNoProfileSectionText) : QString::fromStdString(profile.reason()));
        return false;
    }
    LoadMotif(fileName, SettingsMotiveAll, SettingsMotiveText);
    ShowMotifInPages(MotifDocumentOf(SettingsMotiveAll, SettingsMotiveText));
    return true;
}

// The default target is the picture's profile path. When that is not a regular file, the dialog is
// forced. This includes the motif folder used when there is no picture, since a folder is not a
// regular file. For example, with a picture whose profile already exists and a_bSaveDlg false, the
// file is overwritten without a dialog or a question.
bool SettingsForm::SaveProfile(bool a_bSaveDlg) {
    // Without a picture there is no profile of its own: the dialog opens in the motif folder.
    std::string fileName =
        SettingsProg.m_BackgroundImage.empty() ? MotifFolder() : ProfilePathOf(SettingsProg.m_BackgroundImage);
    if (!IsFile(fileName)) a_bSaveDlg = true;
    if (a_bSaveDlg) {
        QString pathBox = PathTextOf(fileName);
        if (!ShowFileDialog(prompts_, this, true, UiText(kSaveProfileTitle), ProfileFilters(), kProfileExtension,
                            pathBox, FileDialogView::List)) {
            return false;
        }
        fileName = FileNameOf(pathBox);
        // Overwriting is confirmed only for a name picked in the dialog.
        if (FileExists(fileName) &&
            !prompts_.AskYesNo(this, UiText(kFileExistsText) + QLatin1Char('\n') + UiText(kOverwriteText))) {
            return false;
        }
    }
    if (fileName.empty()) return false;
    // The name is stored before writing, so it stays the current profile even if the save below
    // fails.
    SettingsProg.m_BackgroundMTP = fileName;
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

// The message has three lines: the text, the file's path and the reason.
void SettingsForm::ReportRefusedFile(std::int32_t textNumber, const std::string& fileName, const QString& reason) {
    prompts_.ShowMessage(this, UiText(textNumber) + QLatin1Char('\n') + PathTextOf(fileName) + QLatin1Char('\n') + reason,
                         MessageIcon::Critical);
}

void SettingsForm::ShowBackgroundPath() {
    backgroundImageBox_.setText(PathTextOf(SettingsProg.m_BackgroundImage));
    // The cursor is put at 0 so that a long path shows its beginning.
    backgroundImageBox_.setCursorPosition(0);
}

}  // namespace tidepane
