#pragma once
// The engine's key-value preference store: per key a 32-bit integer, a 32-bit float or a string.
//
// Values live in memory; Save() writes the keys changed since the last save (and the deletions) to
// the SQLite file "preferences.sqlite" in one transaction. Nothing else writes the file: the
// Application calls PreferenceStore::Instance().Save() when the game pauses and when it quits.
//
// Durability: the file uses SQLite's rollback journal (journal_mode=DELETE) with synchronous=FULL.
// A save that returned true survives a crash of the process, and a power cut on storage that honours
// flushes; a save cut short leaves the file as it was before that save, never a mix of two saves
// (SQLite rolls the journal back at the next open). Between saves the whole store is the one file:
// no write-ahead log beside it that a copy or backup could miss, and no shared memory, so it also
// works on file systems where WAL does not. A second running instance is kept out by SQLite's
// locks: it waits up to the busy timeout, then fails its save (keeping its changes in memory for
// the next try) rather than corrupt the file.
//
// A file that SQLite cannot use for a lasting reason (not a database, corrupt, a header this version
// cannot read or write, or a preference table other than this store's) is never deleted: it is
// renamed to "preferences.sqlite.damaged-<UTC time>", reported through the engine log as an error
// (and LastRecoveryReport()), and the store starts empty on a new file. Other tables, indexes and
// columns beside the store's own are left as they are. A failure that may pass (another instance's
// lock held past the busy timeout, a full disk, a folder the game may not write, an I/O error)
// leaves the file alone: the store keeps its changes in memory, says so in the log, and opens the
// file again at the next save, and at the next read while nothing has been read from it. Every
// operation may be called from any thread.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace Engine {

/// The key-value preference store of the application (see Instance()).
class PreferenceStore {
public:
    /// The file name of the store inside its folder.
    static constexpr std::string_view FileName = "preferences.sqlite";
    /// How long a save or an open waits for another instance's lock by default.
    static constexpr std::chrono::milliseconds DefaultBusyTimeout{5000};

    /// What happened when a damaged store was found and moved aside.
    struct RecoveryReport {
        /// The store's path, where the damaged file was.
        std::filesystem::path storePath;
        /// Where the damaged file is now.
        std::filesystem::path movedToPath;
        /// Why the file could not be used (SQLite's message, or what was wrong with its contents).
        std::string reason;
    };

    /// A store that opens in ApplicationFolders::PersistentDataPath() at its first use.
    PreferenceStore();
    /// Closes the file; changes made since the last Save() are not written.
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    /// The application's store. The Application must call Save() on it at pause and at quit.
    static PreferenceStore& Instance();

    /// Opens (or reopens) the store in `folder`, making the folder when missing, and reads every key.
    /// Changes not yet saved to the previous file are dropped.
    void Open(const std::filesystem::path& folder);
    /// Whether the store's file is open (false before the first use, and while the file cannot be
    /// opened; the store then keeps its changes in memory, and Save() tries the open again and fails
    /// while the file stays unavailable).
    bool IsOpen() const;
    /// The path of the store's file (empty before the first use).
    std::filesystem::path StorePath() const;

    /// Whether the key holds a value.
    bool HasKey(std::string_view key);
    /// Removes one key.
    void DeleteKey(std::string_view key);
    /// Removes every key.
    void DeleteAll();

    /// The integer under the key; `defaultValue` when the key is absent or holds another kind.
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
    /// The float under the key; `defaultValue` when the key is absent or holds another kind.
    float GetFloat(std::string_view key, float defaultValue = 0.0f);
    /// The string under the key; `defaultValue` when the key is absent or holds another kind.
    std::string GetString(std::string_view key, std::string_view defaultValue = {});

    /// Stores an integer under the key (replacing a value of any kind).
    void SetInt(std::string_view key, std::int32_t value);
    /// Stores a float under the key; it reads back bit for bit (NaN reads back as a quiet NaN).
    void SetFloat(std::string_view key, float value);
    /// Stores a string under the key.
    void SetString(std::string_view key, std::string_view value);

    /// Writes the changes since the last save in one synchronous transaction, opening the file first
    /// when it is not open. False (with an error in the engine log) when they could not be written;
    /// they are kept in memory and written by the next Save() that succeeds.
    bool Save();

    /// The last time a damaged store was moved aside by this store, if ever.
    std::optional<RecoveryReport> LastRecoveryReport() const;

    /// How long an open or a save waits for another instance's lock before it gives up.
    void SetBusyTimeout(std::chrono::milliseconds timeout);

private:
    using Entry = std::variant<std::int32_t, float, std::string>;
    enum class LoadResult { Loaded, Damaged, Unavailable };
    // What an operation needs of the file: a save and a read open it again when it is not open (a read
    // only while nothing has been read from it); a change lives in memory until the next save.
    enum class Access { Change, Read, Save };

    using Entries = std::map<std::string, Entry, std::less<>>;

    // Runs `action` under the lock, after opening the file as `access` needs, then writes the errors it reported to the engine
    // log (outside the lock, so a log handler may use the store).
    template <typename Action>
    decltype(auto) Locked(Access access, Action&& action);
    void EnsureOpenLocked(Access access);
    void OpenLocked(const std::filesystem::path& folder);
    // Opens and reads the file at `path_` (moving a damaged one aside), laying the changes held in
    // memory over what it holds; false while it is unavailable.
    bool ConnectLocked();
    // Logs why the file is not open, once for each new cause; always false.
    bool UnavailableLocked(std::string why);
    LoadResult OpenFileLocked(Entries& loaded, std::string& reason);
    LoadResult LoadLocked(Entries& loaded, std::string& reason);
    bool MoveAsideLocked(const std::string& reason);
    bool SaveLocked(std::string& error, bool& damaged);
    void CloseLocked();
    void MarkChangedLocked(std::string_view key);
    const Entry* FindLocked(std::string_view key) const;

    mutable std::mutex mutex_;
    sqlite3* db_ = nullptr;
    bool opened_ = false; // an open was attempted (lazily or explicitly)
    bool loaded_ = false; // `values_` holds what the file held, with the changes since laid over it
    std::filesystem::path path_;
    std::chrono::milliseconds busyTimeout_ = DefaultBusyTimeout;
    Entries values_;
    std::set<std::string, std::less<>> changed_; // keys set or deleted since the last save
    bool clearAll_ = false;                       // DeleteAll() since the last save
    std::optional<RecoveryReport> lastRecovery_;
    std::string reportedUnavailable_; // why the file is not open, as last logged; empty while it is
    std::vector<std::string> pendingErrors_;
};

} // namespace Engine
