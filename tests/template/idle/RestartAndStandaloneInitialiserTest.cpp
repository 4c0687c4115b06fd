// The restart scene's initialiser (the save and advert managers carried across, every other template
// manager shut down while it runs, then the first scene again) and the standalone flavour's
// initialiser (its experiment manager first, the game manager last).

#include "template/idle/RestartInitialiser.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "StartupFixture.h"
#include "engine/object/Object.h"
#include "engine/runtime/Application.h"
#include "framework/core/scenemanagement/SceneManager.h"
#include "framework/core/managers/BaseManager.h"
#include "services/adverts/TemplateAdvertManager.h"
#include "services/analytics/TemplateAnalyticsManager.h"
#include "services/experiments/StandaloneExperimentManager.h"
#include "template/idle/StandaloneTemplateGameManager.h"
#include "template/idle/StandaloneTemplateInitialiser.h"
#include "template/idle/TemplateSaveGameManager.h"

namespace StandaloneTesting {

/// A game's manager of the standalone flavour.
class TestStandaloneGameManager : public Template::StandaloneTemplateGameManager {
    ENGINE_COMPONENT(TestStandaloneGameManager, Template::StandaloneTemplateGameManager)

public:
    bool SoundEnabled() const override { return sound; }
    void SetSoundEnabled(bool enabled) override { sound = enabled; }
    bool sound = true;
};

/// A game's initialiser of the standalone flavour: acquires its game manager in the hook.
class TestStandaloneInitialiser : public Template::StandaloneTemplateInitialiser {
    ENGINE_COMPONENT(TestStandaloneInitialiser, Template::StandaloneTemplateInitialiser)

protected:
    // Overrides the hook with the concrete type, so the ref handed back as a
    // StandaloneTemplateGameManager points at a TestStandaloneGameManager. Without an override no
    // game manager is acquired, as the last test here shows.
    Engine::Ref<Template::StandaloneTemplateGameManager> AcquireGameManager() override {
        return AcquireManager<TestStandaloneGameManager>();
    }
};

inline Engine::Registry& StandaloneRegistry() {
    return TemplateTesting::RegistryWith<TestStandaloneInitialiser, TestStandaloneGameManager>("Test.TestStandaloneInitialiser",
                                                                                              "Test.TestStandaloneGameManager");
}

} // namespace StandaloneTesting

