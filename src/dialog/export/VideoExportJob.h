#pragma once
// One video export in the background: a child "tidepane export-video" process, so the window
// never waits on the rendering. It reports the frames done as the tool prints them, and how it
// ended: the video written, cancelled (the tool removes the unfinished file) or failed with the
// tool's reason.

#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace tidepane {

// What to export and how; the profile holds the motif as edited, unsaved changes included.
struct VideoExportRequest {
    QString profile;
    QString picture;
    QString music;       // "" for a silent video
    QString out;
    int seconds = 10;
    int width = 0;       // 0: the picture's own size, at most 1920 x 1080
    int height = 0;
    bool loop = true;
};

// The command line of the tool for a request.
QStringList ExportVideoArguments(const VideoExportRequest& request);

class VideoExportJob final : public QObject {
    Q_OBJECT
public:
    enum class Outcome { Written, Cancelled, Failed };

    explicit VideoExportJob(QObject* parent = nullptr);
    // A running export is cancelled and waited for, so its unfinished file is gone.
    ~VideoExportJob() override;

    // Starts the tool beside this program; false when an export runs already.
    bool Start(const VideoExportRequest& request);
    void Cancel();
    bool IsRunning() const { return process_.state() != QProcess::NotRunning; }

signals:
    void Progress(long long done, long long total);
    // reason: the tool's last words when it failed.
    void Ended(tidepane::VideoExportJob::Outcome outcome, const QString& reason);

private:
    void ReadProgress();
    void Finish(int exitCode, QProcess::ExitStatus status);

    QProcess process_;
    QByteArray pending_;  // standard error not yet a whole line
    QString lastLine_;
    bool cancelled_ = false;
};

}  // namespace tidepane
