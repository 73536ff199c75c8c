/*
 * Adapts an IniDocument to MotifStore and saves motifs through it: WriteMotif fills the store in
 * memory and one Save writes the file, so a failed write leaves the file untouched. Export builds
 * the store from a replacing document instead of reading the file first.
 */
#include "settings/motif/ProfileFile.h"

#include "base/RegularFile.h"
#include "settings/motif/MotifWriter.h"
#include "settings/motif/SettingsMotive.h"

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
    return removed ? Status{} : Status{Failure{removed.reason()}};
}

Status ProfileStore::Save() { return document_.Save(); }

namespace {

// The store is taken by value, so each save works on its own freshly made document and nothing
// carries over between calls.
Status Save(const MotifDocument& document, ProfileStore store) {
    if (Status written = WriteMotif(document, store); !written) return written;
    return store.Save();
}

}  // namespace

Status SaveProfileFile(const MotifDocument& document, const std::string& fileName) {
    return Save(document, ProfileStore(fileName));
}

Status ExportProfileFile(const MotifDocument& document, const std::string& fileName) {
    return Save(document, ProfileStore(IniDocument::Replacing(fileName)));
}

Result<bool> IsMotifProfile(const std::string& fileName) {
    // A missing file would read as an empty document; it is no profile but a missing file.
    if (Status readable = CheckRegularFile(fileName); !readable) return Failure{readable.reason()};
    const IniDocument document(fileName);
    // Read errors come back as failures, not as false, so a caller can tell an unreadable file
    // from a file that is no profile.
    if (Status read = document.Readable(); !read) return Failure{read.reason()};
    static constexpr std::string_view kSections[] = {"Path", "Text1", "Text2", "Snow", "Wave",
                                                     "Bubble", "Smoke", "Delete", "Animation", "Logo"};
    for (const std::string_view section : kSections) {
        if (document.HasSection(section)) return true;
    }
    // A file holding only per-path sections still counts as a profile, so those sections are
    // checked for every area number.
    for (int n = 1; n <= kAreaCount; ++n) {
        if (document.HasSection(PathSection(n))) return true;
    }
    return false;
}

}  // namespace tidepane
