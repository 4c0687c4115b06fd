// How the pieces fit: Open reads the whole table into `values_` inside one write transaction (so a
// second instance cannot change it half-way, and a journal left by a crash is rolled back first);
// every get and set works on `values_` only and remembers the changed keys; Save writes those keys
// in one IMMEDIATE transaction. An error that may pass by itself leaves the file alone and the store
// unopened, to be opened again by the next save or read; the changes made meanwhile are laid over
// what the file holds once it opens. Any other error, and a file whose contents are not this
// store's, counts as damage: the file is renamed aside together with its journal before a fresh
// file is made.

#include "engine/prefs/PreferenceStore.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <system_error>
#include <type_traits>
#include <utility>

#include "engine/lang/DateTime.h"
#include "engine/lang/Text.h"
#include "engine/log/Logger.h"
#include "engine/resources/ApplicationFolders.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* TableName = "preferences";
// The kinds column: which of the three value kinds a row holds.
constexpr int KindInt = 0;
constexpr int KindFloat = 1;
constexpr int KindString = 2;
// Files SQLite keeps beside the database; they travel with it when it is moved aside.
constexpr const char* SidecarSuffixes[] = {"-journal", "-wal", "-shm"};

/// A prepared statement that finalises itself.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { rc_ = sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr); }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool Prepared() const { return rc_ == SQLITE_OK; }
    int PrepareCode() const { return rc_; }
    sqlite3_stmt* operator*() const { return statement_; }
    int Step() { return sqlite3_step(statement_); }
    void Reset() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }

private:
    sqlite3_stmt* statement_ = nullptr;
    int rc_ = SQLITE_OK;
};

/// Whether an SQLite error may pass without anyone touching the file: another instance's lock, a full
/// disk, a folder the game may not write now, a failing device or short memory. Every other error
/// (corrupt, not a database, a header this version cannot read or write, a schema that refuses the
/// store's statements) stays with the file, so the file counts as damaged.
bool IsTransient(int rc) {
    switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_FULL:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_NOMEM:
    case SQLITE_INTERRUPT:
        return true;
    case SQLITE_IOERR:
        return rc != SQLITE_IOERR_CORRUPTFS;
    case SQLITE_READONLY:
        // The folder refuses the journal or the lock files; the file itself would take writes.
        return rc == SQLITE_READONLY_DIRECTORY || rc == SQLITE_READONLY_CANTINIT || rc == SQLITE_READONLY_CANTLOCK ||
               rc == SQLITE_READONLY_RECOVERY;
    default:
        return false;
    }
}

std::string ErrorText(sqlite3* db) { return db ? sqlite3_errmsg(db) : "out of memory"; }

/// Runs one statement that returns no rows of interest.
int Execute(sqlite3* db, const char* sql) {
    Statement statement(db, sql);
    if (!statement.Prepared()) return statement.PrepareCode();
    int rc;
    while ((rc = statement.Step()) == SQLITE_ROW) {
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    const int bytes = sqlite3_column_bytes(statement, column);
    return text ? std::string(text, static_cast<std::size_t>(bytes)) : std::string();
}

/// The first path "<store>.damaged-<UTC time>[-n]" that is free, for the file and each of its sidecars.
fs::path DamagedPath(const fs::path& store) {
    const std::string stamp = DateTime::UtcNow().ToString("yyyyMMdd'T'HHmmss'Z'");
    const std::string base = store.string() + ".damaged-" + stamp;
    std::error_code error;
    for (std::uint64_t n = 1;; ++n) {
        const std::string candidate = n == 1 ? base : base + "-" + Text::ToString(n);
        bool taken = fs::exists(candidate, error);
        for (const char* suffix : SidecarSuffixes) taken = taken || fs::exists(candidate + suffix, error);
        if (!taken) return candidate;
    }
}

} // namespace

PreferenceStore::PreferenceStore() = default;

PreferenceStore::~PreferenceStore() { CloseLocked(); }

PreferenceStore& PreferenceStore::Instance() {
    static PreferenceStore store;
    return store;
}

