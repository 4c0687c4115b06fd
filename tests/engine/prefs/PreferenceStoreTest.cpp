/*
 * Exercises the preference store against real SQLite files in a fresh temporary folder, from plain
 * round trips to damaged, locked and failing files. The fixtures build on one another: the base
 * holds the folder and a recorded log, one subclass freezes the clock so that names of moved files
 * are predictable, another holds a database lock, and a last one adds a disk that fails on demand.
 * Tests usually prepare or damage the file, open a store, act on it, then look from outside at the
 * rows, the folder entries and the exact log lines. Temporary errors must leave the file in place
 * and the changes in memory, while real damage must move the file aside and start a new one. The
 * order of steps matters throughout, since an open connection, a lock or a set fault also affects
 * the helpers that read the file.
 */
#include "engine/prefs/PreferenceStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/lang/DateTime.h"
#include "engine/lang/Text.h"
#include "engine/resources/ApplicationFolders.h"
#include "FaultyDisk.h"
#include "support/RecordingLogHandler.h"
#include "support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;
using Engine::PreferenceStore;

// Reads the raw bytes without newline translation. A file that cannot be opened gives an empty
// string, so comparing it with non-empty expected bytes fails instead of crashing.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    // Truncating rewrites the existing file in place instead of replacing it, so on POSIX a store
    // that already has the file open sees the new bytes.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

/// Runs SQL on the store's file behind the store's back.
void ExecuteSql(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    // SQLite allocates the message, so it is copied before being freed. It stays null when the SQL
    // succeeds.
    const std::string message = error ? error : "";
    sqlite3_free(error);
    // The connection is closed before the result is checked, because a failing ASSERT returns from
    // the function at once and would leave the file open.
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << message;
}

/// The first column of the first row of a query on the file, as text.
std::string QuerySql(const fs::path& file, const char* sql) {
    // The two kinds of nothing stay apart: a file that cannot be opened, a query that fails or one
    // without rows gives "", while an SQL NULL gives "NULL". So group_concat over an empty table
    // yields "NULL", not "".
    sqlite3* db = nullptr;
    std::string result;
    if (sqlite3_open(file.c_str(), &db) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            result = text ? text : "NULL";
        }
        // The text was copied above, since finalizing ends the life of the column pointer. This
        // must come before the close, which SQLite refuses while a statement is still pending;
        // finalizing a null statement does nothing.
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return result;
}

/// Sets one byte of the file's header, as a stray write or a bad copy would.
void PatchByte(const fs::path& file, std::streamoff offset, unsigned char value) {
    // Opening for both reading and writing keeps the other bytes; an output stream opened for
    // writing alone would empty the file.
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(offset);
    out.put(static_cast<char>(value));
}

// GoogleTest builds a new fixture for each test, so no file or log line carries over. Members go
// in reverse order: the log installation ends before the handler it refers to, and the folder is
// removed last.
class PreferenceStoreTest : public ::testing::Test {
protected:
    TestSupport::TemporaryFolder folder;
    TestSupport::RecordingLogHandler log;
    TestSupport::RecordingLogHandler::Installation installed = log.Install();

    fs::path File() const { return folder / "preferences.sqlite"; }

    // Each call makes a separate instance, so a second one knows only what the file holds. In
    // "store = OpenStore()" the new store opens before the old one is destroyed, so both are
    // briefly connected to the same file.
    std::unique_ptr<PreferenceStore> OpenStore() const {
        auto store = std::make_unique<PreferenceStore>();
        store->Open(folder.Path());
        return store;
    }

    /// Every row of the store's file as "key=kind:value", read behind the store's back.
    std::string FileRows() const {
        // The kind is the stored number: SetInt writes 0 and SetString writes 2, so a = 1 and e =
        // "new" give "a=0:1 e=2:new". The inner ORDER BY puts the rows in key order before they
        // are joined.
        return QuerySql(File(), "SELECT group_concat(row, ' ') FROM (SELECT key || '=' || kind || ':' || value AS row "
                                "FROM preferences ORDER BY key)");
    }

