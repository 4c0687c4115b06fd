/*
 * Exercises the save manager, which holds typed values in a dictionary and stores it as one JSON
 * text under `ContentsKey`, falling back to older per-key entries for keys the dictionary lacks.
 * Each fixture test calls `Start()` early and keeps the returned reference, which stays in use
 * across `Restart()`. `Store()` gives the preferences in memory, `OnDisk()` the flushed state and
 * `Flushes()` the number of flushes, so tests can tell a changed value from a persisted one. The
 * later tests put text into the store by hand to reach states the setters refuse, then follow a
 * loaded game from pending to accepted or rejected.
 */
#include "template/idle/TemplateSaveGameManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/resources/ApplicationFolders.h"
#include "engine/runtime/Application.h"
#include "support/ExpectThrow.h"
#include "support/ParamName.h"
#include "support/RecordingLogHandler.h"
#include "template/savegame/SaveGameFixture.h"

namespace {

using SaveGameTesting::ContentsKey;
using SaveGameTesting::RecoveryKey;
using Template::TemplateSaveGameManager;
using Game = TemplateSaveGameManager::Game;

// ---- Typed round trips ----

/// One kind of value: written, then read in the same run and after a later start.
struct RoundTripRow {
    std::string name;
    std::function<void(TemplateSaveGameManager&)> set;
    // Called twice, before and after the restart, so it must read without changing the save.
    std::function<void(TemplateSaveGameManager&)> check;
};

// Takes the parameter interface instead of `TestWithParam`, because the fixture already derives
// from the test base and a second one would be ambiguous.
class SaveGameRoundTrip : public SaveGameTesting::SaveGameTest, public ::testing::WithParamInterface<RoundTripRow> {};

// The first check sees the values as they were set, the second those parsed from the stored text.
// The two can differ in kind or precision, so one check alone would not prove the round trip.
TEST_P(SaveGameRoundTrip, ReadsBackTheSameValueBeforeAndAfterALaterStart) {
    TemplateSaveGameManager& save = Start();
    GetParam().set(save);
    {
        SCOPED_TRACE("same run");
        GetParam().check(save);
    }
    // Brings the values into the stored text, from which the restart reads them.
    save.Save();
    Restart();
    SCOPED_TRACE("later start");
    GetParam().check(save);
}

// The defaults passed to the getters differ from the stored values, so a lost key shows up as a
// failure: the empty string is read with default `x` and the whole double with -1. The string row
// holds quotes, which JSON has to escape, and a two-byte UTF-8 character.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SaveGameRoundTrip,
    ::testing::Values(
        RoundTripRow{"Boolean", [](auto& s) { s.SetBoolean("k", true); }, [](auto& s) { EXPECT_TRUE(s.GetBoolean("k", false)); }},
        RoundTripRow{"String", [](auto& s) { s.SetString("k", "Gate \"3\" \xC3\xA9"); },
                     [](auto& s) { EXPECT_EQ(s.GetString("k", "x"), "Gate \"3\" \xC3\xA9"); }},
        RoundTripRow{"EmptyString", [](auto& s) { s.SetString("k", ""); }, [](auto& s) { EXPECT_EQ(s.GetString("k", "x"), ""); }},
        RoundTripRow{"IntExtremes",
                     [](auto& s) {
                         s.SetInt("min", std::numeric_limits<std::int32_t>::min());
                         s.SetInt("max", std::numeric_limits<std::int32_t>::max());
                     },
                     [](auto& s) {
                         EXPECT_EQ(s.GetInt("min", 0), std::numeric_limits<std::int32_t>::min());
                         EXPECT_EQ(s.GetInt("max", 0), std::numeric_limits<std::int32_t>::max());
                     }},
        RoundTripRow{"Float", [](auto& s) { s.SetFloat("k", 0.1f); }, [](auto& s) { EXPECT_EQ(s.GetFloat("k", 0.0f), 0.1f); }},
        RoundTripRow{"WholeDouble", [](auto& s) { s.SetDouble("k", 5.0); }, [](auto& s) { EXPECT_EQ(s.GetDouble("k", -1.0), 5.0); }},
        RoundTripRow{"Double", [](auto& s) { s.SetDouble("k", 1234.5678901234567); },
                     [](auto& s) { EXPECT_EQ(s.GetDouble("k", -1.0), 1234.5678901234567); }},
        RoundTripRow{"HugeDouble", [](auto& s) { s.SetDouble("k", 1.7976931348623157e308); },
                     [](auto& s) { EXPECT_EQ(s.GetDouble("k", -1.0), 1.7976931348623157e308); }},
        RoundTripRow{"Long", [](auto& s) { s.SetLong("k", std::numeric_limits<std::int64_t>::min()); },
                     [](auto& s) { EXPECT_EQ(s.GetLong("k", 0), std::numeric_limits<std::int64_t>::min()); }},
        RoundTripRow{"Dictionary",
                     [](auto& s) { s.SetDictionary("k", std::make_shared<std::map<std::string, int>>(std::map<std::string, int>{{"a", 1}})); },
                     [](auto& s) {
                         // The `template` keyword is needed because the type of `s` is deduced;
                         // without it `<` would be parsed as a comparison.
                         const auto read = s.template GetDictionary<std::string, int>("k");
                         // Leaves this lambda on failure, so the null pointer is not dereferenced
                         // below.
                         ASSERT_TRUE(read);
                         EXPECT_EQ(*read, (std::map<std::string, int>{{"a", 1}}));
                     }},
        RoundTripRow{"HashSet", [](auto& s) { s.SetHashSet("k", std::make_shared<std::set<std::string>>(std::set<std::string>{"x", "y"})); },
                     [](auto& s) {
                         const auto read = s.template GetHashSet<std::string>("k");
                         ASSERT_TRUE(read);
                         EXPECT_EQ(*read, (std::set<std::string>{"x", "y"}));
                     }},
        RoundTripRow{"NullableAndVersion",
                     [](auto& s) {
                         s.SetNullableInt("n", 4);
                         s.SetVersionNumber("v", Kestrune::VersionNumber("1.2.3"));
                     },
                     [](auto& s) {
                         EXPECT_EQ(s.GetNullableInt("n"), 4);
                         EXPECT_EQ(s.GetVersionNumber("v").ToString(), "1.2.3");
                     }}),
    TestSupport::RowName{});