template <typename Action>
decltype(auto) PreferenceStore::Locked(Access access, Action&& action) {
    std::vector<std::string> errors;
    auto report = [&errors] {
        for (const std::string& error : errors) Logger::Default().Log(LogType::Error, error);
    };
    std::unique_lock lock(mutex_);
    EnsureOpenLocked(access);
    if constexpr (std::is_void_v<decltype(action())>) {
        action();
        errors = std::exchange(pendingErrors_, {});
        lock.unlock();
        report();
    } else {
        auto result = action();
        errors = std::exchange(pendingErrors_, {});
        lock.unlock();
        report();
        return result;
    }
}

void PreferenceStore::Open(const fs::path& folder) {
    std::vector<std::string> errors;
    {
        const std::lock_guard lock(mutex_);
        OpenLocked(folder);
        errors = std::exchange(pendingErrors_, {});
    }
    for (const std::string& error : errors) Logger::Default().Log(LogType::Error, error);
}

bool PreferenceStore::IsOpen() const {
    const std::lock_guard lock(mutex_);
    return db_ != nullptr;
}

fs::path PreferenceStore::StorePath() const {
    const std::lock_guard lock(mutex_);
    return path_;
}

bool PreferenceStore::HasKey(std::string_view key) {
    return Locked(Access::Read, [&] { return FindLocked(key) != nullptr; });
}

void PreferenceStore::DeleteKey(std::string_view key) {
    Locked(Access::Change, [&] {
        const auto it = values_.find(key);
        const bool held = it != values_.end();
        if (held) values_.erase(it);
        // Before the file was read, the key may be in it all the same.
        if (held || !loaded_) MarkChangedLocked(key);
    });
}

void PreferenceStore::DeleteAll() {
    Locked(Access::Change, [&] {
        values_.clear();
        changed_.clear();
        clearAll_ = true;
    });
}

std::int32_t PreferenceStore::GetInt(std::string_view key, std::int32_t defaultValue) {
    return Locked(Access::Read, [&] {
        const Entry* entry = FindLocked(key);
        const auto* value = entry ? std::get_if<std::int32_t>(entry) : nullptr;
        return value ? *value : defaultValue;
    });
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) {
    return Locked(Access::Read, [&] {
        const Entry* entry = FindLocked(key);
        const auto* value = entry ? std::get_if<float>(entry) : nullptr;
        return value ? *value : defaultValue;
    });
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) {
    return Locked(Access::Read, [&] {
        const Entry* entry = FindLocked(key);
        const auto* value = entry ? std::get_if<std::string>(entry) : nullptr;
        return value ? *value : std::string(defaultValue);
    });
}

void PreferenceStore::SetInt(std::string_view key, std::int32_t value) {
    Locked(Access::Change, [&] {
        values_.insert_or_assign(std::string(key), Entry(value));
        MarkChangedLocked(key);
    });
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    Locked(Access::Change, [&] {
        values_.insert_or_assign(std::string(key), Entry(value));
        MarkChangedLocked(key);
    });
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    Locked(Access::Change, [&] {
        values_.insert_or_assign(std::string(key), Entry(std::string(value)));
        MarkChangedLocked(key);
    });
}

bool PreferenceStore::Save() {
    return Locked(Access::Save, [&] {
        auto unavailable = [&] {
            pendingErrors_.push_back("Preferences could not be saved to \"" + path_.string() +
                                     "\": the store is not open; the changes are kept in memory only and not saved "
                                     "until it opens.");
            return false;
        };
        if (!db_) return unavailable();
        std::string error;
        bool damaged = false;
        bool saved = SaveLocked(error, damaged);
        if (!saved && damaged) {
            // The file went bad under us, or refuses writes for good: keep it aside and write everything
            // held in memory into a fresh one.
            changed_.clear();
            for (const auto& entry : values_) changed_.insert(entry.first);
            clearAll_ = true;
            if (MoveAsideLocked(error) && ConnectLocked()) saved = SaveLocked(error, damaged);
            if (!db_) return unavailable();
        }
        if (!saved)
            pendingErrors_.push_back("Preferences could not be saved to \"" + path_.string() + "\": " + error +
                                     "; the changes are kept for the next save.");
        return saved;
    });
}

std::optional<PreferenceStore::RecoveryReport> PreferenceStore::LastRecoveryReport() const {
    const std::lock_guard lock(mutex_);
    return lastRecovery_;
}

