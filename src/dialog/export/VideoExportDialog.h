#pragma once
// The "Export video" dialog of the settings window: format, size, seconds, loop and music, and
// the file to write. It exports the motif as edited at the moment Export is pressed, in the
// background (VideoExportJob) with a progress bar and Cancel, and offers "Show in folder" when
// the video is written. The window stays usable meanwhile.

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include <functional>
#include <string>

#include "base/Result.h"
#include "dialog/export/VideoExportJob.h"
#include "dialog/widgets/DialogPrompts.h"

namespace tidepane {

// The motif being edited: its picture and music; the writer puts its profile into a file.
struct EditedMotif {
    std::string picture;
    std::string music;
};
using EditedMotifWriter = std::function<Result<EditedMotif>(const std::string& profileFile)>;

class VideoExportDialog final : public QDialog {
    Q_OBJECT
public:
    VideoExportDialog(DialogPrompts& prompts, EditedMotifWriter writeMotif, QWidget* parent);

    // Proposes a file named after the picture in the user's video folder.
    void ProposeFileFor(const std::string& picture);
    void ChangeLanguage();

private:
    void StartExport();
    void ChooseFile();
    void ShowProgress(long long done, long long total);
    void ShowEnd(VideoExportJob::Outcome outcome, const QString& reason);
    void SetRunning(bool running);
    // The chosen format's extension, without the dot.
    QString Extension() const;

    DialogPrompts& prompts_;
    EditedMotifWriter writeMotif_;
    QTemporaryDir scratch_;
    VideoExportJob job_;
    QString written_;  // the file the last export wrote

    QLabel formatLabel_;
    QComboBox format_;
    QLabel sizeLabel_;
    QComboBox size_;
    QLabel secondsLabel_;
    QSpinBox seconds_;
    QCheckBox loop_;
    QCheckBox music_;
    QLabel fileLabel_;
    QLineEdit file_;
    QPushButton choose_;
    QProgressBar progress_;
    QLabel status_;
    QPushButton export_;
    QPushButton cancel_;
    QPushButton showFolder_;
    QPushButton close_;
};

}  // namespace tidepane