using SaveGame = SaveGameTesting::SaveGameTest;

TEST_F(SaveGame, KindsFollowTheTextOnlyAfterItWasReadBack) {
    TemplateSaveGameManager& save = Start();
    save.SetInt("level", 5);
    // Before a restart the value keeps the exact type it was set with, so asking for another width
    // returns the default.
    EXPECT_EQ(save.GetLong("level", -1), -1) << "a 32-bit integer is not a long in the same run";
    EXPECT_EQ(save.GetFloat("level", 1.5f), 1.5f);
    save.Save();
    Restart();
    // The text `5` carries no width and no decimal point. It is read as a 64-bit integer, which
    // serves `GetInt`, `GetLong` and `GetDouble`, while `GetFloat` still returns its default.
    EXPECT_EQ(save.GetInt("level", -1), 5);
    EXPECT_EQ(save.GetLong("level", -1), 5) << "read back, the integer is 64 bits wide";
    EXPECT_EQ(save.GetFloat("level", 1.5f), 1.5f) << "an integer is not a float";
    EXPECT_EQ(save.GetDouble("level", -1.0), 5.0) << "a whole number is taken for a double";
}

TEST_F(SaveGame, ReadsOlderPerKeyEntryUntilTheKeyIsSet) {
    Store().SetInt("IdleGameManager_XP", 40);
    Store().SetString("legacy", "old");
    TemplateSaveGameManager& save = Start();
    // Has to come after `Start()`: this key is registered, so an earlier entry would have been
    // moved into the dictionary and the fallback would not be reached.
    Store().SetInt("IdleGameManager_Level", 3); // written per key after the migration
    EXPECT_EQ(save.GetInt("IdleGameManager_Level", 0), 3) << "a key not in the dictionary reads its per-key entry";
    EXPECT_EQ(save.GetString("legacy", ""), "old");
    EXPECT_TRUE(save.HasKey("legacy"));
    // From here two values exist for the key, 9 in the dictionary and 3 per key. The setter does
    // not touch the older one.
    save.SetInt("IdleGameManager_Level", 9);
    EXPECT_EQ(save.GetInt("IdleGameManager_Level", 0), 9) << "once set, the dictionary wins";
    EXPECT_EQ(Store().GetInt("IdleGameManager_Level", 0), 3) << "the per-key entry is left as it was";
    EXPECT_EQ(save.GetString("absent", "default"), "default");
}