void PreferenceStore::SetBusyTimeout(std::chrono::milliseconds timeout) {
    const std::lock_guard lock(mutex_);
    busyTimeout_ = timeout;
    if (db_) sqlite3_busy_timeout(db_, static_cast<int>(timeout.count()));
}

void PreferenceStore::EnsureOpenLocked(Access access) {
    if (!opened_) OpenLocked(ApplicationFolders::PersistentDataPath());
    else if (!db_ && (access == Access::Save || (access == Access::Read && !loaded_))) ConnectLocked();
}

void PreferenceStore::OpenLocked(const fs::path& folder) {
    CloseLocked();
    values_.clear();
    changed_.clear();
    clearAll_ = false;
    loaded_ = false;
    reportedUnavailable_.clear();
    opened_ = true;
    path_ = folder / FileName;
    ConnectLocked();
}

bool PreferenceStore::ConnectLocked() {
    const fs::path folder = path_.parent_path();
    std::error_code folderError;
    fs::create_directories(folder, folderError);
    if (folderError)
        return UnavailableLocked("Preference folder \"" + folder.string() +
                                 "\" could not be made: " + folderError.message());

    Entries loaded;
    std::string reason;
    LoadResult result = OpenFileLocked(loaded, reason);
    if (result == LoadResult::Damaged) {
        if (!MoveAsideLocked(reason)) return false;
        loaded.clear();
        result = OpenFileLocked(loaded, reason);
    }
    if (result != LoadResult::Loaded)
        return UnavailableLocked("Preference store \"" + path_.string() + "\" could not be opened: " + reason);

    // What was changed while the file could not be read wins over what the file holds.
    if (clearAll_) loaded.clear();
    for (const std::string& key : changed_) {
        if (const auto it = values_.find(key); it != values_.end()) loaded.insert_or_assign(key, it->second);
        else loaded.erase(key);
    }
    values_ = std::move(loaded);
    loaded_ = true;
    reportedUnavailable_.clear();
    return true;
}

bool PreferenceStore::UnavailableLocked(std::string why) {
    // Reads retry the open again and again; one line per cause is enough.
    if (why != reportedUnavailable_)
        pendingErrors_.push_back(why + "; until the store opens, changes are kept in memory only and not saved.");
    reportedUnavailable_ = std::move(why);
    return false;
}

PreferenceStore::LoadResult PreferenceStore::OpenFileLocked(Entries& loaded, std::string& reason) {
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        reason = ErrorText(db);
        const int code = db ? sqlite3_extended_errcode(db) : rc;
        sqlite3_close(db);
        return IsTransient(code) ? LoadResult::Unavailable : LoadResult::Damaged;
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, static_cast<int>(busyTimeout_.count()));
    db_ = db;
    const LoadResult result = LoadLocked(loaded, reason);
    if (result != LoadResult::Loaded) CloseLocked();
    return result;
}

