#pragma once
// Shared by the save-game tests: a clean engine, the preference store in a folder of the test's own,
// the template initialiser that acquires the save manager, and the ways to look at the store's file
// from outside (a second reader, and SQLite's file change counter, which counts committed writes).

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "engine/object/SceneObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/runtime/Application.h"
#include "support/LoggerStateGuard.h"
#include "support/TemporaryFolder.h"
#include "support/TestEngine.h"
#include "template/idle/SaveGameOnlyInitialiser.h"
#include "template/idle/BaseTemplateInitialiser.h"
#include "template/idle/TemplateSaveGameManager.h"

namespace SaveGameTesting {

/// The contents key as a string.
inline const std::string ContentsKey(Template::TemplateSaveGameManager::ContentsKey);
/// The first recovery key as a string.
inline const std::string RecoveryKey(Template::TemplateSaveGameManager::RecoveryKey);

class SaveGameTest : public ::testing::Test {
protected:
    SaveGameTest() { Store().Open(folder.Path()); }

    static Engine::PreferenceStore& Store() { return Engine::PreferenceStore::Instance(); }

    /// A template initialiser whose first frame acquires the save manager (which loads the game).
    Template::TemplateSaveGameManager& Start() {
        TemplateTesting::SaveGameOnlyInitialiser::PrepareLaterSession();
        initialiser = Engine::SceneObject::Create("Initialiser")->AddComponent<TemplateTesting::SaveGameOnlyInitialiser>();
        Engine::Application::Step(0.02);
        manager = initialiser->TemplateSaveGameManager();
        EXPECT_TRUE(manager);
        return *manager;
    }

    /// A later start of the same install: the store is read again from its file and the game loaded
    /// from what the file holds (what was not flushed is gone, as after the process ended).
    void Restart() {
        Store().Open(folder.Path());
        manager->Load(false);
    }

    /// The string the store's file holds under the key, read by a second store; `missing` when absent.
    std::string OnDisk(const std::string& key, const std::string& missing = "<absent>") const {
        Engine::PreferenceStore reader;
        reader.Open(folder.Path());
        return reader.HasKey(key) ? reader.GetString(key, "<not a string>") : missing;
    }

    /// SQLite's file change counter: one more for every committed write transaction.
    std::uint32_t Flushes() const {
        std::ifstream file(folder.Path() / "preferences.sqlite", std::ios::binary);
        if (!file) return 0;
        unsigned char bytes[4] = {};
        file.seekg(24);
        file.read(reinterpret_cast<char*>(bytes), 4);
        if (!file) return 0;
        return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) | (std::uint32_t{bytes[2]} << 8) | bytes[3];
    }

    Engine::Registry::Scope scope{TemplateTesting::SaveGameOnlyRegistry()};
    Engine::TestEngine engine;
    TestSupport::LoggerStateGuard loggerState;
    TestSupport::TemporaryFolder folder;
    Engine::Ref<Template::BaseTemplateInitialiser> initialiser;
    Engine::Ref<Template::TemplateSaveGameManager> manager;
};

} // namespace SaveGameTesting
