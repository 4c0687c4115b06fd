// The animate views on the UI clock: curve alpha, scale and shader values following the animate
// node's time and landing exactly on their ends, the length handed to the node (a one-key curve and a
// clip of no length are instant runs), the object switched off in its rest state, the single clip
// posed once at rest and never moved by the component's own clock, and the selector clip view's
// state events with one completion at a time; the selector fades and slides on the same clock.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/clips/Animation.h"
#include "engine/animation/clips/AnimationClip.h"
#include "engine/animation/clips/AnimationCurve.h"
#include "engine/object/DataObject.h"
#include "engine/object/Object.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Application.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/CanvasRenderer.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/sprites/Image.h"
#include "ui/data/UiDataStorageNodeCanvasGroup.h"
#include "ui/data/UiDataStorageNodeSelectorGeneric.h"
#include "ui/view/UiAnimatePopulatorAlpha.h"
#include "ui/view/UiAnimatePopulatorScale.h"
#include "ui/view/UiAnimatePopulatorShaderFloatProperty.h"
#include "ui/view/UiAnimatePopulatorSingleClip.h"
#include "ui/view/UiSelectorPopulatorAlpha.h"
#include "ui/view/UiSelectorPopulatorAnimation.h"
#include "ui/view/UiSelectorPopulatorSlide.h"
#include "ui/view/ViewFixture.h"

namespace {

using Engine::AnimationCurve;
using Engine::Keyframe;
using Engine::Ref;
using Engine::SceneObject;
using namespace Kestrune::Ui;
using State = UiDataStorageNodeAnimate::State;
using Strings = std::vector<std::string>;

/// A clip moving its object's local x from 0 to `endX` over `length` seconds (a constant x for 0).
Ref<Engine::AnimationClip> MoveClip(const std::string& name, float length, float endX) {
    const Ref<Engine::AnimationClip> clip = Engine::AnimationClip::Create(name);
    // A line from time 0 to time 0 would put two keys at one time, so a length of 0 takes a single
    // key instead. The curve then ends at 0 and holds endX wherever it is sampled.
    const AnimationCurve curve = length > 0.0f ? AnimationCurve::Linear(0.0f, 0.0f, length, endX) : AnimationCurve({Keyframe(0.0f, endX)});
    clip->SetCurve("", "Engine.Transform", "localPosition.x", curve);
    return clip;
}

class UiAnimatePopulatorTest : public ::testing::Test {
protected:
    // The clock member is authored by its initialiser, before this runs, so the asset already
    // holds the node when it is initialised. A derived fixture that overrides this has to call it.
    void SetUp() override { asset->Initialise(manager); }

    /// An inactive object with a new T bound to the fixture's animate node; activate it to start.
    template <typename T>
    Ref<T> Make(const std::string& name) {
        const Ref<SceneObject> object = SceneObject::Create(name);
        object->SetActive(false);
        const Ref<T> view = object->template AddComponent<T>();
        view->animationData = clock;
        return view;
    }
    static void Frame() { Engine::Application::Step(0.02); }
    /// Frames until the node rests (at most `limit`); the number of frames it took.
    int PlayTo(State state, int limit = 500) {
        // Only End plays forward; Start plays backward. Asking again for the direction the node
        // already has does not restart the run.
        clock->SetAnimateState(state == State::End ? State::Forward : State::Backward);
        int frames = 0;
        // A run that never rests stops at the limit and returns it. The default of 500 lies above
        // the frame bounds the tests set, so those checks fail instead of hanging.
        while (clock->AnimateState() != state && frames < limit) {
            Frame();
            ++frames;
        }
        return frames;
    }