PreferenceStore::LoadResult PreferenceStore::LoadLocked(Entries& loaded, std::string& reason) {
    auto failed = [&](int rc) {
        reason = ErrorText(db_);
        if (!sqlite3_get_autocommit(db_)) Execute(db_, "ROLLBACK");
        return IsTransient(rc) ? LoadResult::Unavailable : LoadResult::Damaged;
    };
    auto damaged = [&](std::string why) {
        reason = std::move(why);
        if (!sqlite3_get_autocommit(db_)) Execute(db_, "ROLLBACK");
        return LoadResult::Damaged;
    };

    // Both settings belong to the connection and must be in force before the first write.
    int rc = Execute(db_, "PRAGMA journal_mode=DELETE");
    if (rc != SQLITE_OK) return failed(rc);
    rc = Execute(db_, "PRAGMA synchronous=FULL");
    if (rc != SQLITE_OK) return failed(rc);
    rc = Execute(db_, "BEGIN IMMEDIATE");
    if (rc != SQLITE_OK) return failed(rc);

    {
        // The full check, as the store is small: the quick one does not compare indexes with their
        // table, so damage it misses would be found at a later open, after saves that had succeeded.
        Statement check(db_, "PRAGMA integrity_check");
        if (!check.Prepared()) return failed(check.PrepareCode());
        rc = check.Step();
        if (rc != SQLITE_ROW) return failed(rc);
        const std::string verdict = ColumnText(*check, 0);
        if (verdict != "ok") return damaged("integrity check failed: " + verdict);
    }

    // The store's own table decides; whatever else the file holds beside it (tables, indexes, views,
    // triggers, more columns) is left as it is. A file of other tables without it is not a store.
    bool hasTable = false;
    std::string other;
    {
        Statement objects(db_,
                          "SELECT type, name, lower(name) FROM sqlite_master WHERE substr(name, 1, 7) <> 'sqlite_'");
        if (!objects.Prepared()) return failed(objects.PrepareCode());
        while ((rc = objects.Step()) == SQLITE_ROW) {
            const std::string type = ColumnText(*objects, 0);
            if (type == "table" && ColumnText(*objects, 2) == TableName) hasTable = true;
            else if (other.empty()) other = type + " \"" + ColumnText(*objects, 1) + "\"";
        }
        if (rc != SQLITE_DONE) return failed(rc);
    }

    if (hasTable) {
        Statement columns(db_, "SELECT name, lower(name), pk FROM pragma_table_info('preferences') ORDER BY cid");
        if (!columns.Prepared()) return failed(columns.PrepareCode());
        std::string layout;
        bool key = false, kind = false, value = false, otherKey = false;
        while ((rc = columns.Step()) == SQLITE_ROW) {
            const std::string name = ColumnText(*columns, 1);
            const int pk = sqlite3_column_int(*columns, 2);
            if (!layout.empty()) layout += ", ";
            layout += ColumnText(*columns, 0);
            if (pk != 0) layout += " (key)";
            if (name == "key" && pk == 1) key = true;
            else if (pk != 0) otherKey = true;
            kind = kind || name == "kind";
            value = value || name == "value";
        }
        if (rc != SQLITE_DONE) return failed(rc);
        if (!key || !kind || !value || otherKey)
            return damaged("the preference table has the columns " + layout + " instead of key (key), kind, value");
        // A file that reads but refuses writes (its header marks it read-only) would fail every save.
        rc = Execute(db_, "DELETE FROM preferences WHERE 0");
        if (rc != SQLITE_OK) return failed(rc);
    } else if (!other.empty()) {
        return damaged("the file holds " + other + ", which is not part of a preference store");
    } else {
        // No type on `value`, so every value keeps the storage class it was bound with.
        rc = Execute(db_, "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)");
        if (rc != SQLITE_OK) return failed(rc);
    }

    {
        Statement rows(db_, "SELECT key, kind, value FROM preferences");
        if (!rows.Prepared()) return failed(rows.PrepareCode());
        while ((rc = rows.Step()) == SQLITE_ROW) {
            sqlite3_stmt* row = *rows;
            if (sqlite3_column_type(row, 0) != SQLITE_TEXT) return damaged("a key that is not text");
            std::string key = ColumnText(row, 0);
            auto unreadable = [&](const char* what) { return damaged("the value of \"" + key + "\" " + what); };
            if (sqlite3_column_type(row, 1) != SQLITE_INTEGER) return unreadable("has no kind");
            const sqlite3_int64 kind = sqlite3_column_int64(row, 1);
            const int valueType = sqlite3_column_type(row, 2);
            if (kind == KindInt) {
                if (valueType != SQLITE_INTEGER) return unreadable("is not an integer");
                const sqlite3_int64 value = sqlite3_column_int64(row, 2);
                if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
                    return unreadable("is outside the 32-bit range");
                loaded.insert_or_assign(std::move(key), Entry(static_cast<std::int32_t>(value)));
            } else if (kind == KindFloat) {
                // SQLite stores NaN as NULL; nothing else writes NULL here.
                float value = std::numeric_limits<float>::quiet_NaN();
                if (valueType == SQLITE_FLOAT) value = static_cast<float>(sqlite3_column_double(row, 2));
                else if (valueType != SQLITE_NULL) return unreadable("is not a number");
                loaded.insert_or_assign(std::move(key), Entry(value));
            } else if (kind == KindString) {
                if (valueType != SQLITE_TEXT) return unreadable("is not text");
                std::string value = ColumnText(row, 2);
                loaded.insert_or_assign(std::move(key), Entry(std::move(value)));
            } else {
                return unreadable("has an unknown kind");
            }
        }
        if (rc != SQLITE_DONE) return failed(rc);
    }

    rc = Execute(db_, "COMMIT");
    if (rc != SQLITE_OK) return failed(rc);
    return LoadResult::Loaded;
}

