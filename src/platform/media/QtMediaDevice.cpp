#include "platform/media/QtMediaDevice.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QEventLoop>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <limits>

namespace tidepane {
namespace {

// The backend knows the length 20-200 ms after the source is set; allow for a busy machine.
constexpr int kLoadWaitMs = 5000;

std::int32_t Milliseconds(qint64 ms) {
    return static_cast<std::int32_t>(std::clamp<qint64>(ms, 0, std::numeric_limits<std::int32_t>::max()));
}

// Qt 6.4 also ships an FFmpeg backend, which crashes without an audio device; the choice is
// read when the first player is made.
void ChooseGStreamerBackend() {
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "gstreamer");
}

}  // namespace

QtMediaDevice::QtMediaDevice() { ChooseGStreamerBackend(); }

QtMediaDevice::~QtMediaDevice() { close(); }

bool QtMediaDevice::open(const std::filesystem::path& file) {
    close();
    std::error_code error;
    if (!QCoreApplication::instance() || !std::filesystem::is_regular_file(file, error)) return false;

    output_ = std::make_unique<QAudioOutput>();
    player_ = std::make_unique<QMediaPlayer>();
    if (!player_->isAvailable()) {
        close();
        return false;
    }
    player_->setAudioOutput(output_.get());
    QObject::connect(player_.get(), &QMediaPlayer::errorOccurred, player_.get(),
                     [this] { failed_ = true; });
    QObject::connect(player_.get(), &QMediaPlayer::mediaStatusChanged, player_.get(),
                     [this](QMediaPlayer::MediaStatus mediaStatus) {
                         if (mediaStatus == QMediaPlayer::EndOfMedia) OnEndOfMedia();
                     });
    player_->setSource(QUrl::fromLocalFile(QString::fromStdString(file.string())));
    return true;
}

bool QtMediaDevice::Loaded() const {
    return failed_ || player_->mediaStatus() == QMediaPlayer::InvalidMedia ||
           (player_->mediaStatus() == QMediaPlayer::LoadedMedia && player_->duration() > 0);
}

bool QtMediaDevice::waitUntilLoaded() {
    if (!player_) return false;
    if (!Loaded()) {
        QEventLoop loop;
        auto check = [&] {
            if (Loaded()) loop.quit();
        };
        QObject::connect(player_.get(), &QMediaPlayer::mediaStatusChanged, &loop, check);
        QObject::connect(player_.get(), &QMediaPlayer::durationChanged, &loop, check);
        QObject::connect(player_.get(), &QMediaPlayer::errorOccurred, &loop, check);
        QTimer::singleShot(kLoadWaitMs, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    const auto mediaStatus = player_->mediaStatus();
    if (failed_ || mediaStatus == QMediaPlayer::InvalidMedia ||
        mediaStatus == QMediaPlayer::NoMedia || mediaStatus == QMediaPlayer::LoadingMedia) {
        close();
        return false;
    }
    return true;
}

// Looping pieces never reach their end, except MIDI, which the backend does not loop: start
// it over by hand.
void QtMediaDevice::OnEndOfMedia() {
    if (!repeat_ || failed_) return;
    player_->setPosition(0);
    player_->play();
}

bool QtMediaDevice::play(bool repeat) {
    if (!player_ || failed_) return false;
    repeat_ = repeat;
    player_->setLoops(repeat ? QMediaPlayer::Infinite : QMediaPlayer::Once);
    player_->setPosition(0);
    player_->play();
    return !failed_;
}

void QtMediaDevice::stop() {
    repeat_ = false;
    if (player_) player_->stop();
}

void QtMediaDevice::close() {
    player_.reset();
    output_.reset();
    repeat_ = false;
    failed_ = false;
}

MediaStatus QtMediaDevice::status() const {
    if (!player_) return {};
    MediaStatus result{Milliseconds(player_->duration()), Milliseconds(player_->position()), "stopped"};
    // A missing decoder shows as an error while the state still says playing.
    if (failed_) return result;
    if (player_->playbackState() == QMediaPlayer::PlayingState) result.mode = "playing";
    if (player_->playbackState() == QMediaPlayer::PausedState) result.mode = "paused";
    return result;
}

}  // namespace tidepane
