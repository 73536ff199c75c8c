/*
 * Runs the program's own export-video subcommand as a child process and turns its output and exit
 * into signals. ExportVideoArguments builds the command line from the request, and Start launches
 * the process. Standard error is split into lines: progress lines become Progress signals, and the
 * last other line is kept as the failure reason. Finish turns the exit into one Ended outcome.
 * Cancel only marks the job and asks the process to stop, so that outcome also arrives through
 * Finish.
 */
#include "dialog/export/VideoExportJob.h"

#include <QRegularExpression>

#include "base/ProgramFolder.h"

namespace tidepane {

namespace {

// The tool's status for an export that Ctrl+C or SIGTERM ended.
constexpr int kCancelledStatus = 130;

}  // namespace

QStringList ExportVideoArguments(const VideoExportRequest& request) {
    QStringList arguments = {QStringLiteral("export-video"), QStringLiteral("--profile"), request.profile,
                             QStringLiteral("--picture"), request.picture, QStringLiteral("--seconds"),
                             QString::number(request.seconds)};
    // Both sides must be positive; for example, 1280 x 720 adds --size 1280x720, while 0 x 0 adds
    // nothing.
    if (request.width > 0 && request.height > 0) {
        arguments << QStringLiteral("--size") << QStringLiteral("%1x%2").arg(request.width).arg(request.height);
    }
    if (request.loop) arguments << QStringLiteral("--loop");
    if (request.music.isEmpty()) arguments << QStringLiteral("--no-music");
    else arguments << QStringLiteral("--music-file") << request.music;
    arguments << QStringLiteral("--out") << request.out;
    return arguments;
}

VideoExportJob::VideoExportJob(QObject* parent) : QObject(parent) {
    connect(&process_, &QProcess::readyReadStandardError, this, &VideoExportJob::ReadProgress);
    connect(&process_, &QProcess::finished, this, &VideoExportJob::Finish);
    // Only a failed start is reported here, because QProcess emits no finished signal in that
    // case; all other ends go through Finish.
    connect(&process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) emit Ended(Outcome::Failed, process_.errorString());
    });
}

VideoExportJob::~VideoExportJob() {
    if (!IsRunning()) return;
    // The process is disconnected first so it emits nothing into the object being destroyed; the
    // wait then lasts up to five seconds for the tool to exit.
    process_.disconnect(this);
    process_.terminate();
    process_.waitForFinished(5000);
}

bool VideoExportJob::Start(const VideoExportRequest& request) {
    if (IsRunning()) return false;
    cancelled_ = false;
    // Clears leftovers from a previous run so they cannot leak into this run's progress or failure
    // reason.
    pending_.clear();
    lastLine_.clear();
    // The tool is taken from this program's own folder, not from the search path.
    const QString tool = QString::fromStdString((ProgramFolder() / "tidepane").string());
    process_.start(tool, ExportVideoArguments(request));
    return true;
}

void VideoExportJob::Cancel() {
    if (!IsRunning()) return;
    // Set before terminate, so Finish reports Cancelled whatever exit code the stopped tool
    // returns.
    cancelled_ = true;
    process_.terminate();
}

void VideoExportJob::ReadProgress() {
    // Standard error is no terminal, so the tool writes whole lines: "N of M frames, ...".
    static const QRegularExpression kProgressLine(QStringLiteral("^(\\d+) of (\\d+) frames"));
    pending_ += process_.readAllStandardError();
    // Handles each complete line in the buffer; a partial last line waits in pending_ for more
    // data. For example, "12 of 250 frames, ..." emits Progress(12, 250).
    for (qsizetype end = pending_.indexOf('\n'); end >= 0; end = pending_.indexOf('\n')) {
        const QString line = QString::fromLocal8Bit(pending_.left(end)).trimmed();
        pending_.remove(0, end + 1);
        const QRegularExpressionMatch match = kProgressLine.match(line);
        if (match.hasMatch()) {
            emit Progress(match.captured(1).toLongLong(), match.captured(2).toLongLong());
        } else if (!line.isEmpty()) {
            // Only the latest non-progress line is kept, and it serves as the failure reason.
            lastLine_ = line;
        }
    }
}

void VideoExportJob::Finish(int exitCode, QProcess::ExitStatus status) {
    // Reads output that arrived after the last readyRead, so the tool's final line is not lost.
    ReadProgress();
    if (cancelled_ || (status == QProcess::NormalExit && exitCode == kCancelledStatus)) {
        emit Ended(Outcome::Cancelled, {});
    } else if (status == QProcess::NormalExit && exitCode == 0) {
        emit Ended(Outcome::Written, {});
    } else {
        static const QString kToolPrefix = QStringLiteral("tidepane export-video: ");
        // The tool's own prefix is cut from the reason; for example, "tidepane export-video: disk
        // full" gives "disk full".
        emit Ended(Outcome::Failed, lastLine_.startsWith(kToolPrefix) ? lastLine_.mid(kToolPrefix.size()) : lastLine_);
    }
}

}  // namespace tidepane
