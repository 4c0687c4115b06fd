// A player process plays rounds (every round writes every key through the template save game) and
// saves them, by explicit saves and by pausing, and is killed at random moments. After every kill the
// stored contents must decode and hold one whole round: the last one reported saved, or the next.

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
#include "engine/object/SceneObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/runtime/Application.h"
#include "support/TemporaryFolder.h"
#include "support/TestEngine.h"
#include "template/idle/SaveGameOnlyInitialiser.h"
#include "template/idle/BaseTemplateInitialiser.h"
#include "template/idle/TemplateSaveGameManager.h"

namespace {

namespace fs = std::filesystem;
using Template::TemplateSaveGameManager;

constexpr int KeyCount = 12;
constexpr int Kills = 200;
constexpr std::int32_t Ready = -1;

std::string Key(int index) { return "IdleGameManager_Round" + Engine::Text::ToString(index); }

void Report(int fd, std::int32_t value) {
    if (write(fd, &value, sizeof value) != sizeof value) _exit(4);
}

/// The child: starts the game on the store, then plays and saves rounds until it is killed.
[[noreturn]] void RunPlayer(const fs::path& folder, int reportFd) {
    const Engine::Registry::Scope scope(TemplateTesting::SaveGameOnlyRegistry());
    Engine::TestEngine engine;
    Engine::PreferenceStore::Instance().Open(folder);
    TemplateTesting::SaveGameOnlyInitialiser::PrepareLaterSession();
    const auto initialiser = Engine::SceneObject::Create("Initialiser")->AddComponent<TemplateTesting::SaveGameOnlyInitialiser>();
    Engine::Application::Step(0.02);
    const Engine::Ref<TemplateSaveGameManager> save = initialiser->TemplateSaveGameManager();
    if (!save || !save->CurrentGame()) _exit(2);
    std::int32_t round = save->GetInt(Key(0), 0);
    Report(reportFd, Ready);
    while (true) {
        ++round;
        // Written while running, so that only a save makes them reach the disk, all at once.
        for (int k = 0; k < KeyCount; ++k) save->SetInt(Key(k), round);
        save->SetDouble("IdleGameManager_SoftCurrency_0", round + 0.5);
        save->SetString("IdleGameManager_Name", std::string(static_cast<std::size_t>(round % 50), 'x'));
        if (round % 3 == 0) {
            Engine::Application::Pause(true);
            Engine::Application::Pause(false);
        } else {
            save->Save();
        }
        Engine::Application::Step(0.02);
        Report(reportFd, round);
    }
}

enum class ReadUntil { Ready, FirstSave, End };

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

TEST(SaveGameKill, KilledPlayerLeavesOneWholeDecodableRound) {
    TestSupport::TemporaryFolder folder;
    std::mt19937 random(20261229);
    std::uniform_int_distribution<int> delayMicroseconds(0, 12000);

    std::int32_t lastSeen = 0;
    int killsAfterASave = 0;
    for (int attempt = 0; attempt < Kills; ++attempt) {
        SCOPED_TRACE("kill " + Engine::Text::ToString(attempt));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            RunPlayer(folder.Path(), fds[1]);
        }
        close(fds[1]);
        // Most kills land in play and saving; some during the start (load and decode); some after a save.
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
            << "the player failed by itself with exit code " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
        for (std::size_t i = 0; i < reports.size(); ++i) ASSERT_EQ(reports[i], lastSeen + 1 + static_cast<std::int32_t>(i));
        const std::int32_t lastSaved = reports.empty() ? lastSeen : reports.back();

        Engine::PreferenceStore store;
        store.Open(folder.Path());
        ASSERT_TRUE(store.IsOpen());
        ASSERT_FALSE(store.LastRecoveryReport()) << store.LastRecoveryReport()->reason;
        ASSERT_FALSE(store.HasKey(TemplateSaveGameManager::RecoveryKey)) << "a save was found damaged";
        if (!store.HasKey(TemplateSaveGameManager::ContentsKey)) {
            ASSERT_EQ(lastSaved, 0) << "a saved round vanished";
            continue;
        }
        TemplateSaveGameManager::Dictionary database;
        std::string error;
        ASSERT_TRUE(TemplateSaveGameManager::Game::TryDecode(store.GetString(TemplateSaveGameManager::ContentsKey), database, error))
            << error;
        if (database.empty()) {
            ASSERT_EQ(lastSaved, 0) << "a saved round vanished";
            continue;
        }
        ASSERT_EQ(database.size(), static_cast<std::size_t>(KeyCount + 2)) << "some keys of a round are missing";
        const std::int64_t round = database.at(Key(0)).AsInt64();
        for (int k = 0; k < KeyCount; ++k) ASSERT_EQ(database.at(Key(k)).AsInt64(), round) << "keys of two rounds are mixed";
        ASSERT_EQ(database.at("IdleGameManager_SoftCurrency_0").As<double>(), static_cast<double>(round) + 0.5);
        ASSERT_EQ(database.at("IdleGameManager_Name").AsString().size(), static_cast<std::size_t>(round % 50));
        ASSERT_TRUE(round == lastSaved || round == lastSaved + 1) << "the save holds round " << round << ", the player had saved " << lastSaved;
        if (!reports.empty()) ++killsAfterASave;
        lastSeen = static_cast<std::int32_t>(round);
    }
    EXPECT_GT(lastSeen, 0);
    EXPECT_GE(killsAfterASave, Kills / 4);
    RecordProperty("rounds", lastSeen);
    RecordProperty("killsAfterASave", killsAfterASave);
}

} // namespace