    // Members are built from top to bottom and destroyed in reverse: the registry scope and the
    // engine come before the objects made with them, and the asset before clock, which is authored
    // on it.
    Engine::Registry::Scope scope{ViewTesting::TestRegistry()};
    Engine::TestEngine engine;
    Ref<UiDataTesting::TestUiManager> manager = SceneObject::Create("Ui")->AddComponent<UiDataTesting::TestUiManager>();
    Ref<UiDataTesting::TestAsset> asset = Engine::DataObject::CreateInstance<UiDataTesting::TestAsset>();
    Ref<UiDataStorageNodeAnimate> clock = asset->Author<UiDataStorageNodeAnimate>("open");
};

TEST_F(UiAnimatePopulatorTest, AlphaFollowsTheCurveAndLandsExactlyOnBothEnds) {
    struct Row {
        const char* name;
        AnimationCurve curve;
        float speed, start, end;
        int mostFramesToEnd;
    };
    // The speed is one over the curve's length: 1 / 0.4 s = 2.5 and 1 / 2 s = 0.5. At 0.02 s a
    // frame the runs take 20 and 100 frames, and each bound leaves one more for rounding in the
    // summed time.
    const std::vector<Row> rows = {
        {"EndsAt0.4", AnimationCurve::Linear(0.0f, 0.0f, 0.4f, 1.0f), 2.5f, 0.0f, 1.0f, 21},
        {"TwoSecondsDown", AnimationCurve::Linear(0.0f, 1.0f, 2.0f, 0.0f), 0.5f, 1.0f, 0.0f, 101},
        // One key gives no length: no infinite speed, the run ends on the next step.
        {"OneKey", AnimationCurve({Keyframe(0.0f, 0.7f)}), 0.0f, 0.7f, 0.7f, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        clock->SetAnimateState(State::Start);
        const auto view = Make<UiAnimatePopulatorAlpha>(row.name);
        const Ref<Engine::UI::CanvasGroup> group = view->sceneObject()->AddComponent<Engine::UI::CanvasGroup>();
        const Ref<Engine::UI::CanvasRenderer> renderer = view->sceneObject()->AddComponent<Engine::UI::CanvasRenderer>();
        view->canvasGroup = group;
        view->canvasRenderer = renderer;
        view->curve = row.curve;
        view->sceneObject()->SetActive(true);
        Frame();
        ASSERT_TRUE(view->WasSetup());
        EXPECT_EQ(clock->PlaybackSpeed(), row.speed);
        EXPECT_EQ(clock->AnimationLength(), row.curve.EndTime());
        EXPECT_EQ(group->alpha(), row.start);

        EXPECT_LE(PlayTo(State::End), row.mostFramesToEnd);
        EXPECT_EQ(group->alpha(), row.end) << "exactly the last key";
        EXPECT_EQ(renderer->GetAlpha(), row.end);
        PlayTo(State::Start);
        EXPECT_EQ(group->alpha(), row.start) << "exactly the first key";
        EXPECT_EQ(renderer->GetAlpha(), row.start);
        Engine::Object::DestroyImmediate(view->sceneObject());
    }
}

TEST_F(UiAnimatePopulatorTest, AlphaBetweenTheEndsAndSetUpFailures) {
    const auto view = Make<UiAnimatePopulatorAlpha>("Half");
    const Ref<Engine::UI::CanvasGroup> group = view->sceneObject()->AddComponent<Engine::UI::CanvasGroup>();
    view->canvasGroup = group;
    view->curve = AnimationCurve::Linear(0.0f, 0.0f, 0.4f, 1.0f);
    view->sceneObject()->SetActive(true);
    Frame();
    clock->SetAnimateState(State::Forward);
    // 8 frames are 0.16 s; times the speed of 2.5 that is 0.4 of the run. The curve is read at 0.4
    // x 0.4 s = 0.16 s, where the line to 1 at 0.4 s gives 0.16 / 0.4 = 0.4.
    for (int i = 0; i < 8; ++i) Frame();
    EXPECT_NEAR(clock->NormalizedPlaybackTime(), 0.4f, 1e-5f);
    EXPECT_NEAR(group->alpha(), 0.4f, 1e-5f) << "the value at 0.4 x 0.4 s";

    struct Row {
        const char* name;
        bool node, component, keys;
    };
    // Each row withholds one thing the set-up needs. The view above worked with a canvas group and
    // no renderer, so the NoComponent row has to leave out both.
    for (const Row& row : {Row{"NoNode", false, true, true}, Row{"NoComponent", true, false, true}, Row{"NoKeys", true, true, false}}) {
        SCOPED_TRACE(row.name);
        const auto failing = Make<UiAnimatePopulatorAlpha>(row.name);
        if (!row.node) failing->animationData = nullptr;
        if (row.component) failing->canvasGroup = failing->sceneObject()->AddComponent<Engine::UI::CanvasGroup>();
        if (row.keys) failing->curve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        failing->sceneObject()->SetActive(true);
        Frame();
        EXPECT_FALSE(failing->WasSetup());
        EXPECT_FALSE(failing->enabled());
    }
}

TEST_F(UiAnimatePopulatorTest, ScaleGrowsFromTheInitialScaleAndStopsThere) {
    const auto view = Make<UiAnimatePopulatorScale>("Pop");
    // The scale is set before the object starts, because set-up takes the scale it finds as the
    // initial one that curve values multiply.
    view->transform()->SetLocalScale({2.0f, 2.0f, 1.0f});
    view->curve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 2.0f);
    view->sceneObject()->SetActive(true);
    Frame();
    EXPECT_EQ(view->transform()->localScale(), Engine::Vector3(0.0f, 0.0f, 0.0f));
    clock->SetAnimateState(State::Forward);
    for (int i = 0; i < 12; ++i) Frame(); // 0.24 s into the second: curve value 0.48
    // The curve value is a factor on the initial scale: 0.48 x 2 = 0.96. Without the stop at the
    // initial scale, the last key of 2 would end at (4, 4, 2).
    EXPECT_NEAR(view->transform()->localScale().x, 0.96f, 1e-4f);
    PlayTo(State::End);
    EXPECT_EQ(view->transform()->localScale(), Engine::Vector3(2.0f, 2.0f, 1.0f)) << "a value of 2 stops at the initial scale";
}

TEST_F(UiAnimatePopulatorTest, ShaderValuesGoToOwnMaterialCopiesThatDieWithTheView) {
    const Ref<Engine::Material> shared = Engine::Material::Create("Glow");
    shared->SetFloat("_Glow", 5.0f);
    const auto view = Make<UiAnimatePopulatorShaderFloatProperty>("Glowing");
    const Ref<Engine::UI::Image> image = view->sceneObject()->AddComponent<Engine::UI::Image>();
    image->SetMaterial(shared);
    view->maskableGraphic = image;
    view->shaderPropertyName = "_Glow";
    view->curve = AnimationCurve::Linear(0.0f, 0.25f, 0.5f, 0.75f);

    // The renderer's view runs beside the image's on the same node and starts from the same shared
    // material. Its curve ends at 3 rather than 0.75, so a value that reached the wrong copy would
    // be seen.
    const Ref<SceneObject> mesh = SceneObject::Create("Mesh");
    mesh->SetActive(false);
    const Ref<Engine::MeshRenderer> renderer = mesh->AddComponent<Engine::MeshRenderer>();
    renderer->SetSharedMaterial(shared);
    const Ref<Ui3dAnimatePopulatorShaderFloatProperty> mesh3d = mesh->AddComponent<Ui3dAnimatePopulatorShaderFloatProperty>();
    mesh3d->animationData = clock;
    mesh3d->meshRenderer = renderer;
    mesh3d->shaderPropertyName = "_Glow";
    mesh3d->curve = AnimationCurve::Linear(0.0f, 1.0f, 0.5f, 3.0f);

    view->sceneObject()->SetActive(true);
    mesh->SetActive(true);
    Frame();
    const Ref<Engine::Material> copy = view->material;
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, shared);
    EXPECT_EQ(image->material(), copy);
    EXPECT_EQ(copy->GetFloat("_Glow"), 0.25f);
    EXPECT_EQ(shared->GetFloat("_Glow"), 5.0f) << "the shared material is left alone";
    PlayTo(State::End);
    EXPECT_EQ(copy->GetFloat("_Glow"), 0.75f);
    EXPECT_EQ(renderer->material()->GetFloat("_Glow"), 3.0f);
    EXPECT_NE(renderer->material(), shared);

