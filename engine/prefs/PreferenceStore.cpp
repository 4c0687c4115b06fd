// How the pieces fit: Open reads the whole table into `values_` inside one write transaction (so a
// second instance cannot change it half-way, and a journal left by a crash is rolled back first);
// every get and set works on `values_` only and remembers the changed keys; Save writes those keys
// in one IMMEDIATE transaction. A file that SQLite calls corrupt, or whose contents are not this
// store's, is renamed aside together with its journal before a fresh file is made.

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

/// Whether an SQLite result says the file itself is unusable (as opposed to busy, full or unreadable now).
bool IsDamage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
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
decltype(auto) PreferenceStore::Locked(Action&& action) {
    std::vector<std::string> errors;
    auto report = [&errors] {
        for (const std::string& error : errors) Logger::Default().Log(LogType::Error, error);
    };
    std::unique_lock lock(mutex_);
    EnsureOpenLocked();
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
    return Locked([&] { return FindLocked(key) != nullptr; });
}

void PreferenceStore::DeleteKey(std::string_view key) {
    Locked([&] {
        if (const auto it = values_.find(key); it != values_.end()) {
            values_.erase(it);
            MarkChangedLocked(key);
        }
    });
}

void PreferenceStore::DeleteAll() {
    Locked([&] {
        values_.clear();
        changed_.clear();
        clearAll_ = true;
    });
}

std::int32_t PreferenceStore::GetInt(std::string_view key, std::int32_t defaultValue) {
    return Locked([&] {
        const Entry* entry = FindLocked(key);
        const auto* value = entry ? std::get_if<std::int32_t>(entry) : nullptr;
        return value ? *value : defaultValue;
    });
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) {
    return Locked([&] {
        const Entry* entry = FindLocked(key);
        const auto* value = entry ? std::get_if<float>(entry) : nullptr;
        return value ? *value : defaultValue;
    });
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) {
    return Locked([&] {
        const Entry* entry = FindLocked(key);
        const auto* value = entry ? std::get_if<std::string>(entry) : nullptr;
        return value ? *value : std::string(defaultValue);
    });
}

void PreferenceStore::SetInt(std::string_view key, std::int32_t value) {
    Locked([&] {
        values_.insert_or_assign(std::string(key), Entry(value));
        MarkChangedLocked(key);
    });
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    Locked([&] {
        values_.insert_or_assign(std::string(key), Entry(value));
        MarkChangedLocked(key);
    });
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    Locked([&] {
        values_.insert_or_assign(std::string(key), Entry(std::string(value)));
        MarkChangedLocked(key);
    });
}

bool PreferenceStore::Save() {
    return Locked([&] {
        std::string error;
        bool damaged = false;
        bool saved = SaveLocked(error, damaged);
        if (!saved && damaged) {
            // The file went bad under us (another program wrote it, or the disk did): keep it aside and
            // write everything held in memory into a fresh one.
            if (MoveAsideLocked(error)) {
                Entries fresh;
                std::string reason;
                if (OpenFileLocked(fresh, reason) == LoadResult::Loaded) {
                    changed_.clear();
                    for (const auto& entry : values_) changed_.insert(entry.first);
                    clearAll_ = true;
                    saved = SaveLocked(error, damaged);
                } else {
                    error = reason;
                }
            }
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

void PreferenceStore::EnsureOpenLocked() {
    if (!opened_) OpenLocked(ApplicationFolders::PersistentDataPath());
}

void PreferenceStore::OpenLocked(const fs::path& folder) {
    CloseLocked();
    values_.clear();
    changed_.clear();
    clearAll_ = false;
    opened_ = true;
    path_ = folder / FileName;

    std::error_code folderError;
    fs::create_directories(folder, folderError);
    if (folderError) {
        pendingErrors_.push_back("Preference folder \"" + folder.string() + "\" could not be made: " +
                                 folderError.message() + "; preferences are kept in memory only.");
        return;
    }

    Entries loaded;
    std::string reason;
    LoadResult result = OpenFileLocked(loaded, reason);
    if (result == LoadResult::Damaged) {
        if (!MoveAsideLocked(reason)) return;
        loaded.clear();
        result = OpenFileLocked(loaded, reason);
    }
    if (result != LoadResult::Loaded) {
        pendingErrors_.push_back("Preference store \"" + path_.string() + "\" could not be opened: " + reason +
                                 "; preferences are kept in memory only.");
        return;
    }
    values_ = std::move(loaded);
}

PreferenceStore::LoadResult PreferenceStore::OpenFileLocked(Entries& loaded, std::string& reason) {
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        reason = ErrorText(db);
        sqlite3_close(db);
        return IsDamage(rc) ? LoadResult::Damaged : LoadResult::Unavailable;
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
        return IsDamage(rc) ? LoadResult::Damaged : LoadResult::Unavailable;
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
        Statement check(db_, "PRAGMA quick_check");
        if (!check.Prepared()) return failed(check.PrepareCode());
        rc = check.Step();
        if (rc != SQLITE_ROW) return failed(rc);
        const std::string verdict = ColumnText(*check, 0);
        if (verdict != "ok") return damaged("integrity check failed: " + verdict);
    }

    bool hasTable = false;
    {
        Statement objects(db_, "SELECT type, name FROM sqlite_master WHERE substr(name, 1, 7) <> 'sqlite_'");
        if (!objects.Prepared()) return failed(objects.PrepareCode());
        while ((rc = objects.Step()) == SQLITE_ROW) {
            const std::string type = ColumnText(*objects, 0);
            const std::string name = ColumnText(*objects, 1);
            if (type != "table" || name != TableName)
                return damaged("the file holds " + type + " \"" + name + "\", which is not part of a preference store");
            hasTable = true;
        }
        if (rc != SQLITE_DONE) return failed(rc);
    }

    if (hasTable) {
        Statement columns(db_, "SELECT name, pk FROM pragma_table_info('preferences') ORDER BY cid");
        if (!columns.Prepared()) return failed(columns.PrepareCode());
        std::string layout;
        while ((rc = columns.Step()) == SQLITE_ROW) {
            if (!layout.empty()) layout += ", ";
            layout += ColumnText(*columns, 0);
            if (sqlite3_column_int(*columns, 1) != 0) layout += " (key)";
        }
        if (rc != SQLITE_DONE) return failed(rc);
        if (layout != "key (key), kind, value")
            return damaged("the preference table has the columns " + layout + " instead of key (key), kind, value");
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
    if (error) {
        pendingErrors_.push_back("Preference store \"" + path_.string() + "\" could not be read (" + reason +
                                 ") nor moved aside: " + error.message() + "; preferences are kept in memory only.");
        return false;
    }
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
        damaged = IsDamage(rc);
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
