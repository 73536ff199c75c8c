/*
 * Runs the news conversation as a chain of asynchronous steps. Start posts the handshake, and each
 * answer's handler posts or fetches the next request through a Guarded callback. The order is
 * handshake, slot count, then for each slot its text and, when it names a listed picture, that
 * picture. Every request's time-out is cut to what remains of one shared budget. Once the budget
 * is spent, the remaining steps are answered at once without the network, and the chain runs on to
 * Finish. Finish stores the slots and marks the day only after a successful handshake, then calls
 * done at most once.
 */
#include "dialog/news/NewsPanelRefresh.h"

#include <QBuffer>
#include <QImageReader>
#include <QPointer>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <utility>

#include "base/FileFunctions.h"
#include "dialog/news/NewsServiceProtocol.h"
#include "base/SpecialFolders.h"
#include "dialog/news/NewsPanelAddresses.h"
#include "dialog/news/NewsPanelEntries.h"
#include "dialog/news/NewsPanelStore.h"
#include "platform/PictureFile.h"
#include "settings/store/StoredValues.h"

namespace tidepane {

namespace {

// Bytes that are a picture by their content, of a kind the panel shows, which a decoder
// takes without delay; whatever else a service sends never reaches the cache.
bool IsCacheablePicture(const std::string& bytes) {
    // fromRawData does not copy; content and buffer only live inside this call, while bytes
    // outlives them.
    QByteArray content = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&content);
    buffer.open(QIODevice::ReadOnly);
    static const QList<QByteArray> kFormats = {"png", "jpeg", "gif", "bmp", "tiff"};
    // The format is read from the content itself, not from any name, and the second check must
    // also report nothing for the picture to be cached.
    return kFormats.contains(QImageReader::imageFormat(&buffer)) && PictureWorkRefusal(bytes).empty();
}

}  // namespace

NewsRefresh::NewsRefresh(Http& http, std::string requestAddress, int language, QObject* parent)
    : QObject(parent), http_(http), requestAddress_(std::move(requestAddress)), language_(language) {}

void NewsRefresh::Start(Done done) {
    done_ = std::move(done);
    elapsed_.start();
    Post("action=handshake", kMaxAnswerBytes, Guarded(&NewsRefresh::OnHandshake));
}

HttpLimits NewsRefresh::LimitsNow(std::size_t maxBytes) const {
    // At 3400 ms elapsed, 1600 ms are left and the clamp gives 1000. At 4700 ms it gives 300. Past
    // 5000 ms the negative rest becomes 0.
    const std::chrono::milliseconds left = kConversationTimeout - std::chrono::milliseconds(elapsed_.elapsed());
    return {std::clamp(left, std::chrono::milliseconds(0), kRequestTimeout), maxBytes};
}

Http::Done NewsRefresh::Guarded(void (NewsRefresh::*next)(HttpAnswer)) {
    // If the refresh object is destroyed before an answer arrives, the answer is dropped instead
    // of calling into a destroyed object.
    return [self = QPointer<NewsRefresh>(this), next](HttpAnswer answer) {
        if (self) (self->*next)(std::move(answer));
    };
}

void NewsRefresh::Post(const std::string& body, std::size_t maxBytes, Http::Done next) {
    const HttpLimits limits = LimitsNow(maxBytes);
    // With the budget spent, next runs at once in this same call with a default-constructed
    // answer, and no request is sent.
    if (limits.timeout.count() == 0) return next({});
    http_.PostForm(requestAddress_, body, limits, std::move(next));
}

void NewsRefresh::Fetch(const std::string& address, Http::Done next) {
    const HttpLimits limits = LimitsNow(kMaxPictureBytes);
    if (limits.timeout.count() == 0) return next({});
    http_.Download(address, limits, std::move(next));
}

void NewsRefresh::OnHandshake(HttpAnswer answer) {
    // Without the ready answer nothing is stored and the day is not marked, so a later check asks
    // again.
    if (!answer.ok || answer.body != kNewsServiceReady) return Finish();
    outcome_.reached = true;
    Post("action=getslotmax", kMaxAnswerBytes, Guarded(&NewsRefresh::OnSlotCount));
}

void NewsRefresh::OnSlotCount(HttpAnswer answer) {
    std::int32_t count = 0;
    if (answer.ok) ReadInteger(answer.body, count);
    // count starts at 0, so a failed answer finishes at once. The clamp turns negative counts into
    // 0 and caps large ones at kMaxSlots.
    slotCount_ = static_cast<std::size_t>(std::clamp(count, 0, kMaxSlots));
    outcome_.slotsReceived = slotCount_ > 0;
    AskForSlot();
}

void NewsRefresh::AskForSlot() {
    // slotEntries grows by one per OnSlot, so its size counts finished slots and, plus one, gives
    // the 1-based id of the next.
    if (outcome_.slotEntries.size() == slotCount_) return Finish();
    const std::string id = std::to_string(outcome_.slotEntries.size() + 1);
    Post("lang=" + std::to_string(language_) + "&action=getslot&id=" + id, kMaxAnswerBytes,
         Guarded(&NewsRefresh::OnSlot));
}

void NewsRefresh::OnSlot(HttpAnswer answer) {
    const bool slot = answer.ok && answer.body.starts_with(kNewsSlotPrefix);
    // A failed slot still adds an empty text, so entries stay aligned with slot ids and picture
    // numbers.
    outcome_.slotEntries.push_back(slot ? answer.body.substr(kNewsSlotPrefix.size()) : std::string());

    const std::string picture = GetEntries(outcome_.slotEntries.back()).Value("Image");
    const std::string name = SlotPictureName(static_cast<int>(outcome_.slotEntries.size()), picture);
    // An entries text without "Image", or with an unlisted extension, yields no file, and the
    // picture fetch is skipped.
    pictureFile_ = name.empty() ? std::string() : UpdatePanelCachePath(name);
    if (pictureFile_.empty()) return AskForSlot();
    // A picture that does not arrive whole must not leave yesterday's in its place.
    std::error_code ignored;
    // The error_code overload keeps a missing file from throwing.
    std::filesystem::remove(pictureFile_, ignored);
    Fetch(picture, Guarded(&NewsRefresh::OnPicture));
}

void NewsRefresh::OnPicture(HttpAnswer answer) {
    // A refused or failed picture leaves no file, since it was removed before the fetch.
    if (answer.ok && IsCacheablePicture(answer.body)) WriteWholeFile(pictureFile_, answer.body);
    AskForSlot();
}

void NewsRefresh::Finish() {
    if (outcome_.reached) {
        // A reachable service that names no slots keeps the stored slots, yet the day is still
        // marked as checked.
        if (outcome_.slotsReceived) StoreSlots(outcome_.slotEntries);
        MarkCheckedToday();
    }
    // exchange empties done_ before the call, so a second Finish cannot run the callback again.
    if (done_) std::exchange(done_, {})(outcome_);
}

}  // namespace tidepane