    Engine::Object::DestroyImmediate(view->sceneObject());
    Frame();
    // A Ref reads false once its object is destroyed; holding one does not keep the copy alive.
    // The shared material was not made by the view and has to survive.
    EXPECT_FALSE(copy) << "the copy is destroyed with its view";
    EXPECT_TRUE(shared);
}

TEST_F(UiAnimatePopulatorTest, ObjectIsOffInItsRestStateWhileAllowed) {
    const auto view = Make<UiAnimatePopulatorAlpha>("Hidden at the start");
    view->canvasGroup = view->sceneObject()->AddComponent<Engine::UI::CanvasGroup>();
    view->curve = AnimationCurve::Linear(0.0f, 0.0f, 0.1f, 1.0f);
    // Two permissions are needed: this flag on the view and allowDisableSceneObjectState on the
    // node, which the last part of the test takes away.
    view->allowDisableSceneObjectOnState = true;
    view->disableSceneObjectState = State::Start;
    const Ref<SceneObject> object = view->sceneObject();
    object->SetActive(true);
    Frame();
    EXPECT_FALSE(object->activeSelf()) << "at rest at the start";

    clock->SetAnimateState(State::Forward);
    // No frame runs between the call and this check. The object is inactive and cannot rely on its
    // own updates to wake it, so the view has to react to the node's state change itself.
    EXPECT_TRUE(object->activeSelf()) << "on again at the state change";
    Frame();
    EXPECT_TRUE(object->activeSelf()) << "while playing";
    PlayTo(State::End);
    EXPECT_TRUE(object->activeSelf()) << "at the end";
    PlayTo(State::Start);
    EXPECT_FALSE(object->activeSelf());

    // The permission goes while the object is off. It has to come on again with the next run and
    // stay on when the node is back at Start.
    clock->allowDisableSceneObjectState.SetValue(false);
    clock->SetAnimateState(State::Forward);
    Frame();
    PlayTo(State::Start);
    EXPECT_TRUE(object->activeSelf()) << "the node took the permission away";
}

