#pragma once
// Profiles: a motif's configuration in an INI file ("*.mtp") beside its picture.

#include <string>

#include "settings/MotifStore.h"

namespace tidepane {

struct MotifDocument;

// A profile file as a motif store. A missing file reads as an empty profile.
class ProfileStore : public MotifStore {
public:
    explicit ProfileStore(std::string fileName) : fileName_(std::move(fileName)) {}

    std::string Read(std::string_view section, std::string_view key,
                     std::string_view defaultText) const override;
    bool Write(std::string_view section, std::string_view key, std::string_view text) override;
    bool RemoveSection(std::string_view section) override;
    std::string_view OwnGravityDefault() const override { return "1"; }
    bool StoresSnowPathAmount() const override { return false; }

private:
    std::string fileName_;
};

// Writes the document as a profile. Sections and keys the writer does not own stay as they
// were; every [Path]n section is replaced whole. The first failing write ends the save
// (false) and leaves what was written before it.
bool SaveProfileFile(const MotifDocument& document, const std::string& fileName);

}  // namespace tidepane
