#pragma once
// Shared by the scene initialiser tests: a registry with a scene initialiser and two managers that
// log their asset stages as "<frame> <Tag>:<stage>", the notifications of the loading logged the
// same way ("<frame> notify:<Notification>"), and the scenes of tests/data/framework/. Frame 0 is
// the time before the first step; each Frame() counts one up. The initialiser's set-up runs in
// frame 1, the scene manager's first frame (and with it the load step) in frame 2.

#include <gtest/gtest.h>

#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/lang/Registry.h"
#include "engine/lang/Text.h"
#include "engine/object/SceneObject.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Application.h"
#include "support/TestEngine.h"
#include "engine/scene/SceneRegistry.h"
#include "framework/core/async/DefaultAsynchronousOperation.h"
#include "framework/core/managers/Manager.h"
#include "framework/core/notifications/NotificationManager.h"
#include "framework/core/scenemanagement/NotificationLoadSceneAssetsComplete.h"
#include "framework/core/scenemanagement/SceneManager.h"
#include "framework/core/savegame/SaveGameManager.h"
#include "framework/services/ServicesTestRegistry.h"
#include "framework/services/assetmanagement/AssetManager.h"
#include "framework/services/initialisation/NotificationAssetSceneLoaded.h"
#include "framework/services/initialisation/NotificationAssetSceneUnloaded.h"
#include "framework/services/initialisation/NotificationLoadSceneAssets.h"
#include "framework/services/initialisation/SceneInitialiser.h"
#include "support/ExceptionMessages.h"
#include "support/LoggerStateGuard.h"
#include "support/TestData.h"
#include "support/EngineErrors.h"

namespace SceneInitialiserTesting {

using Kestrune::AssetManagement::AssetManager;
using Handle = std::shared_ptr<AssetManager::IHandle>;
using ScenePtr = std::shared_ptr<Kestrune::SceneManagement::IScene>;
using Strings = std::vector<std::string>;

using TestSupport::TestData;

inline Strings& Log() {
    static Strings log;
    return log;
}
inline int& CurrentFrame() {
    static int frame = 0;
    return frame;
}
inline void Note(const std::string& what) { Log().push_back(Engine::Text::ToString(CurrentFrame()) + " " + what); }

using TestSupport::What;

inline std::string NameOf(const ScenePtr& scene) { return scene ? scene->Name() : std::string("null"); }

/// A load group under `parent` whose completion logs "<frame> <tag>:loaded" and starts the next
/// of `remaining` groups under the same parent, so the last one ends `remaining` frames later.
inline void ChainGroups(AssetManager& assets, const Handle& parent, const std::string& tag, int remaining) {
    if (remaining <= 0) return;
    Engine::Ref<AssetManager> manager(&assets);
    auto operation = std::make_shared<Kestrune::DefaultAsynchronousOperation<>>(Engine::Action<>([manager, parent, tag, remaining] {
        Note(tag + ":loaded");
        if (AssetManager* live = manager.TryGet()) ChainGroups(*live, parent, tag, remaining - 1);
    }));
    assets.CreateAssetLoadGroup(std::move(operation), parent);
}

/// A manager that logs its asset stages; a script by class name runs inside OnLoadSceneAssets and
/// may add loads under the parent.
class StageManager : public Kestrune::Manager {
    ENGINE_COMPONENT(StageManager, Kestrune::Manager)

public:
    using Script = std::function<void(StageManager&, const Handle&)>;
    static inline std::map<std::string, Script> onLoadSceneAssets;
    static inline std::map<std::string, std::function<void()>> onAssetSceneLoaded;
    static inline std::map<std::string, std::function<void()>> onAssetLoadingComplete;

    std::string Tag() const { return GetType().Name(); }

protected:
    void OnLoadSceneAssets(const Handle& parentHandle) override {
        Note(Tag() + ":OnLoadSceneAssets" + (parentHandle ? "" : "(no parent)"));
        const auto found = onLoadSceneAssets.find(Tag());
        if (found != onLoadSceneAssets.end()) found->second(*this, parentHandle);
    }
    void OnAssetSceneLoaded(const ScenePtr& scene, const Handle& parentHandle) override {
        Note(Tag() + ":OnAssetSceneLoaded(" + NameOf(scene) + ")" + (parentHandle ? "" : "(no parent)"));
        Run(onAssetSceneLoaded);
    }
    void OnAssetLoadingComplete(const ScenePtr& scene) override {
        const Kestrune::SceneManager* sceneManager = Initialiser()->GetManager<Kestrune::SceneManager>().TryGet();
        Note(Tag() + ":OnAssetLoadingComplete(" + NameOf(scene) + ")" + (sceneManager && !sceneManager->Busy() ? " idle" : " busy"));
        Run(onAssetLoadingComplete);
    }

private:
    void Run(const std::map<std::string, std::function<void()>>& scripts) const {
        const auto found = scripts.find(Tag());
        if (found != scripts.end()) found->second();
    }
};

class AlphaStageManager : public StageManager {
    ENGINE_COMPONENT(AlphaStageManager, StageManager)
};
class BetaStageManager : public StageManager {
    ENGINE_COMPONENT(BetaStageManager, StageManager)
};

/// A save game manager for the initialiser to hand out.
class TestSaveGameManager : public Kestrune::SaveGameManager {
    ENGINE_COMPONENT(TestSaveGameManager, Kestrune::SaveGameManager)
};

/// The scene initialiser under test: acquires the two stage managers after its own and logs its
/// last stage, reported failures and the loading's notifications.
class TestSceneInitialiser : public Kestrune::SceneInitialiser {
    ENGINE_COMPONENT(TestSceneInitialiser, Kestrune::SceneInitialiser)

public:
    using SceneInitialiser::AcquiredManagers;
    using SceneInitialiser::OnDeactivate;

