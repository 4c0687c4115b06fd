#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/clips/Animation.h"
#include "engine/animation/clips/AnimationClip.h"
#include "engine/animation/timeline/PlayableDirector.h"
#include "engine/animation/timeline/TimelineAsset.h"
#include "engine/audio/AudioSource.h"
#include "engine/lang/Registry.h"
#include "engine/math/Colour.h"
#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/object/DataObject.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Application.h"
#include "framework/core/initialisation/Initialiser.h"
#include "framework/core/notifications/NotificationManager.h"
#include "framework/core/timeline/NotificationTimelineEnd.h"
#include "framework/services/ServicesTestRegistry.h"
#include "framework/services/timeline/AnimatorEnablePlayableAsset.h"
#include "framework/services/timeline/CutsceneBarsPlayableAsset.h"
#include "framework/services/timeline/DestroyObjectsPlayable.h"
#include "framework/services/timeline/DestroyObjectsPlayableAsset.h"
#include "framework/services/timeline/FadeToBlackPlayable.h"
#include "framework/services/timeline/FadeToBlackPlayableAsset.h"
#include "framework/services/timeline/FadeTypewritePlayableAsset.h"
#include "framework/services/timeline/ITimelineGraphic.h"
#include "framework/services/timeline/LegacyAnimationPlayableAsset.h"
#include "framework/services/timeline/NotificationTriggerPlayableAsset.h"
#include "framework/services/timeline/SetAnimatorStatePlayableAsset.h"
#include "engine/object/Behaviour.h"
#include "support/LoggerStateGuard.h"
#include "support/TestEngine.h"

namespace TimelineClipTesting {

using namespace Kestrune::Timeline;
using Engine::Colour;
using Engine::Vector2;

/// A UI text stand-in: a colour and a text.
class TestText : public Engine::Component, public ITimelineText {
    ENGINE_COMPONENT(TestText, Engine::Component)

public:
    Colour GetColour() const override { return colour; }
    void SetColour(const Colour& value) override {
        colour = value;
        ++changes;
    }
    void SetText(const std::string& value) override {
        text = value;
        ++changes;
    }
    Colour colour = Colour(1, 1, 1, 1);
    // Differs from what the tests type, and from an empty text, so a text that was left alone can
    // be recognised.
    std::string text = "untouched";
    // Counts calls of both setters, even those that write the value already there, so zero proves
    // that a clip did not touch the element.
    int changes = 0;
};

/// A UI rectangle stand-in.
class TestRect : public Engine::Component, public ITimelineRect {
    ENGINE_COMPONENT(TestRect, Engine::Component)

public:
    Vector2 GetAnchoredPosition() const override { return position; }
    void SetAnchoredPosition(const Vector2& value) override { position = value; }
    float RectHeight() const override { return height; }
    // The x of 7 is there to show that moving a bar changes y alone.
    Vector2 position = Vector2(7, 0);
    float height = 100.0f;
};

// Adds nothing to its base: the notification test needs an initialiser that it can create, for the
// notification manager it holds.
class TestInitialiser : public Kestrune::Initialiser {
    ENGINE_COMPONENT(TestInitialiser, Kestrune::Initialiser)
};

Engine::Registry& TestRegistry() {
    static Engine::Registry registry;
    // Filling and sealing happen once, in the initialiser of this static, and the tests of the
    // fixture then share the registry.
    static const bool ready = (TestSupport::SealServicesTestRegistry(registry, [](Engine::Registry& r) {
        r.Class<TestText>("Test.TestText");
        r.Class<TestRect>("Test.TestRect");
        r.Class<TestInitialiser>("Test.TestInitialiser");
    }), true);
    static_cast<void>(ready);
    return registry;
}

// Has no behaviour of its own. Its address is the key under which the test listens and later stops
// listening.
struct Listener : Kestrune::NotificationManagement::INotificationListener {};

class TimelineClipTest : public ::testing::Test {
protected:
    /// A director on an object named "intro" playing one clip of `asset` from 0 for `duration` seconds.
    Engine::Ref<Engine::PlayableDirector> Director(const Engine::Ref<Engine::PlayableAsset>& asset, double duration) {
        const Engine::Ref<Engine::TimelineAsset> timeline = Engine::TimelineAsset::Create();
        timeline->AddClip(asset, 0.0, duration);
        const Engine::Ref<Engine::SceneObject> object = Engine::SceneObject::Create("intro");
        // The object is inactive while the director is set up, so the director does not wake
        // before play on awake is off and its timeline is in place.
        object->SetActive(false);
        // A second call replaces this field, and At then works on the newer director.
        director = object->AddComponent<Engine::PlayableDirector>();
        director->SetPlayOnAwake(false);
        director->SetPlayableAsset(timeline);
        object->SetActive(true);
        return director;
    }
    // Evaluates at once without an engine frame, so a test can jump to a time in any order.
    void At(double time) {
        director->SetTime(time);
        director->Evaluate();
    }
    /// A UI element under a parent object, as a full-screen image sits in its panel.
    template <typename T>
    Engine::Ref<T> Element(const std::string& name) {
        // The fade test expects the clip to show and hide this parent, so an element cannot stand
        // at the root of the scene.
        const Engine::Ref<Engine::SceneObject> panel = Engine::SceneObject::Create(name + "Panel");
        const Engine::Ref<Engine::SceneObject> object = Engine::SceneObject::Create(name);
        object->transform()->SetParent(panel->transform());
        return object->AddComponent<T>();
    }

