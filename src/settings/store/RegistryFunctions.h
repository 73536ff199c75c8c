#pragma once
// The settings store ("registry"): values addressed by one full key path such as
// "HKEY_CURRENT_USER\Software\korvani\tidepane\Settings". Each root is a SQLite database:
//   HKEY_CURRENT_USER   $XDG_CONFIG_HOME/korvani/tidepane/ (~/.config when unset)
//   HKEY_LOCAL_MACHINE  the machine's configuration folder (MachineConfigFolder()), where the
//                       administrator's values are written; reads fall back to the defaults
//                       shipped in the machine folder (MachineFolder()), which stay untouched
//   HKEY_CLASSES_ROOT   beside the current user's database
// Key components and value names compare without regard to case and keep the case first
// written. Every value is text. Reads never fail visibly: any problem reads "".

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Result.h"

namespace tidepane {

// The folder of the machine-wide store and the installed sample motifs: the environment
// variable TIDEPANE_MACHINE_DIR when set; else the installation's data folder beside the
// running program ("../share/tidepane" from "bin/") when it exists; else the data folder of
// the prefix the build was configured with.
std::string MachineFolder();

// The folder of the administrator's machine-wide store: TIDEPANE_MACHINE_DIR when set (then
// the same as MachineFolder()); else, for an installation, "korvani/tidepane" in the
// configuration folder of its prefix ("/etc" for "/usr", else "etc" in the prefix); else that
// of the prefix the build was configured with.
std::string MachineConfigFolder();

// The database file that holds the root named at the start of keyPath; "" for any other root.
std::string RegistryDatabasePath(std::string_view keyPath);

// An opened key: the database that holds it and its row there. A handle keeps no connection
// open, so holding one blocks no other process.
class RegistryKey {
public:
    RegistryKey(std::string databaseFile, std::int64_t id)
        : databaseFile_(std::move(databaseFile)), id_(id) {}
    const std::string& databaseFile() const { return databaseFile_; }
    std::int64_t id() const { return id_; }

private:
    std::string databaseFile_;
    std::int64_t id_;
};

// Handle of an opened key; closing happens when it goes out of scope.
using RegistryKeyHandle = std::unique_ptr<RegistryKey>;

// Walks a key path; with create set, missing keys are created. Empty on failure.
RegistryKeyHandle OpenRegistryKeyPath(std::string_view keyPath, bool create);

// The value's text trimmed of blanks on both sides; "" when missing or on any failure. A
// machine-wide value missing from the administrator's store is read from the shipped defaults. The
// text is seen through a 16300-character buffer: at most its first 16299 characters, up to
// a NUL. Characters are UTF-8 sequences, never split.
std::string ReadRegistryValue(std::string_view keyPath, std::string_view valueName);

// Creates missing keys and writes the value. A text holding ";" of 16299 characters or more
// is cut before the last ";" among its first 16299 characters. Fails, writing nothing, for an
// unknown root or an unreadable or read-only store.
Status WriteRegistryValue(std::string_view keyPath, std::string_view valueName, std::string_view text);

// Deletes a key that has no subkeys, with its values (the platform's plain key deletion).
// False when the key is missing, still has subkeys, or the store cannot be written.
bool DeleteRegistryKey(std::string_view keyPath);

// One value of a key, as listed for export.
struct RegistryValue {
    std::string name;
    std::string text;
    friend bool operator==(const RegistryValue&, const RegistryValue&) = default;
};

// A key and its values, in a depth-first listing of a subtree (for export).
struct RegistryKeyListing {
    std::string keyPath;  // full path with the root name, no trailing "\"
    std::vector<RegistryValue> values;
    friend bool operator==(const RegistryKeyListing&, const RegistryKeyListing&) = default;
};

// Every key of the subtree at keyPath with its values, parents before children, names in
// case-insensitive order. Empty when the key does not exist. Machine-wide, the shipped
// defaults with the administrator's values over them.
std::vector<RegistryKeyListing> ListRegistryTree(std::string_view keyPath);

// Creates every listed key and writes its values by the rules of WriteRegistryValue (for
// import and for records of many values). Each database gets all of its changes in one
// transaction; nothing is written when a root is unknown or a store refuses, and the failure
// says which.
// Every transaction waits for the disk, so many values are far quicker written this way
// than one WriteRegistryValue each.
Status WriteRegistryTree(const std::vector<RegistryKeyListing>& keys);

// Deletes the keys of deletedKeys (each as DeleteRegistryKey does; a missing key or one with
// subkeys stays as it is), then writes keys as WriteRegistryTree does, all in the same
// transaction per database: a reader, a killed writer or a store that refuses sees every
// change or none.
Status ReplaceRegistryKeys(const std::vector<std::string>& deletedKeys,
                           const std::vector<RegistryKeyListing>& keys);

}  // namespace tidepane