bool PreferenceStore::MoveAsideLocked(const std::string& reason) {
    CloseLocked();
    const fs::path target = DamagedPath(path_);
    std::error_code error;
    fs::rename(path_, target, error);
    if (error)
        return UnavailableLocked("Preference store \"" + path_.string() + "\" could not be read (" + reason +
                                 ") nor moved aside: " + error.message());
    for (const char* suffix : SidecarSuffixes) {
        const fs::path sidecar = path_.string() + suffix;
        std::error_code sidecarError;
        if (fs::exists(sidecar, sidecarError)) fs::rename(sidecar, target.string() + suffix, sidecarError);
    }
    lastRecovery_ = RecoveryReport{path_, target, reason};
    pendingErrors_.push_back("Preference store \"" + path_.string() + "\" could not be read (" + reason +
                             "); it was moved aside to \"" + target.string() + "\" and a new store was started.");
    return true;
}

bool PreferenceStore::SaveLocked(std::string& error, bool& damaged) {
    damaged = false;
    if (!db_) {
        error = "the store's file is not open";
        return false;
    }
    if (changed_.empty() && !clearAll_) return true;

    auto failed = [&](int rc) {
        error = ErrorText(db_);
        damaged = !IsTransient(rc);
        if (!sqlite3_get_autocommit(db_)) Execute(db_, "ROLLBACK");
        return false;
    };

    int rc = Execute(db_, "BEGIN IMMEDIATE");
    if (rc != SQLITE_OK) return failed(rc);
    if (clearAll_) {
        rc = Execute(db_, "DELETE FROM preferences");
        if (rc != SQLITE_OK) return failed(rc);
    }
    {
        Statement upsert(db_, "INSERT OR REPLACE INTO preferences (key, kind, value) VALUES (?1, ?2, ?3)");
        if (!upsert.Prepared()) return failed(upsert.PrepareCode());
        Statement remove(db_, "DELETE FROM preferences WHERE key = ?1");
        if (!remove.Prepared()) return failed(remove.PrepareCode());
        for (const std::string& key : changed_) {
            const auto it = values_.find(key);
            Statement& statement = it == values_.end() ? remove : upsert;
            if (it == values_.end() && clearAll_) continue;
            sqlite3_stmt* s = *statement;
            sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            if (it != values_.end()) {
                const Entry& entry = it->second;
                if (const auto* i = std::get_if<std::int32_t>(&entry)) {
                    sqlite3_bind_int(s, 2, KindInt);
                    sqlite3_bind_int(s, 3, *i);
                } else if (const auto* f = std::get_if<float>(&entry)) {
                    sqlite3_bind_int(s, 2, KindFloat);
                    // Every float is exactly a double, so the REAL reads back as the same float.
                    if (std::isnan(*f)) sqlite3_bind_null(s, 3);
                    else sqlite3_bind_double(s, 3, static_cast<double>(*f));
                } else {
                    const std::string& text = std::get<std::string>(entry);
                    sqlite3_bind_int(s, 2, KindString);
                    sqlite3_bind_text64(s, 3, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
                }
            }
            rc = statement.Step();
            statement.Reset();
            if (rc != SQLITE_DONE) return failed(rc);
        }
    }
    rc = Execute(db_, "COMMIT");
    if (rc != SQLITE_OK) return failed(rc);
    changed_.clear();
    clearAll_ = false;
    return true;
}

void PreferenceStore::CloseLocked() {
    if (!db_) return;
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

void PreferenceStore::MarkChangedLocked(std::string_view key) {
    if (changed_.find(key) == changed_.end()) changed_.insert(std::string(key));
}

const PreferenceStore::Entry* PreferenceStore::FindLocked(std::string_view key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

} // namespace Engine
