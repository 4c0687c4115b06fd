#include "engine/prefs/PreferenceStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/lang/DateTime.h"
#include "engine/lang/Text.h"
#include "engine/resources/ApplicationFolders.h"
#include "support/RecordingLogHandler.h"
#include "support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;
using Engine::PreferenceStore;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

/// Runs SQL on the store's file behind the store's back.
void ExecuteSql(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    const std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << message;
}

class PreferenceStoreTest : public ::testing::Test {
protected:
    TestSupport::TemporaryFolder folder;
    TestSupport::RecordingLogHandler log;
    TestSupport::RecordingLogHandler::Installation installed = log.Install();

    fs::path File() const { return folder / "preferences.sqlite"; }

    std::unique_ptr<PreferenceStore> OpenStore() const {
        auto store = std::make_unique<PreferenceStore>();
        store->Open(folder.Path());
        return store;
    }

    std::vector<fs::path> FolderEntries() const {
        std::vector<fs::path> names;
        for (const auto& entry : fs::directory_iterator(folder.Path())) names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(PreferenceStoreTest, EachKindRoundTripsThroughTheFile) {
    const std::vector<std::int32_t> ints = {0, 1, -1, std::numeric_limits<std::int32_t>::min(),
                                            std::numeric_limits<std::int32_t>::max()};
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
    for (std::size_t i = 0; i < ints.size(); ++i) EXPECT_EQ(store->GetInt("i" + Engine::Text::ToString(i), 7), ints[i]);
    for (std::size_t i = 0; i < floats.size(); ++i) {
        const float read = store->GetFloat("f" + Engine::Text::ToString(i), 7.0f);
        EXPECT_EQ(std::bit_cast<std::uint32_t>(read), std::bit_cast<std::uint32_t>(floats[i])) << floats[i];
    }
    for (std::size_t i = 0; i < strings.size(); ++i) EXPECT_EQ(store->GetString("s" + Engine::Text::ToString(i), "d"), strings[i]);
    EXPECT_TRUE(std::isnan(store->GetFloat("nan", 7.0f)));
    EXPECT_TRUE(log.Texts().empty());
}

TEST_F(PreferenceStoreTest, AnotherKindOrAnAbsentKeyReadsAsTheDefault) {
    auto store = OpenStore();
    store->SetInt("int", 5);
    store->SetFloat("float", 1.5f);
    store->SetString("string", "12");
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
    EXPECT_EQ(FolderEntries(), std::vector<fs::path>{"preferences.sqlite"});
    EXPECT_EQ(store->StorePath(), File());
}

TEST_F(PreferenceStoreTest, OpensLazilyInThePersistentDataFolder) {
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
        Engine::DateTime::SetUtcClock([] { return Engine::DateTime(2024, 3, 5, 10, 11, 12).Ticks(); });
    }
    void TearDown() override { Engine::DateTime::SetUtcClock({}); }

    /// A healthy store file with a few keys.
    void WriteHealthyStore(int keys) const {
        auto store = OpenStore();
        for (int i = 0; i < keys; ++i) store->SetString("key" + Engine::Text::ToString(i), std::string(200, 'v'));
        ASSERT_TRUE(store->Save());
    }

    /// Opens the damaged file and checks it was kept aside whole and reported, and a fresh store works.
    void ExpectMovedAsideOnOpen(const std::string& reason) {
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
            EXPECT_EQ(log.Texts(), std::vector<std::string>{"Error: Preference store \"" + File().string() +
                                                            "\" could not be read (" + reason +
                                                            "); it was moved aside to \"" + aside.string() +
                                                            "\" and a new store was started."});
            EXPECT_FALSE(store->HasKey("key0"));
            store->SetInt("fresh", 1);
            ASSERT_TRUE(store->Save());
        }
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
    WriteFile(File(), bytes.substr(0, bytes.size() / 2));
    ExpectMovedAsideOnOpen("database disk image is malformed");
}

TEST_F(DamagedPreferenceStore, DatabaseOfAnotherSchemaIsMovedAside) {
    struct Case {
        const char* sql;
        const char* reason;
    };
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
        for (const auto& entry : fs::directory_iterator(folder.Path())) fs::remove(entry.path());
        log.Clear();
        ExecuteSql(File(), c.sql);
        ExpectMovedAsideOnOpen(c.reason);
    }
}

TEST_F(DamagedPreferenceStore, SecondDamageInTheSameSecondGetsItsOwnName) {
    WriteFile(File(), std::string(4096, 'a'));
    OpenStore();
    WriteFile(File(), std::string(4096, 'b'));
    const auto store = OpenStore();
    ASSERT_TRUE(store->LastRecoveryReport());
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
    store->SetInt("c", 3);
    EXPECT_TRUE(store->Save());
    ASSERT_TRUE(store->LastRecoveryReport());
    EXPECT_EQ(ReadFile(store->LastRecoveryReport()->movedToPath), std::string(8192, 'z'));

    store = OpenStore();
    EXPECT_EQ(store->GetInt("a"), 1);
    EXPECT_EQ(store->GetString("b"), "two");
    EXPECT_EQ(store->GetInt("c"), 3);
}

// ---- a second instance -------------------------------------------------------------------------

TEST_F(PreferenceStoreTest, TwoInstancesOnOneFileKeepEachOthersKeys) {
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

    void Lock() {
        ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    void Unlock() {
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        other = nullptr;
    }
    void TearDown() override {
        if (other) Unlock();
    }
};

TEST_F(LockedPreferenceStore, SaveWhileAnotherInstanceWritesFailsAndKeepsTheChanges) {
    auto store = OpenStore();
    store->SetBusyTimeout(std::chrono::milliseconds(20));
    store->SetInt("a", 1);
    Lock();
    EXPECT_FALSE(store->Save());
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"Error: Preferences could not be saved to \"" + File().string() +
                                                    "\": database is locked; the changes are kept for the next save."});
    Unlock();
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
    PreferenceStore store;
    store.SetBusyTimeout(std::chrono::milliseconds(20));
    store.Open(folder.Path());
    EXPECT_FALSE(store.IsOpen());
    EXPECT_FALSE(store.LastRecoveryReport());
    store.SetInt("b", 2); // kept in memory
    EXPECT_EQ(store.GetInt("b"), 2);
    EXPECT_FALSE(store.Save());
    Unlock();
    EXPECT_EQ(FolderEntries(), std::vector<fs::path>{"preferences.sqlite"});
    EXPECT_EQ(OpenStore()->GetInt("a"), 1);
    ASSERT_FALSE(log.Texts().empty());
    EXPECT_EQ(log.Texts()[0], "Error: Preference store \"" + File().string() +
                                  "\" could not be opened: database is locked; until the store opens, changes are kept in "
                                  "memory only and not saved.");
}

} // namespace