namespace {

using namespace StartupTesting;
using Strings = std::vector<std::string>;

// Keeps the order in which the initialiser returns its managers, so comparing with a literal list
// checks order as well as presence. A ref whose manager is gone becomes "(destroyed)" instead of
// being dereferenced, and the other positions stay as they are.
Strings ManagerNames(Kestrune::Initialiser& initialiser) {
    Strings names;
    for (const Engine::Ref<Kestrune::BaseManager>& manager : initialiser.GetManagerImplementerList<Kestrune::BaseManager>())
        names.push_back(manager ? manager->GetType().Name() : "(destroyed)");
    return names;
}

class RestartInitialiserScene : public StartupFixture {};

TEST_F(RestartInitialiserScene, CarriesTheSaveAndAdvertManagersAcrossAndLoadsTheFirstSceneAgain) {
    MarkLaunched();
    Engine::SceneRegistry::LoadSceneAsync("Game", Engine::LoadSceneMode::Single);
    // The restart is offered once the game is playable: its asset scene and that scene's assets loaded.
    ASSERT_LT(StepUntil([] {
                  // The order of the checks matters: front() needs a non-empty list, and
                  // SceneManager() is dereferenced only once the asset scene exists. StepUntil
                  // returns 600 when its limit runs out, so a smaller count means the condition
                  // held.
                  return !Initialisers().empty() && Initialisers().front()->AssetScene() != nullptr && !Initialisers().front()->SceneManager()->Busy();
              }),
              600);
    const auto first = Initialisers().front();
    // Taken before the restart for two later checks: save and adverts must still be the same
    // managers, while analytics and data must turn false once theirs are gone.
    const auto save = first->TemplateSaveGameManager();
    const auto adverts = first->AdvertManager();
    const auto analytics = first->AnalyticsManager();
    const auto data = first->DataManager();
    // Holding the shared_ptr keeps this game alive, so its address cannot be reused and the
    // comparison at the end can succeed only for the very same object.
    const std::shared_ptr<Template::TemplateSaveGameManager::Game> game = save->CurrentGame();
    ASSERT_TRUE(game);
    save->SetString("Unsaved", "kept in memory");

    first->Restart();
    // Frame by frame until the restart scene's initialiser has taken the managers over.
    Engine::Ref<Template::RestartInitialiser> restart;
    // The initialiser may be found before it has its managers, so restart is set only once the
    // save manager is there. The check runs after every single frame because the scene is left
    // again later, and coarser steps could miss it.
    ASSERT_LT(StepUntil([&restart] {
                  const auto found = Engine::Object::FindObjectsOfType<Template::RestartInitialiser>(true);
                  if (!found.empty() && found.front()->TemplateSaveGameManager()) restart = found.front();
                  return static_cast<bool>(restart);
              }),
              600);
    EXPECT_EQ(restart->TemplateSaveGameManager(), save);
    EXPECT_EQ(restart->SaveGameManager(), Engine::Ref<Kestrune::SaveGameManager>(save)) << "the framework's save game is the template's";
    EXPECT_EQ(restart->GetManagerOfType(typeid(Template::TemplateAdvertManager)), Engine::Ref<Kestrune::BaseManager>(adverts));
    // The whole list must match, so a manager added to the restart scene fails here until it is
    // listed. Adverts come before the save game, the reverse of the idle initialiser's full start,
    // where the save game is seventh and adverts eighteenth.
    EXPECT_EQ(ManagerNames(*restart), (Strings{"ExecutionManager", "NotificationManager", "SceneManager", "AssetManager", "DebugManager",
                                               "TemplateAdvertManager", "TemplateSaveGameManager"}));
    Engine::Application::Step(1.0 / 60.0);
    EXPECT_FALSE(analytics) << "managers the restart scene does not acquire are shut down";
    EXPECT_FALSE(data);

    ASSERT_LT(StepUntil([&first] {
                  // Skips the old initialiser, whose own asset scene would otherwise meet the
                  // condition while it is still alive.
                  for (const auto& initialiser : Initialisers())
                      if (initialiser != first && initialiser->AssetScene() != nullptr) return true;
                  return false;
              }),
              600);
    // Initialisers() lists the oldest first, so the last entry is the one started after the
    // restart.
    const auto second = Initialisers().back();
    EXPECT_EQ(second->TemplateSaveGameManager(), save);
    EXPECT_EQ(second->AdvertManager(), adverts);
    EXPECT_TRUE(second->AnalyticsManager()) << "acquired anew by the first scene";
    EXPECT_EQ(save->CurrentGame(), game) << "the same in-memory game, not one read back from the store";
    EXPECT_EQ(save->GetString("Unsaved"), "kept in memory");
    EXPECT_TRUE(Engine::Object::FindObjectsOfType<Template::RestartInitialiser>(true).empty()) << "the restart scene was left";
}

class StandaloneInitialiserStart : public StartupFixture {
protected:
    // Opened after the base fixture's registry scope and closed before it, since derived members
    // are built last and destroyed first. TearDown runs before either closes.
    Engine::Registry::Scope standaloneScope{StandaloneTesting::StandaloneRegistry()};
};

TEST_F(StandaloneInitialiserStart, AcquiresTheExperimentManagerFirstAndTheGameManagerLast) {
    MarkLaunched();
    const auto initialiser = Engine::SceneObject::Create("Initialiser")->AddComponent<StandaloneTesting::TestStandaloneInitialiser>();
    Engine::Application::Step(0.5);
    ASSERT_TRUE(initialiser->TemplateSaveGameManager()) << "set up in the first frame of a later session";
    const Strings names = ManagerNames(*initialiser);
    // Three is the smallest size at which front(), names[1] and back() are different positions.
    // The assertion ends the test before a shorter list is indexed.
    ASSERT_GE(names.size(), 3u);
    EXPECT_EQ(names.front(), "StandaloneExperimentManager");
    EXPECT_EQ(names[1], "ExecutionManager") << "then the template's managers";
    EXPECT_EQ(names.back(), "TestStandaloneGameManager");

    ASSERT_TRUE(initialiser->GameManager());
    ASSERT_TRUE(initialiser->ExperimentManager());
    // The initialiser offers each of these managers twice, as the base type and as the standalone
    // type. Converting to the base ref lets the two be compared, and both must lead to the same
    // object.
    EXPECT_EQ(initialiser->BaseGameManager(), Engine::Ref<Template::BaseTemplateGameManager>(initialiser->GameManager()));
    EXPECT_EQ(initialiser->BaseExperimentManager(),
              Engine::Ref<Template::BaseTemplateExperimentManager>(initialiser->ExperimentManager()));
    EXPECT_EQ(initialiser->GameManager()->TemplateInitialiser(), Engine::Ref<Template::StandaloneTemplateInitialiser>(initialiser));
    EXPECT_EQ(initialiser->GameManager()->GameManagerKey(), "StandaloneGameManager");
}

TEST_F(StandaloneInitialiserStart, WithoutAGameInitialiserStartsWithNoGameManager) {
    MarkLaunched();
    // Adds the template's own class, whose game manager hook is not overridden. The start-up must
    // still complete, so the save game and the experiment manager are expected all the same.
    const auto initialiser = Engine::SceneObject::Create("Initialiser")->AddComponent<Template::StandaloneTemplateInitialiser>();
    Engine::Application::Step(0.5);
    ASSERT_TRUE(initialiser->TemplateSaveGameManager());
    EXPECT_TRUE(initialiser->ExperimentManager());
    EXPECT_FALSE(initialiser->BaseGameManager());
    EXPECT_EQ(ManagerNames(*initialiser).front(), "StandaloneExperimentManager");
}

} // namespace