TEST_F(UiAnimatePopulatorTest, SingleClipIsPosedAtTheNodesTimeAndOnlyOnceAtRest) {
    const auto view = Make<UiAnimatePopulatorSingleClip>("Drawer");
    // The component is not assigned to the view, which finds it on its own object at set-up.
    const Ref<Engine::Animation> animation = view->sceneObject()->AddComponent<Engine::Animation>();
    animation->SetClip(MoveClip("slide", 0.5f, 100.0f));
    view->sceneObject()->SetActive(true);
    const auto x = [&] { return view->transform()->localPosition().x; };
    // Played by the component itself, the clip would move x by 100 x 0.02 / 0.5 = 4 in each frame,
    // so three frames are enough to show an unwanted move.
    for (int i = 0; i < 3; ++i) Frame();
    ASSERT_TRUE(view->WasSetup());
    EXPECT_EQ(clock->PlaybackSpeed(), 2.0f);
    EXPECT_EQ(x(), 0.0f) << "the component's own clock does not move a resting pose";
    EXPECT_FALSE(animation->isPlaying());

    clock->SetAnimateState(State::Forward);
    // 5 frames are 0.1 s, a fifth of the clip, so x is 20. The 0.4 s left take 20 frames, plus one
    // spare for rounding in the bound of 21; a run restarted by PlayTo would need 25.
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_NEAR(x(), 20.0f, 1e-3f) << "0.1 s into 0.5 s";
    EXPECT_LE(PlayTo(State::End), 21);
    EXPECT_EQ(x(), 100.0f);

    // A position set by hand shows whether the view writes again: sampling in each frame would put
    // x back to 100.
    view->transform()->SetLocalPosition({5.0f, 0.0f, 0.0f});
    Frame();
    EXPECT_EQ(x(), 5.0f) << "a resting pose is sampled once";
    view->SetEnabled(false);
    view->SetEnabled(true);
    EXPECT_EQ(x(), 100.0f) << "enabling samples again";

    // A clip of no length is an instant run; no clip poses nothing and fails nothing.
    view->SetClip(MoveClip("snap", 0.0f, 42.0f));
    // The node still rests at End, so the new clip is posed within the call, without a frame.
    // Speed 0 stands for an instant run; one over a length of 0 would be infinite.
    EXPECT_EQ(clock->PlaybackSpeed(), 0.0f);
    EXPECT_EQ(x(), 42.0f);
    PlayTo(State::Start);
    EXPECT_EQ(x(), 42.0f);
    // A clip removed after set-up is accepted, while a missing clip at set-up is a failure, as the
    // next test shows. The node still plays to End in one frame, and x keeps its last value
    // because nothing poses it.
    view->SetClip(nullptr);
    EXPECT_EQ(view->TotalAnimationTime(), 0.0f);
    EXPECT_EQ(view->ClipName(), "");
    clock->SetAnimateState(State::Forward);
    Frame();
    EXPECT_EQ(clock->AnimateState(), State::End);
    EXPECT_EQ(x(), 42.0f);
}

