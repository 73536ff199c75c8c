#pragma once
// The answers of the reference news service, from a folder:
//
//   FOLDER/slots.ini   one section per slot, [Slot1], [Slot2] …, with the keys Image (a
//                      picture file in FOLDER, or a full http/https address), Standard
//                      ("URL" makes a click open the address) and URL
//   FOLDER/*.png …     the pictures (png, jpg, gif, bmp, tif), served under /pictures/NAME
//
// A POST of "action=handshake" to the service path gets "ready", "action=getslotmax" the
// number of the last filled slot section, "…&action=getslot&id=N" "Slot:" and the slot's
// entries; a slot section that is missing or empty gets no "Slot:" answer. slots.ini is read
// at every request, so it can be edited while the service runs.
//
// Only pictures of the folder itself are served: the name, decoded to bytes, must be a plain
// file name with a picture extension (no folder parts, control characters or leading dot),
// and the file is opened as a regular file without following a link.

#include <filesystem>
#include <string>
#include <string_view>

#include "cli/BoundedHttpServer.h"

namespace tidepane {

// The largest picture the service sends.
inline constexpr qint64 kMaxServedPictureBytes = 16 * 1024 * 1024;

class NewsAnswers {
public:
    explicit NewsAnswers(std::filesystem::path folder);

    ServedAnswer Answer(const ServedRequest& request) const;

private:
    ServedAnswer AnswerForm(const ServedRequest& request) const;
    ServedAnswer AnswerPicture(std::string_view encodedName) const;
    std::string SlotEntries(int slot, const std::string& authority) const;
    int SlotCount() const;

    std::filesystem::path folder_;
};

// Whether name, as bytes, may be served as a picture of the folder.
bool IsServablePictureName(std::string_view name);

}  // namespace tidepane
