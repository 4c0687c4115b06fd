/*
 * Steps a scene initialiser through its loading stages one engine frame at a time and compares the
 * shared log with the exact sequence expected. Log entries begin with the frame number, so an
 * expected list fixes both the order of the stages and the frame each one runs in. The asset
 * scene, the stage hooks and the prepare result must be set before the second frame, because
 * loading starts there; a test then steps frames and reads the log. The rest covers deactivation,
 * a change of scene, loads and stages that fail, and the scene object that stands for the
 * initialiser's own scene.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/object/Transform.h"
#include "framework/core/execution/ExecutionManager.h"
#include "framework/services/debug/DebugManager.h"
#include "framework/services/initialisation/SceneInitialiserFixture.h"

namespace {

using namespace SceneInitialiserTesting;

// The scene name that loads successfully here, with the root objects Asset Root and Asset Props.
// Rows that need a load to fail use other names.
constexpr const char* kAssets = "SceneInitialiserAssets";

/// The log entries that contain `part`.
Strings Matching(const std::string& part) {
    // The result keeps log order and holds copies, so it survives a later Log().clear(). The match
    // is a plain substring: a leading frame number can be part of it, and
    // "NotificationLoadSceneAssets" would also find "NotificationLoadSceneAssetsComplete".
    Strings found;
    for (const std::string& entry : Log())
        if (entry.find(part) != std::string::npos) found.push_back(entry);
    return found;
}

/// A manager script that adds `count` loads under the parent, ending one after the other.
StageManager::Script Loads(const std::string& tag, int count) {
    // Tag and count are captured by value because the script runs in a later frame, long after
    // this call has returned.
    return [tag, count](StageManager& manager, const Handle& parent) {
        // Hanging the chain under the parent is what makes the loading stage wait for it. With tag
        // "alpha" and count 3, the log gets "alpha:loaded" in frames 3, 4 and 5.
        ChainGroups(*manager.Initialiser()->GetManager<AssetManager>(), parent, tag, count);
    };
}

// ---- Set-up ----

TEST_F(SceneInitialiserTest, AcquiresTheSceneAssetAndDebugManagersAfterTheBaseOnes) {
    // Exactly one frame: a second one would already run PrepareLoadAssets and put entries in the
    // log that has to be empty at the end.
    Frame();
    Strings order;
    for (const Engine::Ref<Kestrune::BaseManager>& manager : Initialiser().AcquiredManagers()) order.push_back(manager->GetType().FullName());
    // The whole list is compared, so an extra, missing or reordered manager fails. The two base
    // managers come first, then the three of the scene initialiser, then those the test setup
    // adds.
    EXPECT_EQ(order, (Strings{"Kestrune.Execution.ExecutionManager", "Kestrune.NotificationManagement.NotificationManager",
                              "Kestrune.SceneManager", "Kestrune.AssetManagement.AssetManager", "Kestrune.DebugManager",
                              "Test.TestSaveGameManager", "Test.AlphaStageManager", "Test.BetaStageManager"}));
    // The accessors must give the very instance that the lookup by type finds, not just a manager
    // of the same type.
    EXPECT_EQ(Initialiser().SceneManager(), Initialiser().GetManager<Kestrune::SceneManager>());
    EXPECT_EQ(Initialiser().AssetManager(), Initialiser().GetManager<AssetManager>());
    EXPECT_EQ(Initialiser().DebugManager(), Initialiser().GetManager<Kestrune::DebugManager>());
    EXPECT_TRUE(Engine::TypeOf<Kestrune::SceneInitialiser>().IsAbstract());
    EXPECT_TRUE(Log().empty()); // the loading steps wait for the scene manager's first frame
}

// ---- Stages, frame by frame ----

TEST_F(SceneInitialiserTest, WithoutAnAssetSceneManagersHearOnlyOnLoadSceneAssets) {
    // Loading is over in frame 3; the two further frames would expose a stage that runs late or
    // twice, since the log is compared as a whole.
    Frames(5);
    EXPECT_EQ(Log(), (Strings{"2 Initialiser:PrepareLoadAssets", "2 AlphaStageManager:OnLoadSceneAssets",
                              "2 BetaStageManager:OnLoadSceneAssets", "2 notify:NotificationLoadSceneAssets",
                              // the group completes one frame later: the scene manager's end-of-loading step, then the last stage
                              "3 notify:NotificationLoadSceneAssetsComplete", "3 Initialiser:OnLoadingComplete"}));
    EXPECT_FALSE(SceneManager().Busy());
    EXPECT_EQ(Initialiser().AssetScene(), nullptr);
}

TEST_F(SceneInitialiserTest, WithAnAssetSceneEachManagerHearsEveryStageInOrder) {
    // Has to come before the frames, as the load step in frame 2 uses the name.
    Initialiser().SetAssetScene(kAssets);
    Frames(5);
    // Frame 2 is the same as without an asset scene. Frame 3 gains the arrival stage, managers
    // first and notification last, and the completion stage, which runs for the managers before
    // the initialiser's own OnLoadingComplete.
    EXPECT_EQ(Log(), (Strings{"2 Initialiser:PrepareLoadAssets", "2 AlphaStageManager:OnLoadSceneAssets",
                              "2 BetaStageManager:OnLoadSceneAssets", "2 notify:NotificationLoadSceneAssets",
                              "3 AlphaStageManager:OnAssetSceneLoaded(SceneInitialiserAssets)",
                              "3 BetaStageManager:OnAssetSceneLoaded(SceneInitialiserAssets)",
                              "3 notify:NotificationAssetSceneLoaded(SceneInitialiserAssets)",
                              // the scene manager is back to Idle before the managers hear that loading is complete
                              "3 notify:NotificationLoadSceneAssetsComplete",
                              "3 AlphaStageManager:OnAssetLoadingComplete(SceneInitialiserAssets) idle",
                              "3 BetaStageManager:OnAssetLoadingComplete(SceneInitialiserAssets) idle", "3 Initialiser:OnLoadingComplete"}));
    // Fatal on purpose, because the following lines dereference the scene.
    ASSERT_NE(Initialiser().AssetScene(), nullptr);
    EXPECT_EQ(Initialiser().AssetScene()->Name(), kAssets);
    Strings roots;
    for (const Engine::Ref<Engine::SceneObject>& root : Initialiser().AssetScene()->RootSceneObjectList()) roots.push_back(root->name());
    EXPECT_EQ(roots, (Strings{"Asset Root", "Asset Props"}));
}

/// Managers' loads that end in later frames, with and without an asset scene.
struct LaterLoadsRow {
    // Also becomes the test name suffix, so it must be unique within the suite and hold only
    // letters, digits or underscores, as GoogleTest demands.
    const char* name;
    const char* assetScene;
    Strings expected;
};
// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of the
// row type. Without it a failure would show the row as raw bytes.
void PrintTo(const LaterLoadsRow& row, std::ostream* out) { *out << row.name; }

// WithParamInterface is added to the fixture rather than using TestWithParam, which would bring in
// a second ::testing::Test base.
class SceneInitialiserLaterLoadsTest : public SceneInitialiserTest, public ::testing::WithParamInterface<LaterLoadsRow> {};

TEST_P(SceneInitialiserLaterLoadsTest, LoadingCompletesOnlyAfterTheLastManagerLoadHasEnded) {
    const LaterLoadsRow& row = GetParam();
    Initialiser().SetAssetScene(row.assetScene);
    // The hook map is static and keyed by the manager's type name, so each manager gets its own
    // script. Alpha's chain of three ends in frame 5 and Beta's single load in frame 3, so
    // completion has to follow the slower one.
    StageManager::onLoadSceneAssets["AlphaStageManager"] = Loads("alpha", 3);
    StageManager::onLoadSceneAssets["BetaStageManager"] = Loads("beta", 1);
    Frames(8);
    EXPECT_EQ(Log(), row.expected);
    EXPECT_FALSE(SceneManager().Busy());
}

// In both rows the completion entries move from frame 3 to frame 5, where the last alpha load
// ends. The asset scene's arrival stays in frame 3: it does not wait for the managers' loads, only
// the completion stage does.
INSTANTIATE_TEST_SUITE_P(
    Rows, SceneInitialiserLaterLoadsTest,
    ::testing::Values(
        LaterLoadsRow{"WithAssetScene",
                      kAssets,
                      {"2 Initialiser:PrepareLoadAssets", "2 AlphaStageManager:OnLoadSceneAssets", "2 BetaStageManager:OnLoadSceneAssets",
                       "2 notify:NotificationLoadSceneAssets", "3 AlphaStageManager:OnAssetSceneLoaded(SceneInitialiserAssets)",
                       "3 BetaStageManager:OnAssetSceneLoaded(SceneInitialiserAssets)",
                       "3 notify:NotificationAssetSceneLoaded(SceneInitialiserAssets)", "3 alpha:loaded", "3 beta:loaded", "4 alpha:loaded",
                       "5 alpha:loaded", "5 notify:NotificationLoadSceneAssetsComplete",
                       "5 AlphaStageManager:OnAssetLoadingComplete(SceneInitialiserAssets) idle",
                       "5 BetaStageManager:OnAssetLoadingComplete(SceneInitialiserAssets) idle", "5 Initialiser:OnLoadingComplete"}},
        LaterLoadsRow{"WithoutAssetScene",
                      "",
                      {"2 Initialiser:PrepareLoadAssets", "2 AlphaStageManager:OnLoadSceneAssets", "2 BetaStageManager:OnLoadSceneAssets",
                       "2 notify:NotificationLoadSceneAssets", "3 alpha:loaded", "3 beta:loaded", "4 alpha:loaded", "5 alpha:loaded",
                       "5 notify:NotificationLoadSceneAssetsComplete", "5 Initialiser:OnLoadingComplete"}}),
    [](const ::testing::TestParamInfo<LaterLoadsRow>& info) { return std::string(info.param.name); });

// An asset scene is named here, so its absence at the end shows that the false answer stopped the
// load, not that there was nothing to load.
TEST_F(SceneInitialiserTest, APrepareStepThatAnswersFalseSkipsTheLoadStep) {
    Initialiser().SetAssetScene(kAssets);
    Initialiser().prepareResult = false;
    Frames(5);
    // One entry in five frames: neither the managers' stages nor the end-of-loading notification
    // follow a refused prepare step, and the scene manager must not be left busy.
    EXPECT_EQ(Log(), (Strings{"2 Initialiser:PrepareLoadAssets"}));
    EXPECT_FALSE(SceneManager().Busy());
    EXPECT_EQ(Initialiser().AssetScene(), nullptr);
}

class SceneInitialiserMakeActiveTest : public SceneInitialiserTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SceneInitialiserMakeActiveTest, DecidesWhetherTheArrivingAssetSceneBecomesTheActiveScene) {
    const bool makeActive = GetParam();
    Initialiser().SetAssetScene(kAssets, makeActive);
    // The name is copied before any frame runs, so it can serve both as the check before arrival
    // and as the expected result when the active scene is to be kept.
    const std::string before = Engine::SceneRegistry::GetActiveScene().name();
    // Frame 2 requests the load and frame 3 delivers it. Stopping between the two shows that the
    // request alone does not switch the active scene.
    Frames(2);
    EXPECT_EQ(Engine::SceneRegistry::GetActiveScene().name(), before); // not arrived yet
    Frame();
    ASSERT_NE(Initialiser().AssetScene(), nullptr);
    EXPECT_EQ(Engine::SceneRegistry::GetActiveScene().name(), makeActive ? std::string(kAssets) : before);
}

// Bool() yields false and true; the lambda gives the two tests readable names in place of indices.
INSTANTIATE_TEST_SUITE_P(Rows, SceneInitialiserMakeActiveTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return std::string(info.param ? "MakeActive" : "KeepTheActiveScene"); });

// ---- Deactivation ----

/// When the initialiser is deactivated, and what its asset scene has done by then.
struct DeactivationRow {
    const char* name;
    const char* assetScene;
    // Chooses the moment of deactivation: 2 stops after the load was requested but before it
    // arrives in frame 3, while 5 is well past arrival or failure.
    int framesBefore;
    // Holds just the unloaded notifications, not the whole log, since the loading stages before
    // the deactivation differ from row to row.
    Strings expected;
};
void PrintTo(const DeactivationRow& row, std::ostream* out) { *out << row.name; }

class SceneInitialiserDeactivationTest : public SceneInitialiserTest, public ::testing::WithParamInterface<DeactivationRow> {};

TEST_P(SceneInitialiserDeactivationTest, SendsTheUnloadedNotificationOnlyForAnAssetSceneThatArrived) {
    const DeactivationRow& row = GetParam();
    Initialiser().SetAssetScene(row.assetScene);
    Frames(row.framesBefore);
    bool deactivated = false;
    // Subscribed before OnDeactivate is called, or the event would pass unseen.
    Initialiser().InitialiserHasDeactivated().Add(Engine::Action<>([&deactivated] { deactivated = true; }));
    // Called directly without a further frame, so the notification must be sent inside the call.
    // That is why the loaded row expects the prefix 5, the last frame stepped.
    Initialiser().OnDeactivate();
    EXPECT_EQ(Matching("NotificationAssetSceneUnloaded"), row.expected);
    EXPECT_TRUE(deactivated); // the base deactivation runs in every case
}

// Naming an asset scene is not enough for a notification. Of the three rows that name one, the row
// still loading and the row that failed expect nothing; only the one whose scene arrived expects
// an entry with its name.
INSTANTIATE_TEST_SUITE_P(Rows, SceneInitialiserDeactivationTest,
                         ::testing::Values(DeactivationRow{"NoAssetScene", "", 5, {}},
                                           DeactivationRow{"AssetSceneStillLoading", kAssets, 2, {}},
                                           DeactivationRow{"AssetSceneFailed", "SceneInitialiserMissing", 5, {}},
                                           DeactivationRow{"AssetSceneLoaded",
                                                           kAssets,
                                                           5,
                                                           {"5 notify:NotificationAssetSceneUnloaded(SceneInitialiserAssets)"}}),
                         [](const ::testing::TestParamInfo<DeactivationRow>& info) { return std::string(info.param.name); });

TEST_F(SceneInitialiserTest, ASceneChangeAnnouncesTheOldAssetSceneAndTheNextInitialiserLoadsItsOwn) {
    Initialiser().SetAssetScene(kAssets);
    // Three frames are just enough for the asset scene to arrive and loading to complete. The idle
    // check after them is a precondition for the scene change.
    Frames(3);
    ASSERT_FALSE(SceneManager().Busy());
    // Taken before the change, so that the old scene object can still be examined once the next
    // scene has brought its own initialiser.
    const ScenePtr firstAssetScene = Initialiser().AssetScene();
    // Drops the entries of the first load. Its OnLoadingComplete would otherwise end the loop
    // below at once and spoil the counts of one.
    Log().clear();
    SceneManager().LoadScene("SceneInitialiserNext");
    // Steps until the next initialiser reports completion, but at most 20 frames. If it never
    // does, the count of OnLoadingComplete below fails instead of the test hanging.
    for (int frame = 0; frame < 20 && Matching("Initialiser:OnLoadingComplete").empty(); ++frame) Frame();

    // Fatal on purpose, because the next line reads element 0.
    ASSERT_EQ(Matching("notify:NotificationAssetSceneUnloaded").size(), 1U);
    EXPECT_NE(Matching("notify:NotificationAssetSceneUnloaded")[0].find("(SceneInitialiserAssets)"), std::string::npos);
    // The next scene's initialiser takes its fields from the scene file: the same asset scene, not made active.
    EXPECT_EQ(Matching("notify:NotificationAssetSceneLoaded").size(), 1U);
    EXPECT_EQ(Matching("Initialiser:OnLoadingComplete").size(), 1U);
    EXPECT_EQ(Engine::SceneRegistry::GetActiveScene().name(), "SceneInitialiserNext");
    // The old initialiser's view of its asset scene keeps the scene's name after the unload.
    EXPECT_EQ(firstAssetScene->Name(), kAssets);
}

// ---- Failures ----

class SceneInitialiserFailedAssetSceneTest : public SceneInitialiserTest, public ::testing::WithParamInterface<const char*> {};

// The managers' stages in frame 2 run as usual, because the failure only shows in frame 3. From
// there the log must hold neither OnAssetSceneLoaded nor OnAssetLoadingComplete, nor the
// initialiser's OnLoadingComplete.
TEST_P(SceneInitialiserFailedAssetSceneTest, ReachesOnInitialisationExceptionAndLeavesTheSceneManagerIdle) {
    const std::string name = GetParam();
    Initialiser().SetAssetScene(name);
    Frames(6);
    EXPECT_EQ(Log(), (Strings{"2 Initialiser:PrepareLoadAssets", "2 AlphaStageManager:OnLoadSceneAssets",
                              "2 BetaStageManager:OnLoadSceneAssets", "2 notify:NotificationLoadSceneAssets",
                              "3 Initialiser:OnInitialisationException: Failed to load scene: '" + name + "'.",
                              // the end-of-loading step still runs; no stage is handed a scene that is not there
                              "3 notify:NotificationLoadSceneAssetsComplete"}));
    EXPECT_FALSE(SceneManager().Busy());
    EXPECT_EQ(Initialiser().AssetScene(), nullptr);
}

// Both names must lead to the same message, which differs only in the quoted scene name.
INSTANTIATE_TEST_SUITE_P(Scenes, SceneInitialiserFailedAssetSceneTest,
                         ::testing::Values("SceneInitialiserMissing", "SceneInitialiserBroken"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

TEST_F(SceneInitialiserTest, AFailedAssetSceneWaitsForTheManagersLoadsBeforeTheSceneManagerIsIdle) {
    Initialiser().SetAssetScene("SceneInitialiserMissing");
    // The failure is reported in frame 3, while this chain runs until frame 5, which leaves two
    // frames in which the scene manager could wrongly finish early.
    StageManager::onLoadSceneAssets["AlphaStageManager"] = Loads("alpha", 3);
    Frames(8);
    // The frame number is part of the search text, so a report in another frame would not count:
    // the error is not held back until the loads have ended.
    EXPECT_EQ(Matching("3 Initialiser:OnInitialisationException").size(), 1U);
    EXPECT_EQ(Matching("NotificationLoadSceneAssetsComplete"), (Strings{"5 notify:NotificationLoadSceneAssetsComplete"}));
    EXPECT_TRUE(Matching("OnAssetLoadingComplete").empty());
    // Not covered by the check before it: "OnAssetLoadingComplete" does not contain
    // "OnLoadingComplete", so this one looks for the initialiser's own last stage.
    EXPECT_TRUE(Matching("OnLoadingComplete").empty());
}

/// A stage that throws, and what the log holds afterwards.
struct ThrowingStageRow {
    const char* name;
    const char* assetScene;
    // Installs the throwing hook before the first frame. Most rows set a static hook of
    // StageManager and ignore the argument; the OnLoadingComplete row needs the initialiser
    // itself.
    std::function<void(TestSceneInitialiser&)> arrange;
    Strings expected;
};
void PrintTo(const ThrowingStageRow& row, std::ostream* out) { *out << row.name; }

class SceneInitialiserThrowingStageTest : public SceneInitialiserTest, public ::testing::WithParamInterface<ThrowingStageRow> {};

TEST_P(SceneInitialiserThrowingStageTest, IsReportedAndThrownOn) {
    const ThrowingStageRow& row = GetParam();
    Initialiser().SetAssetScene(row.assetScene);
    row.arrange(Initialiser());
    Frames(5);
    EXPECT_EQ(Log(), row.expected);
    // Thrown on: the engine caught it.
    bool caught = false;
    // The log shows the report through OnInitialisationException; this shows that the same
    // exception also travelled on to the engine. A substring search leaves room for any text
    // around the message.
    for (const std::string& message : ErrorMessages()) caught = caught || message.find("stage failed") != std::string::npos;
    EXPECT_TRUE(caught);
}

// Shared by the rows so that the text stays the same in the hooks, the expected logs and the
// search for the caught error. Changing it means changing those too.
[[noreturn]] void Fail() { throw Engine::InvalidOperationException("stage failed"); }

// What is lost depends on where the throw happens. In OnLoadSceneAssets it skips the remaining
// managers, yet the load goes on to the end. On arrival it also stops the end-of-loading step. In
// the two last stages that step has already run, so only the calls after the throwing one are
// missing.
INSTANTIATE_TEST_SUITE_P(
    Rows, SceneInitialiserThrowingStageTest,
    ::testing::Values(
        ThrowingStageRow{"OnLoadSceneAssets",
                         kAssets,
                         [](TestSceneInitialiser&) { StageManager::onLoadSceneAssets["AlphaStageManager"] = [](StageManager&, const Handle&) { Fail(); }; },
                         // reported; Beta is not reached and NotificationLoadSceneAssets is not sent
                         {"2 Initialiser:PrepareLoadAssets", "2 AlphaStageManager:OnLoadSceneAssets",
                          "2 Initialiser:OnInitialisationException: stage failed",
                          // the asset scene still arrives
                          "3 AlphaStageManager:OnAssetSceneLoaded(SceneInitialiserAssets)",
                          "3 BetaStageManager:OnAssetSceneLoaded(SceneInitialiserAssets)",
                          "3 notify:NotificationAssetSceneLoaded(SceneInitialiserAssets)", "3 notify:NotificationLoadSceneAssetsComplete",
                          "3 AlphaStageManager:OnAssetLoadingComplete(SceneInitialiserAssets) idle",
                          "3 BetaStageManager:OnAssetLoadingComplete(SceneInitialiserAssets) idle", "3 Initialiser:OnLoadingComplete"}},
        ThrowingStageRow{"OnAssetSceneLoaded",
                         kAssets,
                         [](TestSceneInitialiser&) { StageManager::onAssetSceneLoaded["AlphaStageManager"] = [] { Fail(); }; },
                         // reported once (by the asset loader whose completion threw); no notification, and the
                         // load never finalises
                         {"2 Initialiser:PrepareLoadAssets", "2 AlphaStageManager:OnLoadSceneAssets", "2 BetaStageManager:OnLoadSceneAssets",
                          "2 notify:NotificationLoadSceneAssets", "3 AlphaStageManager:OnAssetSceneLoaded(SceneInitialiserAssets)",
                          "3 Initialiser:OnInitialisationException: stage failed"}},
        ThrowingStageRow{"OnAssetLoadingComplete",
                         kAssets,
                         [](TestSceneInitialiser&) { StageManager::onAssetLoadingComplete["AlphaStageManager"] = [] { Fail(); }; },
                         {"2 Initialiser:PrepareLoadAssets", "2 AlphaStageManager:OnLoadSceneAssets", "2 BetaStageManager:OnLoadSceneAssets",
                          "2 notify:NotificationLoadSceneAssets", "3 AlphaStageManager:OnAssetSceneLoaded(SceneInitialiserAssets)",
                          "3 BetaStageManager:OnAssetSceneLoaded(SceneInitialiserAssets)",
                          "3 notify:NotificationAssetSceneLoaded(SceneInitialiserAssets)", "3 notify:NotificationLoadSceneAssetsComplete",
                          "3 AlphaStageManager:OnAssetLoadingComplete(SceneInitialiserAssets) idle",
                          "3 Initialiser:OnInitialisationException: stage failed"}},
        ThrowingStageRow{"OnLoadingComplete",
                         "",
                         [](TestSceneInitialiser& initialiser) { initialiser.onLoadingComplete = [] { Fail(); }; },
                         {"2 Initialiser:PrepareLoadAssets", "2 AlphaStageManager:OnLoadSceneAssets", "2 BetaStageManager:OnLoadSceneAssets",
                          "2 notify:NotificationLoadSceneAssets", "3 notify:NotificationLoadSceneAssetsComplete",
                          "3 Initialiser:OnLoadingComplete", "3 Initialiser:OnInitialisationException: stage failed"}}),
    [](const ::testing::TestParamInfo<ThrowingStageRow>& info) { return std::string(info.param.name); });

// ---- The initialiser's own scene ----

TEST_F(SceneInitialiserTest, InitialiserSceneIsTheSceneThatHeldTheInitialiserWhenItWasMade) {
    const ScenePtr scene = Initialiser().Scene();
    ASSERT_NE(scene, nullptr);
    // Remembered now, because the initialiser is moved to another scene at the end of the test and
    // its scene() would then give a different answer.
    const Engine::Scene home = Initialiser().sceneObject()->scene();
    EXPECT_EQ(scene->Name(), home.name());
    ASSERT_EQ(scene->RootSceneObjectList().size(), 1U);
    // Compares the object itself, not its name: the initialiser's object must be the single root.
    EXPECT_EQ(scene->RootSceneObjectList()[0], Initialiser().sceneObject());

    // New objects land in the initialiser's scene as root objects even when another scene is active.
    const Engine::Scene other = Engine::SceneRegistry::CreateScene("Other");
    // With "Other" active, objects created without regard to the initialiser's scene would land
    // there, so the checks below can tell the two cases apart.
    ASSERT_TRUE(Engine::SceneRegistry::SetActiveScene(other));
    // Without a name the object gets the default "Game Object", checked below.
    const Engine::Ref<Engine::SceneObject> unnamed = scene->CreateSceneObject();
    const Engine::Ref<Engine::SceneObject> named = scene->CreateSceneObject("Named");
    EXPECT_EQ(unnamed->name(), "Game Object");
    EXPECT_EQ(named->name(), "Named");
    for (const Engine::Ref<Engine::SceneObject>& made : {unnamed, named}) {
        EXPECT_EQ(made->scene(), home);
        EXPECT_FALSE(made->transform()->parent());
    }

    // Root objects of another scene move in with their children.
    const Engine::Ref<Engine::SceneObject> visitor = Engine::SceneObject::Create("Visitor", other);
    const Engine::Ref<Engine::SceneObject> child = Engine::SceneObject::Create("Child", other);
    child->transform()->SetParent(visitor->transform());
    // Only the visitor is handed over; the child is no longer a root and has to follow through its
    // parent.
    scene->TransferRootSceneObjects({visitor});
    EXPECT_EQ(visitor->scene(), home);
    EXPECT_EQ(child->scene(), home);

    // Captured when made: the initialiser moving elsewhere does not change it.
    Engine::SceneRegistry::MoveSceneObjectToScene(Initialiser().sceneObject(), other);
    // The initialiser now sits in "Other", so a scene object that asked it for its current scene
    // would answer with that name.
    EXPECT_EQ(scene->Name(), home.name());
}

TEST_F(SceneInitialiserTest, InitialiserSceneRefusesUnloadPersistAndHiding) {
    struct Row {
        const char* name;
        std::function<void(Kestrune::SceneManagement::IScene&)> action;
        // The kind is checked beside the message because the refusals use two types: unloading is
        // an invalid operation, the others are not implemented.
        const char* kind;
        const char* message;
    };
    // Unload and SetActive appear with both argument values, so the refusal must not depend on the
    // flag.
    const Row rows[] = {
        {"Unload", [](auto& scene) { scene.Unload(true); }, "InvalidOperationException", "Cannot manually unload an initialiser scene"},
        {"Unload keeping objects", [](auto& scene) { scene.Unload(false); }, "InvalidOperationException",
         "Cannot manually unload an initialiser scene"},
        {"Persist", [](auto& scene) { scene.Persist(); }, "NotImplementedException", "Persist not implemented on initialiser scene"},
        {"SetActive(false)", [](auto& scene) { scene.SetActive(false); }, "NotImplementedException", "Enable not implemented on initialiser scene"},
        {"SetActive(true)", [](auto& scene) { scene.SetActive(true); }, "NotImplementedException", "Enable not implemented on initialiser scene"},
    };
    for (const Row& row : rows) {
        // Adds the row name to each failure inside the loop, which would otherwise not tell which
        // action went wrong.
        SCOPED_TRACE(row.name);
        try {
            row.action(*Initialiser().Scene());
            ADD_FAILURE() << "nothing thrown";
        } catch (const Engine::Exception& error) {
            // The handler takes the base exception type, so a wrong kind is reported here as a
            // mismatch instead of escaping from the test.
            EXPECT_STREQ(error.KindName(), row.kind);
            EXPECT_STREQ(error.what(), row.message);
        }
    }
    // After all refused calls the object is still active and its scene still loaded, so none of
    // them did part of its work before throwing.
    EXPECT_TRUE(Initialiser().sceneObject()->activeSelf());
    EXPECT_TRUE(Initialiser().sceneObject()->scene().isLoaded());
}

} // namespace
