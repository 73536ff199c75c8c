/*
 * Lays out the export form and turns it into a VideoExportRequest. On Export, the writer callback
 * writes the edited motif's profile into a scratch folder, the request is filled from the
 * controls, and the request is handed to the job. The job's Progress and Ended signals drive the
 * progress bar, the status text and the Show-in-folder button. SetRunning locks the form while a
 * job runs and enables Cancel only then. The file's extension follows the chosen format when the
 * format changes, when a file is proposed and when one is chosen.
 */
#include "dialog/export/VideoExportDialog.h"

#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QStandardPaths>
#include <QUrl>
#include <QVBoxLayout>

#include <array>
#include <filesystem>

#include "dialog/widgets/FileDialog.h"
#include "dialog/widgets/ToolTip.h"
#include "dialog/widgets/UiText.h"

namespace tidepane {

namespace {

constexpr std::int32_t kTitleText = 1301;
constexpr std::int32_t kFormatText = 1302;
constexpr std::int32_t kSizeText = 1303;
constexpr std::int32_t kSecondsText = 1304;
constexpr std::int32_t kLoopText = 1305;
constexpr std::int32_t kMusicText = 1306;
constexpr std::int32_t kFileText = 1307;
constexpr std::int32_t kChooseText = 1308;
constexpr std::int32_t kExportText = 1309;
constexpr std::int32_t kCancelText = 1310;
constexpr std::int32_t kShowInFolderText = 1311;
constexpr std::int32_t kCloseText = 1312;
constexpr std::int32_t kPictureSizeText = 1313;
constexpr std::int32_t kWrittenText = 1314;
constexpr std::int32_t kCancelledText = 1315;
constexpr std::int32_t kFailedText = 1316;
constexpr std::int32_t kExportingText = 1317;

struct FormatChoice {
    const char* label;
    const char* extension;
};
constexpr std::array<FormatChoice, 4> kFormats = {{
    {"WebM (VP9, Opus)", "webm"},
    {"MP4 (H.264, AAC)", "mp4"},
    {"WebP", "webp"},
    {"GIF", "gif"},
}};

// The sizes offered; the first, 0 x 0, is the picture's own.
constexpr std::array<std::pair<int, int>, 4> kSizes = {{{0, 0}, {1920, 1080}, {1280, 720}, {640, 360}}};

constexpr int kDefaultSeconds = 10;
constexpr int kMaxSeconds = 3600;

}  // namespace

VideoExportDialog::VideoExportDialog(DialogPrompts& prompts, EditedMotifWriter writeMotif, QWidget* parent)
    : QDialog(parent), prompts_(prompts), writeMotif_(std::move(writeMotif)) {
    // Items are added in kFormats order, so Extension can index kFormats by the box's current
    // index.
    for (const FormatChoice& format : kFormats) format_.addItem(QString::fromLatin1(format.label));
    // These are empty placeholders, one per kSizes entry; ChangeLanguage gives them their texts,
    // because the first one needs the current language.
    for (std::size_t i = 0; i < kSizes.size(); ++i) size_.addItem(QString());
    seconds_.setRange(1, kMaxSeconds);
    seconds_.setValue(kDefaultSeconds);
    loop_.setChecked(true);
    music_.setChecked(true);
    // A range of 0..1 at value 0 shows an empty bar rather than a busy indicator until the first
    // Progress report.
    progress_.setRange(0, 1);
    progress_.setValue(0);
    status_.setWordWrap(true);
    showFolder_.setVisible(false);
    for (auto [label, control] : {std::pair<QLabel*, QWidget*>{&formatLabel_, &format_}, {&sizeLabel_, &size_},
                                  {&secondsLabel_, &seconds_}, {&fileLabel_, &file_}}) {
        label->setBuddy(control);
    }

    auto* form = new QFormLayout;
    form->addRow(&formatLabel_, &format_);
    form->addRow(&sizeLabel_, &size_);
    form->addRow(&secondsLabel_, &seconds_);
    form->addRow(QString(), &loop_);
    form->addRow(QString(), &music_);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(&file_, 1);
    fileRow->addWidget(&choose_);
    form->addRow(&fileLabel_, fileRow);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(&showFolder_);
    buttons->addStretch(1);
    for (QPushButton* button : {&export_, &cancel_, &close_}) buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(&progress_);
    layout->addWidget(&status_);
    layout->addLayout(buttons);
    export_.setDefault(true);
    SetRunning(false);

    // Keeps the folder and base name and swaps only the extension; for example, /v/sea.webm
    // becomes /v/sea.gif when GIF is chosen. An empty path stays empty.
    connect(&format_, &QComboBox::currentIndexChanged, this, [this] {
        if (file_.text().isEmpty()) return;
        const QFileInfo file(file_.text());
        file_.setText(file.dir().filePath(file.completeBaseName() + QLatin1Char('.') + Extension()));
    });
    connect(&choose_, &QPushButton::clicked, this, &VideoExportDialog::ChooseFile);
    connect(&export_, &QPushButton::clicked, this, &VideoExportDialog::StartExport);
    // Cancel goes straight to the job; the dialog learns of the end only through Ended.
    connect(&cancel_, &QPushButton::clicked, &job_, &VideoExportJob::Cancel);
    connect(&close_, &QPushButton::clicked, this, &QDialog::close);
    // Opens the folder of the last written file, not of the file box, which may have been edited
    // since.
    connect(&showFolder_, &QPushButton::clicked, this, [this] {
        prompts_.OpenUrl(QUrl::fromLocalFile(QFileInfo(written_).absolutePath()));
    });
    connect(&job_, &VideoExportJob::Progress, this, &VideoExportDialog::ShowProgress);
    connect(&job_, &VideoExportJob::Ended, this, &VideoExportDialog::ShowEnd);
    ChangeLanguage();
}

void VideoExportDialog::ProposeFileFor(const std::string& picture) {
    // While an export runs, the file box is left as it is.
    if (job_.IsRunning()) return;
    QString folder = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
    // Falls back to the home folder when the system names no video folder or that folder does not
    // exist.
    if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
    // Without a picture the name is tidepane; with /p/beach.jpg and the first format, the proposal
    // is beach.webm in the video folder.
    const QString name = picture.empty() ? QStringLiteral("tidepane") : QFileInfo(PathTextOf(picture)).completeBaseName();
    file_.setText(QDir(folder).filePath(name + QLatin1Char('.') + Extension()));
}

void VideoExportDialog::ChangeLanguage() {
    setWindowTitle(UiText(kTitleText));
    formatLabel_.setText(UiText(kFormatText));
    sizeLabel_.setText(UiText(kSizeText));
    secondsLabel_.setText(UiText(kSecondsText));
    loop_.setText(UiText(kLoopText));
    music_.setText(UiText(kMusicText));
    fileLabel_.setText(UiText(kFileText));
    choose_.setText(UiText(kChooseText));
    export_.setText(UiText(kExportText));
    cancel_.setText(UiText(kCancelText));
    showFolder_.setText(UiText(kShowInFolderText));
    close_.setText(UiText(kCloseText));
    size_.setItemText(0, UiText(kPictureSizeText));
    // Entry 0 stands for the picture's own size and gets a text; the others show their pixel
    // sizes, for example 1280 × 720.
    for (std::size_t i = 1; i < kSizes.size(); ++i) {
        size_.setItemText(static_cast<int>(i), QStringLiteral("%1 × %2").arg(kSizes[i].first).arg(kSizes[i].second));
    }
    for (QWidget* control : std::initializer_list<QWidget*>{&format_, &size_, &seconds_, &file_, &loop_, &music_,
                                                            &choose_, &export_, &cancel_, &showFolder_, &close_}) {
        SetAccessibleTexts(*control, QString());
    }
    SetAccessibleTexts(progress_, UiText(kExportingText));
}

QString VideoExportDialog::Extension() const {
    // currentIndex is -1 when the box has no current item; clamping to 0 falls back to the first
    // format.
    return QString::fromLatin1(kFormats[static_cast<std::size_t>(std::max(format_.currentIndex(), 0))].extension);
}

void VideoExportDialog::ChooseFile() {
    QString pathBox = file_.text();
    const QString extension = Extension();
    const std::vector<FileFilter> filters = {
        {format_.currentText() + QStringLiteral(" (*.") + extension + QLatin1Char(')'), QStringLiteral("*.") + extension}};
    // The file box changes only when ShowFileDialog returns true, so cancelling the file dialog
    // keeps the old path.
    if (ShowFileDialog(prompts_, this, true, UiText(kTitleText), filters, extension, pathBox, FileDialogView::List)) {
        file_.setText(pathBox);
    }
}

void VideoExportDialog::StartExport() {
    // Ignored while a job runs or while the path is blank; whitespace alone counts as blank.
    if (job_.IsRunning() || file_.text().trimmed().isEmpty()) return;
    showFolder_.setVisible(false);
    // The profile goes into the dialog's temporary folder under a fixed name, so each export
    // overwrites the previous export's profile.
    const QString profile = scratch_.filePath(QStringLiteral("motif.mtp"));
    const Result<EditedMotif> motif = writeMotif_(FileNameOf(profile));
    // If the writer fails, the attempt ends as a failed export with the writer's reason, and the
    // tool is never started.
    if (!motif) {
        ShowEnd(VideoExportJob::Outcome::Failed, QString::fromStdString(motif.reason()));
        return;
    }
    VideoExportRequest request;
    request.profile = profile;
    request.picture = PathTextOf(motif.value().picture);
    // With music unchecked the path is empty, which ExportVideoArguments turns into --no-music.
    request.music = music_.isChecked() ? PathTextOf(motif.value().music) : QString();
    request.out = file_.text().trimmed();
    request.seconds = seconds_.value();
    // Size entry 0 gives 0 x 0, which ExportVideoArguments leaves out of the command line.
    std::tie(request.width, request.height) = kSizes[static_cast<std::size_t>(std::max(size_.currentIndex(), 0))];
    request.loop = loop_.isChecked();
    // Stored before the start, so Show in folder refers to this export even if the file box
    // changes during it.
    written_ = request.out;
    progress_.setRange(0, 1);
    progress_.setValue(0);
    status_.setText(UiText(kExportingText));
    SetRunning(true);
    job_.Start(request);
}

void VideoExportDialog::ShowProgress(long long done, long long total) {
    // The job reports frame counts, and the bar takes them as int.
    progress_.setRange(0, static_cast<int>(total));
    progress_.setValue(static_cast<int>(done));
}

void VideoExportDialog::ShowEnd(VideoExportJob::Outcome outcome, const QString& reason) {
    SetRunning(false);
    switch (outcome) {
    case VideoExportJob::Outcome::Written:
        // On success the bar is filled, even if the last progress line did not reach the total.
        progress_.setValue(progress_.maximum());
        status_.setText(UiText(kWrittenText));
        showFolder_.setVisible(true);
        break;
    case VideoExportJob::Outcome::Cancelled: status_.setText(UiText(kCancelledText)); break;
    // The tool's reason goes on its own line under the failure text; the reason may be empty.
    case VideoExportJob::Outcome::Failed: status_.setText(UiText(kFailedText) + QLatin1Char('\n') + reason); break;
    }
    // The accessible texts follow the status, so assistive tools read the outcome.
    SetAccessibleTexts(status_, status_.text());
}

void VideoExportDialog::SetRunning(bool running) {
    // Close and Show in folder are not in this list, so the dialog can still be closed during an
    // export.
    for (QWidget* control : std::initializer_list<QWidget*>{&format_, &size_, &seconds_, &loop_, &music_, &file_,
                                                            &choose_, &export_}) {
        control->setEnabled(!running);
    }
    cancel_.setEnabled(running);
}

}  // namespace tidepane
