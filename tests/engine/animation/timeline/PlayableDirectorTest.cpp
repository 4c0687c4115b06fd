/*
 * Checks which callbacks a director gives the clips of a timeline, in what order and at which clip
 * time. A recording asset stands in for a real clip: the director asks it for a behaviour, and the
 * behaviour appends a line of text to one shared log for each callback it gets. The tests drive
 * the director through play, pause, seeking, looping, stopping and destruction, then take the log
 * and compare it whole, so an extra, missing or reordered call fails. The log must be emptied
 * between checks, which taking it does.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/timeline/ExposedReference.h"
#include "engine/animation/timeline/PlayableAsset.h"
#include "engine/animation/timeline/PlayableBehaviour.h"
#include "engine/animation/timeline/PlayableDirector.h"
#include "engine/animation/timeline/TimelineAsset.h"
#include "engine/lang/Registry.h"
#include "engine/lang/Text.h"
#include "engine/object/SceneObject.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/EngineFixture.h"
#include "support/TestData.h"

namespace TimelineTesting {

using Strings = std::vector<std::string>;

// A function-local static gives the assets, the behaviours and the fixture one and the same list,
// created on first use. It outlives a single test, so the fixture has to clear it.
inline Strings& Calls() {
    static Strings calls;
    return calls;
}

/// Records every call as "<tag> <call> <clip time>[ hand]".
class RecordingBehaviour : public Engine::PlayableBehaviour {
public:
    std::string tag;
    bool stopDirectorOnStart = false;

    void OnClipStart(const Engine::ClipFrameInfo& info) override {
        Record("start", info);
        // Stops the director from inside its own callback, while it is still working through its
        // clips. The start line is logged first, so it precedes whatever the stop triggers.
        if (stopDirectorOnStart) info.director->Stop();
    }
    void OnFrame(const Engine::ClipFrameInfo& info) override { Record("frame", info); }
    void OnClipStop(const Engine::ClipFrameInfo& info) override { Record("stop", info); }
    // No frame info is passed here, so the line carries no time: "A destroyed".
    void OnDestruction() override { Calls().push_back(tag + " destroyed"); }

private:
    void Record(const char* call, const Engine::ClipFrameInfo& info) {
        // Time 0.25 reached through Evaluate() gives "A frame 0.25 hand"; the same time reached by
        // playing gives "A frame 0.25".
        Calls().push_back(tag + " " + call + " " + Engine::Text::ToString(info.time) + (info.evaluatedByHand ? " hand" : ""));
    }
};

class RecordingAsset : public Engine::PlayableAsset {
    ENGINE_REFLECTED(RecordingAsset, Engine::PlayableAsset)
    static void Reflect(Engine::TypeBuilder<RecordingAsset>& builder) {
        // Only these two fields are reflected; stopDirectorOnStart is left out and can be set from
        // code alone.
        builder.Field("tag", &RecordingAsset::tag);
        builder.Field("target", &RecordingAsset::target);
    }

public:
    std::string tag;
    Engine::ExposedReference target;
    bool stopDirectorOnStart = false;

    // Logs the build before the behaviour exists, so the log also shows when the director builds
    // its clips. The settings are copied into the behaviour, so changing the asset afterwards does
    // not reach one already built.
    std::shared_ptr<Engine::PlayableBehaviour> CreatePlayable(Engine::PlayableDirector& director) override {
        // The reference is looked up through the director, so one asset can point at different
        // objects under different directors. An unresolved target only drops the " for ..." part
        // of the line.
        const Engine::Ref<Engine::SceneObject> resolved = target.Resolve<Engine::SceneObject>(director);
        Calls().push_back(tag + " built by " + director.sceneObject()->name() + (resolved ? " for " + resolved->name() : ""));
        auto behaviour = std::make_shared<RecordingBehaviour>();
        behaviour->tag = tag;
        behaviour->stopDirectorOnStart = stopDirectorOnStart;
        return behaviour;
    }
};

} // namespace TimelineTesting

namespace {

using namespace Engine;
using TimelineTesting::Calls;
using TimelineTesting::RecordingAsset;
using Strings = std::vector<std::string>;

class Timeline : public EngineTesting::EngineTest {
protected:
    void RegisterTypes(Registry& registry) override { registry.Class<RecordingAsset>("Test.RecordingAsset"); }
    void SetUp() override {
        EngineTest::SetUp();
        // Base teardown may still destroy behaviours after TearDown has cleared the log, so it is
        // cleared again here before a test starts.
        Calls().clear();
    }
    void TearDown() override {
        Calls().clear();
        EngineTest::TearDown();
    }

    static Ref<RecordingAsset> Clip(const std::string& tag) {
        const Ref<RecordingAsset> asset = DataObject::CreateInstance<RecordingAsset>();
        asset->tag = tag;
        return asset;
    }
    /// A director on an inactive object named "intro", so that it does not play by itself.
    static Ref<PlayableDirector> MakeDirector(const Ref<TimelineAsset>& timeline) {
        const Ref<SceneObject> object = SceneObject::Create("intro");
        // The object stays inactive until the director is configured; otherwise the component
        // would go live before play on awake is switched off. It is active again on return.
        object->SetActive(false);
        const Ref<PlayableDirector> director = object->AddComponent<PlayableDirector>();
        director->SetPlayOnAwake(false);
        director->SetPlayableAsset(timeline);
        object->SetActive(true);
        return director;
    }
    // Moves the log out and leaves it empty, so each expectation lists only the calls since the
    // previous Take().
    static Strings Take() { return std::exchange(Calls(), {}); }
};

TEST_F(Timeline, ClipsGetTheirCallsAtTheirTimes) {
    Resources::Initialise(TestSupport::TestData() / "engine");
    const Ref<TimelineAsset> timeline = Resources::Load<TimelineAsset>("Timelines/intro");
    ASSERT_TRUE(timeline);
    EXPECT_DOUBLE_EQ(timeline->duration(), 1.5);
    const Ref<PlayableDirector> director = MakeDirector(timeline);
    // Set before Play(), because the clips are built there and resolve their references while
    // being built.
    director->SetReferenceValue("door", SceneObject::Create("Gate").As<Object>());
    int stops = 0;
    director->stopped.Add([&](const Ref<PlayableDirector>&) { ++stops; });

    director->Play();
    // The three clips are built before the first one starts, and time 0 already gets its frame
    // inside Play(), without waiting for a step. Steps of 0.25 are exact in binary, so the times
    // compare as text.
    EXPECT_EQ(Take(), (Strings{"A built by intro for Gate", "B built by intro", "C built by intro", "A start 0", "A frame 0"}));
    Application::Step(0.25);
    EXPECT_EQ(Take(), (Strings{"A frame 0.25"}));
    Application::Step(0.25);
    EXPECT_EQ(Take(), (Strings{"A frame 0.5", "B start 0", "B frame 0"}));
    Application::Step(0.25);
    Application::Step(0.25);
    // Two steps in one log: 0.75 gives the first two lines, 1.0 the others. A clip's end is
    // exclusive in mid-timeline, so A stops at 1 without a frame there.
    EXPECT_EQ(Take(), (Strings{"A frame 0.75", "B frame 0.25", "A stop 1", "B frame 0.5"}));
    // The flash lies wholly inside this step: it still starts, has its frame and stops.
    Application::Step(0.25);
    EXPECT_EQ(Take(), (Strings{"B frame 0.75", "C start 0.125", "C frame 0.125", "C stop 0.125"}));
    // The end: the last frame with the clips ending there, then the stop (extrapolation None).
    Application::Step(0.25);
    EXPECT_EQ(Take(), (Strings{"B frame 1", "B stop 1", "A destroyed", "B destroyed", "C destroyed"}));
    EXPECT_EQ(director->state(), PlayState::Paused);
    EXPECT_EQ(director->time(), 0.0);
    EXPECT_EQ(stops, 1);
    // One more step shows that a director which has run out makes no further calls.
    Application::Step(0.25);
    EXPECT_TRUE(Take().empty());
}

TEST_F(Timeline, PauseResumeHoldLoopAndEvaluationByHand) {
    const Ref<TimelineAsset> timeline = TimelineAsset::Create();
    timeline->AddClip(Clip("A"), 0.0, 1.0);
    timeline->AddClip(Clip("B"), 0.5, 0.5);
    const Ref<PlayableDirector> director = MakeDirector(timeline);

    director->SetTime(0.5);
    director->Evaluate();
    // B begins at 0.5, so the timeline time 0.5 is clip time 0.5 for A and 0 for B.
    EXPECT_EQ(Take(), (Strings{"A built by intro", "B built by intro", "A start 0.5 hand", "A frame 0.5 hand", "B start 0 hand",
                               "B frame 0 hand"}));
    director->SetTime(0.25);
    director->Evaluate();
    // Seeking back before B's start stops B, and the time it reports is 0, not -0.25.
    EXPECT_EQ(Take(), (Strings{"A frame 0.25 hand", "B stop 0 hand"}));

    director->SetExtrapolationMode(DirectorWrapMode::Hold);
    director->Play();
    // A was already started by the evaluation by hand, so Play() sends a frame and no second
    // start.
    EXPECT_EQ(Take(), (Strings{"A frame 0.25"}));
    director->Pause();
    EXPECT_EQ(Take(), (Strings{"A stop 0.25"}));
    Application::Step(0.25);
    EXPECT_TRUE(Take().empty()) << "a paused director keeps its time";
    director->Play();
    for (int frame = 0; frame < 3; ++frame) Application::Step(0.25);
    // The first two lines come from Play() and the rest from steps to 0.5, 0.75 and 1. Pausing had
    // stopped A, so it starts anew, at the kept time 0.25.
    EXPECT_EQ(Take(), (Strings{"A start 0.25", "A frame 0.25", "A frame 0.5", "B start 0", "B frame 0", "A frame 0.75",
                               "B frame 0.25", "A frame 1", "B frame 0.5"}));
    Application::Step(0.25);
    EXPECT_EQ(Take(), (Strings{"A frame 1", "B frame 0.5"})) << "Hold keeps the last frame";
    EXPECT_EQ(director->state(), PlayState::Playing);

    // Disabling pauses, enabling resumes.
    director->SetEnabled(false);
    EXPECT_EQ(Take(), (Strings{"A stop 1", "B stop 0.5"}));
    director->SetEnabled(true);
    EXPECT_EQ(Take(), (Strings{"A start 1", "A frame 1", "B start 0.5", "B frame 0.5"}));

    director->SetExtrapolationMode(DirectorWrapMode::Loop);
    Application::Step(0.25);
    // From 1 the step reaches 1.25, which wraps to 0.25. The old lap is closed with a last frame
    // and stops at its end before A starts in the new one; B begins at 0.5 and is not reached yet.
    EXPECT_EQ(Take(), (Strings{"A frame 1", "B frame 0.5", "A stop 1", "B stop 0.5", "A start 0.25", "A frame 0.25"}));
    EXPECT_DOUBLE_EQ(director->time(), 0.25);
}

TEST_F(Timeline, ABehaviourThatStopsTheDirectorEndsTheEvaluation) {
    const Ref<TimelineAsset> timeline = TimelineAsset::Create();
    const Ref<RecordingAsset> stopper = Clip("A");
    stopper->stopDirectorOnStart = true;
    timeline->AddClip(stopper, 0.0, 1.0);
    timeline->AddClip(Clip("B"), 0.0, 1.0);
    const Ref<PlayableDirector> director = MakeDirector(timeline);
    director->Play();
    // The stop takes effect at once: A gets no frame and B never starts. A still gets its matching
    // stop, and both are destroyed because both had been built.
    EXPECT_EQ(Take(), (Strings{"A built by intro", "B built by intro", "A start 0", "A stop 0", "A destroyed", "B destroyed"}));
    EXPECT_EQ(director->state(), PlayState::Paused);
    EXPECT_TRUE(Application::Errors().empty());
}

TEST_F(Timeline, PlayOnAwakePlaysAndDestroyingTheDirectorEndsItsClips) {
    const Ref<TimelineAsset> timeline = TimelineAsset::Create();
    timeline->AddClip(Clip("A"), 0.0, 2.0);
    const Ref<SceneObject> object = SceneObject::Create("intro");
    object->SetActive(false);
    const Ref<PlayableDirector> director = object->AddComponent<PlayableDirector>();
    director->SetPlayableAsset(timeline);
    object->SetActive(true);
    // Play on awake is left at its default here, so activating the object is enough to start
    // playing.
    EXPECT_EQ(director->state(), PlayState::Playing);
    Object::DestroyImmediate(object);
    // Destroying the object closes the running clip properly: a stop at the last time, then the
    // destruction.
    EXPECT_EQ(Take(), (Strings{"A built by intro", "A start 0", "A frame 0", "A stop 0", "A destroyed"}));
}

} // namespace