    void SetAssetScene(std::string name, bool makeActive = true) {
        assetSceneName = std::move(name);
        makeAssetSceneActive = makeActive;
    }
    Engine::Ref<Kestrune::SaveGameManager> SaveGameManager() const override { return saveGameManager_; }

    /// What the prepare step answers; unset: the base step.
    std::optional<bool> prepareResult;
    std::function<void()> onLoadingComplete;

protected:
    void OnInitialise() override {
        SceneInitialiser::OnInitialise();
        saveGameManager_ = AcquireManager<TestSaveGameManager>();
        AcquireManager<AlphaStageManager>();
        AcquireManager<BetaStageManager>();
        Listen(*NotificationManager());
    }
    void PrepareLoadAssets(Engine::Action<bool> completionAction) override {
        Note("Initialiser:PrepareLoadAssets");
        if (prepareResult) completionAction(*prepareResult);
        else SceneInitialiser::PrepareLoadAssets(std::move(completionAction));
    }
    void OnLoadingComplete() override {
        Note("Initialiser:OnLoadingComplete");
        SceneInitialiser::OnLoadingComplete();
        if (onLoadingComplete) onLoadingComplete();
    }
    void OnInitialisationException(const std::exception_ptr& exception, const std::string& marker) override {
        static_cast<void>(marker);
        Note("Initialiser:OnInitialisationException: " + What(exception));
    }

private:
    void Listen(Kestrune::NotificationManagement::NotificationManager& notifications) {
        using namespace Kestrune;
        notifications.Listen<NotificationLoadSceneAssets>(this, Engine::Action<NotificationLoadSceneAssets&>([](NotificationLoadSceneAssets& n) {
            Note(std::string("notify:NotificationLoadSceneAssets") + (n.ParentHandle() ? "" : "(no parent)"));
        }));
        notifications.Listen<NotificationAssetSceneLoaded>(this, Engine::Action<NotificationAssetSceneLoaded&>([](NotificationAssetSceneLoaded& n) {
            Note("notify:NotificationAssetSceneLoaded(" + NameOf(n.loadedScene) + ")");
        }));
        notifications.Listen<NotificationAssetSceneUnloaded>(
            this, Engine::Action<NotificationAssetSceneUnloaded&>([](NotificationAssetSceneUnloaded& n) {
                Note("notify:NotificationAssetSceneUnloaded(" + NameOf(n.UnloadedScene()) + ")");
            }));
        notifications.Listen<NotificationLoadSceneAssetsComplete>(
            this, Engine::Action<NotificationLoadSceneAssetsComplete&>([](NotificationLoadSceneAssetsComplete&) {
                Note("notify:NotificationLoadSceneAssetsComplete");
            }));
    }

    Engine::Ref<TestSaveGameManager> saveGameManager_;
};

/// The engine's and framework's types plus the fixtures, sealed once for the whole run.
inline Engine::Registry& TestRegistry() {
    static Engine::Registry registry;
    static const bool ready = (TestSupport::SealServicesTestRegistry(registry, [](Engine::Registry& r) {
        r.Class<StageManager>("Test.StageManager");
        r.Class<AlphaStageManager>("Test.AlphaStageManager");
        r.Class<BetaStageManager>("Test.BetaStageManager");
        r.Class<TestSaveGameManager>("Test.TestSaveGameManager");
        r.Class<TestSceneInitialiser>("Test.TestSceneInitialiser");
    }), true);
    static_cast<void>(ready);
    return registry;
}

/// A clean engine on tests/data/framework/ with a scene initialiser added (not yet started).
class SceneInitialiserTest : public ::testing::Test {
protected:
    SceneInitialiserTest() {
        Log().clear();
        CurrentFrame() = 0;
        StageManager::onLoadSceneAssets.clear();
        StageManager::onAssetSceneLoaded.clear();
        StageManager::onAssetLoadingComplete.clear();
    }

    void SetUp() override {
        Engine::Resources::Initialise(TestData() / "framework");
        initialiser_ = Engine::SceneObject::Create("Scene Initialiser")->AddComponent<TestSceneInitialiser>();
    }

    static void Frame() {
        ++CurrentFrame();
        Engine::Application::Step(kFrame);
    }
    static void Frames(int count) {
        for (int index = 0; index < count; ++index) Frame();
    }

    /// The messages of the errors the engine caught.
    static Strings ErrorMessages() { return TestSupport::EngineErrorMessages(); }

    TestSceneInitialiser& Initialiser() { return *initialiser_; }
    Kestrune::SceneManager& SceneManager() { return *initialiser_->SceneManager(); }

    static constexpr double kFrame = 0.02;

    Engine::Registry::Scope scope_{TestRegistry()};
    TestSupport::LoggerStateGuard logger_;
    // Destroyed first, while the registry is still current.
    Engine::TestEngine engine_;
    Engine::Ref<TestSceneInitialiser> initialiser_;
};

} // namespace SceneInitialiserTesting
