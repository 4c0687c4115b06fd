/*
 * Runs a scene manager frame by frame through first-scene loading steps, scene changes, queued
 * additive loads and the life of single scenes, and compares what happened with an expected event
 * log. Initialisers, managers, notification listeners and load callbacks append text lines to one
 * shared log, so most tests check order as well as outcome. A test calls StartFirst before it
 * touches `manager`, usually steps one frame so that the first scene's steps are over, and clears
 * the log before the part it measures. Loads finish only while frames are stepped, so tests wait
 * with RunUntil and then read states, log lines and recorded error messages.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/SceneRegistry.h"
#include "framework/core/managers/ManagerFixture.h"
#include "framework/core/notifications/NotificationManager.h"
#include "framework/core/scenemanagement/NotificationBeforeLoadSceneAssets.h"
#include "framework/core/scenemanagement/NotificationLoadSceneAssetsComplete.h"
#include "framework/core/scenemanagement/NotificationSceneTransitionComplete.h"
#include "framework/core/scenemanagement/SceneLoadedNotification.h"
#include "framework/core/scenemanagement/SceneManager.h"

namespace {

using namespace ManagerTesting;
using Kestrune::NotificationBeforeLoadSceneAssets;
using Kestrune::NotificationLoadSceneAssetsComplete;
using Kestrune::NotificationSceneTransitionComplete;
using Kestrune::SceneManager;
using Kestrune::NotificationManagement::NotificationManager;
using Kestrune::SceneManagement::SceneLoadedNotification;
using SceneState = SceneManager::Scene::State;
using Strings = std::vector<std::string>;

// Target of the scene changes, while the three panels below are loaded additively. The expected
// logs spell these names out, so a changed constant needs the same change in those strings.
constexpr const char* kNext = "SceneManagerNext";
constexpr const char* kPanelA = "SceneManagerPanelA";
constexpr const char* kPanelB = "SceneManagerPanelB";
constexpr const char* kPanelC = "SceneManagerPanelC";

/// The prepare and load steps an initialiser hands to the scene manager, logged as "<tag>:prepare"
/// and "<tag>:load". Each answers at once unless held; a held step keeps its callback.
struct LoadingSteps {
    // The tag is the only thing that tells two sets of steps apart in the log: "First:prepare"
    // comes from the first scene, "Second:prepare" from the next one.
    explicit LoadingSteps(std::string stepTag) : tag(std::move(stepTag)) {}

    std::string tag;
    // Read once, by Install, while the initialiser runs; a test that leaves a step out must clear
    // the flag before StartFirst.
    bool installPrepare = true;
    bool installLoad = true;
    // Read when the prepare step runs and not when it is installed, as are the two hold flags, so
    // these may still change up to that frame.
    bool prepareResult = true;
    bool holdPrepare = false;
    bool holdLoad = false;
    // Filled only when a prepare step runs with holdPrepare set. The test then calls it with true
    // or false to end the step at a moment it chooses.
    Engine::Action<bool> pendingPrepare;
    Engine::Action<> pendingLoad;

    // Both lambdas capture `this`, so the steps must outlive the manager's use of them. That is
    // why they are members of the fixture and not locals of a test.
    void Install(SceneManager& manager) {
        if (installPrepare)
            manager.SetPrepareLoadAssetsAction(Engine::Action<Engine::Action<bool>>([this](Engine::Action<bool> done) {
                // The line is logged before the answer because `done` can run the following phase
                // within the same call. Logged afterwards, "First:prepare" would end up behind
                // "BeforeLoadSceneAssets" and "First:load".
                Log().push_back(tag + ":prepare");
                if (holdPrepare) pendingPrepare = done;
                else done(prepareResult);
            }));
        if (installLoad)
            manager.SetLoadAssetsAction(Engine::Action<Engine::Action<>>([this](Engine::Action<> done) {
                // The same order matters here: answering lets the manager send its completion
                // notifications at once, and they must follow this line in the log.
                Log().push_back(tag + ":load");
                if (holdLoad) pendingLoad = done;
                else done();
            }));
    }
};

/// A scene seen through IScene that the scene manager did not make.
class ForeignScene : public Kestrune::SceneManagement::IScene {
public:
    // The overrides are empty stubs. The one use of this type passes it to SetActiveScene, which
    // has to refuse it because of its type.
    std::string Name() const override { return "Foreign"; }
    std::vector<Engine::Ref<Engine::SceneObject>> RootSceneObjectList() const override { return {}; }
    void TransferRootSceneObjects(const std::vector<Engine::Ref<Engine::SceneObject>>&) override {}
    Engine::Ref<Engine::SceneObject> CreateSceneObject() override { return {}; }
    Engine::Ref<Engine::SceneObject> CreateSceneObject(const std::string&) override { return {}; }
    void Unload(bool) override {}
    void Persist() override {}
    void SetActive(bool) override {}
};

/// A first scene ("Untitled") whose initialiser acquires the scene manager and AlphaManager and
/// hands over `first`'s steps; the scene manager's notifications are logged as they arrive.
class SceneManagerTest : public ManagerTest {
protected:
    // Runs before the test body, so the resource folder is set before StartFirst brings up a
    // scene.
    void SetUp() override { Engine::Resources::Initialise(TestData() / "framework"); }

    /// Starts the first scene; its loading steps run on the scene manager's first frame, one frame later.
    Engine::Ref<FirstInitialiser> StartFirst(const std::function<void(SceneManager&)>& extra = {}) {
        // The callback takes a copy of `extra`, so it does not depend on the caller's argument
        // staying alive. It runs as the initialiser's acquisition step, which is the time when
        // loading steps may be assigned.
        const Engine::Ref<FirstInitialiser> initialiser = StartFirstScene([this, extra](RecordingInitialiser& self) {
            // Listening starts before the scene manager is acquired, so none of its notifications
            // can be sent unlogged.
            Listen(*self.NotificationManager());
            // This local hides the fixture's `manager`, which is still unset at this point. Code
            // passed as `extra` must therefore use its parameter and not the member.
            const Engine::Ref<SceneManager> manager = self.AcquireManager<SceneManager>();
            self.AcquireManager<AlphaManager>();
            first.Install(*manager);
            // Comes after Install, so with both install flags set an assignment made in `extra` is
            // the second one for its step.
            if (extra) extra(*manager);
        });
        // LoadAdditive and the test bodies use this member, so nothing may load through it before
        // StartFirst has returned.
        manager = initialiser->GetManager<SceneManager>();
        return initialiser;
    }

    /// The next scene's initialiser acquires the scene manager and BetaManager and hands over `second`'s steps.
    void PrepareSecond() {
        // The entry is looked up by the initialiser's name when the next scene comes up, so
        // PrepareSecond has to be called before that load gets there. Without it the second steps
        // would not be installed.
        RecordingInitialiser::acquisitions["SecondInitialiser"] = [this](RecordingInitialiser& self) {
            // Acquiring the scene manager is what carries it into the next scene. An initialiser
            // that does not ask for it leaves it to be shut down, as the last test shows.
            second.Install(*self.AcquireManager<SceneManager>());
            self.AcquireManager<BetaManager>();
        };
    }

    // All four registrations use the address of `listener` as their owner. The callbacks capture
    // nothing and write to the shared log only.
    void Listen(NotificationManager& notifications) {
        notifications.Listen<SceneLoadedNotification>(
            &listener, Engine::Action<SceneLoadedNotification&>([](SceneLoadedNotification& n) {
                Log().push_back("SceneLoaded(" + n.scene->Name() + ")");
            }));
        notifications.Listen<NotificationBeforeLoadSceneAssets>(
            &listener, Engine::Action<NotificationBeforeLoadSceneAssets&>([](NotificationBeforeLoadSceneAssets&) {
                Log().push_back("BeforeLoadSceneAssets");
            }));
        notifications.Listen<NotificationLoadSceneAssetsComplete>(
            &listener, Engine::Action<NotificationLoadSceneAssetsComplete&>([](NotificationLoadSceneAssetsComplete&) {
                Log().push_back("LoadSceneAssetsComplete");
            }));
        notifications.Listen<NotificationSceneTransitionComplete>(
            &listener, Engine::Action<NotificationSceneTransitionComplete&>([](NotificationSceneTransitionComplete& n) {
                // The names are joined as previous->loaded. With no previous scene the left side
                // is empty, which gives "TransitionComplete(->Untitled)".
                Log().push_back("TransitionComplete(" + n.PreviousScene() + "->" + n.LoadedScene() + ")");
            }));
    }

    /// Logs the engine's scene loads and unloads as "loaded <name>" and "unloaded <name>".
    static void LogEngineScenes() {
        // Tests call this after the first scene has started, so that scene's own load adds no
        // line. These lines come from the engine's events and can be set against the manager's own
        // completions and notifications.
        Engine::SceneRegistry::sceneLoaded().Add(Engine::Action<Engine::Scene, Engine::LoadSceneMode>(
            [](Engine::Scene scene, Engine::LoadSceneMode) { Log().push_back("loaded " + scene.name()); }));
        Engine::SceneRegistry::sceneUnloaded().Add(Engine::Action<Engine::Scene>([](Engine::Scene scene) {
            // The unload line is the bare word "unloaded", and expected logs compare it in that
            // form. The cast only marks the parameter as deliberately unused.
            static_cast<void>(scene);
            Log().push_back("unloaded");
        }));
    }

    /// An additive load whose completion logs "complete <tag>: <scene name or null>" and whose
    /// cancel logs "cancel <tag>".
    std::shared_ptr<SceneManager::Scene> LoadAdditive(const std::string& sceneName, const std::string& tag) {
        // A refused request throws out of this call, so a test can wrap LoadAdditive itself in
        // MessageOf. The callbacks do not run in that case.
        const std::shared_ptr<SceneManager::ISceneLoadHandle> handle = manager->LoadSceneAdditive(
            sceneName,
            Engine::Action<std::shared_ptr<SceneManager::IScene>>([this, tag](std::shared_ptr<SceneManager::IScene> scene) {
                Log().push_back("complete " + tag + ": " + (scene ? scene->Name() : std::string("null")));
                // A failed load stores a null pointer under its tag, whereas a cancelled load
                // stores nothing because its completion does not run.
                completed[tag] = scene;
            }),
            Engine::Action<>([tag] { Log().push_back("cancel " + tag); }));
        // The handle interface is narrowed to the concrete scene so that tests can read state().
        // The cast gives null if the manager ever returns another kind of handle.
        return std::dynamic_pointer_cast<SceneManager::Scene>(handle);
    }

    /// Steps frames until `done` holds (at most 30).
    static void RunUntil(const std::function<bool()>& done) {
        // The condition is tested before each frame, so no frame is spent when it already holds.
        // It is evaluated again by the assertion and so must be free of side effects.
        for (int frame = 0; frame < 30 && !done(); ++frame) Frame();
        // A fatal assertion leaves only this helper. The calling test goes on after a timeout, and
        // its later checks then fail as well.
        ASSERT_TRUE(done());
    }
    /// Steps a fixed number of frames.
    static void Frames(int count) {
        // Used after an event has been reached, to give a surplus or late event the time to show
        // up in the log.
        for (int frame = 0; frame < count; ++frame) Frame();
    }

    /// The message of the exception `action` throws, as `TException`.
    template <typename TException>
    static std::string MessageOf(const std::function<void()>& action) {
        // Only TException and types derived from it are caught; another exception passes through
        // and fails the test. If nothing is thrown, the placeholder text below differs from every
        // expected message, so the comparison fails and shows why.
        try {
            action();
        } catch (const TException& error) {
            return error.what();
        }
        return "(nothing thrown)";
    }

    /// The scene each completion of LoadAdditive received, by tag.
    std::map<std::string, std::shared_ptr<SceneManager::IScene>> completed;
    // Handed over by StartFirst. A test changes its flags before that call.
    LoadingSteps first{"First"};
    // Handed over by the callback that PrepareSecond registers, so it plays no part in tests that
    // skip that call.
    LoadingSteps second{"Second"};
    TestListener listener;
    // Tests false once the object it refers to is destroyed, which lets a test check that the
    // manager survived a scene change.
    Engine::Ref<SceneManager> manager;
};

// ---- Loading steps of a scene ----

/// A first scene's steps and what the scene manager's first frame then logs.
struct FirstSceneRow {
    // Doubles as the suffix of the generated test name, so it must be unique among the rows and
    // hold only letters, digits or underscores.
    const char* name;
    bool installPrepare;
    bool prepareResult;
    bool installLoad;
    // The whole log of that one frame, in order. An extra line fails the row just as a missing one
    // does.
    Strings expected;
};
// GoogleTest finds this overload through the row's namespace and prints the row's name in messages
// instead of its raw bytes.
void PrintTo(const FirstSceneRow& row, std::ostream* out) { *out << row.name; }

// Joining the fixture with the parameter interface gives TEST_P bodies both GetParam and the
// helpers such as StartFirst.
class SceneManagerFirstSceneTest : public SceneManagerTest, public ::testing::WithParamInterface<FirstSceneRow> {};

TEST_P(SceneManagerFirstSceneTest, RunsItsLoadingStepsOnTheManagersFirstFrame) {
    const FirstSceneRow& row = GetParam();
    // The flags are copied before StartFirst because Install reads them while the initialiser is
    // running.
    first.installPrepare = row.installPrepare;
    first.installLoad = row.installLoad;
    first.prepareResult = row.prepareResult;
    StartFirst();
    // Starting the scene must not run a step yet: the log is either empty or ends with the
    // initialiser's activation.
    EXPECT_TRUE(Log().empty() || Log().back() == "FirstInitialiser:OnActivate");
    Log().clear();
    Frame();
    EXPECT_EQ(Log(), row.expected);
    // Holds for the row whose prepare step answers false too, so a refused preparation must not
    // leave the manager busy.
    EXPECT_FALSE(manager->Busy());
    EXPECT_EQ(manager->FirstSceneName(), "Untitled");
}

// Each row removes something from the full sequence. A prepare step answering false stops
// everything after it, the transition included. A missing load step drops the two asset
// notifications along with "First:load", but the transition is still announced. With no steps the
// transition is all that remains.
INSTANTIATE_TEST_SUITE_P(
    Steps, SceneManagerFirstSceneTest,
    ::testing::Values(
        // The first scene has no previous one: the transition names an empty previous scene.
        FirstSceneRow{"BothSteps", true, true, true,
                      {"First:prepare", "BeforeLoadSceneAssets", "First:load", "LoadSceneAssetsComplete", "TransitionComplete(->Untitled)"}},
        FirstSceneRow{"PrepareReportsFalse", true, false, true, {"First:prepare"}},
        FirstSceneRow{"NoLoadStep", true, true, false, {"First:prepare", "TransitionComplete(->Untitled)"}},
        FirstSceneRow{"NoSteps", false, true, false, {"TransitionComplete(->Untitled)"}}),
    [](const ::testing::TestParamInfo<FirstSceneRow>& info) { return std::string(info.param.name); });

// StartFirst has already installed both steps when the callback runs, so each assignment in it is
// a repeat. The messages are kept in locals and compared after start-up.
TEST_F(SceneManagerTest, StepsMayOnlyBeAssignedOnceFromTheInitialisersOnInitialise) {
    std::string prepareTwice;
    std::string loadTwice;
    StartFirst([&](SceneManager& sceneManager) {
        prepareTwice = MessageOf<Engine::InvalidOperationException>(
            [&] { sceneManager.SetPrepareLoadAssetsAction(Engine::Action<Engine::Action<bool>>()); });
        loadTwice = MessageOf<Engine::InvalidOperationException>([&] { sceneManager.SetLoadAssetsAction(Engine::Action<Engine::Action<>>()); });
    });
    EXPECT_EQ(prepareTwice, "PrepareLoadAssets action has already been assigned");
    EXPECT_EQ(loadTwice, "LoadAssets action has already been assigned");

    Frame(); // the steps are used (and cleared); assigning is still refused outside OnInitialise
    // The message differs from the one above although the slot is empty again: the time of the
    // call is now the reason for the refusal.
    EXPECT_EQ(MessageOf<Engine::InvalidOperationException>(
                  [&] { manager->SetPrepareLoadAssetsAction(Engine::Action<Engine::Action<bool>>()); }),
              "PrepareLoadAssetsAction can only be assigned from Initialiser.OnInitialise");
    EXPECT_EQ(MessageOf<Engine::InvalidOperationException>([&] { manager->SetLoadAssetsAction(Engine::Action<Engine::Action<>>()); }),
              "LoadAssetsAction can only be assigned from Initialiser.OnInitialise");
}

// ---- Scene change ----

TEST_F(SceneManagerTest, SceneChangeHandsOverTheManagerUnloadsTheOldSceneAndRunsTheNewSteps) {
    // Kept so that the test can see the initialiser destroyed later on; the reference does not
    // keep it alive.
    const Engine::Ref<FirstInitialiser> firstInitialiser = StartFirst();
    Frame();
    // An additive scene of the old scene goes with it; a persistent created scene stays.
    const std::shared_ptr<SceneManager::Scene> panel = LoadAdditive(kPanelA, "A");
    // Requested after panel A, and additive loads run one at a time, so waiting for this scene
    // below means that A has loaded as well.
    const std::shared_ptr<SceneManager::Scene> persisted = LoadAdditive(kPanelB, "B");
    const std::shared_ptr<SceneManager::IScene> kept = manager->CreateScene("Kept", true);
    RunUntil([&] { return persisted->state() == SceneState::Loaded; });
    // The only difference in treatment between the two panels: A is left bound to the old scene,
    // while B must outlast it.
    persisted->Persist();
    PrepareSecond();
    // Drops the lines of the set-up, so that the expected log below starts with the scene change
    // itself.
    Log().clear();

    // The manager is busy and the name counts as managed as soon as the call returns, before a
    // frame has passed.
    const std::shared_ptr<SceneManager::ISceneLoadHandle> handle = manager->LoadScene(kNext);
    EXPECT_TRUE(manager->Busy());
    EXPECT_TRUE(manager->IsManagedSceneLoad(kNext));
    RunUntil([&] { return !manager->Busy(); });

    // The new scene's BetaManager is registered and active before AlphaManager, which only the old
    // scene acquired, is shut down. The new steps start last, once the old initialiser is gone and
    // the new one is active.
    EXPECT_EQ(Log(), (Strings{"SceneLoaded(SceneManagerNext)", "AlphaManager:OnDeactivate", "AlphaManager:OnPause(true)",
                              "FirstInitialiser:OnDeactivate", "BetaManager:OnInitialise", "BetaManager:OnRegister",
                              "BetaManager:OnActivate(true)", "AlphaManager:OnShutdown", "FirstInitialiser:OnShutdown",
                              "SecondInitialiser:OnActivate", "Second:prepare", "BeforeLoadSceneAssets", "Second:load",
                              "LoadSceneAssetsComplete", "TransitionComplete(Untitled->SceneManagerNext)"}));
    // The old scene is gone with its initialiser; the manager lives on in the new scene.
    EXPECT_FALSE(Engine::SceneRegistry::GetSceneByName("Untitled").IsValid());
    // The local still exists but tests false, because the object behind it went with the old
    // scene.
    EXPECT_FALSE(firstInitialiser);
    // Fatal, since the following lines dereference the manager.
    ASSERT_TRUE(manager);
    EXPECT_EQ(manager->sceneObject()->scene().name(), kNext);
    EXPECT_EQ(manager->Initialiser()->sceneObject()->scene().name(), kNext);
    EXPECT_EQ(Engine::SceneRegistry::GetActiveScene().name(), kNext);
    EXPECT_FALSE(manager->IsManagedSceneLoad(kNext));
    // The change's own handle was disposed at the hand-over while still loading.
    EXPECT_EQ(std::dynamic_pointer_cast<SceneManager::Scene>(handle)->state(), SceneState::Cancelled);
    // Unloaded and not Cancelled, because panel A had finished loading before the change.
    EXPECT_EQ(panel->state(), SceneState::Unloaded);
    EXPECT_FALSE(Engine::SceneRegistry::GetSceneByName(kPanelA).IsValid());
    EXPECT_EQ(persisted->state(), SceneState::Loaded);
    EXPECT_TRUE(Engine::SceneRegistry::GetSceneByName(kPanelB).isLoaded());
    EXPECT_EQ(std::dynamic_pointer_cast<SceneManager::Scene>(kept)->state(), SceneState::Loaded);
    EXPECT_TRUE(Engine::SceneRegistry::GetSceneByName("Kept").isLoaded());
    EXPECT_TRUE(ErrorMessages().empty());

    // The next change starts from the new scene.
    EXPECT_EQ(MessageOf<Engine::ArgumentException>([&] { manager->LoadScene(kNext); }),
              "Cannot load into a scene from within itself (SceneManagerNext)");
}

TEST_F(SceneManagerTest, LoadSceneWhileBusyNamesTheState) {
    // Holding both steps stops the manager in each loading state long enough to try a LoadScene
    // there.
    first.holdPrepare = true;
    first.holdLoad = true;
    StartFirst();
    // Each use makes a real LoadScene attempt. Had one been accepted, the helper would return its
    // placeholder and the comparison would fail.
    const auto stateError = [&] { return MessageOf<Engine::InvalidOperationException>([&] { manager->LoadScene(kNext); }); };

    // Activated by the initialiser; the first scene's steps begin on the manager's first frame.
    EXPECT_EQ(stateError(), "Cannot load a scene when SceneManager is in state Activated");
    Frame();
    EXPECT_EQ(stateError(), "Cannot load a scene when SceneManager is in state PreparingLoad");
    // No frame is stepped between this answer and the next check, so the move to the asset phase
    // happens inside the callback.
    first.pendingPrepare(true);
    EXPECT_EQ(stateError(), "Cannot load a scene when SceneManager is in state LoadingAssets");
    first.pendingLoad();
    EXPECT_FALSE(manager->Busy());

    // An idle manager refuses its current scene with an ArgumentException instead of the state
    // error, and the refusal must not leave it busy.
    EXPECT_EQ(MessageOf<Engine::ArgumentException>([&] { manager->LoadScene("Untitled"); }),
              "Cannot load into a scene from within itself (Untitled)");
    EXPECT_FALSE(manager->Busy());
    manager->LoadScene(kNext);
    // The call just before was accepted, so a second one is turned away at once, without a frame
    // in between.
    EXPECT_EQ(stateError(), "Cannot load a scene when SceneManager is in state LoadingScene");
}

TEST_F(SceneManagerTest, SceneChangeToANameThatDoesNotLoadFailsBackToIdle) {
    StartFirst();
    Frame();
    // Both names go through the same manager, so the second round also shows that a failed change
    // leaves it ready for another request.
    for (const char* name : {"", "SceneManagerMissing"}) {
        SCOPED_TRACE(name);
        Log().clear();
        const auto handle = std::dynamic_pointer_cast<SceneManager::Scene>(manager->LoadScene(name));
        RunUntil([&] { return !manager->Busy(); });
        EXPECT_EQ(handle->state(), SceneState::Failed);
        // A failed change is finished, so there is nothing to cancel and the call reports false.
        EXPECT_FALSE(handle->Cancel());
        EXPECT_FALSE(manager->IsManagedSceneLoad(name));
        // A failed change sends no notification and deactivates nobody: the old scene's managers
        // do not notice it.
        EXPECT_TRUE(Log().empty());
        EXPECT_EQ(Engine::SceneRegistry::GetActiveScene().name(), "Untitled");
    }
    // The old scene is still the current one, and a real change can follow.
    EXPECT_EQ(MessageOf<Engine::ArgumentException>([&] { manager->LoadScene("Untitled"); }),
              "Cannot load into a scene from within itself (Untitled)");
    PrepareSecond();
    manager->LoadScene(kNext);
    RunUntil([&] { return !manager->Busy(); });
    EXPECT_EQ(Log().back(), "TransitionComplete(Untitled->SceneManagerNext)");
}

TEST_F(SceneManagerTest, SceneLoadedWithoutTheManagerRunsItsStepsOnceItsInitialiserSetsThem) {
    StartFirst();
    Frame();
    PrepareSecond();
    // The test itself forwards the engine's event to the manager. The hook goes in before the
    // panel load, so the manager also has to recognise its own scene when it arrives through this
    // path.
    Engine::SceneRegistry::sceneLoaded().Add(Engine::Action<Engine::Scene, Engine::LoadSceneMode>(
        [this](Engine::Scene scene, Engine::LoadSceneMode mode) { manager->OnSceneLoaded(scene, mode); }));
    // The manager's own loads are not taken for foreign ones.
    const std::shared_ptr<SceneManager::Scene> panel = LoadAdditive(kPanelA, "A");
    RunUntil([&] { return panel->state() == SceneState::Loaded; });
    Log().clear();

    // Goes straight to the engine, so the manager has no request of its own for this scene and
    // learns of it through the event and its new initialiser.
    Engine::SceneRegistry::LoadSceneAsync(kNext, Engine::LoadSceneMode::Additive);
    // The empty check comes first because back() on an empty vector is undefined.
    RunUntil([&] { return !Log().empty() && Log().back().starts_with("TransitionComplete"); });
    // Room for a wrong second run of the steps, which the count at the end would then reveal.
    Frames(3);
    const Strings expectedTail{"Second:prepare", "BeforeLoadSceneAssets", "Second:load", "LoadSceneAssetsComplete",
                               "TransitionComplete(Untitled->SceneManagerNext)"};
    // Guards the iterator arithmetic below. The tail has five lines, and with fewer in the log the
    // subtraction would go before its beginning.
    ASSERT_GE(Log().size(), expectedTail.size());
    EXPECT_EQ(Strings(Log().end() - static_cast<std::ptrdiff_t>(expectedTail.size()), Log().end()), expectedTail);
    EXPECT_EQ(std::count(Log().begin(), Log().end(), "Second:prepare"), 1);
}

// ---- Additive queue ----

TEST_F(SceneManagerTest, AdditiveLoadsOfOneFrameLoadOneAfterTheOtherInCallOrder) {
    StartFirst();
    Frame();
    LogEngineScenes();
    Log().clear();
    const auto a = LoadAdditive(kPanelA, "A");
    const auto b = LoadAdditive(kPanelB, "B");
    const auto c = LoadAdditive(kPanelC, "C");
    EXPECT_TRUE(Log().empty()); // nothing arrives inside the call
    // True for the running load and for the two that wait behind it: a name counts as managed from
    // the request on.
    for (const char* name : {kPanelA, kPanelB, kPanelC}) EXPECT_TRUE(manager->IsManagedSceneLoad(name));

    // Waiting for the last request is enough, because the queue reaches C only after A and B.
    RunUntil([&] { return c->state() == SceneState::Loaded; });
    // For each scene the engine's event comes first, then the caller's completion, then the
    // manager's notification, and all three precede the next scene's load.
    EXPECT_EQ(Log(), (Strings{"loaded SceneManagerPanelA", "complete A: SceneManagerPanelA", "SceneLoaded(SceneManagerPanelA)",
                              "loaded SceneManagerPanelB", "complete B: SceneManagerPanelB", "SceneLoaded(SceneManagerPanelB)",
                              "loaded SceneManagerPanelC", "complete C: SceneManagerPanelC", "SceneLoaded(SceneManagerPanelC)"}));
    for (const auto& scene : {a, b, c}) EXPECT_EQ(scene->state(), SceneState::Loaded);
    // The load handle is the scene itself.
    EXPECT_EQ(completed["A"].get(), static_cast<SceneManager::IScene*>(a.get()));
    // The pointers are compared as IScene, so this checks identity and not merely equal names.
    EXPECT_EQ(completed["C"].get(), static_cast<SceneManager::IScene*>(c.get()));
    for (const char* name : {kPanelA, kPanelB, kPanelC}) EXPECT_FALSE(manager->IsManagedSceneLoad(name));
    EXPECT_EQ(a->ToString(), "[Scene: name=SceneManagerPanelA, state=Loaded]");
    EXPECT_EQ(a->RootSceneObjectList().size(), 2u);
}

TEST_F(SceneManagerTest, AdditiveLoadThatCannotStartFailsAndTheQueueGoesOn) {
    StartFirst();
    Frame();
    LogEngineScenes();
    Log().clear();
    const auto empty = LoadAdditive("", "empty");
    const auto missing = LoadAdditive("SceneManagerMissing", "missing");
    const auto panel = LoadAdditive(kPanelA, "A");

    RunUntil([&] { return panel->state() == SceneState::Loaded; });
    // The two failures report through the completion with a null scene. No cancel line and no
    // notification belongs to them.
    EXPECT_EQ(Log(), (Strings{"complete empty: null", "complete missing: null", "loaded SceneManagerPanelA",
                              "complete A: SceneManagerPanelA", "SceneLoaded(SceneManagerPanelA)"}));
    EXPECT_EQ(empty->state(), SceneState::Failed);
    EXPECT_EQ(missing->state(), SceneState::Failed);
    EXPECT_FALSE(missing->Cancel()); // a failed load has nothing left to cancel
    for (const char* name : {"", "SceneManagerMissing"}) EXPECT_FALSE(manager->IsManagedSceneLoad(name));
}

TEST_F(SceneManagerTest, CancelledRunningLoadHoldsTheQueueUntilItsSceneHasArrivedAndLeft) {
    StartFirst();
    Frame();
    LogEngineScenes();
    Log().clear();
    const auto a = LoadAdditive(kPanelA, "A");
    const auto b = LoadAdditive(kPanelB, "B");
    // The first call takes effect and returns true. The second finds the load already cancelled,
    // returns false and must not run the cancel callback again.
    EXPECT_TRUE(a->Cancel());
    EXPECT_FALSE(a->Cancel());
    // The callback runs inside Cancel, as no frame has been stepped yet.
    EXPECT_EQ(Log(), Strings{"cancel A"});
    EXPECT_TRUE(manager->IsManagedSceneLoad(kPanelA)); // still arriving

    RunUntil([&] { return b->state() == SceneState::Loaded; });
    // B's load starts only after A arrived and was unloaded again; A's completion never runs.
    EXPECT_EQ(Log(), (Strings{"cancel A", "loaded SceneManagerPanelA", "unloaded", "loaded SceneManagerPanelB",
                              "complete B: SceneManagerPanelB", "SceneLoaded(SceneManagerPanelB)"}));
    EXPECT_EQ(a->state(), SceneState::Cancelled);
    EXPECT_FALSE(Engine::SceneRegistry::GetSceneByName(kPanelA).IsValid());
    EXPECT_FALSE(manager->IsManagedSceneLoad(kPanelA));
}

TEST_F(SceneManagerTest, CancelledWaitingRequestLeavesTheQueueAtOnce) {
    StartFirst();
    Frame();
    LogEngineScenes();
    Log().clear();
    const auto a = LoadAdditive(kPanelA, "A");
    const auto b = LoadAdditive(kPanelB, "B1");
    const auto c = LoadAdditive(kPanelC, "C");
    // A holds the running place, so B1 is still waiting and can be dropped without a load to wind
    // down. Its name is released at once, unlike that of a cancelled running load.
    EXPECT_TRUE(b->Cancel());
    EXPECT_EQ(Log(), Strings{"cancel B1"});
    EXPECT_FALSE(manager->IsManagedSceneLoad(kPanelB));
    // Its name is free again: a new request for it queues behind C.
    const auto again = LoadAdditive(kPanelB, "B2");

    RunUntil([&] { return again->state() == SceneState::Loaded; });
    // No load or unload line belongs to B1. Panel B shows up once, for the second request and
    // behind C, so the new request does not inherit the old place.
    EXPECT_EQ(Log(), (Strings{"cancel B1", "loaded SceneManagerPanelA", "complete A: SceneManagerPanelA", "SceneLoaded(SceneManagerPanelA)",
                              "loaded SceneManagerPanelC", "complete C: SceneManagerPanelC", "SceneLoaded(SceneManagerPanelC)",
                              "loaded SceneManagerPanelB", "complete B2: SceneManagerPanelB", "SceneLoaded(SceneManagerPanelB)"}));
    EXPECT_EQ(b->state(), SceneState::Cancelled);
}

TEST_F(SceneManagerTest, DuplicateWaitingNameIsRefusedBeforeAnythingIsRecorded) {
    StartFirst();
    Frame();
    LogEngineScenes();
    const auto a = LoadAdditive(kPanelA, "A");
    const auto b = LoadAdditive(kPanelB, "B");
    // A is running and B is waiting, and the refusal concerns names that wait. The exception comes
    // out of the load call, before a handle exists.
    EXPECT_EQ(MessageOf<Engine::ArgumentException>([&] { LoadAdditive(kPanelB, "B again"); }),
              "An item with the same key has already been added. Key: SceneManagerPanelB");
    // The running load's name may be asked for again.
    const auto a2 = LoadAdditive(kPanelA, "A again");

    RunUntil([&] { return a2->state() == SceneState::Loaded; });
    // A second load of B that had slipped into the queue behind A would appear in these frames and
    // raise the count below.
    Frames(2);
    EXPECT_EQ(std::count(Log().begin(), Log().end(), "loaded SceneManagerPanelB"), 1);
    EXPECT_EQ(std::count(Log().begin(), Log().end(), "complete B again: SceneManagerPanelB"), 0);
    // A refused request that had recorded its name would keep it "in progress" for ever.
    EXPECT_FALSE(manager->IsManagedSceneLoad(kPanelB));
    EXPECT_FALSE(manager->IsManagedSceneLoad(kPanelA));
}

TEST_F(SceneManagerTest, CancelledRunningLoadThatCannotArriveLetsTheQueueGoOn) {
    StartFirst();
    Frame();
    LogEngineScenes();
    Log().clear();
    // First in the queue and therefore the running load when it is cancelled, although its scene
    // can never arrive. B depends on the manager noticing that the load has ended without one.
    const auto missing = LoadAdditive("SceneManagerMissing", "missing");
    const auto b = LoadAdditive(kPanelB, "B");
    EXPECT_TRUE(missing->Cancel());

    RunUntil([&] { return b->state() == SceneState::Loaded; });
    // Nothing arrived for the cancelled load: no unload, no completion, and B follows.
    EXPECT_EQ(Log(), (Strings{"cancel missing", "loaded SceneManagerPanelB", "complete B: SceneManagerPanelB",
                              "SceneLoaded(SceneManagerPanelB)"}));
    // The cancellation came first and stays the final state; the failed load does not turn it into
    // Failed.
    EXPECT_EQ(missing->state(), SceneState::Cancelled);
    EXPECT_FALSE(manager->IsManagedSceneLoad("SceneManagerMissing"));
}

TEST_F(SceneManagerTest, CompletionThatThrowsStillLetsTheQueueGoOn) {
    StartFirst();
    Frame();
    Log().clear();
    // Called directly because LoadAdditive's completion logs and returns, while this one has to
    // throw.
    manager->LoadSceneAdditive(kPanelA, Engine::Action<std::shared_ptr<SceneManager::IScene>>([](std::shared_ptr<SceneManager::IScene>) {
        throw Engine::InvalidOperationException("completion failed");
    }));
    const auto b = LoadAdditive(kPanelB, "B");

    RunUntil([&] { return b->state() == SceneState::Loaded; });
    // Panel A leaves no "SceneLoaded" line: its completion threw before the notification could be
    // sent. B gets both of its lines as usual.
    EXPECT_EQ(Log(), (Strings{"complete B: SceneManagerPanelB", "SceneLoaded(SceneManagerPanelB)"}));
    // The exception does not reach the code stepping the frames. It is recorded as one error
    // message with its original text.
    EXPECT_EQ(ErrorMessages(), Strings{"completion failed"});
    EXPECT_FALSE(manager->IsManagedSceneLoad(kPanelA));
}

TEST_F(SceneManagerTest, SceneChangeCancelsTheOldScenesAdditiveLoadsWithoutStallingTheQueue) {
    StartFirst();
    Frame();
    PrepareSecond();
    LogEngineScenes();
    Log().clear();
    manager->LoadScene(kNext);
    // Additive requests are accepted while a scene change is under way, whereas a second LoadScene
    // would be refused.
    const auto a = LoadAdditive(kPanelA, "A");
    const auto b = LoadAdditive(kPanelB, "B");
    const auto c = LoadAdditive(kPanelC, "C");
    RunUntil([&] { return !manager->Busy(); });
    // The change is over here, but B's cancelled load may still be arriving. These frames let it
    // come in and be removed again.
    Frames(3);

    // A arrived before the hand-over and is unloaded with the old scene; B was running at the
    // hand-over and is unloaded again when it arrives; C was still waiting and never loads.
    const auto queueEvents = [] {
        // Keeps only lines about the queue. "loaded SceneManagerNext", "unloaded", the
        // notifications and the managers' own lines are left out, so the comparison does not
        // depend on how they mix with the panels.
        Strings events;
        for (const std::string& line : Log())
            if (line.starts_with("complete") || line.starts_with("cancel") || line.starts_with("loaded SceneManagerPanel"))
                events.push_back(line);
        return events;
    };
    // B is loaded after its cancel line and has no completion. C has a cancel line and nothing
    // else.
    EXPECT_EQ(queueEvents(), (Strings{"loaded SceneManagerPanelA", "complete A: SceneManagerPanelA", "cancel B", "cancel C",
                                      "loaded SceneManagerPanelB"}));
    // A had completed before it was removed, hence Unloaded. B and C never completed, hence
    // Cancelled.
    EXPECT_EQ(a->state(), SceneState::Unloaded);
    EXPECT_EQ(b->state(), SceneState::Cancelled);
    EXPECT_EQ(c->state(), SceneState::Cancelled);
    for (const char* name : {kPanelA, kPanelB, kPanelC}) {
        EXPECT_FALSE(Engine::SceneRegistry::GetSceneByName(name).IsValid()) << name;
        EXPECT_FALSE(manager->IsManagedSceneLoad(name)) << name;
    }

    // The new scene's loads start at once, one after the other.
    Log().clear();
    // Reuses names cancelled just before, and asks for C ahead of B to show that the order follows
    // the new calls and nothing is left of the old queue.
    const auto c2 = LoadAdditive(kPanelC, "C2");
    const auto b2 = LoadAdditive(kPanelB, "B2");
    RunUntil([&] { return b2->state() == SceneState::Loaded; });
    EXPECT_EQ(queueEvents(), (Strings{"loaded SceneManagerPanelC", "complete C2: SceneManagerPanelC", "loaded SceneManagerPanelB",
                                      "complete B2: SceneManagerPanelB"}));
    EXPECT_EQ(c2->state(), SceneState::Loaded);
    EXPECT_TRUE(ErrorMessages().empty());
}

// ---- Scenes ----

TEST_F(SceneManagerTest, CancelOnALoadedSceneReturnsFalseAndChangesNothing) {
    StartFirst();
    Frame();
    const auto panel = LoadAdditive(kPanelA, "A");
    RunUntil([&] { return panel->state() == SceneState::Loaded; });
    // A created scene is ready inside the call, so no frame is needed before its state is tested
    // below.
    const auto created = std::dynamic_pointer_cast<SceneManager::Scene>(manager->CreateScene("Created", false));
    Log().clear();

    EXPECT_FALSE(panel->Cancel());
    EXPECT_FALSE(created->Cancel());
    // A cancel that was wrongly accepted could take effect only later; these frames would bring
    // its log line or unload to light.
    Frames(2);
    EXPECT_TRUE(Log().empty());
    EXPECT_EQ(panel->state(), SceneState::Loaded);
    EXPECT_EQ(created->state(), SceneState::Loaded);
    EXPECT_TRUE(Engine::SceneRegistry::GetSceneByName(kPanelA).isLoaded());
}

TEST_F(SceneManagerTest, SetActiveShowsAgainOnlyTheRootsItHidAndThatStillExist) {
    StartFirst();
    Frame();
    const Engine::Ref<Engine::SceneObject> shown = Engine::SceneObject::Create("Shown");
    const Engine::Ref<Engine::SceneObject> hidden = Engine::SceneObject::Create("Hidden");
    const Engine::Ref<Engine::SceneObject> doomed = Engine::SceneObject::Create("Doomed");
    // Inactive before the scene takes it over. The scene must remember which roots it switched off
    // itself, or showing it again would wake this one too.
    hidden->SetActive(false);
    // The passed objects are moved into the new scene as its roots, as the next two checks
    // confirm.
    const std::shared_ptr<SceneManager::IScene> scene = manager->CreateScene("Created", false, {shown, hidden, doomed});
    ASSERT_EQ(scene->RootSceneObjectList().size(), 3u);
    EXPECT_EQ(shown->scene().name(), "Created");

    scene->SetActive(false);
    EXPECT_FALSE(shown->activeSelf());
    EXPECT_FALSE(doomed->activeSelf());
    // Destroys a root that the scene has noted as hidden by itself. Showing the scene again has to
    // skip the dead reference without logging an error.
    Engine::Object::DestroyImmediate(doomed);
    scene->SetActive(true);
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_FALSE(hidden->activeSelf()); // it was inactive before, so it stays so
    EXPECT_TRUE(ErrorMessages().empty());

    // Only a change of the scene's own flag counts.
    shown->SetActive(false);
    // The scene's flag has been true since the earlier call, so this one changes nothing and the
    // root switched off by hand stays off.
    scene->SetActive(true);
    EXPECT_FALSE(shown->activeSelf());
}

TEST_F(SceneManagerTest, CreatedScenesCanBecomeActiveAndMakeObjects) {
    StartFirst();
    Frame();
    const std::shared_ptr<SceneManager::IScene> scene = manager->CreateScene("Created", false);
    manager->SetActiveScene(scene);
    EXPECT_EQ(Engine::SceneRegistry::GetActiveScene().name(), "Created");
    EXPECT_EQ(scene->CreateSceneObject()->name(), "Game Object");
    // New objects go into the scene they are asked from, and the unnamed one above gets the
    // default name "Game Object".
    EXPECT_EQ(scene->CreateSceneObject("Named")->scene().name(), "Created");

    // Being an IScene is not enough: the manager needs its own scene type. A null scene is told
    // apart from a wrong one by its exception.
    EXPECT_THROW(manager->SetActiveScene(std::make_shared<ForeignScene>()), Engine::InvalidCastException);
    EXPECT_THROW(manager->SetActiveScene(nullptr), Engine::ArgumentNullException);
    // A refused name leaves no managed scene behind.
    EXPECT_THROW(manager->CreateScene("Created", false), Engine::ArgumentException);
}

TEST_F(SceneManagerTest, UnloadDestroysTheRootsAndTheManagerLetsTheSceneGo) {
    StartFirst();
    Frame();
    const auto panel = LoadAdditive(kPanelA, "A");
    RunUntil([&] { return panel->state() == SceneState::Loaded; });
    // Held across the unload to observe its two stages: inactive right after the call, destroyed
    // after the next frame.
    const Engine::Ref<Engine::SceneObject> root = panel->RootSceneObjectList().front();

    panel->Unload(true);
    EXPECT_FALSE(root->activeSelf()); // deactivated at once
    EXPECT_EQ(panel->state(), SceneState::Unloaded);
    // The unloaded scene no longer refers to its manager, though the test still holds the scene
    // object and can read its state and text.
    EXPECT_FALSE(panel->Manager());
    panel->Unload(true); // nothing left to do
    Frame();
    EXPECT_FALSE(root);
    EXPECT_FALSE(Engine::SceneRegistry::GetSceneByName(kPanelA).IsValid());
    EXPECT_EQ(panel->ToString(), "[Scene: name=SceneManagerPanelA, state=Unloaded]");
    EXPECT_TRUE(ErrorMessages().empty());
}

TEST_F(SceneManagerTest, ShutdownUnloadsPersistentScenesToo) {
    StartFirst();
    Frame();
    const auto kept = std::dynamic_pointer_cast<SceneManager::Scene>(manager->CreateScene("Kept", true));
    const auto temporary = std::dynamic_pointer_cast<SceneManager::Scene>(manager->CreateScene("Temporary", false));
    // `kept` was created persistent, so this call covers the repeated case.
    kept->Persist(); // already persistent: no change

    // The next scene's initialiser does not take the scene manager over.
    RecordingInitialiser::acquisitions["SecondInitialiser"] = [](RecordingInitialiser&) {};
    // Loaded through the engine and not through the manager, so the old scene's managers go
    // through an ordinary hand-over in which nobody asks for this one.
    Engine::SceneRegistry::LoadSceneAsync(kNext, Engine::LoadSceneMode::Additive);
    Frames(3);
    // A manager that was not taken over has lost its initialiser, in contrast to the scene change
    // test, where it belongs to the new scene's.
    EXPECT_FALSE(manager->Initialiser());
    EXPECT_EQ(temporary->state(), SceneState::Unloaded);
    // Persistence protects a scene from a change of scenes, not from the end of the manager: both
    // kinds end up unloaded here.
    EXPECT_EQ(kept->state(), SceneState::Unloaded);
    EXPECT_FALSE(Engine::SceneRegistry::GetSceneByName("Kept").IsValid());
    EXPECT_FALSE(Engine::SceneRegistry::GetSceneByName("Temporary").IsValid());
}

} // namespace