    std::vector<fs::path> FolderEntries() const {
        std::vector<fs::path> names;
        for (const auto& entry : fs::directory_iterator(folder.Path())) names.push_back(entry.path().filename());
        // Directory iteration has no defined order, so the names are sorted to make comparisons
        // repeatable.
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(PreferenceStoreTest, EachKindRoundTripsThroughTheFile) {
    const std::vector<std::int32_t> ints = {0, 1, -1, std::numeric_limits<std::int32_t>::min(),
                                            std::numeric_limits<std::int32_t>::max()};
    // The values sit at the edges of the type: the sign of zero, the smallest subnormal, the
    // largest finite values and both infinities. 16777217 is 2^24 + 1, which a float cannot hold,
    // so the literal is already rounded to 16777216 before it is stored.
    const std::vector<float> floats = {0.1f,
                                       -0.0f,
                                       1.0f / 3.0f,
                                       std::numeric_limits<float>::denorm_min(),
                                       std::numeric_limits<float>::min(),
                                       std::numeric_limits<float>::max(),
                                       std::numeric_limits<float>::lowest(),
                                       std::numeric_limits<float>::infinity(),
                                       -std::numeric_limits<float>::infinity(),
                                       16777217.0f};
    // The explicit length 10 keeps the text after the embedded NUL. The literal before "de" is
    // split because d and e are hex digits and would otherwise be read as part of the \xB6 escape.
    const std::vector<std::string> strings = {"", "plain", "\xC3\xBCnic\xC3\xB6" "de", std::string("nul\0inside", 10),
                                              std::string(100000, 'x'), "{\"json\": [1, 2]}"};
    {
        auto store = OpenStore();
        for (std::size_t i = 0; i < ints.size(); ++i) store->SetInt("i" + Engine::Text::ToString(i), ints[i]);
        for (std::size_t i = 0; i < floats.size(); ++i) store->SetFloat("f" + Engine::Text::ToString(i), floats[i]);
        for (std::size_t i = 0; i < strings.size(); ++i) store->SetString("s" + Engine::Text::ToString(i), strings[i]);
        store->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        ASSERT_TRUE(store->Save());
    }
    auto store = OpenStore();
    // The defaults 7, 7.0f and "d" are not among the stored values, so a key that got lost cannot
    // pass as one that was read back.
    for (std::size_t i = 0; i < ints.size(); ++i) EXPECT_EQ(store->GetInt("i" + Engine::Text::ToString(i), 7), ints[i]);
    for (std::size_t i = 0; i < floats.size(); ++i) {
        const float read = store->GetFloat("f" + Engine::Text::ToString(i), 7.0f);
        // Bits are compared instead of values because -0.0f == 0.0f would hide a lost sign.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(read), std::bit_cast<std::uint32_t>(floats[i])) << floats[i];
    }
    for (std::size_t i = 0; i < strings.size(); ++i) EXPECT_EQ(store->GetString("s" + Engine::Text::ToString(i), "d"), strings[i]);
    // A NaN equals nothing, itself included, so only its being a NaN is checked, not its bits.
    EXPECT_TRUE(std::isnan(store->GetFloat("nan", 7.0f)));
    EXPECT_TRUE(log.Texts().empty());
}

TEST_F(PreferenceStoreTest, AnotherKindOrAnAbsentKeyReadsAsTheDefault) {
    auto store = OpenStore();
    store->SetInt("int", 5);
    store->SetFloat("float", 1.5f);
    store->SetString("string", "12");
    // The first pass reads the values just set in memory, the second reads them from the file
    // through a new store. Both must refuse to convert: the string "12" read as an int gives the
    // default -3, not 12.
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(store->GetInt("float", -3), -3);
        EXPECT_EQ(store->GetInt("string", -3), -3);
        EXPECT_EQ(store->GetFloat("int", 2.5f), 2.5f);
        EXPECT_EQ(store->GetFloat("string", 2.5f), 2.5f);
        EXPECT_EQ(store->GetString("int", "d"), "d");
        EXPECT_EQ(store->GetString("float", "d"), "d");
        EXPECT_EQ(store->GetInt("absent", 9), 9);
        EXPECT_EQ(store->GetInt("absent"), 0);
        EXPECT_EQ(store->GetFloat("absent"), 0.0f);
        EXPECT_EQ(store->GetString("absent"), "");
        EXPECT_TRUE(store->HasKey("float"));
        EXPECT_FALSE(store->HasKey("absent"));
        // The kinds are kept by the file too.
        ASSERT_TRUE(store->Save());
        store = OpenStore();
    }
}

TEST_F(PreferenceStoreTest, SettingAnotherKindReplacesTheValue) {
    auto store = OpenStore();
    store->SetInt("k", 1);
    ASSERT_TRUE(store->Save());
    // The key already has an int row in the file, so this save must change the kind and the value
    // of that row together.
    store->SetString("k", "text");
    ASSERT_TRUE(store->Save());
    store = OpenStore();
    EXPECT_EQ(store->GetInt("k", -1), -1);
    EXPECT_EQ(store->GetString("k"), "text");
}

TEST_F(PreferenceStoreTest, ChangesReachTheFileOnlyAtSave) {
    {
        auto store = OpenStore();
        store->SetInt("saved", 1);
        ASSERT_TRUE(store->Save());
        store->SetInt("unsaved", 2);
        // One change adds a key and the other alters a saved one. Leaving the block destroys the
        // store without a save, and neither may reach the file.
        store->SetInt("saved", 3);
        EXPECT_EQ(store->GetInt("unsaved"), 2); // in memory at once
    }
    auto store = OpenStore();
    EXPECT_EQ(store->GetInt("saved"), 1);
    EXPECT_FALSE(store->HasKey("unsaved"));
}

TEST_F(PreferenceStoreTest, DeleteKeyRemovesOneKeyFromMemoryAndFile) {
    {
        auto store = OpenStore();
        store->SetInt("a", 1);
        store->SetInt("b", 2);
        ASSERT_TRUE(store->Save());
        store->DeleteKey("a");
        // Deleting an absent key must not make the following save fail.
        store->DeleteKey("never there");
        store->SetInt("c", 3);
        store->DeleteKey("c"); // set and deleted before any save
        EXPECT_FALSE(store->HasKey("a"));
        ASSERT_TRUE(store->Save());
    }
    auto store = OpenStore();
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_FALSE(store->HasKey("c"));
    EXPECT_EQ(store->GetInt("b"), 2);
}

TEST_F(PreferenceStoreTest, DeleteAllRemovesEveryKeyAtTheNextSave) {
    {
        auto store = OpenStore();
        store->SetInt("a", 1);
        store->SetString("b", "x");
        ASSERT_TRUE(store->Save());
        store->DeleteAll();
        EXPECT_FALSE(store->HasKey("a"));
    }
    EXPECT_TRUE(OpenStore()->HasKey("a")); // not saved: the file still has it
    {
        auto store = OpenStore();
        // Order counts within one save: the delete covers what was there before it, while the key
        // set afterwards must survive.
        store->DeleteAll();
        store->SetInt("after", 5);
        ASSERT_TRUE(store->Save());
    }
    auto store = OpenStore();
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_EQ(store->GetInt("after"), 5);
}

TEST_F(PreferenceStoreTest, LeavesOnlyTheStoreFileAfterSave) {
    auto store = OpenStore();
    store->SetInt("a", 1);
    ASSERT_TRUE(store->Save());
    // The store is still open here, so any journal must already be gone after the save, not only
    // once the connection closes.
    EXPECT_EQ(FolderEntries(), std::vector<fs::path>{"preferences.sqlite"});
    EXPECT_EQ(store->StorePath(), File());
}

TEST_F(PreferenceStoreTest, OpensLazilyInThePersistentDataFolder) {
    // The path is set before the store is used, because the first SetInt, not the constructor,
    // opens the file there. The setting is shared by the whole process and is reset below.
    Engine::ApplicationFolders::SetPersistentDataPath((folder / "data").string());
    PreferenceStore store;
    EXPECT_FALSE(store.IsOpen());
    store.SetInt("a", 1);
    EXPECT_TRUE(store.IsOpen());
    EXPECT_EQ(store.StorePath(), folder / "data" / "preferences.sqlite");
    ASSERT_TRUE(store.Save());
    EXPECT_TRUE(fs::exists(folder / "data" / "preferences.sqlite"));
    Engine::ApplicationFolders::ResetToDefaults();
    EXPECT_EQ(&PreferenceStore::Instance(), &PreferenceStore::Instance());
}

TEST_F(PreferenceStoreTest, EmptyFileIsAnEmptyStore) {
    // SQLite treats a file of zero bytes as a new, empty database, so this must not count as
    // damage.
    WriteFile(File(), "");
    auto store = OpenStore();
    EXPECT_TRUE(store->IsOpen());
    EXPECT_FALSE(store->LastRecoveryReport());
    store->SetInt("a", 1);
    EXPECT_TRUE(store->Save());
}

// ---- damaged stores ---------------------------------------------------------------------------

class DamagedPreferenceStore : public PreferenceStoreTest {
protected:
    void SetUp() override {
        // With the clock fixed at 10:11:12 UTC on 5 March 2024, a file moved aside gets the stamp
        // 20240305T101112Z, which lets the tests name it in full.
        Engine::DateTime::SetUtcClock([] { return Engine::DateTime(2024, 3, 5, 10, 11, 12).Ticks(); });
    }
    // The clock is shared by the process, so the fixed one must not outlive the test.
    void TearDown() override { Engine::DateTime::SetUtcClock({}); }

