#pragma once
// The game idle manager's tests: the game's own initialiser starts the template over the repository's
// assets (its economy data holds the airport's nodes) with a preference store in a temporary folder;
// the manager's scene set-up is held back during the start-up, so that each test hands it a small
// scene of its own (FixtureScene) whose root objects the test makes.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/lang/Registry.h"
#include "engine/object/Object.h"
#include "engine/object/SceneObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Application.h"
#include "framework/core/FrameworkCoreTypes.h"
#include "framework/core/scenemanagement/IScene.h"
#include "framework/services/FrameworkServicesTypes.h"
#include "framework/services/locale/Locale.h"
#include "game/GameTypes.h"
#include "game/scaffolds/GameIdleTemplateInitialiser.h"
#include "game/simulation/CS_Gamemanager.h"
#include "game/simulation/IdleGameManager.h"
#include "services/ServicesTypes.h"
#include "support/LoggerStateGuard.h"
#include "support/TemporaryFolder.h"
#include "support/TestEngine.h"
#include "template/TemplateTypes.h"
#include "template/idle/BaseTemplateInitialiser.h"
#include "template/idle/IdleTemplateInitialiser.h"
#include "template/idle/TemplateSaveGameManager.h"
#include "ui/UiTypes.h"

namespace IdleGameManagerTesting {

/// The game idle manager with its scene set-up held back while `holdSetup` is set.
class HeldIdleGameManager : public Game::IdleGameManager {
    ENGINE_COMPONENT(HeldIdleGameManager, Game::IdleGameManager)

public:
    static inline bool holdSetup = true;
    void SetupScene(const ScenePtr& scene) override {
        ++setupSceneCalls;
        if (!holdSetup) IdleGameManager::SetupScene(scene);
    }
    using IdleGameManager::SaveGame;
    int setupSceneCalls = 0;
};

/// The game's initialiser acquiring the held manager.
class HeldGameInitialiser : public Game::GameIdleTemplateInitialiser {
    ENGINE_COMPONENT(HeldGameInitialiser, Game::GameIdleTemplateInitialiser)

public:
    HeldGameInitialiser() { assetSceneName = "Airport"; }

protected:
    Engine::Ref<Template::BaseTemplateGameManager> AcquireGameManager() override { return AcquireManager<HeldIdleGameManager>(); }
};

inline Engine::Registry& FixtureRegistry() {
    static Engine::Registry registry;
    static const bool ready = [] {
        const Engine::Registry::Scope scope(registry);
        Engine::RegisterEngineTypes(registry);
        Kestrune::RegisterFrameworkCoreTypes(registry);
        Kestrune::RegisterFrameworkServicesTypes(registry);
        Kestrune::Ui::RegisterUiTypes(registry);
        Template::RegisterTemplateTypes(registry);
        Template::RegisterServicesTypes(registry);
        Game::RegisterGameTypes(registry);
        registry.Class<HeldIdleGameManager>("Test.HeldIdleGameManager");
        registry.Class<HeldGameInitialiser>("Test.HeldGameInitialiser");
        registry.Seal();
        return true;
    }();
    static_cast<void>(ready);
    return registry;
}

/// A scene of the test's own root objects.
class FixtureScene : public Kestrune::SceneManagement::IScene {
public:
    explicit FixtureScene(std::vector<Engine::Ref<Engine::SceneObject>> roots) : roots_(std::move(roots)) {}
    std::string Name() const override { return "FixtureScene"; }
    std::vector<Engine::Ref<Engine::SceneObject>> RootSceneObjectList() const override { return roots_; }
    void TransferRootSceneObjects(const std::vector<Engine::Ref<Engine::SceneObject>>&) override {}
    Engine::Ref<Engine::SceneObject> CreateSceneObject() override { return CreateSceneObject("Game Object"); }
    Engine::Ref<Engine::SceneObject> CreateSceneObject(const std::string& name) override {
        roots_.push_back(Engine::SceneObject::Create(name));
        return roots_.back();
    }
    void Unload(bool) override {}
    void Persist() override {}
    void SetActive(bool) override {}

private:
    std::vector<Engine::Ref<Engine::SceneObject>> roots_;
};

class IdleGameManagerFixture : public ::testing::Test {
protected:
    Engine::Registry::Scope scope{FixtureRegistry()};
    Engine::TestEngine engine;
    TestSupport::LoggerStateGuard loggerState;
    TestSupport::TemporaryFolder folder;
    Engine::PreferenceStore& store = Engine::PreferenceStore::Instance();
    Engine::Ref<HeldGameInitialiser> initialiser;
    Engine::Ref<HeldIdleGameManager> manager;

    void SetUp() override {
        Template::BaseTemplateInitialiser::ResetProcessForTesting(false);
        Kestrune::Locale::SetLanguage("en");
        HeldIdleGameManager::holdSetup = true;
        store.Open(folder.Path());
        ASSERT_TRUE(store.IsOpen());
        // A later session: no wait for the remote configuration.
        store.SetInt(Template::BaseTemplateInitialiser::LaunchedKey, 1);
        initialiser = Engine::SceneObject::Create("Initialiser")->AddComponent<HeldGameInitialiser>();
        initialiser->embeddedData = Engine::Resources::Load<Template::IdleTemplateInitialiserData>("Initialisation/IdleTemplateInitialiserData");
        for (int frame = 0; frame < 600 && !(manager && manager->setupSceneCalls > 0); ++frame) {
            Engine::Application::Step(1.0 / 60.0);
            if (!manager && initialiser->GameManager()) manager = initialiser->GameManager().As<HeldIdleGameManager>();
        }
        ASSERT_TRUE(manager);
        ASSERT_EQ(manager->setupSceneCalls, 1);
        // The repository's airport scene may hold a director of its own; the tests bring theirs.
        for (const Engine::Ref<Game::CS_Gamemanager>& director : Engine::Object::FindObjectsOfType<Game::CS_Gamemanager>(true))
            Engine::Object::Destroy(director->sceneObject());
        Engine::Application::Step(1.0 / 60.0);
        HeldIdleGameManager::holdSetup = false;
    }
    void TearDown() override {
        for (const Engine::EngineError& error : Engine::Application::Errors()) ADD_FAILURE() << error.step << ": " << error.message;
        Engine::Application::Reset();
        Template::BaseTemplateInitialiser::ResetProcessForTesting(false);
        store.DeleteAll();
    }

    /// The manager's scene set-up over a scene of these root objects.
    void SetupScene(std::vector<Engine::Ref<Engine::SceneObject>> roots) {
        manager->SetupScene(std::make_shared<FixtureScene>(std::move(roots)));
    }
    /// A root object carrying a director.
    static Engine::Ref<Engine::SceneObject> DirectorObject() {
        const Engine::Ref<Engine::SceneObject> object = Engine::SceneObject::Create("Director");
        object->AddComponent<Game::CS_Gamemanager>();
        return object;
    }
    Kestrune::SaveGameManager& Save() { return manager->SaveGame(); }
};

} // namespace IdleGameManagerTesting