TEST_F(SaveGame, FirstSessionWritesAnEmptyObjectBeforeAnyKey) {
    TemplateSaveGameManager& save = Start();
    // `Start()` has already stored a dictionary, so the preferences are emptied to bring back the
    // state of a first session before loading again.
    Store().DeleteAll();
    save.Load(true);
    // The default `<absent>` tells an entry that was never written from one with other contents.
    EXPECT_EQ(Store().GetString(ContentsKey, "<absent>"), "{}");
    ASSERT_TRUE(save.CurrentGame());
    EXPECT_TRUE(save.CurrentGame()->Database.empty());
}

TEST_F(SaveGame, FlushesOnlyOnPauseWritesWhilePausedAndExplicitSaves) {
    TemplateSaveGameManager& save = Start();
    // One frame runs before the count is taken, so flushes made while starting belong to the
    // baseline.
    Engine::Application::Step(0.02);
    const std::uint32_t start = Flushes();

    save.SetInt("coins", 1);
    save.SetDouble("balance", 2.5);
    // Removes `coins` before anything is flushed, so the pause below writes `balance` alone.
    save.DeleteKey("coins");
    EXPECT_EQ(Flushes(), start) << "writes while running stay in memory";
    EXPECT_EQ(OnDisk(ContentsKey), "{}") << "as the start stored it";

    Engine::Application::Pause(true);
    // Three changes are waiting, yet they go out in a single flush.
    EXPECT_EQ(Flushes(), start + 1) << "a pause flushes once";
    EXPECT_EQ(OnDisk(ContentsKey), R"({"balance":2.5})");

    // A paused app can be ended by the system without another callback, so a change held in memory
    // at this point could be lost.
    save.SetInt("coins", 7);
    EXPECT_EQ(Flushes(), start + 2) << "a write while paused is flushed at once";
    save.DeleteKey("balance");
    EXPECT_EQ(Flushes(), start + 3) << "so is a deletion";
    EXPECT_EQ(OnDisk(ContentsKey), R"({"coins":7})");

    Engine::Application::Pause(false);
    // Counted after the resume, so a flush caused by resuming itself would not be blamed on the
    // next write.
    const std::uint32_t resumed = Flushes();
    save.SetInt("coins", 8);
    EXPECT_EQ(Flushes(), resumed) << "after the resume writes stay in memory again";

    save.Save();
    EXPECT_EQ(Flushes(), resumed + 1) << "an explicit save flushes";
    EXPECT_EQ(OnDisk(ContentsKey), R"({"coins":8})");

    save.SetInt("coins", 9);
    Engine::Application::Quit();
    EXPECT_EQ(OnDisk(ContentsKey), R"({"coins":9})") << "quitting counts as a pause";
}

TEST_F(SaveGame, SavingDisabledWritesAndFlushesNothing) {
    TemplateSaveGameManager& save = Start();
    save.SetInt("coins", 1);
    save.Save();
    const std::uint32_t before = Flushes();
    save.DisableSaving();
    save.SetInt("coins", 2);
    // With saving enabled a null value makes this call throw. Here it has to return before that
    // check, because an exception would end the test.
    save.SetDictionary("map", Engine::Value());
    save.Save();
    Engine::Application::Pause(true);
    // The refused write does not reach the dictionary in memory either: the value is still the 1
    // set before saving was disabled.
    EXPECT_EQ(save.GetInt("coins", 0), 1);
    EXPECT_EQ(OnDisk(ContentsKey), R"({"coins":1})");
    EXPECT_LE(Flushes(), before + 1) << "at most the engine's own pause save of unrelated keys";
}