TEST_F(UiAnimatePopulatorTest, SingleClipWithoutAComponentOrClipFailsSetUp) {
    const auto bare = Make<UiAnimatePopulatorSingleClip>("Bare");
    const auto empty = Make<UiAnimatePopulatorSingleClip>("Empty");
    empty->sceneObject()->AddComponent<Engine::Animation>();
    bare->sceneObject()->SetActive(true);
    empty->sceneObject()->SetActive(true);
    Frame();
    EXPECT_FALSE(bare->WasSetup());
    EXPECT_FALSE(empty->WasSetup());
}

// Adds a selector node and one log of what it reports, so a test checks the order of starts and
// completions as a single list. The clock stays available for views that play through the animate
// node.
class UiSelectorClipPopulatorTest : public UiAnimatePopulatorTest {
protected:
    void SetUp() override {
        UiAnimatePopulatorTest::SetUp();
        selector->stateStartedAction += [this](const std::string& state) { events.push_back("started " + state); };
        selector->stateCompleteAction += [this](const std::string& state) { events.push_back("complete " + state); };
    }
    Ref<UiSelectorPopulatorAnimation> Selector(const std::string& name) {
        const Ref<SceneObject> object = SceneObject::Create(name);
        object->SetActive(false);
        const Ref<UiSelectorPopulatorAnimation> view = object->AddComponent<UiSelectorPopulatorAnimation>();
        view->selectorData = selector;
        // Both clips last 0.1 s, or 5 frames, and end on opposite sides, so the final x tells
        // which one played. The entry "bare" exists but has no clip, unlike a string with no entry
        // at all.
        view->stateList = {{"open", MoveClip("opening", 0.1f, 10.0f)}, {"shut", MoveClip("closing", 0.1f, -10.0f)}, {"bare", nullptr}};
        return view;
    }
    void Set(const std::string& state) { selector->SetCurrentStateString(state); }

    Ref<UiDataStorageNodeSelectorGeneric> selector = Engine::DataObject::CreateInstance<UiDataStorageNodeSelectorGeneric>();
    Strings events;
};

