/*
 * Builds the music page as a Qt view over page_, a MusicPage that holds the sound state and its
 * texts. Each user action, timer tick or language change is passed to page_ first. ShowState then
 * copies captions, enabled state, info text and progress back into the widgets. ShowState also
 * starts or stops TimerSnd to match whether page_ wants polling, and each tick calls PollTick.
 */
#include "dialog/window/SettingsMusic.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLocale>
#include <QVBoxLayout>

#include "dialog/widgets/EditedText.h"
#include "dialog/widgets/FileDialog.h"
#include "dialog/widgets/ToolTip.h"
#include "dialog/widgets/UiText.h"

namespace tidepane {

namespace {

constexpr int kProgressSteps = 1000;
// The info box and progress label use a smaller print than the page.
constexpr double kSmallPrint = 0.85;

}  // namespace

SettingsMusic::SettingsMusic(Sound& sound, DialogPrompts& prompts, QWidget* parent)
    : QWidget(parent), page_(sound, QLocale::system().decimalPoint().toStdString()), prompts_(prompts) {
    ChkLoop.setText(QStringLiteral("Loop"));
    ChkLoop.setChecked(page_.LoopSound());
    LabelMP3.setReadOnly(true);
    LabelMP3.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The small print is Arial at 0.85 of the page's size; a 10-point page gives 8.5 points.
    QFont small(QStringLiteral("Arial"));
    small.setPointSizeF(font().pointSizeF() * kSmallPrint);
    LabelMP3.setFont(small);
    LabelSndProgress.setFont(small);
    // The bar counts 0 to 1000, so a progress fraction of 0.25 shows as 250.
    SndProgress.setRange(0, kProgressSteps);
    SndProgress.setTextVisible(false);
    SndProgress.setMaximumHeight(fontMetrics().height() * 2 / 3);
    SndProgress.setMaximumWidth(fontMetrics().height() * 5);
    TimerSnd.setInterval(MusicPage::kPollIntervalMs);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(&CmdBtnFindSndFile);
    buttons->addWidget(&CmdBtnPlay);
    buttons->addWidget(&ChkLoop);
    buttons->addStretch(1);
    auto* progress = new QHBoxLayout;
    progress->addWidget(&SndProgress);
    progress->addWidget(&LabelSndProgress);
    progress->addStretch(1);
    auto* frame = new QVBoxLayout(&FrameSettings);
    frame->addWidget(&LabelCaption);
    frame->addWidget(&TxSoundfile);
    frame->addLayout(buttons);
    frame->addLayout(progress);
    frame->addWidget(&LabelMP3, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(&FrameSettings);
    LabelCaption.setBuddy(&TxSoundfile);

    connect(&TxSoundfile, &QLineEdit::textChanged, this, [this](const QString& text) {
        // The new text is turned into bytes together with the stored name before being handed to
        // page_.
        page_.SetBackgroundSound(EditedBytes(page_.BackgroundSound(), text));
        ShowState();
    });
    connect(&ChkLoop, &QCheckBox::toggled, this, [this](bool loop) { page_.SetLoopSound(loop); });
    connect(&CmdBtnFindSndFile, &QPushButton::clicked, this, &SettingsMusic::ChooseFile);
    connect(&CmdBtnPlay, &QPushButton::clicked, this, [this] {
        page_.PlayClicked();
        ShowState();
    });
    connect(&TimerSnd, &QTimer::timeout, this, [this] {
        page_.PollTick();
        ShowState();
    });
    ChangeLanguage();
    ShowState();
}

void SettingsMusic::ChooseFile() {
    std::vector<FileFilter> filters;
    for (const SoundFileFilter& filter : MusicPage::FileDialogFilters()) {
        filters.push_back({QString::fromStdString(filter.label), QString::fromStdString(filter.patterns)});
    }
    QString path = TxSoundfile.text();
    if (!ShowFileDialog(prompts_, window(), false, QString::fromStdString(MusicPage::FileDialogTitle()), filters,
                        QString(), path, FileDialogView::List)) {
        return;
    }
    // setText raises textChanged, so page_ already has the edited name when FileChosen is called.
    TxSoundfile.setText(path);
    page_.FileChosen(FileNameOf(path));
    ShowState();
}

void SettingsMusic::DisplayMP3Info() {
    page_.DisplayMP3Info();
    ShowState();
}

void SettingsMusic::StopPreview() {
    // PlayClicked is called only while polling runs, to stop a playing preview. Otherwise it would
    // start one.
    if (page_.PollTimerRunning()) page_.PlayClicked();
    ShowState();
}

void SettingsMusic::ChangeLanguage() {
    page_.ChangeLanguage();
    SetAccessibleTexts(TxSoundfile, UiText(133));
    SetAccessibleTexts(ChkLoop, QString());
    // The colon is removed from text 138 before it is used as the accessible name.
    SetAccessibleTexts(LabelMP3, UiText(138).remove(QLatin1Char(':')));
    ShowState();
}

void SettingsMusic::ShowState() {
    FrameSettings.setTitle(QString::fromStdString(page_.FrameCaption()));
    LabelCaption.setText(QString::fromStdString(page_.FrameCaption()));
    CmdBtnFindSndFile.setText(QString::fromStdString(page_.FindCaption()));
    CmdBtnPlay.setText(QString::fromStdString(page_.PlayCaption()));
    CmdBtnPlay.setEnabled(page_.PlayEnabled());
    const QString info = QString::fromStdString(page_.InfoText());
    // The text is replaced only when it differs, because setPlainText on each poll tick would
    // reset the box's scroll position.
    if (LabelMP3.toPlainText() != info) LabelMP3.setPlainText(info);
    SndProgress.setValue(static_cast<int>(page_.ProgressFraction() * kProgressSteps));
    LabelSndProgress.setText(QString::fromStdString(page_.ProgressLabel()));
    SndProgress.setAccessibleName(LabelSndProgress.text());
    // start is skipped while the timer is active, because starting it again would restart its
    // interval.
    if (page_.PollTimerRunning() && !TimerSnd.isActive()) TimerSnd.start();
    if (!page_.PollTimerRunning()) TimerSnd.stop();
}

}  // namespace tidepane