TEST_F(SaveGame, NonFiniteRealsAreNotStored) {
    TemplateSaveGameManager& save = Start();
    TestSupport::RecordingLogHandler log;
    const auto installed = log.Install();
    // Stored first to show that refusing the NaN below leaves the earlier value in place instead
    // of removing it.
    save.SetDouble("balance", 3.0);
    save.SetDouble("balance", std::numeric_limits<double>::quiet_NaN());
    // JSON has no notation for NaN or the infinities, so storing one would make the text
    // unreadable or change the value.
    save.SetDouble("other", -std::numeric_limits<double>::infinity());
    save.SetFloat("speed", std::numeric_limits<float>::infinity());
    EXPECT_EQ(save.GetDouble("balance", 0.0), 3.0);
    EXPECT_FALSE(save.HasKey("other"));
    EXPECT_FALSE(save.HasKey("speed"));
    save.Save();
    EXPECT_EQ(OnDisk(ContentsKey), R"({"balance":3.0})") << "a whole double keeps its point";
    bool warned = false;
    // Compares the whole message, including the key, so a warning about `balance` or `speed` does
    // not satisfy it.
    for (const auto& text : log.Texts()) warned |= text == "Warning: Template.TemplateSaveGameManager: A value that is not a finite number was not saved under \"other\".";
    EXPECT_TRUE(warned);
}

TEST_F(SaveGame, NullValuesAreRefusedOrReportedWithTheirMessages) {
    TemplateSaveGameManager& save = Start();
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { save.SetDictionary("map", Engine::Value()); },
                                                                  "Setting null values to this data type is not supported");
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { save.SetHashSet("set", Engine::Value()); },
                                                                  "Setting null values to this data type is not supported");
    EXPECT_FALSE(save.HasKey("map"));

    // Written straight into the store because the setters refuse null; `Load(false)` then makes
    // the manager parse it. Booleans and strings throw on such a value, whereas integers and
    // floats return the default.
    Store().SetString(ContentsKey, R"({"flag":null,"count":null,"speed":null,"name":null})");
    save.Load(false);
    TestSupport::ExpectThrows<Engine::InvalidOperationException>(
        [&] { save.GetBoolean("flag", false); }, "Get: flag: Type: Boolean: is assigned to null which is not supported");
    TestSupport::ExpectThrows<Engine::InvalidOperationException>(
        [&] { save.GetString("name", ""); }, "Get: name: Type: String: is assigned to null which is not supported");
    EXPECT_EQ(save.GetInt("count", 6), 6) << "an integer treats null as absent";
    EXPECT_EQ(save.GetFloat("speed", 0.5f), 0.5f) << "so does a float";
}

TEST_F(SaveGame, DeleteKeyRemovesBothFormsAndDeleteAllEmptiesTheSave) {
    Store().SetInt("both", 1);
    TemplateSaveGameManager& save = Start();
    save.SetInt("both", 2);
    // Both forms have to go: if the dictionary entry alone were removed, the fallback would bring
    // back the older per-key value 1.
    save.DeleteKey("both");
    EXPECT_FALSE(save.HasKey("both"));
    EXPECT_FALSE(Store().HasKey("both"));

    save.SetInt("a", 1);
    // Removes the stored text at once but leaves the manager with an empty game, which the pause
    // below writes as `{}`.
    save.DeleteAll();
    EXPECT_FALSE(Store().HasKey(ContentsKey));
    Engine::Application::Pause(true);
    EXPECT_EQ(OnDisk(ContentsKey), "{}");
}

