// A writer process saves rounds into the store and is killed at random moments; after every kill
// the store must hold one whole round, at least the last one the writer reported as saved.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/lang/Text.h"
#include "engine/prefs/PreferenceStore.h"
#include "support/KillHarness.h"
#include "support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;
using Engine::PreferenceStore;

constexpr int KeyCount = 20;
constexpr int Kills = 200;

std::string Key(int index) { return "round" + Engine::Text::ToString(index); }

using TestSupport::KillHarness::Ready;

/// The child: every round writes the round number into every key, saves, then reports the round.
[[noreturn]] void RunWriter(const fs::path& folder, int reportFd) {
    PreferenceStore store;
    store.Open(folder);
    if (!store.IsOpen() || store.LastRecoveryReport()) _exit(2);
    std::int32_t round = store.GetInt(Key(0), 0);
    if (write(reportFd, &Ready, sizeof Ready) != sizeof Ready) _exit(4);
    while (true) {
        ++round;
        for (int k = 0; k < KeyCount; ++k) store.SetInt(Key(k), round);
        if (!store.Save()) _exit(3);
        if (write(reportFd, &round, sizeof round) != sizeof round) _exit(4);
    }
}

TEST(PreferenceStoreDurability, KilledWriterLeavesOneWholeSavedRound) {
    TestSupport::TemporaryFolder folder;
    std::mt19937 random(20240305);

    std::int32_t lastSeen = 0;
    int killsAfterASave = 0;
    int killsMidSave = 0;
    for (int attempt = 0; attempt < Kills; ++attempt) {
        SCOPED_TRACE("kill " + Engine::Text::ToString(attempt));
        // Most kills land somewhere in the save loop; some while the writer still opens the store
        // (rolling back the save cut short before); some only after it saved at least once.
        const std::vector<std::int32_t> reports = TestSupport::KillHarness::KillAttempt(
            attempt, [&](int reportFd) { RunWriter(folder.Path(), reportFd); }, random, 4000);
        if (HasFailure()) return;

        // The writer starts from what the store held, so its reports follow on from the last round seen.
        for (std::size_t i = 0; i < reports.size(); ++i) ASSERT_EQ(reports[i], lastSeen + 1 + static_cast<std::int32_t>(i));
        const std::int32_t lastSaved = reports.empty() ? lastSeen : reports.back();
        if (fs::exists(folder / "preferences.sqlite-journal")) ++killsMidSave;

        PreferenceStore store;
        store.Open(folder.Path());
        ASSERT_TRUE(store.IsOpen());
        ASSERT_FALSE(store.LastRecoveryReport()) << store.LastRecoveryReport()->reason;
        std::vector<std::int32_t> values;
        for (int k = 0; k < KeyCount; ++k) {
            if (store.HasKey(Key(k))) values.push_back(store.GetInt(Key(k), -1));
        }
        if (values.empty()) {
            ASSERT_EQ(lastSaved, 0) << "a saved round vanished";
            continue;
        }
        ASSERT_EQ(values.size(), static_cast<std::size_t>(KeyCount)) << "some keys of a round are missing";
        for (std::int32_t value : values) ASSERT_EQ(value, values[0]) << "keys of two rounds are mixed";
        // The round being saved when the kill came may or may not have committed; nothing earlier may be lost.
        ASSERT_TRUE(values[0] == lastSaved || values[0] == lastSaved + 1)
            << "store holds round " << values[0] << ", the writer had saved round " << lastSaved;
        if (!reports.empty()) ++killsAfterASave;
        lastSeen = values[0];
    }
    EXPECT_GT(lastSeen, 0);
    EXPECT_GE(killsAfterASave, Kills / 4);
    RecordProperty("rounds", lastSeen);
    RecordProperty("killsAfterASave", killsAfterASave);
    RecordProperty("killsMidSave", killsMidSave);
}

} // namespace
