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
#include "support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;
using Engine::PreferenceStore;

constexpr int KeyCount = 20;
constexpr int Kills = 200;

std::string Key(int index) { return "round" + Engine::Text::ToString(index); }

/// What the writer reports once its store is open, before the rounds.
constexpr std::int32_t Ready = -1;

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

/// How far ReadReports reads: to the writer's Ready, to its first saved round, or to the pipe's end.
enum class ReadUntil { Ready, FirstSave, End };

/// Appends the writer's reports to `reports`; stops early at the report asked for, or when the pipe ends.
void ReadReports(int fd, std::vector<std::int32_t>& reports, ReadUntil until) {
    std::int32_t report = 0;
    std::size_t filled = 0;
    char* bytes = reinterpret_cast<char*>(&report);
    while (true) {
        const ssize_t n = read(fd, bytes + filled, sizeof report - filled);
        if (n <= 0) return;
        filled += static_cast<std::size_t>(n);
        if (filled < sizeof report) continue;
        filled = 0;
        reports.push_back(report);
        if (until == ReadUntil::Ready && report == Ready) return;
        if (until == ReadUntil::FirstSave && report != Ready) return;
    }
}

TEST(PreferenceStoreDurability, KilledWriterLeavesOneWholeSavedRound) {
    TestSupport::TemporaryFolder folder;
    std::mt19937 random(20240305);
    std::uniform_int_distribution<int> delayMicroseconds(0, 4000);

    std::int32_t lastSeen = 0;
    int killsAfterASave = 0;
    int killsMidSave = 0;
    for (int attempt = 0; attempt < Kills; ++attempt) {
        SCOPED_TRACE("kill " + Engine::Text::ToString(attempt));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            RunWriter(folder.Path(), fds[1]);
        }
        close(fds[1]);
        // Most kills land somewhere in the save loop; some while the writer still opens the store
        // (rolling back the save cut short before); some only after it saved at least once.
        std::vector<std::int32_t> reports;
        if (attempt % 4 == 1 || attempt % 4 == 2) ReadReports(fds[0], reports, ReadUntil::Ready);
        if (attempt % 4 == 3) ReadReports(fds[0], reports, ReadUntil::FirstSave);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ReadReports(fds[0], reports, ReadUntil::End);
        close(fds[0]);
        std::erase(reports, Ready);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writer failed by itself with exit code " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);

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
