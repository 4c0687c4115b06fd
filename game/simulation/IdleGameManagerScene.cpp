// The game idle manager's binding of the airport scene, its world switch and the camera controller's
// sweeps.

#include <string>

#include "engine/lang/Delegate.h"
#include "engine/lang/Exception.h"
#include "engine/log/Logger.h"
#include "engine/object/Object.h"
#include "engine/object/SceneObject.h"
#include "engine/world/camera/Camera.h"
#include "framework/core/savegame/SaveGameManager.h"
#include "framework/core/scenemanagement/IScene.h"
#include "game/menus/CS_UIManager.h"
#include "game/menus/RichTextPopulateLoc.h"
#include "game/simulation/CS_Cam.h"
#include "game/simulation/CS_Gamemanager.h"
#include "game/simulation/CS_InteractiveElementSpawner.h"
#include "template/idle/economy/MetaDataStorageIdleGlobals.h"
#include "game/simulation/IdleGameManager.h"
#include "game/simulation/data/PlanesData.h"
#include "services/analytics/TemplateAnalyticsManager.h"
#include "template/idle/economy/IdleTemplateOpportunityManager.h"

namespace Game {

namespace {

constexpr const char* kLogCategory = "Game.IdleGameManager";

/// The controller on the main camera; empty without a main camera or a controller on it.
Engine::Ref<CS_Cam> MainCameraController() {
    // The camera is looked up on each call, so a sweep acts on whichever camera is the main one at
    // that moment.
    const Engine::Ref<Engine::Camera> camera = Engine::Camera::main();
    return camera ? camera->GetComponent<CS_Cam>() : Engine::Ref<CS_Cam>();
}

} // namespace

Engine::Ref<CS_Gamemanager> IdleGameManager::FindDirector(const ScenePtr& scene) {
    // Without a scene the answer is empty, which SetupScene reports with "(none)" as the scene's
    // name.
    if (!scene) return {};
    // Root objects alone are looked at, in list order, and the first director wins; one placed on
    // a child object is not found.
    for (const Engine::Ref<Engine::SceneObject>& root : scene->RootSceneObjectList())
        if (root)
            if (const Engine::Ref<CS_Gamemanager> director = root->GetComponent<CS_Gamemanager>()) return director;
    return {};
}

void IdleGameManager::SetupScene(const ScenePtr& scene) {
    IdleTemplateGameManager::SetupScene(scene);
    // The epoch second is cut to 32 bits before it seeds the generator. Two setups within the same
    // second therefore draw the same sequence.
    random.seed(static_cast<std::mt19937::result_type>(static_cast<std::uint32_t>(EpochSeconds())));

    // An empty result does not stop the setup: the tables, titles, menus and labels are still
    // bound, and the director's own steps are left out.
    const Engine::Ref<CS_Gamemanager> director = FindDirector(scene);
    if (director) {
        director->SetIdleManager(Engine::Ref<IdleGameManager>(this));
        director->SetUnlockLeftLevel(5);
    } else {
        Engine::Logger::Default().Log(Engine::LogType::Error, kLogCategory,
                                      "The asset scene " + (scene ? "\"" + scene->Name() + "\"" : std::string("(none)")) +
                                          " has no root object with the airport director (Game.CS_Gamemanager): the airport does not run",
                                      this);
    }

    // Must come before the purchase below and before the menus are bound, since both work on the
    // destination and plane lists of this manager.
    BuildTables();
    // The purchase goes by name and takes the first match, so the plane at index 0 finds its own
    // entry even if a later plane shares its name.
    if (!planesDatas.empty()) SetToUnlocked(planesDatas[0]->displayName);
    else Engine::Logger::Default().Log(Engine::LogType::Error, kLogCategory, "The economy data holds no plane: no plane is bought", this);
    // The titles are cached before the menus and labels receive this manager, so GetTranslation
    // can already answer them.
    SetLangauge();
    // The airport's menus: the destination and plane buttons, then every localised label.
    if (const Engine::Ref<CS_UIManager> menus = CS_UIManager::Instance()) {
        menus->SetUpButtons(countriesDatas, Engine::Ref<IdleGameManager>(this));
        menus->SetUpButtons(planesDatas);
    }
    for (const Engine::Ref<RichTextPopulateLoc>& label : Engine::Object::FindObjectsOfType<RichTextPopulateLoc>(true))
        label->Initialise(Engine::Ref<IdleGameManager>(this));

    // Runs after the tables, the first plane and the titles are in place, so the director can read
    // them from the manager it was given above.
    if (director) director->Initialise();

    // Remembers the camera's normal mask before the handler below can set it to 0. Without a main
    // camera the field keeps its previous value, initially -1, which has every layer bit set.
    if (const Engine::Ref<Engine::Camera> camera = Engine::Camera::main()) cameraCullingMask = camera->cullingMask;
    if (const Engine::Ref<CS_InteractiveElementSpawner> spawner = CS_InteractiveElementSpawner::Instance())
        spawner->Initialise(Engine::Ref<IdleGameManager>(this));
    // The flag keeps a repeated SetupScene from adding the same handlers twice, which would run
    // them twice for each event.
    if (!subscribedToScene) {
        UiHasCoveredScreen().Add(Engine::Action<bool>(this, &IdleGameManager::OnUiHasCoveredScreen));
        if (const Engine::Ref<Template::IdleTemplateOpportunityManager> opportunities = OpportunityManager())
            opportunities->OnOffer().Add(
                Engine::Action<Engine::Ref<Template::MetaDataStorageIdleOpportunity>>(this, &IdleGameManager::OnOpportunityOffer));
        subscribedToScene = true;
    }
}

void IdleGameManager::OnShutdown() {
    // The removals name the same object and methods as the additions in SetupScene, so a handler
    // changed there must be changed here too. Clearing the flag lets a later SetupScene subscribe
    // again.
    if (subscribedToScene) {
        UiHasCoveredScreen().Remove(Engine::Action<bool>(this, &IdleGameManager::OnUiHasCoveredScreen));
        if (const Engine::Ref<Template::IdleTemplateOpportunityManager> opportunities = OpportunityManager())
            opportunities->OnOffer().Remove(
                Engine::Action<Engine::Ref<Template::MetaDataStorageIdleOpportunity>>(this, &IdleGameManager::OnOpportunityOffer));
        subscribedToScene = false;
    }
    // Comes last, so the handlers are detached before the template shuts down.
    IdleTemplateGameManager::OnShutdown();
}

void IdleGameManager::OnUiHasCoveredScreen(bool covered) {
    // A mask of 0 selects no layer; uncovering puts back the mask SetupScene remembered.
    if (const Engine::Ref<Engine::Camera> camera = Engine::Camera::main()) camera->cullingMask = covered ? 0 : cameraCullingMask;
}

// ---- Economy ----

std::int32_t IdleGameManager::GetInitialInputCap() const { return Globals()->initialInputCap; }
std::int32_t IdleGameManager::GetInitialOutputCap() const { return Globals()->initialOutputCap; }

void IdleGameManager::SetNewWorld(std::int32_t world) {
    // With three worlds, 0 to 2 pass while -1 and 3 throw.
    if (world < 0 || world >= WorldCount()) throw Engine::ArgumentOutOfRangeException("world");
    SelectWorld(world);
    // The balance is set rather than added to, so currency from the world being left does not
    // carry over.
    SetCurrency(GetStartingCurrency(world));
    // No scene is passed in here, so the director comes from its own instance lookup. Without one
    // the scenery step is skipped and the level and bar are still reset.
    if (const Engine::Ref<CS_Gamemanager> director = CS_Gamemanager::Instance()) director->SetEnvironment(world);
    // The world starts at the first level with an empty bar. The debug level setter would leave the
    // bar full, offering a level-up at once.
    SaveGame().SetInt(LevelKey, 0);
    SetXp(0);
}

void IdleGameManager::LogAnalytics(const std::vector<std::string>& parts) {
    // Without an analytics manager the event is dropped, not kept for later.
    if (const Engine::Ref<Template::TemplateAnalyticsManager> analytics = AnalyticsManager()) analytics->LogDesignEvent(parts);
}

// ---- The camera controller's sweeps ----

void IdleGameManager::SetChangeCam(bool value) {
    if (const Engine::Ref<CS_Cam> controller = MainCameraController()) controller->SetChangeCam(value);
}

void IdleGameManager::SetChangeCamRight(bool value) {
    if (const Engine::Ref<CS_Cam> controller = MainCameraController()) controller->SetChangeCamRight(value);
}

void IdleGameManager::SetChangeSpeed(float value) {
    if (const Engine::Ref<CS_Cam> controller = MainCameraController()) controller->SetChangeSpeed(value);
}

} // namespace Game
