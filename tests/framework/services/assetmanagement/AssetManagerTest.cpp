/*
 * Steps the asset manager frame by frame through loads, clones, groups, cancels, throwing
 * callbacks and disposal passes, and compares the shared log with exact expected text. Log entries
 * begin with the frame number, so one comparison covers the order, the timing and the absence of
 * extra callbacks. The order in which loads are started matters: queued scenes arrive one per
 * frame, while assets, clones and groups end in the next frame. A handle finalises when its own
 * load and its children have ended, so the outcome callback and the finalise action are logged as
 * separate entries. The disposal tests call the manager's two passes directly instead of changing
 * scenes or quitting.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/SceneObjectTemplate.h"
#include "engine/scene/SceneRegistry.h"
#include "framework/services/assetmanagement/AssetManagerFixture.h"
#include "support/ExpectThrow.h"

namespace {

using namespace AssetManagerTesting;
using Strings = std::vector<std::string>;
using Engine::SceneObject;
using Engine::SceneObjectTemplate;
using Engine::TextAsset;

// ---- callback timing ----

TEST_F(AssetManagerTest, NoCallbackRunsInsideTheCallThatStartsALoad) {
    // frameOne is compared with the whole log after three frames, so it also states that nothing
    // follows in frames 2 and 3.
    struct Row {
        const char* what;
        std::function<Handle(AssetManager&)> start;
        Strings frameOne;
    };
    // Successful and failing loads sit side by side because both must wait for the frame: a
    // missing name is not reported inside the starting call either. Each row passes no parent, so
    // its finalise entry follows its outcome in the same frame.
    const std::vector<Row> rows = {
        {"asset", [](AssetManager& m) { return m.LoadAsset<TextAsset>("Notes", Make<TextRecorder>("op"), nullptr, Finaliser("op")); },
         {"1 op: complete", "1 op: finalised"}},
        {"missing asset",
         [](AssetManager& m) { return m.LoadAsset<TextAsset>("Missing", Make<TextRecorder>("op"), nullptr, Finaliser("op")); },
         {"1 op: failed: Kestrune.AssetManagement.AssetManager: Failed to load asset: 'Missing'.", "1 op: finalised"}},
        {"clone",
         [](AssetManager& m) { return m.CloneAsset<SceneObjectTemplate>("Crate", Make<ObjectRecorder>("op"), nullptr, Finaliser("op")); },
         {"1 op: complete", "1 op: finalised"}},
        {"scene", [](AssetManager& m) { return m.LoadAssetScene("Scene1", Make<SceneRecorder>("op"), nullptr, Finaliser("op")); },
         {"1 op: complete", "1 op: finalised"}},
        {"missing scene",
         [](AssetManager& m) { return m.LoadAssetScene("Nowhere", Make<SceneRecorder>("op"), nullptr, Finaliser("op")); },
         {"1 op: failed: Kestrune.AssetManagement.AssetManager: Failed to load scene: 'Nowhere'.", "1 op: finalised"}},
        {"group", [](AssetManager& m) { return m.CreateAssetLoadGroup(Make<GroupRecorder>("op"), nullptr, Finaliser("op")); },
         {"1 op: complete", "1 op: finalised"}},
    };
    // The rows share one manager and one log. Setting the frame back to 0 lets each row expect "1
    // op", and each load has to end within its row or it would spoil the next row's log and object
    // count.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Log().clear();
        CurrentFrame() = 0;
        const Handle handle = row.start(Manager());
        // No frame has been stepped yet, so an entry here would mean that a callback ran before
        // the caller had received its handle.
        EXPECT_EQ(Log(), Strings{});
        EXPECT_FALSE(handle->Finalised());
        Frames(3);
        EXPECT_EQ(Log(), row.frameOne);
        EXPECT_TRUE(handle->Finalised());
        EXPECT_EQ(Manager().ManagedCount(), 0) << "a finalised loader is released";
    }
    // Failures belong to the operation alone: the two missing names must not also show up as
    // errors caught by the engine.
    EXPECT_EQ(ErrorMessages(), Strings{});
}

// The asset is asked for as "notes" although the file is "Notes.txt", so the lookup has to accept
// a different case. Both handles are dropped at once, which shows that a load runs on without the
// caller holding it.
TEST_F(AssetManagerTest, LoadedAssetsReachTheirOperations) {
    const auto text = Make<TextRecorder>("text");
    Manager().LoadAsset<TextAsset>("notes", text);
    const auto scene = Make<SceneRecorder>("scene");
    Manager().LoadAssetScene("Scene2", scene);
    Frame();
    // The fatal check comes first because indexing an empty result list below would be undefined
    // behaviour.
    ASSERT_EQ(text->results.size(), 1u);
    EXPECT_EQ(text->results[0]->text(), "hello");
    ASSERT_EQ(scene->results.size(), 1u);
    EXPECT_EQ(scene->results[0]->Name(), "Scene2");
    ASSERT_EQ(scene->results[0]->RootSceneObjectList().size(), 1u);
    // The fixture writes each scene's number into its root object's name, so "Root 2" proves that
    // the content came from Scene2 and not just that a scene of that name exists.
    EXPECT_EQ(scene->results[0]->RootSceneObjectList()[0]->name(), "Root 2");
}

// The fixture's initialiser acquires no asset bundle manager. The loader's type is already fixed
// when the handle is returned, so no frame is needed, and even a name without a file gets a
// resource loader.
TEST_F(AssetManagerTest, WithoutAnAssetBundleManagerEveryLoadGoesToResources) {
    for (const char* name : {"Notes", "Crate", "Missing", "assetbundle_mapping"}) {
        const Handle handle = Manager().LoadAsset<TextAsset>(name, Make<TextRecorder>(name));
        EXPECT_NE(std::dynamic_pointer_cast<AssetManager::ResourceAssetLoader>(handle), nullptr) << name;
    }
}

// ---- finalising ----

TEST_F(AssetManagerTest, GroupFinalisesOnceItsOwnLoadAndEveryChildHaveEnded) {
    // Scenes load one at a time, one frame each: queued before and between the children, the loads
    // of other scenes make the children end in frames 3 and 5.
    const Handle group = Manager().CreateAssetLoadGroup(Make<GroupRecorder>("group"), nullptr, Finaliser("group"));
    // Trace of the scene queue: Scene1 ends in frame 1, Scene2 in 2, Scene3 (child1) in 3, Scene4
    // in 4 and Scene5 (child2) in 5. Changing the order of these calls changes the expected frame
    // numbers.
    Manager().LoadAssetScene("Scene1", Make<SceneRecorder>("other1"));
    Manager().LoadAssetScene("Scene2", Make<SceneRecorder>("other2"));
    const Handle first = Manager().LoadAssetScene("Scene3", Make<SceneRecorder>("child1"), group, Finaliser("child1"));
    Manager().LoadAssetScene("Scene4", Make<SceneRecorder>("other4"));
    const Handle second = Manager().LoadAssetScene("Scene5", Make<SceneRecorder>("child2"), group, Finaliser("child2"));
    EXPECT_EQ(Log(), Strings{});
    Frames(6);
    // The group completes in frame 1, as its own load has nothing to wait for. The end of child1
    // in frame 3 is not enough to finalise it, because child2 still holds it until frame 5.
    EXPECT_EQ(Log(), (Strings{"1 group: complete", "1 other1: complete", "2 other2: complete", "3 child1: complete", "3 child1: finalised",
                              "4 other4: complete", "5 child2: complete", "5 child2: finalised", "5 group: finalised"}));
    EXPECT_TRUE(group->Finalised());
    EXPECT_EQ(Manager().ManagedCount(), 0);
}

// Groups and a scene loader are nested here, as any of them can be a parent. The end of the last
// descendant has to release the levels above it within the same frame, not one level per frame.
TEST_F(AssetManagerTest, ChainOfParentsFinalisesBottomUpInOneCall) {
    const Handle top = Manager().CreateAssetLoadGroup(Make<GroupRecorder>("top"), nullptr, Finaliser("top"));
    const Handle middle = Manager().CreateAssetLoadGroup(Make<GroupRecorder>("middle"), top, Finaliser("middle"));
    Manager().LoadAssetScene("Scene1", Make<SceneRecorder>("first"));
    // Queued behind "first", the leaf cannot load before frame 2. That leaves a gap after frame 1
    // in which it is still running and can take a child.
    const Handle leaf = Manager().LoadAssetScene("Scene2", Make<SceneRecorder>("leaf"), middle, Finaliser("leaf"));
    Frame();
    EXPECT_EQ(Log(), (Strings{"1 top: complete", "1 middle: complete", "1 first: complete"}));
    Log().clear();
    // A child added while the leaf still loads holds the whole chain.
    Manager().LoadAssetScene("Scene3", Make<SceneRecorder>("late"), leaf, Finaliser("late"));
    Frames(3);
    // The leaf's own load ends in frame 2, but "late" holds it. When "late" ends in frame 3 it
    // releases the leaf, the leaf releases the middle group and that releases the top one, hence
    // four finalise entries in a row.
    EXPECT_EQ(Log(), (Strings{"2 leaf: complete", "3 late: complete", "3 late: finalised", "3 leaf: finalised", "3 middle: finalised",
                              "3 top: finalised"}));
    EXPECT_EQ(Manager().ManagedCount(), 0);
}

// A failure ends a load just as a success does. The group still reports "complete", since that
// outcome speaks for its own load and not for its children.
TEST_F(AssetManagerTest, FailedChildStillLetsItsParentFinalise) {
    const Handle group = Manager().CreateAssetLoadGroup(Make<GroupRecorder>("group"), nullptr, Finaliser("group"));
    Manager().LoadAsset<TextAsset>("Missing", Make<TextRecorder>("child"), group, Finaliser("child"));
    Frame();
    EXPECT_EQ(Log(), (Strings{"1 group: complete", "1 child: failed: Kestrune.AssetManagement.AssetManager: Failed to load asset: 'Missing'.",
                              "1 child: finalised", "1 group: finalised"}));
}

TEST_F(AssetManagerTest, SceneThatLoadsButCannotBeFoundIsAFailure) {
    // A single-mode load queued right behind the additive one removes it in the same pass, after
    // it has loaded and before the scene manager looks for it. The initialiser and the managers
    // are kept out of its way.
    for (const Engine::Ref<SceneObject>& root : Engine::SceneRegistry::GetActiveScene().GetRootSceneObjects())
        Engine::Object::DontDestroyOnLoad(root);
    // The queue order is essential: the additive load has to come first so that Scene1 exists and
    // is then removed by the single-mode load.
    const auto operation = Make<SceneRecorder>("scene");
    const Handle handle = Manager().LoadAssetScene("Scene1", operation, nullptr, Finaliser("scene"));
    Engine::SceneRegistry::LoadSceneAsync("Scene5", Engine::LoadSceneMode::Single);
    Frames(3);
    // The outcome reads the same as for a scene name that does not exist, and the load still
    // finalises, so a parent would not be left waiting.
    EXPECT_EQ(Log(), (Strings{"1 scene: failed: Kestrune.AssetManagement.AssetManager: Failed to load scene: 'Scene1'.", "1 scene: finalised"}));
    EXPECT_TRUE(operation->results.empty());
    EXPECT_TRUE(handle->Finalised());
}

// ---- cancelling ----

TEST_F(AssetManagerTest, CancelAfterTheLoadEndedReturnsFalseAndCallsNothing) {
    const Handle asset = Manager().LoadAsset<TextAsset>("Notes", Make<TextRecorder>("asset"));
    const Handle group = Manager().CreateAssetLoadGroup(Make<GroupRecorder>("group"));
    const Handle scene = Manager().LoadAssetScene("Scene1", Make<SceneRecorder>("scene"));
    // By now the three loads have ended, so the cancels below meet finished handles. The log is
    // then cleared to make any new entry stand out.
    Frames(2);
    Log().clear();
    EXPECT_FALSE(asset->Cancel());
    EXPECT_FALSE(group->Cancel());
    EXPECT_FALSE(scene->Cancel());
    EXPECT_EQ(Log(), Strings{});
    // Compare the cancel made before the scene arrives, which does get it unloaded. Once the
    // caller has received the scene, cancelling must leave it alone.
    EXPECT_TRUE(Engine::SceneRegistry::GetSceneByName("Scene1").isLoaded()) << "a late cancel does not unload the scene";
}

TEST_F(AssetManagerTest, CancellingAGroupBeforeItsFrame) {
    // Without children it finalises at once.
    const Handle alone = Manager().CreateAssetLoadGroup(Make<GroupRecorder>("alone"), nullptr, Finaliser("alone"));
    // True means that this call ended the load. The repeated call below returns false because
    // there is nothing left to end.
    EXPECT_TRUE(alone->Cancel());
    EXPECT_EQ(Log(), (Strings{"0 alone: cancel", "0 alone: finalised"}));
    EXPECT_FALSE(alone->Cancel());

    // With a child it finalises when the child has.
    Log().clear();
    const Handle group = Manager().CreateAssetLoadGroup(Make<GroupRecorder>("group"), nullptr, Finaliser("group"));
    Manager().LoadAsset<TextAsset>("Notes", Make<TextRecorder>("child"), group, Finaliser("child"));
    // The cancel ends only the group's own load. Of the two holds on it, its own and the child's,
    // one remains, so it returns true while the handle stays unfinalised.
    EXPECT_TRUE(group->Cancel());
    EXPECT_FALSE(group->Finalised());
    Frames(2);
    // The group gets no "complete" in frame 1 after its cancel in frame 0: one outcome is
    // delivered, and only the finalise action is left to run.
    EXPECT_EQ(Log(), (Strings{"0 group: cancel", "1 child: complete", "1 child: finalised", "1 group: finalised"}));
    EXPECT_EQ(Manager().ManagedCount(), 0);
}

// Cancelling does not spread downwards. The parent starts with three holds: its own load, the
// asset and the clone. The cancel leaves two, the asset leaves one, and the clone's end in frame 1
// finalises it.
TEST_F(AssetManagerTest, CancellingAParentLeavesItsChildrenLoading) {
    const Handle parent = Manager().LoadAssetScene("Scene1", Make<SceneRecorder>("parent"), nullptr, Finaliser("parent"));
    Manager().LoadAsset<TextAsset>("Notes", Make<TextRecorder>("asset"), parent, Finaliser("asset"));
    Manager().CloneAsset<SceneObjectTemplate>("Crate", Make<ObjectRecorder>("clone"), parent, Finaliser("clone"));
    EXPECT_TRUE(parent->Cancel());
    Frames(3);
    EXPECT_EQ(Log(), (Strings{"0 parent: cancel", "1 asset: complete", "1 asset: finalised", "1 clone: complete", "1 clone: finalised",
                              "1 parent: finalised"}));
}

TEST_F(AssetManagerTest, CancelledLoadsReportOnceAndDropTheirLateResult) {
    const Handle asset = Manager().LoadAsset<TextAsset>("Notes", Make<TextRecorder>("asset"), nullptr, Finaliser("asset"));
    const Handle scene = Manager().LoadAssetScene("Scene1", Make<SceneRecorder>("scene"), nullptr, Finaliser("scene"));
    // Without children, each cancel finalises its handle inside the call, which is why the
    // finalise entries below carry frame 0.
    EXPECT_TRUE(asset->Cancel());
    EXPECT_TRUE(scene->Cancel());
    EXPECT_FALSE(asset->Cancel());
    // The frames give the underlying loads time to arrive. Their results must be swallowed,
    // without a "complete" entry, even though the handles have already finalised.
    Frames(3);
    EXPECT_EQ(Log(), (Strings{"0 asset: cancel", "0 asset: finalised", "0 scene: cancel", "0 scene: finalised"}));
    EXPECT_FALSE(Engine::SceneRegistry::GetSceneByName("Scene1").isLoaded()) << "the scene that still arrived is unloaded again";
}

TEST_F(AssetManagerTest, CancelInsideItsOwnCompletionChangesNothing) {
    const auto operation = Make<TextRecorder>("asset");
    Handle handle;
    // It starts as true so that the later check for false proves two things: the callback ran, and
    // Cancel() refused.
    bool cancelled = true;
    // The callback captures the handle by reference and uses it before any check. This works
    // because completion waits for the frame, after the assignment below; a completion inside
    // LoadAsset would find the handle empty.
    operation->onComplete = [&] { cancelled = handle->Cancel(); };
    handle = Manager().LoadAsset<TextAsset>("Notes", operation, nullptr, Finaliser("asset"));
    Frame();
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(Log(), (Strings{"1 asset: complete", "1 asset: finalised"}));
    EXPECT_EQ(ErrorMessages(), Strings{});
}

// ---- parents ----

TEST_F(AssetManagerTest, ParentErrors) {
    // A group without children finalises in its first frame, which makes it a parent that can no
    // longer take children.
    const Handle finalised = Manager().CreateAssetLoadGroup(Make<GroupRecorder>("done"));
    Frame();
    ASSERT_TRUE(finalised->Finalised());

    // Implements the public handle interface without being one of the manager's loaders, so using
    // it as a parent has to fail in the cast.
    class ForeignHandle : public AssetManager::IHandle {
    public:
        bool Cancel() override { return false; }
        bool Finalised() const override { return false; }
    };
    const Handle foreign = std::make_shared<ForeignHandle>();

    TestSupport::ExpectThrows<Engine::InvalidOperationException>(
        [&] { Manager().LoadAsset<TextAsset>("Notes", Make<TextRecorder>("late"), finalised); },
        "Parent has already finalised");
    EXPECT_THROW(Manager().CreateAssetLoadGroup(Make<GroupRecorder>("foreign"), foreign), Engine::InvalidCastException);
    EXPECT_THROW(Manager().LoadAssetScene("Scene1", Make<SceneRecorder>("foreign"), foreign), Engine::InvalidCastException);

    const Handle first = Manager().CreateAssetLoadGroup(Make<GroupRecorder>("first"));
    const Handle second = Manager().CreateAssetLoadGroup(Make<GroupRecorder>("second"));
    // The downcast gives access to SetParent and ReferenceCount, which the handle interface used
    // here does not offer. The child already belongs to "first", so a second parent must be
    // refused.
    const auto child = std::dynamic_pointer_cast<AssetManager::AssetLoader>(Manager().CreateAssetLoadGroup(Make<GroupRecorder>("child"), first));
    TestSupport::ExpectThrows<Engine::InvalidOperationException>(
        [&] { child->SetParent(std::dynamic_pointer_cast<AssetManager::AssetLoader>(second)); },
        "Parent has already been set");
    // "first" counts its own load plus the child, giving 2. "second" counts only its own load,
    // giving 1: the refused SetParent must not leave a hold on it, or it could not finalise. The
    // counts are read before the frame that ends those loads.
    EXPECT_EQ(std::dynamic_pointer_cast<AssetManager::AssetLoader>(first)->ReferenceCount(), 2);
    EXPECT_EQ(std::dynamic_pointer_cast<AssetManager::AssetLoader>(second)->ReferenceCount(), 1);

    // Refused loads start nothing and report nothing.
    Frames(2);
    // "late" and "foreign" are absent, so a refused parent stops the load altogether instead of
    // letting it run without a parent.
    EXPECT_EQ(Log(), (Strings{"1 done: complete", "2 first: complete", "2 second: complete", "2 child: complete"}));
}

// ---- programming errors ----

TEST_F(AssetManagerTest, ProgrammingErrorsRaiseAtOnce) {
    const std::string emptyName = "Cannot pass a null or empty file name to Load/Clone. Use CreateAssetLoadGroup if a handle is required";
    const std::string groupLoad = "Group asset loaders cannot load assets themselves";
    // Cast to the loader type so that Load and LoadScene can be called directly, past the
    // manager's own check for empty names.
    const auto group = std::dynamic_pointer_cast<AssetManager::AssetLoader>(Manager().CreateAssetLoadGroup(Make<GroupRecorder>("group")));
    const auto resource = std::dynamic_pointer_cast<AssetManager::AssetLoader>(Manager().LoadAsset<TextAsset>("Notes", Make<TextRecorder>("r")));
    struct Row {
        const char* what;
        std::function<void()> call;
        std::string message;
    };
    // These are mistakes in the call, not failed loads, so they throw to the caller at once and do
    // not go through OnFailed.
    const std::vector<Row> rows = {
        {"LoadAsset", [&] { Manager().LoadAsset<TextAsset>("", Make<TextRecorder>("x")); }, emptyName},
        {"CloneAsset", [&] { Manager().CloneAsset<SceneObjectTemplate>("", Make<ObjectRecorder>("x")); }, emptyName},
        {"LoadAssetScene", [&] { Manager().LoadAssetScene("", Make<SceneRecorder>("x")); }, emptyName},
        {"group Load", [&] { group->Load<TextAsset>("Notes"); }, groupLoad},
        {"group LoadScene", [&] { group->LoadScene("Scene1"); }, groupLoad},
        {"resource Load empty", [&] { resource->Load<TextAsset>(""); }, "Loading an empty asset is not supported"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        TestSupport::ExpectThrows<Engine::Exception>([&] { row.call(); }, row.message);
    }
    // The table checks messages against the common exception type; this line pins down the exact
    // type for the empty resource name.
    EXPECT_THROW(resource->Load<TextAsset>(""), Engine::ArgumentException);
    EXPECT_THROW(Manager().LoadAsset<TextAsset>("Notes", nullptr), Engine::ArgumentNullException);
    Frame();
    // No "x" entry appears, and the two loaders that refused a call still finish their original
    // work in frame 1.
    EXPECT_EQ(Log(), (Strings{"1 group: complete", "1 r: complete"}));
}

TEST_F(AssetManagerTest, CompletionOfTheWrongTypeIsAnInvalidCast) {
    const auto loader = std::dynamic_pointer_cast<AssetManager::AssetLoader>(Manager().LoadAsset<TextAsset>("Notes", Make<TextRecorder>("text")));
    // Replaces the completion action that LoadAsset had set with one for another type. The load
    // still yields a text asset, so the mismatch surfaces when the frame delivers the result, not
    // here.
    loader->SetCompletionAction<SceneObjectTemplate>(
        Engine::Action<const Engine::Ref<SceneObjectTemplate>&>([](const Engine::Ref<SceneObjectTemplate>&) { Note("typed", "called"); }));
    Frame();
    EXPECT_EQ(Log(), Strings{});
    // The exception is seen twice: by the engine, which catches it during the frame, and by the
    // initialiser's report hook.
    EXPECT_EQ(ErrorMessages(), Strings{"Specified cast is not valid."});
    EXPECT_EQ(AssetInitialiser::reports, Strings{"Specified cast is not valid."});
    // A completion that throws, here through the cast, stops the loader before its finalise step.
    EXPECT_FALSE(loader->Finalised());
}

// ---- clones ----

TEST_F(AssetManagerTest, CloneAssetTwiceGivesTwoDistinctInstances) {
    const auto first = Make<ObjectRecorder>("first");
    const auto second = Make<ObjectRecorder>("second");
    // Both clones come from one template and arrive in the same frame, the case in which a shared
    // instance would be easiest to hand out by mistake.
    Manager().CloneAsset<SceneObjectTemplate>("Crate", first);
    Manager().CloneAsset<SceneObjectTemplate>("Crate", second);
    Frame();
    ASSERT_EQ(first->results.size(), 1u);
    ASSERT_EQ(second->results.size(), 1u);
    const Engine::Ref<SceneObject> a = first->results[0];
    const Engine::Ref<SceneObject> b = second->results[0];
    ASSERT_TRUE(a);
    ASSERT_TRUE(b);
    EXPECT_FALSE(a == b);
    EXPECT_EQ(a->name(), "Crate");
    EXPECT_EQ(b->name(), "Crate");
    EXPECT_EQ(a->transform()->childCount(), 1);
    // The template's child "Lid" has to be copied too; two roots sharing one child would pass the
    // checks above.
    EXPECT_FALSE(a->transform()->GetChild(0) == b->transform()->GetChild(0));
}

TEST_F(AssetManagerTest, CloneOfAMissingTemplateFailsToTheCallersOperation) {
    // The failure concerns the template, before anything can be cloned, so the message is that of
    // a plain asset load.
    Manager().CloneAsset<SceneObjectTemplate>("Nothing", Make<ObjectRecorder>("clone"), nullptr, Finaliser("clone"));
    Frame();
    EXPECT_EQ(Log(), (Strings{"1 clone: failed: Kestrune.AssetManagement.AssetManager: Failed to load asset: 'Nothing'.", "1 clone: finalised"}));
}

// ---- callbacks that throw ----

TEST_F(AssetManagerTest, ThrowingCompletionLeavesHandleAndParentsUnfinalisedAndDeliversNoSecondOutcome) {
    const Handle group = Manager().CreateAssetLoadGroup(Make<GroupRecorder>("group"), nullptr, Finaliser("group"));
    const auto operation = Make<TextRecorder>("asset");
    // The recorder logs "complete" before it runs this script, so the entry is in the log even
    // though the callback throws.
    operation->onComplete = [] { throw Engine::InvalidOperationException("boom"); };
    const Handle handle = Manager().LoadAsset<TextAsset>("Notes", operation, group, Finaliser("asset"));
    Frames(2);
    // After the throw neither finalise action runs: the asset stops short of its own, and its hold
    // keeps the group open. No "failed" or "exception" entry follows, as the operation has already
    // had its outcome.
    EXPECT_EQ(Log(), (Strings{"1 group: complete", "1 asset: complete"}));
    EXPECT_EQ(AssetInitialiser::reports, Strings{"boom"});
    EXPECT_EQ(ErrorMessages(), Strings{"boom"});
    EXPECT_FALSE(handle->Finalised());
    EXPECT_FALSE(group->Finalised());

    // Neither a later cancel nor the manager's disposal passes report anything more.
    EXPECT_FALSE(handle->Cancel());
    // The group and the asset are still in the managed set at this point. The passes have to empty
    // it without running the finalise actions that were skipped.
    Manager().Deactivate();
    Manager().Shutdown();
    EXPECT_EQ(Log(), (Strings{"1 group: complete", "1 asset: complete"}));
    EXPECT_EQ(Manager().ManagedCount(), 0);
}

TEST_F(AssetManagerTest, ThrowingFailureAndCancelCallbacksAreReportedAndThrownOn) {
    const auto failing = Make<TextRecorder>("failing");
    failing->onFailed = [] { throw Engine::InvalidOperationException("failed badly"); };
    const Handle failed = Manager().LoadAsset<TextAsset>("Missing", failing, nullptr, Finaliser("failing"));
    const auto cancelling = Make<TextRecorder>("cancelling");
    cancelling->onCancel = [] { throw Engine::InvalidOperationException("cancelled badly"); };
    const Handle cancelled = Manager().LoadAsset<TextAsset>("Notes", cancelling, nullptr, Finaliser("cancelling"));
    // The exception from the cancel callback reaches the caller directly, since Cancel() runs the
    // callback in the call itself.
    EXPECT_THROW(cancelled->Cancel(), Engine::InvalidOperationException);
    Frames(2);
    // The failing load was started first, yet its report comes second: the cancel throws in frame
    // 0, the failure only in frame 1.
    EXPECT_EQ(AssetInitialiser::reports, (Strings{"cancelled badly", "failed badly"}));
    EXPECT_FALSE(failed->Finalised());
    EXPECT_FALSE(cancelled->Finalised());
    // The cancel counts as delivered although its callback threw, so it cannot be delivered again,
    // neither here nor by the pass below.
    EXPECT_FALSE(cancelled->Cancel());
    Manager().Deactivate();
    EXPECT_EQ(Log(), (Strings{"0 cancelling: cancel", "1 failing: failed: Kestrune.AssetManagement.AssetManager: Failed to load asset: 'Missing'."}));
}

// ---- disposal by the manager ----

TEST_F(AssetManagerTest, DeactivationCancelsRunningLoadsAndFinalisesChildrenFirst) {
    const Handle group = Manager().CreateAssetLoadGroup(Make<GroupRecorder>("group"), nullptr, Finaliser("group"));
    Manager().LoadAsset<TextAsset>("Notes", Make<TextRecorder>("a"), group, Finaliser("a"));
    Manager().LoadAssetScene("Scene1", Make<SceneRecorder>("b"), group, Finaliser("b"));
    // The last argument makes this load persistent, so the deactivation pass has to leave it
    // running.
    const Handle kept = Manager().LoadAsset<TextAsset>("Notes", Make<TextRecorder>("kept"), nullptr, Finaliser("kept"), true);
    Manager().Deactivate();
    // The group was started first and is cancelled first, but "a" and "b" still hold it. It
    // finalises after "b", the last of them, within the same pass.
    EXPECT_EQ(Log(), (Strings{"0 group: cancel", "0 a: cancel", "0 a: finalised", "0 b: cancel", "0 b: finalised", "0 group: finalised"}));
    EXPECT_EQ(Manager().ManagedCount(), 1);
    Frames(2);
    EXPECT_EQ(Log().back(), "1 kept: finalised") << "a persistent load survives the deactivation";
    EXPECT_EQ(Manager().ManagedCount(), 0);
}

TEST_F(AssetManagerTest, DisposalPassStaysValidWhenLoadersLeaveTheSetBeingWalked) {
    // The first loader's cancel callback ends the second, which then releases itself from the set
    // that the pass is walking; the pass neither disposes it again nor skips the third.
    const auto first = Make<TextRecorder>("first");
    Handle second;
    // Captured by reference because "second" is assigned only after this line; the callback reads
    // it later, during the pass.
    first->onCancel = [&second] { second->Cancel(); };
    Manager().LoadAsset<TextAsset>("Notes", first, nullptr, Finaliser("first"));
    second = Manager().LoadAsset<TextAsset>("Notes", Make<TextRecorder>("second"), nullptr, Finaliser("second"));
    Manager().CreateAssetLoadGroup(Make<GroupRecorder>("third"), nullptr, Finaliser("third"));
    Manager().Deactivate();
    // The nesting shows in the order: the second loader is cancelled and finalised inside the
    // first one's cancel callback, so both its entries stand before "first: finalised".
    EXPECT_EQ(Log(), (Strings{"0 first: cancel", "0 second: cancel", "0 second: finalised", "0 first: finalised", "0 third: cancel",
                              "0 third: finalised"}));
    EXPECT_EQ(Manager().ManagedCount(), 0);
    Frames(2);
    EXPECT_EQ(Log().size(), 6u) << "nothing arrives after the disposal";
    EXPECT_EQ(ErrorMessages(), Strings{});
}

// Mixes lifetimes: the parent is persistent and its child is not. The pass disposes only the
// child, and the parent finalises through the release of its last hold.
TEST_F(AssetManagerTest, PersistentParentIsReleasedByItsLastChildAtDeactivation) {
    const Handle parent = Manager().CreateAssetLoadGroup(Make<GroupRecorder>("parent"), nullptr, Finaliser("parent"), true);
    // Takes the scene queue's first frame, so the child is still loading when the deactivation
    // comes.
    Manager().LoadAssetScene("Scene1", Make<SceneRecorder>("other"));
    Manager().LoadAssetScene("Scene2", Make<SceneRecorder>("child"), parent, Finaliser("child"));
    Frame();
    Manager().Deactivate();
    // The parent has no cancel entry, because its own load had completed in frame 1. The child's
    // entries also carry frame 1, as no further frame is stepped.
    EXPECT_EQ(Log(), (Strings{"1 parent: complete", "1 other: complete", "1 child: cancel", "1 child: finalised", "1 parent: finalised"}));
    EXPECT_EQ(Manager().ManagedCount(), 0) << "the parent left the persistent set";
    Manager().Shutdown();
    // Still the five entries from above: the shut-down pass finds nothing left and does not
    // finalise the parent again.
    EXPECT_EQ(Log().size(), 5u);
}

TEST_F(AssetManagerTest, ShutdownDisposesPersistentChainsChildrenFirst) {
    const Handle parent = Manager().CreateAssetLoadGroup(Make<GroupRecorder>("parent"), nullptr, Finaliser("parent"), true);
    const Handle child = Manager().LoadAsset<TextAsset>("Notes", Make<TextRecorder>("child"), parent, Finaliser("child"), true);
    // Both loaders are persistent, so this pass must not touch them; the empty log shows that they
    // are still waiting for the next one.
    Manager().Deactivate();
    EXPECT_EQ(Log(), Strings{});
    Manager().Shutdown();
    // The parent is cancelled first but stays open until the child has finalised, the same order
    // as for loads that are not persistent.
    EXPECT_EQ(Log(), (Strings{"0 parent: cancel", "0 child: cancel", "0 child: finalised", "0 parent: finalised"}));
    EXPECT_EQ(Manager().ManagedCount(), 0);
    EXPECT_FALSE(child->Cancel());
}

} // namespace