TEST_F(SaveGame, OutOfRangeIntegersClampInsteadOfWrapping) {
    TemplateSaveGameManager& save = Start();
    // 4294967301 is 2^32 + 5, so cutting it to 32 bits would give 5, and its negative -5; both
    // look plausible but are wrong. 18446744073709551615 is 2^64 - 1 and would turn into -1 as a
    // signed 64-bit value. Clamping gives the nearest limit of the type asked for.
    Store().SetString(ContentsKey, R"({"big":4294967301,"small":-4294967301,"huge":18446744073709551615})");
    save.Load(false);
    EXPECT_EQ(save.GetInt("big", 0), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(save.GetInt("small", 0), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(save.GetInt("huge", 0), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(save.GetLong("huge", 0), std::numeric_limits<std::int64_t>::max());
}

// ---- Damaged saves ----

/// A stored text and what must still be readable after the load.
struct DamagedRow {
    std::string name;
    // Also the exact text expected under the recovery key when `undecodable` is set, byte for
    // byte.
    std::string contents;
    /// The text is not a dictionary: it must be kept under the recovery key.
    bool undecodable;
    // Runs after the restart and before the test writes anything, so it sees just what the load
    // made of `contents`.
    std::function<void(TemplateSaveGameManager&)> check;
};

class DamagedSave : public SaveGameTesting::SaveGameTest, public ::testing::WithParamInterface<DamagedRow> {};

TEST_P(DamagedSave, LosesNothingValid) {
    TemplateSaveGameManager& save = Start();
    TestSupport::RecordingLogHandler log;
    const auto installed = log.Install();
    // Added after `Start()`, so it has not been moved into the dictionary and can show that the
    // fallback survives a damaged text.
    Store().SetInt("IdleGameManager_Level", 4); // an older per-key entry still present
    Store().SetString(ContentsKey, GetParam().contents);
    // Puts the damaged text on disk, as an earlier session would have left it.
    Store().Save();
    Restart();
    ASSERT_TRUE(save.CurrentGame()) << "start-up goes on";
    GetParam().check(save);
    EXPECT_EQ(save.GetInt("IdleGameManager_Level", 0), 4) << "the per-key fallback still reads";

    save.SetInt("after", 1);
    // Replaces the text under `ContentsKey` with a good one. From here the recovery key is the one
    // place that can still hold the damaged text, which is why it is checked after this save.
    save.Save();
    if (GetParam().undecodable) {
        EXPECT_EQ(OnDisk(RecoveryKey), GetParam().contents) << "the damaged text is kept on disk";
        bool reported = false;
        for (const auto& text : log.Texts()) reported |= text.starts_with("Error: Template.TemplateSaveGameManager: The stored save game could not be read (");
        EXPECT_TRUE(reported);
        // A second damaged save does not replace the first copy.
        Store().SetString(ContentsKey, "{broken");
        // No save follows, so the second copy must be on disk when the load returns. It gets the
        // suffix `_2` because the first key is taken.
        save.Load(false);
        EXPECT_EQ(OnDisk(RecoveryKey), GetParam().contents);
        EXPECT_EQ(OnDisk(RecoveryKey + "_2"), "{broken");
    } else {
        EXPECT_EQ(OnDisk(RecoveryKey), "<absent>") << "a readable save is not a damaged one";
    }
}

// The rows differ in how much can be read. The truncated text yields nothing, not even the
// complete `coins` entry before the break, and `[1,2,3]` is valid JSON but no dictionary.
// `BadUtf8` is kept under the recovery key and still read after repair. The last two rows are
// well-formed, so no recovery copy is made and each getter decides whether the value suits it.
INSTANTIATE_TEST_SUITE_P(
    Texts, DamagedSave,
    ::testing::Values(
        DamagedRow{"TruncatedJson", R"({"coins":12,"name":"Ga)", true, [](auto& s) { EXPECT_EQ(s.GetInt("coins", -1), -1); }},
        DamagedRow{"NotAnObject", "[1,2,3]", true, [](auto& s) { EXPECT_TRUE(s.CurrentGame()->Database.empty()); }},
        DamagedRow{"BadUtf8", "{\"name\":\"Gate \xFF\xC3\",\"coins\":3}", true,
                   [](auto& s) {
                       EXPECT_EQ(s.GetInt("coins", -1), 3) << "the rest of the save still reads";
                       // The byte FF never occurs in UTF-8, and C3 opens a two-byte character that
                       // the closing quote cuts short. Each is replaced by U+FFFD, the bytes EF BF
                       // BD, and the quote still ends the string.
                       EXPECT_EQ(s.GetString("name", ""), "Gate \xEF\xBF\xBD\xEF\xBF\xBD");
                   }},
        DamagedRow{"WrongTypes", R"({"coins":"twelve","flag":3,"balance":"5","name":7})", false,
                   [](auto& s) {
                       // A value of another kind is not converted: the getter behaves as if the
                       // key were absent and returns its default.
                       EXPECT_EQ(s.GetInt("coins", -1), -1);
                       EXPECT_FALSE(s.GetBoolean("flag", false));
                       EXPECT_EQ(s.GetDouble("balance", -1.0), -1.0);
                       EXPECT_EQ(s.GetString("name", "x"), "x");
                       EXPECT_EQ(s.CurrentGame()->Database.size(), 4u) << "values of another kind are kept, not dropped";
                   }},
        DamagedRow{"HugeNumbers", R"({"coins":123456789012345678901234567890,"balance":1e308,"level":2})", false,
                   [](auto& s) {
                       EXPECT_EQ(s.GetInt("level", -1), 2);
                       EXPECT_EQ(s.GetDouble("balance", -1.0), 1e308);
                       // Thirty digits fit no 64-bit integer, so the number is held as a real and
                       // `GetInt` returns its default. That differs from 2^64 - 1, which still
                       // counts as an integer and is clamped.
                       EXPECT_EQ(s.GetInt("coins", -1), -1) << "a number beyond every integer is a real";
                   }}),
    TestSupport::RowName{});

// ---- Loaded games ----

TEST_F(SaveGame, LoadedGameIsHandedToLateListenersAndRejectionKeepsTheCurrentGame) {
    TemplateSaveGameManager& save = Start();
    save.SetInt("coins", 5);
    std::vector<std::string> seen;
    save.RegisterGameLoadedAction(Engine::Action<const std::shared_ptr<Game>&>([&](const std::shared_ptr<Game>& g) { seen.push_back("early " + g->Name); }));
    const auto loaded = Game::Named("Cloud");
    loaded->Set("coins", Engine::Value(99));
    // Makes the game pending and calls the listeners registered so far. The current game is
    // untouched until `ReplaceGame` or `RejectGame` decides.
    save.LoadedSaveGame(loaded);
    EXPECT_EQ(seen, std::vector<std::string>{"early Cloud"});
    // Reads as true when no game is pending, so it also serves as a check for that state.
    EXPECT_FALSE(save.DebugRejectGame()) << "a game is pending";
    save.RegisterGameLoadedAction(Engine::Action<const std::shared_ptr<Game>&>([&](const std::shared_ptr<Game>& g) { seen.push_back("late " + g->Name); }));
    EXPECT_EQ(seen, (std::vector<std::string>{"early Cloud", "late Cloud"})) << "a late listener is called at once";

    // Clears the pending game and the listeners, then stores the current game, so `coins` stays 5
    // and the 99 of the loaded game is dropped.
    save.RejectGame(loaded);
    EXPECT_FALSE(save.LoadedGame());
    EXPECT_TRUE(save.DebugRejectGame());
    EXPECT_EQ(save.GetInt("coins", 0), 5);
    EXPECT_EQ(Store().GetString(ContentsKey, ""), R"({"coins":5})") << "completing stores the unchanged game";
    // Leaves a new game pending although nobody is told about it, which gives the next rejection
    // something to clear.
    save.LoadedSaveGame(Game::Named("Again"));
    EXPECT_EQ(seen.size(), 2u) << "rejection removed every listener";
    // The first call clears the pending `Again` even though null is passed; the second finds
    // nothing pending and must not fail.
    save.RejectGame(nullptr);
    save.RejectGame(nullptr);
    EXPECT_FALSE(save.LoadedGame()) << "without a pending game reject does nothing";
}

TEST_F(SaveGame, ReplacedGameBecomesCurrentAndReachesTheDisk) {
    TemplateSaveGameManager& save = Start();
    for (int frame = 0; frame < 10; ++frame) Engine::Application::Step(0.02);
    save.SetInt("coins", 5);
    const auto loaded = Game::Named("Cloud");
    loaded->Set("coins", Engine::Value(99));
    // Passing a game is not enough: it takes effect once `LoadedSaveGame` has made a game pending,
    // as the same call below shows.
    save.ReplaceGame(loaded);
    EXPECT_EQ(save.GetInt("coins", 0), 5) << "without a pending game replace does nothing";
    save.LoadedSaveGame(loaded);
    save.ReplaceGame(loaded);
    EXPECT_EQ(save.GetInt("coins", 0), 99);
    // No explicit save was made, so `ReplaceGame` itself has to flush.
    EXPECT_EQ(OnDisk(ContentsKey), R"({"coins":99})") << "the replacement is saved before the restart";
}

TEST_F(SaveGame, DebugToolsFakeALoadAndDeleteByPattern) {
    TemplateSaveGameManager& save = Start();
    // Hands in a made-up game along the same path as a real load, so it becomes pending and can be
    // rejected like one.
    save.SetDebugFakeLoad(true);
    ASSERT_TRUE(save.LoadedGame());
    EXPECT_EQ(save.LoadedGame()->Name, "Fake Load");
    EXPECT_TRUE(save.LoadedGame()->Debug);
    save.SetDebugRejectGame(true);
    EXPECT_FALSE(save.LoadedGame());

    for (const char* key : {"Upgrade5", "Upgrade10", "Upgrade1_x", "Other"}) save.SetInt(key, 1);
    // The pattern covers `Upgrade0` to `Upgrade9` as whole keys. `Upgrade5` goes, while
    // `Upgrade10` and `Upgrade1_x` stay although they begin with a covered name.
    save.AdvancedDelete("Upgrade[0-9]");
    EXPECT_EQ(save.AdvancedKeys(), (std::vector<std::string>{"Other", "Upgrade10", "Upgrade1_x"}));
}

TEST_F(SaveGame, DebugEditorLoadReadsTheStreamingAssetsFile) {
    TemplateSaveGameManager& save = Start();
    // The path is global to the process, so it is remembered here and put back at the end for the
    // tests that follow.
    const std::string previous = Engine::ApplicationFolders::StreamingAssetsPath();
    TestSupport::TemporaryFolder streaming;
    Engine::ApplicationFolders::SetStreamingAssetsPath(streaming.Path().string());
    // The load finishes in a later frame, not inside the setter. Steps at most three frames and
    // stops as soon as a game is pending, so a load that never arrives fails the assertion instead
    // of looping.
    const auto waitForLoad = [&] {
        for (int frame = 0; frame < 3 && !save.LoadedGame(); ++frame) Engine::Application::Step(0.1);
    };
    std::ofstream(streaming.Path() / "editorsavegame.json") << R"({"coins":12})";
    save.SetDebugLoadEditorSave(true);
    waitForLoad();
    ASSERT_TRUE(save.LoadedGame());
    EXPECT_EQ(save.LoadedGame()->Name, "Editor Load");
    EXPECT_TRUE(save.LoadedGame()->Debug);
    EXPECT_EQ(save.LoadedGame()->Database.at("coins").AsInt64(), 12);
    // Needed before the second load: with the first game still pending, `waitForLoad` would return
    // at once and the checks would look at the old game.
    save.SetDebugRejectGame(true);

    // With the file gone the read fails. The result is a pending game with an empty database, so
    // code waiting for the load still gets its answer.
    std::filesystem::remove(streaming.Path() / "editorsavegame.json");
    save.SetDebugLoadEditorSave(true);
    waitForLoad();
    ASSERT_TRUE(save.LoadedGame()) << "a failed read still hands in a game";
    EXPECT_TRUE(save.LoadedGame()->Database.empty());
    Engine::ApplicationFolders::SetStreamingAssetsPath(previous);
}

TEST_F(SaveGame, GameNamesAndContents) {
    // Built from a number alone, the game still gets a name that is not empty.
    Game game(std::int64_t{0});
    EXPECT_FALSE(game.Name.empty());
    game.Set("b", Engine::Value(true));
    game.Set("a", Engine::Value(1.5f));
    // Keys are written in sorted order, `a` before `b`, although `b` was set first, so equal
    // contents give equal text. 1.5 is exact in binary, so the float prints without stray digits.
    EXPECT_EQ(game.Contents(), R"({"a":1.5,"b":true})");
    // Text that cannot be parsed gives an empty game rather than null or an exception, so the
    // result can be used without a check.
    EXPECT_TRUE(Game::FromContents("not json")->Database.empty());
    EXPECT_EQ(Game::FromContents(R"({"x":"y"})")->Database.at("x").AsString(), "y");
}

} // namespace
