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
#include "support/KillHarness.h"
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
using TestSupport::KillHarness::Ready;
using TestSupport::KillHarness::Report;

std::string Key(int index) { return "IdleGameManager_Round" + Engine::Text::ToString(index); }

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

TEST(SaveGameKill, KilledPlayerLeavesOneWholeDecodableRound) {
    TestSupport::TemporaryFolder folder;
    std::mt19937 random(20261229);

    std::int32_t lastSeen = 0;
    int killsAfterASave = 0;
    for (int attempt = 0; attempt < Kills; ++attempt) {
        SCOPED_TRACE("kill " + Engine::Text::ToString(attempt));
        // Most kills land in play and saving; some during the start (load and decode); some after a save.
        const std::vector<std::int32_t> reports = TestSupport::KillHarness::KillAttempt(
            attempt, [&](int reportFd) { RunPlayer(folder.Path(), reportFd); }, random, 12000);
        if (HasFailure()) return;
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
