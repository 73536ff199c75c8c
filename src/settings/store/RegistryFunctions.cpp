#include "settings/store/RegistryFunctions.h"

#include "settings/store/RegistryKeyPath.h"
#include "settings/store/RegistryStore.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <ranges>
#include <set>

#include <unistd.h>

namespace tidepane {
namespace {

constexpr std::string_view kMachineRoot = "HKEY_LOCAL_MACHINE";

bool HasControlCharacter(std::string_view name) {
    return std::ranges::any_of(name, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

// A read sees a value through a buffer of this many characters.
constexpr std::size_t kReadBufferChars = 16300;
// A written ";" list of this many characters or more is cut back to whole items.
constexpr std::size_t kListCutChars = 16299;

// Byte length of the first n characters (UTF-8 sequences) of text; all of it when shorter.
std::size_t PrefixBytes(std::string_view text, std::size_t n) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool startsCharacter = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        if (startsCharacter && characters++ == n) return i;
    }
    return text.size();
}

// What a reader gets of a stored text: the read buffer holds its first 16300 characters
// followed by blanks; it is cut at its first NUL or, without one, loses its last character;
// then blanks are trimmed on both sides.
std::string ThroughReadBuffer(std::string_view stored) {
    auto buffer = stored.substr(0, PrefixBytes(stored, kReadBufferChars));
    if (const auto nul = buffer.find('\0'); nul != std::string_view::npos) {
        buffer = buffer.substr(0, nul);
    } else {
        buffer = buffer.substr(0, PrefixBytes(buffer, kReadBufferChars - 1));
    }
    const auto first = buffer.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(buffer.substr(first, buffer.find_last_not_of(' ') - first + 1));
}

// The text as it is stored: up to a NUL (a reader never sees past one), and a ";" list of
// 16299 characters or more cut before the last ";" among its first 16299 characters, so it
// loses whole trailing items only. A text whose first ";" lies beyond that point is no list
// of short items and is kept whole.
std::string_view StoredText(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    if (text.find(';') == std::string_view::npos) return text;
    if (PrefixBytes(text, kListCutChars - 1) == text.size()) return text;  // shorter
    const auto lastSemicolon = text.substr(0, PrefixBytes(text, kListCutChars)).rfind(';');
    return lastSemicolon == std::string_view::npos ? text : text.substr(0, lastSemicolon);
}

struct FoundKey {
    std::int64_t id;
    std::string spelledPath;  // "\Name\Name" below the root, in the spelling first written
};

std::optional<FoundKey> FindKey(RegistryStore& store, const std::vector<std::string_view>& names) {
    FoundKey found{RegistryStore::kRootKey, {}};
    for (const auto name : names) {
        const auto subkey = store.FindSubkey(found.id, name);
        if (!subkey) return std::nullopt;
        found.id = subkey->id;
        found.spelledPath += '\\' + subkey->name;
    }
    return found;
}

std::optional<std::int64_t> CreateKey(RegistryStore& store,
                                      const std::vector<std::string_view>& names) {
    std::int64_t key = RegistryStore::kRootKey;
    for (const auto name : names) {
        const auto subkey = store.FindOrCreateSubkey(key, name);
        if (!subkey) return std::nullopt;
        key = subkey->id;
    }
    return key;
}

// An existing key with the store it was found in, opened for reading.
struct KeyForReading {
    std::filesystem::path databaseFile;
    std::string_view rootName;
    RegistryStore store;
    FoundKey key;
};

// The key in each database a read looks in, in the order it looks (the written store, then
// the defaults); empty when the path is invalid or no store has the key.
std::vector<KeyForReading> FindKeysForReading(std::string_view keyPath) {
    std::vector<KeyForReading> found;
    const auto path = ParseRegistryKeyPath(keyPath);
    if (!path) return found;
    for (const auto& file : {path->databaseFile, path->defaultsFile}) {
        if (file.empty()) continue;
        auto store = RegistryStore::OpenForReading(file);
        if (!store) continue;
        auto key = FindKey(*store, path->keyNames);
        if (key) found.push_back({file, path->rootName, std::move(*store), std::move(*key)});
    }
    return found;
}

// The key and, depth first, its subkeys. The walk keeps its own stack, so no depth of keys
// can exhaust the call stack, and lists no key twice (possible only in a damaged file).
std::vector<RegistryKeyListing> ListSubtree(RegistryStore& store, std::int64_t top,
                                            std::string topPath) {
    std::vector<RegistryKeyListing> listing;
    std::set<std::int64_t> seen;
    std::vector<std::pair<std::int64_t, std::string>> pending{{top, std::move(topPath)}};
    while (!pending.empty()) {
        auto [key, path] = std::move(pending.back());
        pending.pop_back();
        if (!seen.insert(key).second) continue;
        const auto subkeys = store.Subkeys(key);
        for (auto subkey = subkeys.rbegin(); subkey != subkeys.rend(); ++subkey) {
            pending.emplace_back(subkey->id, path + '\\' + subkey->name);
        }
        listing.push_back({std::move(path), store.Values(key)});
    }
    return listing;
}

// The listing of the defaults with the listing of the written store over it: a key of either,
// a value of the written store replacing the default of the same name. Keys stay in depth-first,
// case-insensitive order, and keep the spelling of the written store.
std::vector<RegistryKeyListing> Overlay(const std::vector<RegistryKeyListing>& over,
                                        const std::vector<RegistryKeyListing>& defaults) {
    const auto folded = [](std::string_view keyPath) {
        std::vector<std::string> names;
        // Split by hand: the split view does not build with clang 14 and libstdc++ 12, which the
        // fuzzers need.
        for (std::size_t start = 0; start < keyPath.size();) {
            const std::size_t end = std::min(keyPath.find('\\', start), keyPath.size());
            names.push_back(FoldedName(keyPath.substr(start, end - start)));
            start = end + 1;
        }
        return names;
    };
    std::map<std::vector<std::string>, RegistryKeyListing> merged;
    for (const auto* listing : {&defaults, &over}) {
        for (const auto& key : *listing) {
            auto [entry, added] = merged.try_emplace(folded(key.keyPath), key);
            if (added) continue;
            entry->second.keyPath = key.keyPath;
            for (const auto& value : key.values) {
                auto same = std::ranges::find_if(entry->second.values, [&](const RegistryValue& v) {
                    return FoldedName(v.name) == FoldedName(value.name);
                });
                if (same != entry->second.values.end()) *same = value;
                else entry->second.values.push_back(value);
            }
            std::ranges::sort(entry->second.values, {}, [](const RegistryValue& v) { return FoldedName(v.name); });
        }
    }
    std::vector<RegistryKeyListing> listing;
    for (auto& [names, key] : merged) listing.push_back(std::move(key));
    return listing;
}

}  // namespace

RegistryKeyHandle OpenRegistryKeyPath(std::string_view keyPath, bool create) {
    if (!create) {
        const auto found = FindKeysForReading(keyPath);
        if (found.empty()) return nullptr;
        return std::make_unique<RegistryKey>(found.front().databaseFile.string(), found.front().key.id);
    }
    const auto path = ParseRegistryKeyPath(keyPath);
    if (!path) return nullptr;
    auto store = RegistryStore::OpenForWriting(path->databaseFile);
    if (!store) return nullptr;
    const auto key = CreateKey(*store, path->keyNames);
    if (!key || !store->Commit()) return nullptr;
    return std::make_unique<RegistryKey>(path->databaseFile.string(), *key);
}

std::string ReadRegistryValue(std::string_view keyPath, std::string_view valueName) {
    for (auto& found : FindKeysForReading(keyPath)) {
        if (auto text = found.store.Value(found.key.id, valueName)) return ThroughReadBuffer(*text);
    }
    return {};
}

Status WriteRegistryValue(std::string_view keyPath, std::string_view valueName, std::string_view text) {
    return WriteRegistryTree({{std::string(keyPath), {{std::string(valueName), std::string(text)}}}});
}

Status WriteRegistryTree(const std::vector<RegistryKeyListing>& keys) { return ReplaceRegistryKeys({}, keys); }

Status ReplaceRegistryKeys(const std::vector<std::string>& deletedKeys,
                           const std::vector<RegistryKeyListing>& keys) {
    std::vector<RegistryKeyPath> deletedPaths;
    std::vector<RegistryKeyPath> paths;
    const auto parse = [](const std::string& keyPath, std::vector<RegistryKeyPath>& parsed) {
        auto path = ParseRegistryKeyPath(keyPath);
        if (path) parsed.push_back(std::move(*path));
        return path.has_value();
    };
    for (const std::string& keyPath : deletedKeys) {
        if (!parse(keyPath, deletedPaths)) return Failure{"unknown root key in \"" + keyPath + "\""};
    }
    for (const auto& key : keys) {
        if (!parse(key.keyPath, paths)) return Failure{"unknown root key in \"" + key.keyPath + "\""};
        // A name with a line break could not be written to a .reg file and read back.
        if (HasControlCharacter(key.keyPath)) return Failure{"a key name holds a control character"};
        for (const auto& value : key.values) {
            if (HasControlCharacter(value.name)) return Failure{"a value name holds a control character"};
        }
    }
    const auto refused = [](const std::filesystem::path& file, const RegistryStore& store) {
        return Failure{"cannot write the settings store " + file.string() + ": " + store.LastError()};
    };
    // One store per database, each opened once with its write lock held until the commit.
    std::map<std::filesystem::path, RegistryStore> stores;
    const auto storeOf = [&stores](const std::filesystem::path& file) -> RegistryStore* {
        auto found = stores.find(file);
        if (found == stores.end()) {
            auto opened = RegistryStore::OpenForWriting(file);
            if (!opened) return nullptr;
            found = stores.emplace(file, std::move(*opened)).first;
        }
        return &found->second;
    };
    const auto cannotOpen = [](const RegistryKeyPath& path) {
        std::string reason = "cannot write the settings store " + path.databaseFile.string() + ": " +
                             RegistryStore::WhyNotWritable(path.databaseFile);
        if (path.rootName == kMachineRoot && ::geteuid() != 0) {
            reason += " (machine-wide settings are written as root, for example with sudo)";
        }
        return Failure{std::move(reason)};
    };
    for (const RegistryKeyPath& path : deletedPaths) {
        RegistryStore* store = storeOf(path.databaseFile);
        if (store == nullptr) return cannotOpen(path);
        if (const auto key = FindKey(*store, path.keyNames); key && !path.keyNames.empty()) store->DeleteKey(key->id);
        if (store->failed()) return refused(path.databaseFile, *store);
    }
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::filesystem::path& file = paths[i].databaseFile;
        RegistryStore* store = storeOf(file);
        if (store == nullptr) return cannotOpen(paths[i]);
        const auto key = CreateKey(*store, paths[i].keyNames);
        if (!key) return refused(file, *store);
        for (const auto& value : keys[i].values) {
            if (!store->SetValue(*key, value.name, StoredText(value.text))) return refused(file, *store);
        }
    }
    for (auto& [file, store] : stores) {
        if (!store.Commit()) return refused(file, store);
    }
    return {};
}

bool DeleteRegistryKey(std::string_view keyPath) {
    const auto path = ParseRegistryKeyPath(keyPath);
    if (!path || path->keyNames.empty() || !std::filesystem::exists(path->databaseFile)) {
        return false;
    }
    auto store = RegistryStore::OpenForWriting(path->databaseFile);
    if (!store) return false;
    const auto key = FindKey(*store, path->keyNames);
    return key && store->DeleteKey(key->id) && store->Commit();
}

std::vector<RegistryKeyListing> ListRegistryTree(std::string_view keyPath) {
    std::vector<RegistryKeyListing> listing;
    auto found = FindKeysForReading(keyPath);
    // The defaults first, so that the written store's listing goes over them.
    for (auto layer = found.rbegin(); layer != found.rend(); ++layer) {
        std::string topPath = std::string(layer->rootName) + layer->key.spelledPath;
        auto subtree = ListSubtree(layer->store, layer->key.id, std::move(topPath));
        if (layer->store.failed()) return {};
        listing = listing.empty() ? std::move(subtree) : Overlay(subtree, listing);
    }
    return listing;
}

}  // namespace tidepane
