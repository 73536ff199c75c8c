#include "settings/store/RegistryStore.h"

#include <QString>
#include <QUtf8StringView>

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include <unistd.h>

namespace tidepane {
namespace {

// How long a call waits for another process that holds the database locked.
constexpr int kBusyTimeoutMs = 10000;

// Key and value names are stored as written plus a case-folded copy that lookups,
// uniqueness and ordering use.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS registry_keys(
  id INTEGER PRIMARY KEY,
  parent INTEGER NOT NULL,
  name TEXT NOT NULL,
  folded TEXT NOT NULL,
  UNIQUE(parent, folded));
CREATE TABLE IF NOT EXISTS registry_values(
  key INTEGER NOT NULL,
  name TEXT NOT NULL,
  folded TEXT NOT NULL,
  text TEXT NOT NULL,
  PRIMARY KEY(key, folded)) WITHOUT ROWID;
)sql";


// A prepared statement with its parameters bound in order.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(std::int64_t value) {
        if (stmt_) sqlite3_bind_int64(stmt_, ++bound_, value);
        return *this;
    }
    Statement& Bind(std::string_view text) {
        if (stmt_) {
            sqlite3_bind_text64(stmt_, ++bound_, text.data(), text.size(), SQLITE_TRANSIENT,
                                SQLITE_UTF8);
        }
        return *this;
    }
    // SQLITE_ROW, SQLITE_DONE or an error code.
    int Step() { return stmt_ ? sqlite3_step(stmt_) : SQLITE_ERROR; }
    std::int64_t Integer(int column) { return sqlite3_column_int64(stmt_, column); }
    std::string Text(int column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
        return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)))
                    : std::string{};
    }

    // The first row as read(*this) gives it, nothing without one. A failing step calls fail.
    template <typename Fail, typename Read>
    auto FirstRow(Fail fail, Read read) -> std::optional<decltype(read(*this))> {
        switch (Step()) {
            case SQLITE_ROW: return read(*this);
            case SQLITE_DONE: return std::nullopt;
            default: fail(); return std::nullopt;
        }
    }
    // Every row as read(*this) gives it, in order. A failing step calls fail.
    template <typename Fail, typename Read>
    auto EveryRow(Fail fail, Read read) -> std::vector<decltype(read(*this))> {
        std::vector<decltype(read(*this))> rows;
        int step;
        while ((step = Step()) == SQLITE_ROW) rows.push_back(read(*this));
        if (step != SQLITE_DONE) fail();
        return rows;
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
    int bound_ = 0;
};

// A row of "SELECT id, name FROM registry_keys".
RegistryStore::Subkey SubkeyOf(Statement& row) { return {row.Integer(0), row.Text(1)}; }

}  // namespace

std::string FoldedName(std::string_view name) {
    if (QUtf8StringView(name).isValidUtf8()) {
        return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())).toCaseFolded().toStdString();
    }
    // Names that are not UTF-8 fold only their ASCII letters and keep every other byte, so two
    // such names never become one.
    std::string folded(name);
    for (char& c : folded) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return folded;
}

void RegistryStore::Closer::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

std::optional<RegistryStore> RegistryStore::Open(const std::filesystem::path& file, int flags,
                                                 const char* begin) {
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(file.c_str(), &raw, flags, nullptr);
    std::unique_ptr<sqlite3, Closer> db(raw);
    if (opened != SQLITE_OK) return std::nullopt;
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    RegistryStore store(std::move(db));
    if (!store.Execute(begin)) return std::nullopt;
    store.inTransaction_ = true;
    return store;
}

std::optional<RegistryStore> RegistryStore::OpenForReading(const std::filesystem::path& file) {
    // Read-write access (when the file allows it) lets a reader roll back what a killed
    // writer left half done; without the create flag a missing file stays missing.
    return Open(file, SQLITE_OPEN_READWRITE, "BEGIN");
}

std::optional<RegistryStore> RegistryStore::OpenForWriting(const std::filesystem::path& file) {
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    auto store = Open(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, "BEGIN IMMEDIATE");
    // SQLite opens a file it may not write read-only without a word; such a store is refused
    // here, where WhyNotWritable can say why, not at the first value.
    if (!store || sqlite3_db_readonly(store->db_.get(), "main") == 1 || !store->Execute(kSchema)) {
        return std::nullopt;
    }
    return store;
}

std::string RegistryStore::WhyNotWritable(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (error) return error.message();
    const bool exists = std::filesystem::exists(file, error);
    if (::access((exists ? file : file.parent_path()).c_str(), W_OK) != 0) return std::strerror(errno);
    return exists ? "not a settings store" : "the file cannot be created";
}

