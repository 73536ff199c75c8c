#pragma once
// One SQLite database of the settings store: keys as a tree of rows, each with its text
// values. Opening starts a transaction that lasts until Commit or the object's end (which
// rolls back), so a reader sees one consistent state and a writer's changes land whole or
// not at all, even when another process writes at the same time or the writer is killed.

#include "settings/store/RegistryFunctions.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace tidepane {

// The form of a key or value name that lookups, uniqueness and ordering use (case folded;
// a name that is not UTF-8 keeps its bytes but for ASCII letters).
std::string FoldedName(std::string_view name);

class RegistryStore {
public:
    // The root key every database starts with.
    static constexpr std::int64_t kRootKey = 0;

    struct Subkey {
        std::int64_t id;
        std::string name;  // as first written
    };

    // Opens an existing database for reading; never creates anything.
    static std::optional<RegistryStore> OpenForReading(const std::filesystem::path& file);
    // Opens for writing with the write lock taken, creating missing folders, the file and
    // its tables.
    static std::optional<RegistryStore> OpenForWriting(const std::filesystem::path& file);
    // Why OpenForWriting failed for file, in words ("Permission denied").
    static std::string WhyNotWritable(const std::filesystem::path& file);

    RegistryStore(RegistryStore&&) noexcept = default;
    RegistryStore& operator=(RegistryStore&&) noexcept = default;
    ~RegistryStore();

    // Name lookups ignore case. Any failing statement answers "none" and marks the store
    // failed, after which Commit refuses.
    std::optional<Subkey> FindSubkey(std::int64_t parent, std::string_view name);
    std::optional<Subkey> FindOrCreateSubkey(std::int64_t parent, std::string_view name);
    std::vector<Subkey> Subkeys(std::int64_t key);  // in case-insensitive name order
    bool HasSubkeys(std::int64_t key);
    std::optional<std::string> Value(std::int64_t key, std::string_view name);
    std::vector<RegistryValue> Values(std::int64_t key);  // in case-insensitive name order
    bool SetValue(std::int64_t key, std::string_view name, std::string_view text);
    // Removes a key without subkeys, with its values.
    bool DeleteKey(std::int64_t key);

    bool Commit();
    bool failed() const { return failed_; }
    // Why the store failed, as the database said it at its first failing step.
    std::string LastError() const;

private:
    struct Closer {
        void operator()(sqlite3* db) const;
    };
    static std::optional<RegistryStore> Open(const std::filesystem::path& file, int flags,
                                             const char* begin);
    explicit RegistryStore(std::unique_ptr<sqlite3, Closer> db) : db_(std::move(db)) {}
    bool Execute(const char* sql);
    // Marks the store failed and keeps why while the database still knows it: later calls
    // replace its message, down to "not an error".
    void Fail();

    std::unique_ptr<sqlite3, Closer> db_;
    bool inTransaction_ = false;
    bool failed_ = false;
    std::string error_;
};

}  // namespace tidepane
