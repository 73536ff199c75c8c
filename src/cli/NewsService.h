#pragma once
// The reference news service for the settings window's news panel. It answers the panel's
// three form posts on the service path from a folder:
//
//   FOLDER/slots.ini   one section per slot, [Slot1], [Slot2] …, with the keys Image (a
//                      picture file in FOLDER, or a full http/https address), Standard
//                      ("URL" makes a click open the address) and URL
//   FOLDER/*.png …     the pictures (png, jpg, gif, bmp, tif), served under /pictures/NAME
//
// "action=handshake" gets "ready", "action=getslotmax" the number of the last filled slot
// section, "…&action=getslot&id=N" "Slot:" and the slot's entries; a slot section that is
// missing or empty gets no "Slot:" answer. slots.ini is read at every request, so it can be
// edited while the service runs. It counts the requests it answered.

#include <QHostAddress>
#include <QHttpServer>

#include <filesystem>

class QHttpServerRequest;
class QHttpServerResponse;

namespace tidepane {

class NewsService {
public:
    explicit NewsService(std::filesystem::path folder);

    // Listens on the address and port (0: any free port); the port listened on, 0 when the
    // address cannot be bound.
    quint16 Listen(const QHostAddress& address, quint16 port);

    int RequestCount() const { return requests_; }

private:
    QHttpServerResponse AnswerForm(const QHttpServerRequest& request);
    QHttpServerResponse AnswerPicture(const QString& name);
    std::string SlotEntries(int slot, const QUrl& requestUrl) const;
    int SlotCount() const;

    std::filesystem::path folder_;
    QHttpServer server_;
    int requests_ = 0;
};

}  // namespace tidepane