TEST_F(UiSelectorClipPopulatorTest, ComponentClipsReportTheirStartAndTheirEnd) {
    const auto view = Selector("Legacy");
    const Ref<Engine::Animation> animation = view->sceneObject()->AddComponent<Engine::Animation>();
    view->animationObject = animation;
    // The state is set before the view starts; set-up picks it up and reports its start once.
    Set("open");
    view->sceneObject()->SetActive(true);
    Frame();
    EXPECT_EQ(events, Strings{"started open"});
    EXPECT_TRUE(animation->IsPlaying("opening"));
    // 8 frames are 0.16 s, past the clip's 0.1 s; the extra frames would reveal a second
    // completion.
    for (int i = 0; i < 8; ++i) Frame();
    EXPECT_EQ(events, (Strings{"started open", "complete open"})) << "once, when the clip has played out";
    EXPECT_FALSE(view->Playing());

    events.clear();
    Set("unknown");
    Frame();
    EXPECT_TRUE(events.empty()) << "a string without an entry changes nothing";
    Set("bare");
    Frame();
    EXPECT_EQ(events, (Strings{"started bare", "complete bare"})) << "nothing to play completes at once";

    events.clear();
    Set("shut");
    Frame();
    // The unknown string does not stop the clip, which plays on to its end. By then the node has
    // left "shut", so a completion would name a state that is no longer current.
    Set("unknown");
    for (int i = 0; i < 8; ++i) Frame();
    EXPECT_EQ(events, Strings{"started shut"}) << "the clip that ends after its state left reports nothing";
    EXPECT_FALSE(view->Playing());
}

TEST_F(UiSelectorClipPopulatorTest, AFirstStateWithoutStartUpAnimationCompletesAtOnce) {
    const auto view = Selector("Quiet");
    const Ref<Engine::Animation> animation = view->sceneObject()->AddComponent<Engine::Animation>();
    view->animationObject = animation;
    // Only the first state is affected: it still reports its start and its completion, but no clip
    // runs.
    view->animateAtStartup = false;
    Set("open");
    view->sceneObject()->SetActive(true);
    Frame();
    EXPECT_EQ(events, (Strings{"started open", "complete open"}));
    EXPECT_FALSE(animation->isPlaying());
    Set("shut");
    Frame();
    EXPECT_TRUE(animation->IsPlaying("closing")) << "later states play";
}

TEST_F(UiSelectorClipPopulatorTest, SingleClipPathWaitsForTheNodeAndReportsOneCompletion) {
    const auto single = Make<UiAnimatePopulatorSingleClip>("Clip");
    const Ref<Engine::Animation> animation = single->sceneObject()->AddComponent<Engine::Animation>();
    // Without a clip the single clip view would fail its set-up, so it gets one that the selector
    // then replaces: the node's length goes from 0.2 s to the 0.1 s of "opening".
    animation->SetClip(MoveClip("idle", 0.2f, 1.0f));
    const auto view = Selector("Through the clock");
    view->animateSingleClip = single;
    view->animateAtStartup = false; // ignored on this path
    Set("open");
    single->sceneObject()->SetActive(true);
    view->sceneObject()->SetActive(true);
    Frame();
    // Setting a clip does not start the node, which rests at Start, so the completion stays
    // pending.
    EXPECT_EQ(events, Strings{"started open"});
    EXPECT_EQ(single->ClipName(), "opening");
    EXPECT_EQ(clock->AnimationLength(), 0.1f);

    // The second state arrives while the first completion is still pending and takes its place;
    // one run to End then reports "shut" alone.
    Set("shut");
    Frame();
    EXPECT_EQ(single->ClipName(), "closing");
    PlayTo(State::End);
    EXPECT_EQ(events, (Strings{"started open", "started shut", "complete shut"})) << "the replaced state's completion is gone";
    EXPECT_EQ(single->transform()->localPosition().x, -10.0f);

    events.clear();
    // With no clip to wait for, the state completes without a run of the node. The run back to
    // Start would expose a completion left behind.
    Set("bare");
    Frame();
    EXPECT_EQ(events, (Strings{"started bare", "complete bare"}));
    PlayTo(State::Start);
    EXPECT_EQ(events, (Strings{"started bare", "complete bare"})) << "nothing left pending";
}

} // namespace

