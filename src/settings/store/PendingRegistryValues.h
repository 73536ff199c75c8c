#pragma once
// Values gathered by key and written to the settings store together, in one transaction per
// database, so that a set of values lands whole and costs one wait for the disk.

#include <string>
#include <string_view>
#include <vector>

#include "settings/store/RegistryFunctions.h"

namespace tidepane {

class PendingRegistryValues {
public:
    // Adds the value to the listing of its key; a key is listed where its first value came.
    void Add(std::string_view keyPath, std::string name, std::string text);
    // The gathered keys, each with its values in the order they were added.
    const std::vector<RegistryKeyListing>& Keys() const { return keys_; }
    // False when the store refused; nothing was written then.
    Status Write() const { return WriteRegistryTree(keys_); }
    void Clear() { keys_.clear(); }

private:
    std::vector<RegistryKeyListing> keys_;
};

}  // namespace tidepane
