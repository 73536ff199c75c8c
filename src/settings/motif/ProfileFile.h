#pragma once
// Profiles: a motif's configuration in an INI file ("*.mtp") beside its picture.

#include <string>

#include "settings/store/IniDocument.h"
#include "settings/motif/MotifStore.h"

namespace tidepane {

struct MotifDocument;

// A profile file as a motif store, read once when the store is made: reads are answered from
// memory, writes change only the store until Save. A missing file reads as an empty profile.
class ProfileStore : public MotifStore {
public:
    explicit ProfileStore(std::string fileName) : document_(std::move(fileName)) {}
    // A store that writes a new profile over whatever the file holds, without reading it.
    explicit ProfileStore(IniDocument document) : document_(std::move(document)) {}

    std::string Read(std::string_view section, std::string_view key,
                     std::string_view defaultText) const override;
    Status Write(std::string_view section, std::string_view key, std::string_view text) override;
    Status RemoveSection(std::string_view section) override;
    std::string_view OwnGravityDefault() const override { return "1"; }
    bool StoresSnowPathAmount() const override { return false; }

    // Writes the profile with every change in one go. Fails, with the file as it was, when it
    // cannot be written (or, existing, could not be read).
    Status Save();

private:
    IniDocument document_;
};

// Writes the document as a profile. Sections and keys the writer does not own stay as they
// were; every [Path]n section is replaced whole. The file is written once, at the end; when
// anything fails the file is as it was and the failure says why.
Status SaveProfileFile(const MotifDocument& document, const std::string& fileName);

// Writes the document as a new profile, replacing whatever the file holds without reading it
// (so a FIFO or a device such as /dev/stdout takes the text as it is written).
Status ExportProfileFile(const MotifDocument& document, const std::string& fileName);

// True when the file is a profile: a file holding at least one of the sections the profile
// readers know. Reading the file fails, with the reason, when it is no regular file or too
// large for a profile.
Result<bool> IsMotifProfile(const std::string& fileName);

}  // namespace tidepane
