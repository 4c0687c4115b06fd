/*
 * Drives the scene registry through creation, activation, moving, unloading and loading, and
 * compares what it reports with lists of names and logged events. Unload and load requests return
 * an operation that is still pending, and the tests call Application::Step to let it finish before
 * they look at the outcome. Recorder components write tagged entries to a shared log, which is
 * cleared just before the step or pause whose order of events matters. The loading tests install a
 * fake loader that fills scenes from a small table, one of whose entries fails part way.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/object/Transform.h"
#include "engine/runtime/AsyncOperation.h"
#include "engine/runtime/EngineFixture.h"
#include "engine/scene/ISceneLoader.h"
#include "engine/scene/SceneRegistry.h"

namespace {

using namespace Engine;
using EngineTesting::EngineTest;
using EngineTesting::Log;
using EngineTesting::LogOf;
using EngineTesting::Recorder;
using Strings = std::vector<std::string>;

// Walks the registry by index, so a comparison with the result checks the order of the scenes as
// well as their names.
std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    for (std::int32_t i = 0; i < SceneRegistry::sceneCount(); ++i) names.push_back(SceneRegistry::GetSceneAt(i).name());
    return names;
}

// Lists root objects only. A child that moved with its parent does not appear here and has to be
// checked through its own scene().
std::vector<std::string> RootNames(const Scene& scene) {
    std::vector<std::string> names;
    for (const Ref<SceneObject>& root : scene.GetRootSceneObjects()) names.push_back(root->name());
    return names;
}

using Scenes = EngineTest;

TEST_F(Scenes, TheEngineStartsWithOneEmptyActiveScene) {
    EXPECT_EQ(SceneNames(), (Strings{"Untitled"}));
    const Scene active = SceneRegistry::GetActiveScene();
    EXPECT_TRUE(active.IsValid());
    EXPECT_TRUE(active.isLoaded());
    EXPECT_EQ(active.rootCount(), 0);
    // A default-constructed Scene is a handle to nothing. It answers IsValid() with false and
    // gives an empty name instead of throwing.
    EXPECT_FALSE(Scene().IsValid());
    EXPECT_EQ(Scene().name(), "");
    // With one scene the valid index is 0, so 1 is the first index past the end.
    EXPECT_THROW(SceneRegistry::GetSceneAt(1), ArgumentOutOfRangeException);
}

TEST_F(Scenes, CreatedScenesJoinInOrderAndTheActiveOneTakesNewObjects) {
    const Scene first = SceneRegistry::GetActiveScene();
    const Scene second = SceneRegistry::CreateScene("Second");
    const Scene third = SceneRegistry::CreateScene("Third");
    EXPECT_EQ(SceneNames(), (Strings{"Untitled", "Second", "Third"}));
    EXPECT_TRUE(SceneRegistry::GetSceneByName("Third") == third);
    // Lookup by name is case-sensitive, and a miss gives an invalid handle, not an exception.
    EXPECT_FALSE(SceneRegistry::GetSceneByName("third").IsValid());
    // Names must be unique and not empty. EXPECT_THROW also accepts types derived from the one it
    // names.
    EXPECT_THROW(SceneRegistry::CreateScene("Second"), ArgumentException);
    EXPECT_THROW(SceneRegistry::CreateScene(""), ArgumentException);

    // Created while the first scene is still active, so it has to stay there after the switch
    // below.
    SceneObject::Create("InFirst");
    std::vector<std::string> changes;
    SceneRegistry::activeSceneChanged() += [&](Scene from, Scene to) { changes.push_back(from.name() + ">" + to.name()); };
    EXPECT_TRUE(SceneRegistry::SetActiveScene(second));
    // Activating the scene that is already active succeeds but raises no event, which is why the
    // list of changes holds a single entry.
    EXPECT_TRUE(SceneRegistry::SetActiveScene(second));
    SceneObject::Create("InSecond");
    EXPECT_EQ(RootNames(first), (Strings{"InFirst"}));
    EXPECT_EQ(RootNames(second), (Strings{"InSecond"}));
    EXPECT_EQ(changes, (Strings{"Untitled>Second"}));
    // A refused activation returns false and leaves the active scene as it was. The invalid handle
    // and the scene for kept objects are both refused.
    EXPECT_FALSE(SceneRegistry::SetActiveScene(Scene()));
    EXPECT_FALSE(SceneRegistry::SetActiveScene(SceneRegistry::KeptAcrossLoadsScene()));
    EXPECT_TRUE(SceneRegistry::GetActiveScene() == second);
}

TEST_F(Scenes, RootObjectsMoveBetweenScenesWithTheirChildren) {
    const Scene other = SceneRegistry::CreateScene("Other");
    Ref<SceneObject> root = SceneObject::Create("Root");
    Ref<SceneObject> child = SceneObject::Create("Child");
    // From here on Child is no longer a root, so it cannot be moved by itself. It changes scene
    // only along with Root.
    child->transform()->SetParent(root->transform());
    EXPECT_THROW(SceneRegistry::MoveSceneObjectToScene(child, other), ArgumentException);
    EXPECT_THROW(SceneRegistry::MoveSceneObjectToScene(root, Scene()), ArgumentException);
    // An empty reference is reported as a null argument, while the child and the invalid scene
    // above are reported as bad arguments.
    EXPECT_THROW(SceneRegistry::MoveSceneObjectToScene(Ref<SceneObject>(), other), ArgumentNullException);
    SceneRegistry::MoveSceneObjectToScene(root, other);
    EXPECT_TRUE(child->scene() == other);
    EXPECT_EQ(RootNames(other), (Strings{"Root"}));
    EXPECT_EQ(SceneRegistry::GetActiveScene().rootCount(), 0);
}

TEST_F(Scenes, UnloadCompletesOnALaterFrameAndDestroysTheScenesObjects) {
    const Scene other = SceneRegistry::CreateScene("Other");
    Ref<Recorder> recorder = MakeRecorder("R");
    SceneRegistry::MoveSceneObjectToScene(recorder->sceneObject(), other);
    // Making the doomed scene active forces the unload to pick another active scene, which the
    // last expectation checks.
    SceneRegistry::SetActiveScene(other);
    std::vector<std::string> unloaded;
    // The handler runs after the scene has gone: the handle it receives is already invalid, so a
    // listener cannot use it to inspect the scene.
    SceneRegistry::sceneUnloaded() += [&](Scene scene) { unloaded.push_back(scene.IsValid() ? "valid" : "gone"); };

    std::shared_ptr<AsyncOperation> operation = SceneRegistry::UnloadSceneAsync(other);
    // Asking again while the unload is pending, here by name instead of by handle, returns the
    // same operation object.
    EXPECT_EQ(SceneRegistry::UnloadSceneAsync("Other"), operation) << "one unload per scene";
    EXPECT_FALSE(operation->isDone());
    // Until the step runs, the scene still counts as loaded and its objects are alive.
    EXPECT_TRUE(other.isLoaded());
    Log().clear();
    Application::Step(0.1);
    EXPECT_TRUE(operation->isDone());
    EXPECT_FALSE(operation->failed());
    EXPECT_FALSE(other.IsValid());
    EXPECT_FALSE(recorder);
    // The first-frame and frame entries come before the disable and destruction entries, so
    // objects of a scene awaiting unload still get their callbacks in that step.
    EXPECT_EQ(Log(), (Strings{"R:FirstFrame", "R:Frame", "R:Disable", "R:Destruction"})) << "destroyed in the operations pass";
    EXPECT_EQ(unloaded, (Strings{"gone"}));
    EXPECT_EQ(SceneNames(), (Strings{"Untitled"}));
    EXPECT_EQ(SceneRegistry::GetActiveScene().name(), "Untitled") << "the first remaining scene became active";
}

// One row per scene that must not be unloaded. The scene is held as a function because the rows
// are built before the fixture of the running test exists, so the handle has to be fetched inside
// the test body.
struct RefusedUnload {
    const char* name;
    std::function<Scene()> scene;
    const char* error;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the row's name instead of
// its raw bytes.
void PrintTo(const RefusedUnload& row, std::ostream* out) { *out << row.name; }

class UnloadRefused : public EngineTest, public ::testing::WithParamInterface<RefusedUnload> {};

// A refusal is delivered like any other result: the call returns a pending operation, and the
// failure and its text appear after the next step. The scene count stays at 1, so the refusal
// removed nothing.
TEST_P(UnloadRefused, FailsTheOperationOnTheNextFrame) {
    const RefusedUnload& row = GetParam();
    std::shared_ptr<AsyncOperation> operation = SceneRegistry::UnloadSceneAsync(row.scene());
    EXPECT_FALSE(operation->isDone()) << "never inside the call";
    Application::Step(0.1);
    EXPECT_TRUE(operation->isDone());
    EXPECT_TRUE(operation->failed());
    EXPECT_EQ(operation->error(), row.error);
    EXPECT_EQ(SceneRegistry::sceneCount(), 1);
}

// The last argument turns each row's name into the test's suffix, so the names must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Scenes, UnloadRefused,
    ::testing::Values(RefusedUnload{"LastScene", [] { return SceneRegistry::GetActiveScene(); },
                                    "Unloading the last loaded scene is not supported."},
                      RefusedUnload{"InvalidScene", [] { return Scene(); }, "The scene cannot be unloaded because it is not loaded."},
                      RefusedUnload{"KeptScene", [] { return SceneRegistry::KeptAcrossLoadsScene(); },
                                    "The DontDestroyOnLoad scene cannot be unloaded."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Scenes, DontDestroyOnLoadObjectsSurviveTheUnloadOfTheirScene) {
    const Scene level = SceneRegistry::CreateScene("Level");
    SceneRegistry::SetActiveScene(level);
    Ref<Recorder> kept = MakeRecorder("Kept", "Manager");
    Ref<Recorder> lost = MakeRecorder("Lost", "Prop");
    // This moves the object out of Level into a separate scene, which is why the unload below
    // leaves it alone while Lost, still in Level, is destroyed.
    Object::DontDestroyOnLoad(kept->sceneObject());
    const Scene keptScene = kept->sceneObject()->scene();
    EXPECT_EQ(keptScene.name(), "DontDestroyOnLoad");
    EXPECT_TRUE(keptScene.isLoaded());
    EXPECT_EQ(SceneNames(), (Strings{"Untitled", "Level"})) << "not counted among the loaded scenes";
    // The kept scene has a name and is loaded, yet neither the list of scenes nor the lookup by
    // name reveals it.
    EXPECT_FALSE(SceneRegistry::GetSceneByName("DontDestroyOnLoad").IsValid());

    SceneRegistry::UnloadSceneAsync(level);
    Application::Step(0.1);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(lost);
    EXPECT_TRUE(kept->isActiveAndEnabled());
    EXPECT_EQ(Object::FindObjectsOfType<Recorder>(), (std::vector<Ref<Recorder>>{kept}));
    Log().clear();
    // The log was cleared after the unload, so the single entry shows that Kept still receives
    // callbacks and Lost no longer does.
    Application::Pause(true);
    EXPECT_EQ(Log(), (Strings{"Kept:Pause"})) << "the kept scene's objects are in the world";
}

// Scenes by name: each makes one recorder per listed object; "Broken" fails after making one.
class FakeLoader : public ISceneLoader {
public:
    // Populate reads this with at(), which throws std::out_of_range for a name that is not listed.
    // HasScene is the way to ask first.
    std::map<std::string, Strings> scenes{{"Level1", {"Door", "Lamp"}}, {"Level2", {"Tree"}}, {"Broken", {"Half"}}};

    bool HasScene(const std::string& name) const override { return scenes.count(name) != 0; }
    void Populate(const std::string& name, const Scene& scene) override {
        // The scene is filled before it counts as loaded, so a failure in here can still be undone
        // without loaded scenes being affected.
        EXPECT_FALSE(scene.isLoaded());
        for (const std::string& object : scenes.at(name)) {
            // The tag is set before the component is added, so that each recorder logs under its
            // object's name, as in "Door:Creation". Switching frame recording off keeps per-frame
            // entries out of the expected logs.
            EngineTesting::Recorder::nextTag = object;
            SceneObject::Create(object, scene)->AddComponent<EngineTesting::Recorder>()->recordFrames = false;
        }
        // Thrown after the loop, so "Half" already exists and the registry has something to clean
        // up.
        if (name == "Broken") throw InvalidOperationException("Broken.scene.json: unknown class 'Nope'");
    }
};

class SceneLoading : public EngineTest {
protected:
    // The base fixture is set up first, then the registry is given the loader. It receives a
    // pointer to a fixture member, which lives as long as the test body runs.
    void SetUp() override {
        EngineTest::SetUp();
        SceneRegistry::SetSceneLoader(&loader_);
    }
    FakeLoader loader_;
};

TEST_F(SceneLoading, AdditiveLoadAddsTheSceneOnALaterFrame) {
    std::vector<std::string> loaded;
    SceneRegistry::sceneLoaded() += [&](Scene scene, LoadSceneMode mode) {
        // Encodes the mode in the entry: "Level1+" is an additive load, and "!" would mark any
        // other mode.
        loaded.push_back(scene.name() + (mode == LoadSceneMode::Additive ? "+" : "!"));
    };
    std::shared_ptr<AsyncOperation> operation = SceneRegistry::LoadSceneAsync("Level1", LoadSceneMode::Additive);
    EXPECT_FALSE(operation->isDone());
    EXPECT_EQ(SceneRegistry::sceneCount(), 1);
    Application::Step(0.1);
    EXPECT_TRUE(operation->isDone());
    EXPECT_FALSE(operation->failed());
    EXPECT_EQ(SceneNames(), (Strings{"Untitled", "Level1"}));
    EXPECT_EQ(RootNames(SceneRegistry::GetSceneByName("Level1")), (Strings{"Door", "Lamp"}));
    EXPECT_EQ(SceneRegistry::GetActiveScene().name(), "Untitled");
    EXPECT_EQ(loaded, (Strings{"Level1+"}));
    // Creation and enabling happen in the step that loads the scene. The first-frame callback is
    // still to come and follows in the next step.
    EXPECT_EQ(LogOf("Door"), (Strings{"Door:Creation", "Door:Enable"}));
}

TEST_F(SceneLoading, SingleLoadReplacesEveryLoadedSceneButTheKeptOne) {
    Ref<Recorder> kept = MakeRecorder("Kept");
    kept->recordFrames = false;
    Object::DontDestroyOnLoad(kept->sceneObject());
    MakeRecorder("Old")->recordFrames = false;
    SceneRegistry::LoadSceneAsync("Level1", LoadSceneMode::Additive);
    Application::Step(0.1);
    // No mode is given here, and the load replaces the loaded scenes, Untitled and Level1.
    std::shared_ptr<AsyncOperation> operation = SceneRegistry::LoadSceneAsync("Level2");
    Log().clear();
    Application::Step(0.1);
    EXPECT_TRUE(operation->isDone());
    EXPECT_EQ(SceneNames(), (Strings{"Level2"}));
    EXPECT_EQ(SceneRegistry::GetActiveScene().name(), "Level2");
    EXPECT_TRUE(kept);
    // Door and Lamp were loaded in the previous step, so their first frame falls in this one,
    // before the operation runs. Then Tree starts, and after it Old, Door and Lamp go, in the
    // order of their scenes. Kept has no entry because nothing happened to it.
    EXPECT_EQ(Log(), (Strings{"Door:FirstFrame", "Lamp:FirstFrame", "Tree:Creation", "Tree:Enable", "Old:Disable", "Old:Destruction", "Door:Disable", "Door:Destruction",
                              "Lamp:Disable", "Lamp:Destruction"}))
        << "the new scene's objects start before the old ones go";
}

// One row per way a load can fail: a name the loader does not know, an empty name, and a loader
// that throws.
struct FailedLoad {
    const char* name;
    const char* scene;
    const char* error;
};
void PrintTo(const FailedLoad& row, std::ostream* out) { *out << row.name; }

class LoadFailure : public SceneLoading, public ::testing::WithParamInterface<FailedLoad> {};

// The mode is Single, yet Untitled survives: the old scenes may be dropped only once the new one
// has been filled successfully.
TEST_P(LoadFailure, IsAFailedOperationThatChangesNoScene) {
    const FailedLoad& row = GetParam();
    std::shared_ptr<AsyncOperation> operation = SceneRegistry::LoadSceneAsync(row.scene, LoadSceneMode::Single);
    bool completed = false;
    // The callback stores failed(), so a true value proves both that it ran and that the failure
    // was already visible to it.
    operation->AddCompleted([&](AsyncOperation& done) { completed = done.failed(); });
    Application::Step(0.1);
    EXPECT_TRUE(completed);
    EXPECT_EQ(operation->error(), row.error);
    EXPECT_EQ(SceneNames(), (Strings{"Untitled"}));
    EXPECT_EQ(SceneRegistry::GetActiveScene().name(), "Untitled");
    EXPECT_TRUE(Object::FindObjectsOfType<SceneObject>(true).empty()) << "a partly filled scene goes again";
}

INSTANTIATE_TEST_SUITE_P(Scenes, LoadFailure,
                         ::testing::Values(FailedLoad{"Unknown", "Level9", "The scene 'Level9' cannot be loaded: there is no scene of that name."},
                                           FailedLoad{"Empty", "", "The scene cannot be loaded: its name is empty."},
                                           FailedLoad{"BadFile", "Broken", "Broken.scene.json: unknown class 'Nope'"}),
                         [](const auto& info) { return std::string(info.param.name); });

// This uses the plain fixture, which installs no loader. The error is the same text as for a name
// that an installed loader does not have.
TEST_F(Scenes, LoadWithoutALoaderFails) {
    std::shared_ptr<AsyncOperation> operation = SceneRegistry::LoadSceneAsync("Level1");
    Application::Step(0.1);
    EXPECT_TRUE(operation->failed());
    EXPECT_EQ(operation->error(), "The scene 'Level1' cannot be loaded: there is no scene of that name.");
}

} // namespace