    /// A healthy store file with a few keys.
    void WriteHealthyStore(int keys) const {
        // The store closes when the function returns, so callers damage a file that no store has
        // open. Each value takes 200 bytes, so 200 keys come to at least 40,000 bytes and spread
        // over many pages.
        auto store = OpenStore();
        for (int i = 0; i < keys; ++i) store->SetString("key" + Engine::Text::ToString(i), std::string(200, 'v'));
        ASSERT_TRUE(store->Save());
    }

    /// Opens the damaged file and checks it was kept aside whole and reported, and a fresh store works.
    void ExpectMovedAsideOnOpen(const std::string& reason) {
        // The bytes are taken before the store opens, because opening renames the file and puts a
        // new one in its place.
        const std::string damagedBytes = ReadFile(File());
        const fs::path aside = folder / "preferences.sqlite.damaged-20240305T101112Z";
        {
            auto store = OpenStore();
            ASSERT_TRUE(store->IsOpen());
            const auto report = store->LastRecoveryReport();
            ASSERT_TRUE(report);
            EXPECT_EQ(report->storePath, File());
            EXPECT_EQ(report->movedToPath, aside);
            EXPECT_EQ(report->reason, reason);
            EXPECT_EQ(ReadFile(aside), damagedBytes);
            // The whole log is compared, so exactly one line is allowed. A caller that has already
            // caused log lines must clear them first.
            EXPECT_EQ(log.Texts(), std::vector<std::string>{"Error: Preference store \"" + File().string() +
                                                            "\" could not be read (" + reason +
                                                            "); it was moved aside to \"" + aside.string() +
                                                            "\" and a new store was started."});
            // WriteHealthyStore writes key0, so finding it here would mean that rows were carried
            // over from the damaged file.
            EXPECT_FALSE(store->HasKey("key0"));
            store->SetInt("fresh", 1);
            ASSERT_TRUE(store->Save());
        }
        // The first store is closed by now. The new file must open without another recovery, which
        // shows the damage was dealt with once.
        auto store = OpenStore();
        EXPECT_EQ(store->GetInt("fresh"), 1);
        EXPECT_FALSE(store->LastRecoveryReport());
    }
};

TEST_F(DamagedPreferenceStore, GarbageFileIsMovedAsideAndReported) {
    WriteFile(File(), "this is not a database at all, only some text that fills a page or so........");
    ExpectMovedAsideOnOpen("file is not a database");
}

TEST_F(DamagedPreferenceStore, TruncatedDatabaseIsMovedAside) {
    WriteHealthyStore(200);
    const std::string bytes = ReadFile(File());
    // The header stays intact but promises more pages than the file now has, which is why SQLite
    // calls the file malformed instead of saying it is not a database.
    WriteFile(File(), bytes.substr(0, bytes.size() / 2));
    ExpectMovedAsideOnOpen("database disk image is malformed");
}

TEST_F(DamagedPreferenceStore, DatabaseOfAnotherSchemaIsMovedAside) {
    struct Case {
        const char* sql;
        const char* reason;
    };
    // The first two files have a wrong schema; the other three have the right one but hold a row
    // the store cannot accept. 4294967296 is 2^32, just past what 32 bits can hold. The value
    // column has no declared type, so SQLite keeps 12 as an integer; a TEXT column would turn it
    // into '12' and the last case would test nothing.
    const Case cases[] = {
        {"CREATE TABLE preferences (name TEXT, number INTEGER)",
         "the preference table has the columns name, number instead of key (key), kind, value"},
        {"CREATE TABLE scores (player TEXT, points INTEGER)",
         "the file holds table \"scores\", which is not part of a preference store"},
        {"CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);"
         "INSERT INTO preferences VALUES ('gold', 9, 1)",
         "the value of \"gold\" has an unknown kind"},
        {"CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);"
         "INSERT INTO preferences VALUES ('gold', 0, 4294967296)",
         "the value of \"gold\" is outside the 32-bit range"},
        {"CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);"
         "INSERT INTO preferences VALUES ('gold', 2, 12)",
         "the value of \"gold\" is not text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        // The file moved aside by the previous case must go too. The clock stands still, so the
        // next one would otherwise find its name taken and get a suffix that the helper does not
        // expect.
        for (const auto& entry : fs::directory_iterator(folder.Path())) fs::remove(entry.path());
        log.Clear();
        ExecuteSql(File(), c.sql);
        ExpectMovedAsideOnOpen(c.reason);
    }
}

TEST_F(DamagedPreferenceStore, SecondDamageInTheSameSecondGetsItsOwnName) {
    WriteFile(File(), std::string(4096, 'a'));
    // This temporary store moves the first file aside and is destroyed at the end of the
    // statement, leaving the name free for the second damaged file.
    OpenStore();
    WriteFile(File(), std::string(4096, 'b'));
    const auto store = OpenStore();
    ASSERT_TRUE(store->LastRecoveryReport());
    // Both files get the same stamp from the frozen clock, so the second takes the suffix -2. The
    // contents checked below show that the first was not overwritten.
    EXPECT_EQ(store->LastRecoveryReport()->movedToPath, folder / "preferences.sqlite.damaged-20240305T101112Z-2");
    EXPECT_EQ(ReadFile(folder / "preferences.sqlite.damaged-20240305T101112Z"), std::string(4096, 'a'));
    EXPECT_EQ(ReadFile(folder / "preferences.sqlite.damaged-20240305T101112Z-2"), std::string(4096, 'b'));
}

TEST_F(DamagedPreferenceStore, FileDamagedWhileOpenIsMovedAsideAtSaveAndEverythingIsWrittenAgain) {
    auto store = OpenStore();
    store->SetInt("a", 1);
    store->SetString("b", "two");
    ASSERT_TRUE(store->Save());
    // Something else overwrites the file while the game runs.
    WriteFile(File(), std::string(8192, 'z'));
    // This gives the save something to write, so that it has to touch the overwritten file.
    store->SetInt("c", 3);
    EXPECT_TRUE(store->Save());
    ASSERT_TRUE(store->LastRecoveryReport());
    EXPECT_EQ(ReadFile(store->LastRecoveryReport()->movedToPath), std::string(8192, 'z'));

    store = OpenStore();
    // Keys a and b were saved before the damage and had no pending change, so the new file can
    // only have got them from the store's memory. Writing just the pending change would bring back
    // c alone.
    EXPECT_EQ(store->GetInt("a"), 1);
    EXPECT_EQ(store->GetString("b"), "two");
    EXPECT_EQ(store->GetInt("c"), 3);
}

// ---- a second instance -------------------------------------------------------------------------

TEST_F(PreferenceStoreTest, TwoInstancesOnOneFileKeepEachOthersKeys) {
    // Both stores open before either saves, so neither has seen the other's key. If a save
    // replaced the whole table with the store's own memory, the second save would remove "first".
    auto first = OpenStore();
    auto second = OpenStore();
    first->SetInt("first", 1);
    second->SetInt("second", 2);
    ASSERT_TRUE(first->Save());
    ASSERT_TRUE(second->Save());
    auto store = OpenStore();
    EXPECT_EQ(store->GetInt("first"), 1);
    EXPECT_EQ(store->GetInt("second"), 2);
}

class LockedPreferenceStore : public PreferenceStoreTest {
protected:
    sqlite3* other = nullptr;

    // Opens a connection of its own and creates the file if there is none. BEGIN EXCLUSIVE takes
    // the lock at once, where a plain BEGIN would wait for the first statement, and with a
    // rollback journal it keeps other connections from reading as well as writing. Each call needs
    // an Unlock before the next, since the handle is overwritten.
    void Lock() {
        ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    void Unlock() {
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        // The null handle marks the lock as released, so TearDown does not close it a second time.
        other = nullptr;
    }
    void TearDown() override {
        // Covers a test that left early through a failed ASSERT while it held the lock. TearDown
        // runs before the fixture's members are destroyed, so the connection closes before its
        // folder goes.
        if (other) Unlock();
    }
};

TEST_F(LockedPreferenceStore, SaveWhileAnotherInstanceWritesFailsAndKeepsTheChanges) {
    auto store = OpenStore();
    // A short wait keeps the test quick, since the lock is not released until the save has given
    // up.
    store->SetBusyTimeout(std::chrono::milliseconds(20));
    store->SetInt("a", 1);
    Lock();
    EXPECT_FALSE(store->Save());
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"Error: Preferences could not be saved to \"" + File().string() +
                                                    "\": database is locked; the changes are kept for the next save."});
    Unlock();
    // Nothing is set again, so this save can only write the change kept from the failed one.
    EXPECT_TRUE(store->Save());
    EXPECT_EQ(OpenStore()->GetInt("a"), 1);
    EXPECT_FALSE(store->LastRecoveryReport());
}

TEST_F(LockedPreferenceStore, LockedFileAtOpenIsNotTakenForDamaged) {
    {
        auto store = OpenStore();
        store->SetInt("a", 1);
        ASSERT_TRUE(store->Save());
    }
    Lock();
    // OpenStore is not used here, because the time-out has to be set before the file is opened.
    PreferenceStore store;
    store.SetBusyTimeout(std::chrono::milliseconds(20));
    store.Open(folder.Path());
    EXPECT_FALSE(store.IsOpen());
    EXPECT_FALSE(store.LastRecoveryReport());
    store.SetInt("b", 2); // kept in memory
    EXPECT_EQ(store.GetInt("b"), 2);
    EXPECT_FALSE(store.Save());
    Unlock();
    // A file moved aside would show up here as a second entry.
    EXPECT_EQ(FolderEntries(), std::vector<fs::path>{"preferences.sqlite"});
    EXPECT_EQ(OpenStore()->GetInt("a"), 1);
    ASSERT_FALSE(log.Texts().empty());
    // Only the first line is compared, because the failed save that follows may log as well.
    EXPECT_EQ(log.Texts()[0], "Error: Preference store \"" + File().string() +
                                  "\" could not be opened: database is locked; until the store opens, changes are "
                                  "kept in memory only and not saved.");
}

// ---- a store that cannot be opened for now ------------------------------------------------------

class UnavailablePreferenceStore : public LockedPreferenceStore {
protected:
    // Becomes SQLite's default file system, so the test's own connections pass through it too, and
    // a fault has to be cleared before the helpers read the file. As a member of the most derived
    // class it is destroyed before the folder but after TearDown, which closes the locking
    // connection in time.
    PrefsTest::FaultyDisk disk;

