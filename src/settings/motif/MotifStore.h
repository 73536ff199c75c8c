#pragma once
// Where a motif is kept: a profile file or the current-motif record. Both are addressed by
// the profile's section and key names ("Wave"/"Freq", "Path3"/"Effect"); the record maps
// them onto its own keys and value names.

#include <string>
#include <string_view>

#include "base/Result.h"

namespace tidepane {

class MotifStore {
public:
    virtual ~MotifStore() = default;

    // The stored text, or defaultText when the value is missing.
    virtual std::string Read(std::string_view section, std::string_view key,
                             std::string_view defaultText) const = 0;
    // Fails, saying why, when the value cannot be written.
    virtual Status Write(std::string_view section, std::string_view key, std::string_view text) = 0;
    // Removes a section with its keys before it is written anew.
    virtual Status RemoveSection(std::string_view section) = 0;

    // What a missing "DirectionGravity" of an own bubble or smoke record reads as.
    virtual std::string_view OwnGravityDefault() const = 0;
    // The record stores an empty "Amount" with every snow path; a profile does not.
    virtual bool StoresSnowPathAmount() const = 0;
};

}  // namespace tidepane