    // Built first and destroyed last, so the types stay registered for the engine's whole life.
    Engine::Registry::Scope scope{TestRegistry()};
    TestSupport::LoggerStateGuard logger;
    Engine::TestEngine engine;
    Engine::Ref<Engine::PlayableDirector> director;
};

// Compares each channel with a small tolerance, because interpolated floats seldom match exactly.
void ExpectColour(const Colour& actual, const Colour& expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
    EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

TEST_F(TimelineClipTest, FadeToFromIsBlackInTheMiddleAndResetsAtTheStop) {
    const Engine::Ref<TestText> image = Element<TestText>("Fade");
    const auto asset = Engine::DataObject::CreateInstance<FadeToBlackPlayableAsset>();
    asset->fadeType = FadeToBlackPlayableAsset::FadeType::FadeToFrom;
    // The target colour is not set here, so the alpha of 1 in the middle also shows that the
    // asset's default is opaque black.
    asset->sourceColor = Colour(0, 0, 0, 0);
    // Red does not occur during the fade, so the reset at the stop cannot be mistaken for a fade
    // colour.
    asset->resetColor = Colour(1, 0, 0, 1);
    asset->fadeUi.exposedName = "fade";
    Director(asset, 2.0);
    director->SetReferenceValue("fade", image.As<Engine::Object>());
    const Engine::Ref<Engine::SceneObject> panel = image->transform()->parent()->sceneObject();
    // Hidden beforehand, so the clip has to show the panel itself.
    panel->SetActive(false);
    // The clip lasts 2 s and the curve peaks at its middle: 0.5 s is a quarter of the way, halfway
    // up the rise, so alpha is 0.5, and the way down mirrors it.
    struct Row {
        double time;
        float alpha;
    } rows[] = {{0.0, 0.0f}, {0.5, 0.5f}, {1.0, 1.0f}, {1.5, 0.5f}, {2.0, 0.0f}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.time);
        At(row.time);
        ExpectColour(image->colour, Colour(0, 0, 0, row.alpha));
        EXPECT_TRUE(panel->activeSelf());
    }
    // At 2.0 the panel was still shown with the fade colour; it takes the stop to write the reset
    // colour and hide the panel.
    director->Stop();
    ExpectColour(image->colour, Colour(1, 0, 0, 1));
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(TimelineClipTest, FadeCurvesOfEachType) {
    using Type = FadeToBlackPlayableAsset::FadeType;
    const Engine::AnimationCurve custom = Engine::AnimationCurve::Constant(0.0f, 1.0f, 0.25f);
    // Each row gives the curve's value at the start, middle and end. The constant 0.25 fits none
    // of the built-in shapes, so it shows that Custom uses the curve it is given. The value 9
    // names no type and gets a curve that is flat at zero.
    struct Row {
        const char* name;
        Type type;
        float at0, atHalf, at1;
    } rows[] = {
        {"FadeToBlack", Type::FadeToBlack, 0, 0.5f, 1},
        {"FadeFromBlack", Type::FadeFromBlack, 1, 0.5f, 0},
        {"FadeToFrom", Type::FadeToFrom, 0, 1, 0},
        {"FadeFromTo", Type::FadeFromTo, 1, 0, 1},
        {"Custom", Type::Custom, 0.25f, 0.25f, 0.25f},
        {"Unknown", static_cast<Type>(9), 0, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Engine::AnimationCurve curve = FadeToBlackPlayableAsset::CurveOf(row.type, custom);
        EXPECT_NEAR(curve.Evaluate(0.0f), row.at0, 1e-5f);
        EXPECT_NEAR(curve.Evaluate(0.5f), row.atHalf, 1e-5f);
        EXPECT_NEAR(curve.Evaluate(1.0f), row.at1, 1e-5f);
    }
}

TEST_F(TimelineClipTest, ZeroLengthFadeIsCompleteNotNaN) {
    const Engine::Ref<TestText> image = Element<TestText>("Fade");
    FadeToBlackPlayable fade;
    fade.Setup(FadeToBlackPlayableAsset::CurveOf(FadeToBlackPlayableAsset::FadeType::FadeToBlack, {}), TargetRef<ITimelineGraphic>::Of(image),
               Colour(0, 0, 0, 0), Colour(0, 0, 0, 1), Colour(0, 0, 0, 0));
    // The default frame info describes a clip without length, where progress as time over duration
    // would be 0 / 0. The fade counts as finished instead and shows its target colour.
    Engine::ClipFrameInfo info;
    fade.OnFrame(info);
    ExpectColour(image->colour, Colour(0, 0, 0, 1));
}

TEST_F(TimelineClipTest, UnresolvedTargetsLeaveClipsInert) {
    const Engine::Ref<TestText> bystander = Element<TestText>("Other");
    const auto fade = Engine::DataObject::CreateInstance<FadeToBlackPlayableAsset>();
    // No reference value is ever set under this name, so the clip has to run and stop without a
    // target.
    fade->fadeUi.exposedName = "missing";
    Director(fade, 2.0);
    At(1.0);
    director->Stop();
    const auto typed = Engine::DataObject::CreateInstance<FadeTypewritePlayableAsset>();
    typed->textUi.exposedName = "text";
    Director(typed, 2.0);
    director->SetReferenceValue("text", bystander.As<Engine::Object>());  // no localised text: nothing to type
    At(0.5);
    At(1.5);
    // Checked before the stop, because stopping may still write to a text that was resolved.
    EXPECT_EQ(bystander->changes, 0);
    director->Stop();  // a stop by hand still hides a resolved text
    EXPECT_EQ(bystander->text, "untouched");
}

class BarsTest : public TimelineClipTest {
protected:
    // Builds a 5 s clip over a root with two bars. The clip is bound to the root alone and has to
    // find the bars among its children.
    void Build(float easing, bool slideIn = true) {
        root = Engine::SceneObject::Create("Bars");
        // The first letter of the name decides which field receives the bar.
        for (const char* name : {"Top", "Bottom"}) {
            const Engine::Ref<Engine::SceneObject> bar = Engine::SceneObject::Create(name);
            bar->transform()->SetParent(root->transform());
            (name[0] == 'T' ? top : bottom) = bar->AddComponent<TestRect>();
        }
        // The heights differ, 100 and 50, so that each bar is seen to move by its own height.
        bottom->height = 50.0f;
        const auto asset = Engine::DataObject::CreateInstance<CutsceneBarsPlayableAsset>();
        asset->easingDuration = easing;
        asset->slideIn = slideIn;
        asset->barsRoot.exposedName = "bars";
        Director(asset, 5.0);
        director->SetReferenceValue("bars", root.As<Engine::Object>());
    }
    Engine::Ref<Engine::SceneObject> root;
    Engine::Ref<TestRect> top;
    Engine::Ref<TestRect> bottom;
};

TEST_F(BarsTest, SlideInRestAndSlideOutOverTheClip) {
    Build(1.0f);
    // Here p is how far a bar is off its resting place, as a part of its height. With 1 s of
    // easing in a 5 s clip, the bars arrive at 1.0 and leave from 4.0. The motion is eased: at
    // 0.75 a quarter of the slide is left, and 2 * 0.25 * 0.25 = 0.125, where a straight line
    // would give 0.25. The slide out mirrors this at 4.25.
    struct Row {
        double time;
        float p;
    } rows[] = {{0.0, 1.0f}, {0.5, 0.5f}, {0.75, 0.125f}, {1.0, 0.0f}, {2.5, 0.0f}, {4.0, 0.0f}, {4.25, 0.125f}, {4.5, 0.5f}, {5.0, 1.0f}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.time);
        At(row.time);
        // The top bar leaves upwards and the bottom one downwards: at 0.5 their y values are 50
        // and -25.
        EXPECT_NEAR(top->position.y, 100.0f * row.p, 1e-3f);
        EXPECT_NEAR(bottom->position.y, -50.0f * row.p, 1e-3f);
        EXPECT_EQ(top->position.x, 7.0f);
    }
    // The last row left the bars fully out; the stop puts them back at rest and hides the root, so
    // the next use starts from a known place.
    director->Stop();
    EXPECT_EQ(top->position.y, 0.0f);
    EXPECT_FALSE(root->activeSelf());
}

// Switching the slide in off does not affect the slide out: at 5.0 the top bar has moved by its
// full height of 100.
TEST_F(BarsTest, SlideInOffRestsFromTheStart) {
    Build(1.0f, false);
    At(0.0);
    EXPECT_EQ(top->position.y, 0.0f);
    At(5.0);
    EXPECT_EQ(top->position.y, 100.0f);
}

TEST_F(BarsTest, ZeroEasingDurationRestsWithoutNaN) {
    Build(0.0f);
    // Covers the start, middle and end, as both slides would divide by the zero duration. A NaN
    // equals nothing, so the comparisons below would catch it. The bars do not slide out at the
    // end either.
    for (double time : {0.0, 2.0, 5.0}) {
        SCOPED_TRACE(time);
        At(time);
        EXPECT_EQ(top->position.y, 0.0f);
        EXPECT_EQ(bottom->position.y, 0.0f);
    }
}

TEST_F(TimelineClipTest, TypedTextTypesFadesInAndOut) {
    const Engine::Ref<TestText> text = Element<TestText>("Caption");
    const auto asset = Engine::DataObject::CreateInstance<FadeTypewritePlayableAsset>();
    asset->SetLocalisedText("hi");
    // The two values of 0.5 are the fade lengths in seconds, 1.0 is the reading time and 0.8 is
    // the alpha that a fade-in reaches.
    asset->parameters = {0.1f, 0.5f, 1.0f, 0.5f, 0.8f};
    asset->textUi.exposedName = "text";
    Director(asset, 3.0);
    director->SetReferenceValue("text", text.As<Engine::Object>());
    director->Play();
    // Frames of 0.25 s: the director's time and the typewriter's step move together.
    std::vector<std::string> typed;
    std::vector<float> alpha;
    // The state is noted before the step, so entry i belongs to the time i * 0.25: entry 2 is t =
    // 0.5 and entry 8 is t = 2.0.
    for (int frame = 0; frame < 11; ++frame) {
        typed.push_back(text->text);
        alpha.push_back(text->colour.a);
        Engine::Application::Step(0.25);
    }
    // The old text "untouched" is already cleared here, though no letter has been typed yet.
    EXPECT_EQ(typed[1], "");
    EXPECT_EQ(typed[2], "h");
    EXPECT_EQ(typed[3], "hi");
    EXPECT_NEAR(alpha[1], 0.4f, 1e-5f);   // t = 0.25 of a 0.5 s fade-in
    // At t = 0.5 the fade-in is over, although the second letter is still to come: fading and
    // typing run side by side.
    EXPECT_NEAR(alpha[2], 0.8f, 1e-5f);
    // Typed for 0.75 s by t = 0.75, read until 1.75, then out over 0.5 s.
    EXPECT_NEAR(alpha[7], 0.8f, 1e-5f);
    // At t = 2.0 the fade-out has run for 0.25 of its 0.5 s, so half of 0.8 is left.
    EXPECT_NEAR(alpha[8], 0.8f * 0.5f, 1e-4f);
    // The fade-out ended at 2.25; at 2.5 alpha rests at zero and does not fall below it.
    EXPECT_NEAR(alpha[10], 0.0f, 1e-5f);
}

TEST_F(TimelineClipTest, TypedTextZeroFadeTimesAreComplete) {
    FadeTypewritePlayable::AnimationParameters parameters{0.1f, 0.0f, 0.0f, 0.0f, 0.75f};
    // With both fades and the reading time at zero there is no length to divide by, so alpha
    // jumps. It is full at time 0, still full when the time equals the third argument, 0.25, and
    // zero at 0.5, once that moment has passed.
    EXPECT_EQ(FadeTypewritePlayable::Alpha(parameters, 0.0f, 0.0f, false), 0.75f);
    EXPECT_EQ(FadeTypewritePlayable::Alpha(parameters, 0.5f, 0.25f, true), 0.0f);
    EXPECT_EQ(FadeTypewritePlayable::Alpha(parameters, 0.25f, 0.25f, true), 0.75f);
}

TEST_F(TimelineClipTest, TypedTextStopByHandHidesTheText) {
    const Engine::Ref<TestText> text = Element<TestText>("Caption");
    const auto asset = Engine::DataObject::CreateInstance<FadeTypewritePlayableAsset>();
    asset->SetLocalisedText("hi");
    asset->parameters = {0.1f, 0.0f, 1.0f, 0.5f, 1.0f};
    asset->textUi.exposedName = "text";
    Director(asset, 1.0);
    // A second clip keeps the timeline going after the first ends.
    director->playableAsset()->AddClip(Engine::DataObject::CreateInstance<AnimatorEnablePlayableAsset>(), 1.0, 1.0);
    director->SetReferenceValue("text", text.As<Engine::Object>());
    At(0.5);
    EXPECT_EQ(text->colour.a, 1.0f);
    // The time 1.5 is past the first clip but inside the second, so the text is hidden because its
    // own clip ended and not because the timeline stopped.
    At(1.5);
    EXPECT_EQ(text->colour.a, 0.0f);
}

TEST_F(TimelineClipTest, AnimatorSwitchAndLegacyAnimation) {
    const Engine::Ref<Engine::SceneObject> actor = Engine::SceneObject::Create("Actor");
    const Engine::Ref<Engine::AudioSource> animator = actor->AddComponent<Engine::AudioSource>();  // any behaviour stands in
    const Engine::Ref<Engine::Animation> animation = actor->AddComponent<Engine::Animation>();
    const Engine::Ref<Engine::AnimationClip> wave = Engine::AnimationClip::Create("wave");
    animation->AddClip(wave, "wave");
    const auto toggle = Engine::DataObject::CreateInstance<AnimatorEnablePlayableAsset>();
    toggle->animatorBehaviour.exposedName = "animator";
    toggle->toEnable = false;
    const auto legacy = Engine::DataObject::CreateInstance<LegacyAnimationPlayableAsset>();
    legacy->legacyAnimation.exposedName = "animation";
    legacy->animationName = "wave";
    Director(toggle, 1.0);
    // Both clips start at 0, so a single evaluation at 0.5 runs them together on the same actor.
    director->playableAsset()->AddClip(legacy, 0.0, 1.0);
    director->SetReferenceValue("animator", animator.As<Engine::Object>());
    director->SetReferenceValue("animation", animation.As<Engine::Object>());
    At(0.5);
    EXPECT_FALSE(animator->enabled());
    EXPECT_TRUE(animation->IsPlaying("wave"));
}

TEST_F(TimelineClipTest, DestroyObjectsOnceButUnloadsAtEveryStart) {
    const Engine::Ref<Engine::SceneObject> crate = Engine::SceneObject::Create("Crate");
    DestroyObjectsPlayable playable;
    // The null entry has to be passed over without disturbing the crate beside it.
    playable.Setup({crate, nullptr});
    Engine::ClipFrameInfo info;
    playable.OnClipStart(info);
    // The object is gone after the engine has stepped a frame, and the reference then tests as
    // false.
    Engine::Application::Step(0.02);
    EXPECT_FALSE(crate);
    playable.OnClipStart(info);
    // The second start found nothing left to destroy but still asked for an unload, so the count
    // follows the starts and not the destroyed objects.
    EXPECT_EQ(playable.unloadRequests, 2);
    EXPECT_FALSE((*playable.objectsToDestroy)[0]);

    const Engine::Ref<Engine::SceneObject> barrel = Engine::SceneObject::Create("Barrel");
    const auto asset = Engine::DataObject::CreateInstance<DestroyObjectsPlayableAsset>();
    // The second entry keeps an empty exposed name and is bound to nothing, which must not stop
    // the first from being destroyed.
    asset->objectsToDestroy.resize(2);
    asset->objectsToDestroy[0].objectReference.exposedName = "barrel";
    Director(asset, 1.0);
    director->SetReferenceValue("barrel", barrel.As<Engine::Object>());
    At(0.5);
    Engine::Application::Step(0.02);
    EXPECT_FALSE(barrel);
}

TEST_F(TimelineClipTest, NotificationTriggerSendsTheTimelineEndWithTheDirectorsName) {
    const Engine::Ref<TestInitialiser> initialiser = Engine::SceneObject::Create("Initialiser")->AddComponent<TestInitialiser>();
    // Lets the initialiser run a frame before its notification manager is used.
    Engine::Application::Step(0.02);
    std::vector<std::string> heard;
    Listener listener;
    initialiser->NotificationManager()->Listen<NotificationTimelineEnd>(
        &listener, Engine::Action<NotificationTimelineEnd&>([&](NotificationTimelineEnd& n) { heard.push_back(n.timelineId); }));
    const auto asset = Engine::DataObject::CreateInstance<NotificationTriggerPlayableAsset>();
    asset->initialiser.exposedName = "initialiser";
    asset->notification = NotificationTriggerPlayableAsset::NotificationType::TimelineEnd;
    Director(asset, 1.0);
    director->SetReferenceValue("initialiser", initialiser.As<Engine::Object>());
    At(0.5);
    // The id is the name that Director gives its scene object, and the single entry shows that the
    // notification was sent once.
    EXPECT_EQ(heard, std::vector<std::string>{"intro"});
    // The listener is a local variable, so it has to be removed before it goes out of scope.
    initialiser->NotificationManager()->StopListener(&listener);
}

} // namespace TimelineClipTesting

namespace TimelineClipTesting {

/// An animator stand-in that records what it was asked.
class TestAnimator : public Engine::Behaviour, public ITimelineAnimator {
    ENGINE_COMPONENT(TestAnimator, Engine::Behaviour)

public:
    void Play(const std::string& stateName, int layer, float normalizedTime) override {
        // std::to_string writes a float with six decimals, so a normalised time of 1 is recorded
        // as "1.000000".
        calls.push_back("play " + stateName + " " + std::to_string(layer) + " " + std::to_string(normalizedTime));
    }
    void Update(float deltaTime) override { calls.push_back("update " + std::to_string(deltaTime)); }
    std::vector<std::string> calls;
};

Engine::Registry& AnimatorRegistry() {
    static Engine::Registry registry;
    static const bool ready = (TestSupport::SealServicesTestRegistry(registry, [](Engine::Registry& r) {
        r.Class<TestAnimator>("Test.TestAnimator");
    }), true);
    static_cast<void>(ready);
    return registry;
}

TEST(SetAnimatorStateClip, ForcesEndPosesInOrderAndDisablesWhenAsked) {
    // This test has no fixture, so the scope, the log guard and the engine are locals, in the
    // order that TimelineClipTest uses.
    Engine::Registry::Scope scope{AnimatorRegistry()};
    TestSupport::LoggerStateGuard logger;
    Engine::TestEngine engine;
    const Engine::Ref<Engine::SceneObject> actor = Engine::SceneObject::Create("Actor");
    // Starts inactive, so that the clip has to activate the actor before it can set a pose.
    actor->SetActive(false);
    const auto animator = actor->AddComponent<TestAnimator>();
    const auto asset = Engine::DataObject::CreateInstance<SetAnimatorStatePlayableAsset>();
    // The first and third entries share one animator, and the second is bound to nothing. This
    // shows that an unresolved entry is skipped and that the third still plays after the first
    // asked for disabling.
    asset->animatorStates.resize(3);
    asset->animatorStates[0].animator.exposedName = "actor";
    asset->animatorStates[0].stateName = "Open";
    asset->animatorStates[0].layer = 1;
    asset->animatorStates[0].setAndDisable = true;
    asset->animatorStates[1].animator.exposedName = "missing";
    asset->animatorStates[2].animator.exposedName = "actor";
    asset->OnValidate();  // the third copied nothing from the second: it keeps its name
    EXPECT_EQ(asset->animatorStates[2].animator.exposedName, "actor");
    // Passing push_back an element of the same vector is allowed by the standard library, even
    // when the vector has to grow.
    asset->animatorStates.push_back(asset->animatorStates[2]);
    asset->OnValidate();  // a copy of the entry before it loses the shared name
    EXPECT_EQ(asset->animatorStates[3].animator.exposedName, "");
    // OnValidate brings this count up to the number of entries it has just checked.
    EXPECT_EQ(asset->arraySize, 4);
    // The copy has done its work; without it the clip runs the three entries that the expected
    // calls are based on.
    asset->animatorStates.pop_back();
    asset->animatorStates[2].stateName = "Idle";

    const Engine::Ref<Engine::TimelineAsset> timeline = Engine::TimelineAsset::Create();
    timeline->AddClip(asset, 0.0, 1.0);
    const auto director = Engine::SceneObject::Create("intro")->AddComponent<Engine::PlayableDirector>();
    director->SetPlayOnAwake(false);
    director->SetPlayableAsset(timeline);
    director->SetReferenceValue("actor", animator.As<Engine::Object>());
    // No time has been set, so this evaluates at 0, where the clip starts.
    director->Evaluate();
    EXPECT_TRUE(actor->activeSelf());
    // A normalised time of 1 is the end of the state, and the Update that follows makes the
    // animator take that pose without waiting for a frame. The second entry leaves no trace, and
    // the third uses layer 0, which it never set.
    EXPECT_EQ(animator->calls, (std::vector<std::string>{"play Open 1 1.000000", "update 1.000000", "play Idle 0 1.000000", "update 1.000000"}));
    // The first entry's request to disable holds at the end, after both poses were recorded.
    EXPECT_FALSE(animator->enabled());
}

} // namespace TimelineClipTesting
