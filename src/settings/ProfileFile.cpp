/*
 * ProfileStore forwards reads and writes to an in-memory profile document, which reaches the file
 * only through Save. SaveProfileFile writes the whole motif first and saves only when every write
 * succeeded; after a failure Save is not called.
 */
#include "settings/ProfileFile.h"

#include "settings/MotifWriter.h"

namespace tidepane {

std::string ProfileStore::Read(std::string_view section, std::string_view key,
                               std::string_view defaultText) const {
    return document_.Read(section, key, defaultText);
}

Status ProfileStore::Write(std::string_view section, std::string_view key, std::string_view text) {
    return document_.Write(section, key, text);
}

Status ProfileStore::RemoveSection(std::string_view section) {
    const Result<bool> removed = document_.DeleteSection(section);
    // Only a failed DeleteSection becomes a failure; the bool it carries is not used.
    return removed ? Status{} : Status{Failure{removed.reason()}};
}

Status ProfileStore::Save() { return document_.Save(); }

Status SaveProfileFile(const MotifDocument& document, const std::string& fileName) {
    ProfileStore store(fileName);
    if (Status written = WriteMotif(document, store); !written) return written;
    return store.Save();
}

}  // namespace tidepane