RegistryStore::~RegistryStore() {
    if (db_ && inTransaction_) Execute("ROLLBACK");
}

std::string RegistryStore::LastError() const { return failed_ ? error_ : std::string(sqlite3_errmsg(db_.get())); }

void RegistryStore::Fail() {
    if (failed_) return;
    failed_ = true;
    // SQLite says "database or disk is full" or "disk I/O error" for a full disk, depending on
    // what ran out; the system's own error says plainly what happened.
    const int systemError = sqlite3_system_errno(db_.get());
    error_ = sqlite3_errmsg(db_.get());
    if (sqlite3_errcode(db_.get()) == SQLITE_FULL || systemError == ENOSPC || systemError == EDQUOT) {
        error_ = "the disk is full (" + error_ + ")";
    }
}

bool RegistryStore::Execute(const char* sql) {
    if (sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    Fail();
    return false;
}

std::optional<RegistryStore::Subkey> RegistryStore::FindSubkey(std::int64_t parent,
                                                               std::string_view name) {
    Statement find(db_.get(), "SELECT id, name FROM registry_keys WHERE parent = ? AND folded = ?");
    find.Bind(parent).Bind(FoldedName(name));
    return find.FirstRow([this] { Fail(); }, SubkeyOf);
}

std::optional<RegistryStore::Subkey> RegistryStore::FindOrCreateSubkey(std::int64_t parent,
                                                                       std::string_view name) {
    if (auto found = FindSubkey(parent, name); found || failed_) return found;
    Statement insert(db_.get(), "INSERT INTO registry_keys(parent, name, folded) VALUES(?, ?, ?)");
    insert.Bind(parent).Bind(name).Bind(FoldedName(name));
    if (insert.Step() != SQLITE_DONE) {
        Fail();
        return std::nullopt;
    }
    return Subkey{sqlite3_last_insert_rowid(db_.get()), std::string(name)};
}

std::vector<RegistryStore::Subkey> RegistryStore::Subkeys(std::int64_t key) {
    Statement list(db_.get(), "SELECT id, name FROM registry_keys WHERE parent = ? ORDER BY folded");
    list.Bind(key);
    return list.EveryRow([this] { Fail(); }, SubkeyOf);
}

bool RegistryStore::HasSubkeys(std::int64_t key) {
    Statement any(db_.get(), "SELECT 1 FROM registry_keys WHERE parent = ? LIMIT 1");
    const int step = any.Bind(key).Step();
    if (step != SQLITE_ROW && step != SQLITE_DONE) Fail();
    return step == SQLITE_ROW;
}

std::optional<std::string> RegistryStore::Value(std::int64_t key, std::string_view name) {
    Statement find(db_.get(), "SELECT text FROM registry_values WHERE key = ? AND folded = ?");
    find.Bind(key).Bind(FoldedName(name));
    return find.FirstRow([this] { Fail(); }, [](Statement& row) { return row.Text(0); });
}

std::vector<RegistryValue> RegistryStore::Values(std::int64_t key) {
    Statement list(db_.get(), "SELECT name, text FROM registry_values WHERE key = ? ORDER BY folded");
    list.Bind(key);
    return list.EveryRow([this] { Fail(); }, [](Statement& row) { return RegistryValue{row.Text(0), row.Text(1)}; });
}

bool RegistryStore::SetValue(std::int64_t key, std::string_view name, std::string_view text) {
    Statement upsert(db_.get(),
                     "INSERT INTO registry_values(key, name, folded, text) VALUES(?, ?, ?, ?) "
                     "ON CONFLICT(key, folded) DO UPDATE SET text = excluded.text");
    upsert.Bind(key).Bind(name).Bind(FoldedName(name)).Bind(text);
    if (upsert.Step() == SQLITE_DONE) return true;
    Fail();
    return false;
}

bool RegistryStore::DeleteKey(std::int64_t key) {
    if (key == kRootKey || HasSubkeys(key) || failed_) return false;
    Statement values(db_.get(), "DELETE FROM registry_values WHERE key = ?");
    Statement row(db_.get(), "DELETE FROM registry_keys WHERE id = ?");
    if (values.Bind(key).Step() != SQLITE_DONE || row.Bind(key).Step() != SQLITE_DONE) {
        Fail();
        return false;
    }
    return sqlite3_changes(db_.get()) == 1;
}

bool RegistryStore::Commit() {
    if (failed_ || !Execute("COMMIT")) return false;
    inTransaction_ = false;
    return true;
}

}  // namespace tidepane