namespace {

/// The selector views' fades and slides on the UI clock of a panel's selector node.
class UiSelectorFollowerClockTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Unlike the animate fixture's clock, this node is authored here and not in its
        // initialiser, so the call has to come before Initialise.
        selector = asset->Author<UiDataStorageNodeSelectorGeneric>("panel");
        asset->Initialise(manager);
    }
    template <typename T>
    Ref<T> Make(const std::string& name) {
        const Ref<SceneObject> object = SceneObject::Create(name);
        object->SetActive(false);
        const Ref<T> view = object->template AddComponent<T>();
        view->selectorData = selector;
        return view;
    }

    Engine::Registry::Scope scope{ViewTesting::TestRegistry()};
    Engine::TestEngine engine;
    Ref<UiDataTesting::TestUiManager> manager = SceneObject::Create("Ui")->AddComponent<UiDataTesting::TestUiManager>();
    Ref<UiDataTesting::TestAsset> asset = Engine::DataObject::CreateInstance<UiDataTesting::TestAsset>();
    Ref<UiDataStorageNodeSelectorGeneric> selector;
};

TEST_F(UiSelectorFollowerClockTest, FadesAndSlidesStepByTheCappedUiTimeAndLandOnTheirEnds) {
    const Ref<Kestrune::Ui::UiDataStorageNodeCanvasGroup> shown = asset->Author<Kestrune::Ui::UiDataStorageNodeCanvasGroup>("shown");
    shown->alpha.SetValue(1.0f);
    const auto fade = Make<Kestrune::Ui::UiSelectorPopulatorAlpha>("Fade");
    const Ref<Engine::UI::CanvasGroup> group = fade->sceneObject()->AddComponent<Engine::UI::CanvasGroup>();
    // From 0 to the node's alpha of 1 in 0.5 s, the fade moves 2 per second; the slide covers 100
    // in the same time, from the offset back to 0.
    group->SetAlpha(0.0f);
    fade->canvasGroup = group;
    fade->duration = 0.5f;
    fade->stateList = {{"on", shown}};

    const Ref<SceneObject> panel = SceneObject::Create("Panel");
    const Ref<Engine::UI::RectTransform> panelRect = panel->AddComponent<Engine::UI::RectTransform>();
    const auto slide = Make<Kestrune::Ui::UiSelectorPopulatorSlide>("Slide");
    slide->stateList = {{"on", panelRect, {}}};
    slide->offset = {100.0f, 0.0f, 0.0f};
    slide->duration = 0.5f;

    selector->SetCurrentStateString("on");
    fade->sceneObject()->SetActive(true);
    slide->sceneObject()->SetActive(true);
    Engine::Application::Step(0.02);
    // 0.02 + 1/15 is about 0.0867 s, so alpha is about 0.173 and x about 82.7. Uncapped, the 0.52
    // s would already have finished both.
    Engine::Application::Step(0.5); // a long frame counts as 1/15 s of UI time
    EXPECT_NEAR(group->alpha(), (0.02f + 1.0f / 15.0f) * 2.0f, 1e-4f);
    EXPECT_NEAR(panelRect->localPosition().x, 100.0f * (1.0f - (0.02f + 1.0f / 15.0f) / 0.5f), 1e-3f);
    // 30 frames are 0.6 s, more than the 0.413 s still to go, so both must stop on their ends and
    // not run past them.
    for (int i = 0; i < 30; ++i) Engine::Application::Step(0.02);
    EXPECT_EQ(group->alpha(), 1.0f);
    EXPECT_EQ(panelRect->localPosition().x, 0.0f);
}

} // namespace
