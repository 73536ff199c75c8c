#pragma once
// One conversation with the news service: the handshake, the number of slots, each slot and
// its picture. Slot texts go to the store, pictures into the panel's cache folder. Every
// request runs without blocking the window; a failing step is skipped and the next one runs.
// The whole conversation stays within a few seconds, so a service that accepts and never
// answers cannot keep the panel waiting.

#include <QElapsedTimer>
#include <QObject>

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/Http.h"

namespace tidepane {

class NewsRefresh : public QObject {
    Q_OBJECT

public:
    // Each request may take this long (the time-out of every request of the service).
    static constexpr std::chrono::milliseconds kRequestTimeout{1000};
    // The whole conversation; requests that would start later are skipped.
    static constexpr std::chrono::milliseconds kConversationTimeout{5000};
    // Largest text answer and largest picture taken.
    static constexpr std::size_t kMaxAnswerBytes = 64 * 1024;
    static constexpr std::size_t kMaxPictureBytes = 2 * 1024 * 1024;

    struct Outcome {
        bool reached = false;            // the handshake answered "ready"
        bool slotsReceived = false;      // the service named at least one slot
        std::vector<std::string> slotEntries;  // their entries texts
    };
    using Done = std::function<void(const Outcome&)>;

    // requestAddress: where the form posts go; language: the number sent with "getslot".
    NewsRefresh(Http& http, std::string requestAddress, int language, QObject* parent = nullptr);

    // Runs the conversation; done runs once at its end, after "LastUpdate" was written when
    // the service was reached.
    void Start(Done done);

private:
    void Post(const std::string& body, std::size_t maxBytes, Http::Done next);
    void Fetch(const std::string& address, Http::Done next);
    // The limits of a request starting now; a zero time-out when the conversation is over.
    HttpLimits LimitsNow(std::size_t maxBytes) const;
    // Http::Done that calls next on this object only while it still exists.
    Http::Done Guarded(void (NewsRefresh::*next)(HttpAnswer));

    void OnHandshake(HttpAnswer answer);
    void OnSlotCount(HttpAnswer answer);
    void AskForSlot();
    void OnSlot(HttpAnswer answer);
    void OnPicture(HttpAnswer answer);
    void Finish();

    Http& http_;
    std::string requestAddress_;
    int language_;
    Done done_;
    QElapsedTimer elapsed_;
    Outcome outcome_;
    std::size_t slotCount_ = 0;
    std::string pictureFile_;  // cache file of the picture being fetched
};

}  // namespace tidepane