    std::string OpenFailedLine(const std::string& reason) const {
        return "Error: Preference store \"" + File().string() + "\" could not be opened: " + reason +
               "; until the store opens, changes are kept in memory only and not saved.";
    }
    // The wording for a store that is not open. When an open store fails to save, the line gives
    // SQLite's reason and says the changes are kept for the next save.
    std::string SaveFailedLine() const {
        return "Error: Preferences could not be saved to \"" + File().string() +
               "\": the store is not open; the changes are kept in memory only and not saved until it opens.";
    }
};

TEST_F(UnavailablePreferenceStore, OpenThatFailedForAPassingReasonIsTriedAgainAtTheNextRead) {
    enum class Cause { Lock, FullDisk, ReadError, FolderRefusesFiles };
    struct Case {
        const char* name;
        bool existingStore; // a saved store holds a = 1 and gone = 5 before the failure
        Cause cause;
        const char* reason;
    };
    const Case cases[] = {
        {"locked past the time-out", true, Cause::Lock, "database is locked"},
        {"disk full at first start", false, Cause::FullDisk, "database or disk is full"},
        {"I/O error", true, Cause::ReadError, "disk I/O error"},
        {"folder refuses new files at first start", false, Cause::FolderRefusesFiles, "unable to open database file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& entry : fs::directory_iterator(folder.Path())) fs::remove(entry.path());
        if (c.existingStore) {
            auto store = OpenStore();
            store->SetInt("a", 1);
            store->SetInt("gone", 5);
            ASSERT_TRUE(store->Save());
        }
        log.Clear();
        // The lock comes from a second connection, the other causes from the disk. They are set up
        // after the existing store has been written and closed, so only the store under test meets
        // them.
        if (c.cause == Cause::Lock) Lock();
        if (c.cause == Cause::FullDisk) disk.Set(PrefsTest::FaultyDisk::Fault::FullOnWrite);
        if (c.cause == Cause::ReadError) disk.Set(PrefsTest::FaultyDisk::Fault::IoErrorOnRead);
        if (c.cause == Cause::FolderRefusesFiles) disk.Set(PrefsTest::FaultyDisk::Fault::CannotOpen);

        PreferenceStore store;
        store.SetBusyTimeout(std::chrono::milliseconds(20));
        store.Open(folder.Path());
        EXPECT_FALSE(store.IsOpen());
        // Both changes are made while the file cannot be read. They have to be remembered and
        // applied over its contents later, including the deletion of a key this store has never
        // seen.
        store.SetInt("b", 2);
        store.DeleteKey("gone");
        EXPECT_EQ(store.GetInt("a", -1), -1); // tried again, in vain, without another line
        EXPECT_FALSE(store.Save());
        EXPECT_FALSE(store.IsOpen());
        // Several calls above fail against the same obstacle, yet the log holds just one line for
        // the failed open and one for the failed save.
        EXPECT_EQ(log.Texts(), (std::vector<std::string>{OpenFailedLine(c.reason), SaveFailedLine()}));
        EXPECT_FALSE(store.LastRecoveryReport());

        if (other) Unlock();
        disk.Set(PrefsTest::FaultyDisk::Fault::None);
        // The read itself opens the store. With an existing file it must return that file's 1; at
        // a first start there is nothing to find and the default -1 comes back.
        EXPECT_EQ(store.GetInt("a", -1), c.existingStore ? 1 : -1);
        EXPECT_TRUE(store.IsOpen());
        EXPECT_EQ(store.GetInt("b"), 2);
        // The file still holds gone = 5 at this point, so the earlier deletion must hide it as
        // soon as the store opens.
        EXPECT_FALSE(store.HasKey("gone"));
        EXPECT_TRUE(store.Save());
        // For an existing store, a = 1 comes from the file, b = 2 from memory, and gone is
        // deleted, which gives "a=0:1 b=0:2". Without one, only b is there.
        EXPECT_EQ(FileRows(), c.existingStore ? "a=0:1 b=0:2" : "b=0:2");
        EXPECT_EQ(FolderEntries(), std::vector<fs::path>{"preferences.sqlite"});
        EXPECT_FALSE(store.LastRecoveryReport());
        // The count is still two, so opening at last is not logged.
        EXPECT_EQ(log.Count(), 2u);
    }
}

TEST_F(UnavailablePreferenceStore, SaveOpensTheStoreOnceItCanAndWritesTheChangesOverTheFile) {
    struct Case {
        const char* name;
        std::function<void(PreferenceStore&)> change;
        const char* rows;
    };
    const Case cases[] = {
        {"set and delete",
         [](PreferenceStore& store) {
             store.SetInt("a", 10);
             store.DeleteKey("c");
             store.SetString("e", "new");
         },
         "a=0:10 d=0:4 e=2:new"},
        {"delete all, then set",
         [](PreferenceStore& store) {
             store.DeleteAll();
             store.SetInt("f", 6);
         },
         "f=0:6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            auto store = OpenStore();
            // The folder is not emptied between the cases, so rows left by the previous one are
            // deleted before the starting rows are written.
            store->DeleteAll();
            store->SetInt("a", 1);
            store->SetInt("c", 3);
            store->SetInt("d", 4);
            ASSERT_TRUE(store->Save());
        }
        log.Clear();
        Lock();
        PreferenceStore store;
        store.SetBusyTimeout(std::chrono::milliseconds(20));
        store.Open(folder.Path());
        ASSERT_FALSE(store.IsOpen());
        // The lock is still held, so the changes are recorded without knowing the file's rows a =
        // 1, c = 3 and d = 4. Applied later, the first case replaces a, removes c, leaves d alone
        // and adds e; in the second, DeleteAll must also remove rows the store never read.
        c.change(store);
        Unlock();
        EXPECT_TRUE(store.Save()); // no read in between
        EXPECT_TRUE(store.IsOpen());
        EXPECT_EQ(FileRows(), c.rows);
        EXPECT_EQ(log.Texts(), std::vector<std::string>{OpenFailedLine("database is locked")});
    }
}

TEST_F(UnavailablePreferenceStore, FullDiskOrIoErrorAtSaveKeepsTheFileAndTheChanges) {
    struct Case {
        PrefsTest::FaultyDisk::Fault fault;
        const char* reason;
    };
    const Case cases[] = {
        {PrefsTest::FaultyDisk::Fault::FullOnWrite, "database or disk is full"},
        {PrefsTest::FaultyDisk::Fault::IoErrorOnWrite, "disk I/O error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        auto store = OpenStore();
        store->DeleteAll();
        store->SetInt("a", 1);
        ASSERT_TRUE(store->Save());
        log.Clear();
        store->SetInt("a", 2);
        // The fault is set only after the store has opened and saved once, so it hits the save and
        // not the open.
        disk.Set(c.fault);
        EXPECT_FALSE(store->Save());
        // The fault is cleared before the file is inspected, because FileRows opens its connection
        // through the same disk.
        disk.Set(PrefsTest::FaultyDisk::Fault::None);
        EXPECT_EQ(log.Texts(), std::vector<std::string>{"Error: Preferences could not be saved to \"" +
                                                        File().string() + "\": " + c.reason +
                                                        "; the changes are kept for the next save."});
        EXPECT_FALSE(store->LastRecoveryReport());
        // The failed save must leave the earlier row whole: a is still 1 in the file, while the 2
        // waits in memory for the save below.
        EXPECT_EQ(FileRows(), "a=0:1");
        EXPECT_TRUE(store->Save());
        EXPECT_EQ(FileRows(), "a=0:2");
        EXPECT_EQ(FolderEntries(), std::vector<fs::path>{"preferences.sqlite"});
    }
}

// ---- files that hold more than the store ---------------------------------------------------------

TEST_F(PreferenceStoreTest, FileWithMoreThanTheStoresTableIsKeptAsItIs) {
    const std::string table = "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);"
                              "INSERT INTO preferences VALUES ('gold', 0, 5);";
    // Each file has the columns the store needs plus something extra, which must not be taken for
    // damage. In the last one the columns are in another order and case, so they have to be found
    // by name, not position. The added columns have a default or accept NULL, so rows inserted
    // without naming them are still valid.
    const std::string cases[] = {
        table + "CREATE INDEX by_value ON preferences (value)",
        table + "CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('kept')",
        table + "ALTER TABLE preferences ADD COLUMN note TEXT DEFAULT 'none'",
        table + "CREATE VIEW strings AS SELECT key FROM preferences WHERE kind = 2",
        table + "CREATE TABLE history (key TEXT);"
                "CREATE TRIGGER remember AFTER INSERT ON preferences BEGIN INSERT INTO history VALUES (new.key); END",
        "CREATE TABLE Preferences (Value, Note TEXT, Kind INTEGER NOT NULL, Key TEXT PRIMARY KEY NOT NULL);"
        "INSERT INTO Preferences (Key, Kind, Value) VALUES ('gold', 0, 5)",
    };
    for (const std::string& sql : cases) {
        SCOPED_TRACE(sql);
        for (const auto& entry : fs::directory_iterator(folder.Path())) fs::remove(entry.path());
        ExecuteSql(File(), sql.c_str());
        // Lists every schema entry with its SQL, to be compared before and after the save. The
        // automatic index behind the primary key has no SQL, so its text becomes NULL and
        // group_concat leaves it out.
        const char* schemaQuery = "SELECT group_concat(type || ' ' || name || ': ' || sql, '; ') FROM sqlite_master";
        const std::string schema = QuerySql(File(), schemaQuery);
        {
            auto store = OpenStore();
            EXPECT_TRUE(store->IsOpen());
            EXPECT_FALSE(store->LastRecoveryReport());
            EXPECT_EQ(store->GetInt("gold"), 5);
            // One change updates a row and the other adds one, so both ways of writing are tried
            // against the extra indexes, columns and triggers.
            store->SetInt("gold", 6);
            store->SetString("name", "x");
            EXPECT_TRUE(store->Save());
        }
        EXPECT_EQ(OpenStore()->GetString("name"), "x");
        EXPECT_EQ(FileRows(), "gold=0:6 name=2:x");
        EXPECT_EQ(QuerySql(File(), schemaQuery), schema);
        EXPECT_EQ(FolderEntries(), std::vector<fs::path>{"preferences.sqlite"});
        EXPECT_TRUE(log.Texts().empty());
    }
}

// ---- files that open but cannot be kept ----------------------------------------------------------

TEST_F(DamagedPreferenceStore, FileThatOpensButCannotBeKeptIsMovedAsideAtOpen) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> damage;
        const char* reason;
    };
    // Byte 47 is the low byte of the schema format number, and 5 is above 4, the highest SQLite
    // knows. Byte 18 is the write version, where a value above 2 lets a file be read but not
    // written.
    const Case cases[] = {
        {"header names a schema format this version cannot read", [](const fs::path& file) { PatchByte(file, 47, 5); },
         "unsupported file format"},
        {"header marks the file read-only", [](const fs::path& file) { PatchByte(file, 18, 3); },
         "attempt to write a readonly database"},
        {"an index that disagrees with its table (only the full check sees it)",
         [](const fs::path& file) {
             // The index is built over value, then its stored definition is changed to kind
             // without rebuilding it, so its entries no longer match what the definition asks for.
             // Plain reads of the table do not notice this.
             ExecuteSql(file, "CREATE INDEX by_value ON preferences (value); PRAGMA writable_schema = ON;"
                              "UPDATE sqlite_master SET sql = 'CREATE INDEX by_value ON preferences (kind)' "
                              "WHERE name = 'by_value'");
         },
         "integrity check failed: row 1 missing from index by_value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& entry : fs::directory_iterator(folder.Path())) fs::remove(entry.path());
        WriteHealthyStore(3);
        c.damage(File());
        // Cleared after the damage is done, so that only lines from opening the damaged file are
        // compared.
        log.Clear();
        ExpectMovedAsideOnOpen(c.reason);
    }
}

TEST_F(DamagedPreferenceStore, FileMarkedReadOnlyWhileOpenIsMovedAsideAtSaveAndEverythingIsWrittenAgain) {
    auto store = OpenStore();
    store->SetInt("a", 1);
    ASSERT_TRUE(store->Save());
    // Another program rewrites the header: the write version says read-only, and the change counter moves on.
    PatchByte(File(), 18, 3);
    // An open connection uses the change counter to tell whether its cached pages are out of date.
    // Without a new count it could go on using the old header and miss the read-only mark. The
    // cast makes 255 wrap to 0, which still differs from the old value.
    PatchByte(File(), 27, static_cast<unsigned char>(ReadFile(File())[27] + 1));
    // Read after both patches, so the file moved aside is compared with exactly what the save
    // found.
    const std::string damagedBytes = ReadFile(File());
    store->SetInt("b", 2);
    EXPECT_TRUE(store->Save());
    const auto report = store->LastRecoveryReport();
    ASSERT_TRUE(report);
    EXPECT_EQ(report->reason, "attempt to write a readonly database");
    EXPECT_EQ(ReadFile(report->movedToPath), damagedBytes);
    // Key a was saved before the header changed and b was still pending, so both rows show that
    // the new file was filled from everything in memory.
    EXPECT_EQ(FileRows(), "a=0:1 b=0:2");
    EXPECT_FALSE(OpenStore()->LastRecoveryReport());
}

} // namespace
