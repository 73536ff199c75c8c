#pragma once
// The "Music" property page: the music file, the repeat switch, a preview with its progress
// bar, and the file's duration and tag. What it does lives in MusicPage; this widget shows it.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <string>

#include "dialog/widgets/DialogPrompts.h"
#include "dialog/window/MusicPage.h"

namespace tidepane {

class SettingsMusic final : public QWidget {
public:
    SettingsMusic(Sound& sound, DialogPrompts& prompts, QWidget* parent = nullptr);

    std::string BackgroundSound() const { return page_.BackgroundSound(); }
    // The page holds the bytes before the box shows them, so a path that is not UTF-8 stays as it was.
    void SetBackgroundSound(const std::string& file) {
        page_.SetBackgroundSound(file);
        TxSoundfile.setText(QString::fromStdString(file));
    }
    bool LoopSound() const { return ChkLoop.isChecked(); }
    void SetLoopSound(bool loop) { ChkLoop.setChecked(loop); }

    void DisplayMP3Info();
    void ChangeLanguage();
    // Ends a preview that is playing.
    void StopPreview();

    QLineEdit& SoundFileBox() { return TxSoundfile; }
    QPushButton& FindButton() { return CmdBtnFindSndFile; }
    QPushButton& PlayButton() { return CmdBtnPlay; }
    QPlainTextEdit& InfoBox() { return LabelMP3; }
    QProgressBar& Progress() { return SndProgress; }
    QLabel& ProgressLabel() { return LabelSndProgress; }

private:
    void ChooseFile();
    // Shows what the page logic holds after each event.
    void ShowState();

    MusicPage page_;
    DialogPrompts& prompts_;
    QGroupBox FrameSettings;
    QLabel LabelCaption;
    QLineEdit TxSoundfile;
    QPushButton CmdBtnFindSndFile;
    QPushButton CmdBtnPlay;
    QCheckBox ChkLoop;
    QPlainTextEdit LabelMP3;
    QProgressBar SndProgress;
    QLabel LabelSndProgress;
    QTimer TimerSnd;
};

}  // namespace tidepane
