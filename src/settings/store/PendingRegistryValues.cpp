/*
 * Gathers pending values per key path and keeps the keys in the order they were first seen.
 */
#include "settings/store/PendingRegistryValues.h"

#include <algorithm>
#include <utility>

namespace tidepane {

void PendingRegistryValues::Add(std::string_view keyPath, std::string name, std::string text) {
    // The search compares the exact path text, so paths that differ only in case get separate
    // listings.
    auto key = std::find_if(keys_.begin(), keys_.end(),
                            [&](const RegistryKeyListing& listing) { return listing.keyPath == keyPath; });
    if (key == keys_.end()) key = keys_.insert(keys_.end(), RegistryKeyListing{std::string(keyPath), {}});
    key->values.push_back({std::move(name), std::move(text)});
}

}  // namespace tidepane
