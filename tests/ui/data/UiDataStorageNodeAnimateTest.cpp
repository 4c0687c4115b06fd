// The UI's playback clock and the animator node: the state machine with its time on UI time steps,
// the sounds when playback turns back, the animated counts of the nodes it drives, instant runs for
// a length of 0 or less, the every-frame pass with a failing subscriber, and the animator's values.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/runtime/Application.h"
#include "framework/core/execution/EngineAsyncExecution.h"
#include "framework/core/execution/UpdateType.h"
#include "framework/core/hierarchy/HierarchyHelper.h"
#include "support/EngineErrors.h"
#include "support/RecordingLogHandler.h"
#include "support/ParamName.h"
#include "ui/data/UiDataFixture.h"
#include "ui/data/UiDataStorageNodeAnimator.h"
#include "ui/data/UiDataStorageNodeAudioClip.h"

namespace {

using namespace UiDataTesting;
using Kestrune::Ui::UiDataStorageNodeAnimator;
using Kestrune::Ui::UiDataStorageNodeAudioClip;
using State = UiDataStorageNodeAnimate::State;

// Exercises a playback clock by stepping it by hand with Advance, or by stepping whole application
// frames, and compares its normalised time, its state and the order of its events with expected
// values. The fixture owns one asset, one sound-recording manager and one event log, which the
// test bodies share. A test authors nodes, calls Initialise on the asset so they reach the
// manager, then sets a length and a state before time is stepped. The parameterised suites derive
// from the same fixture and run one sequence per table row. The last tests cover the animator
// node's values and what a runtime clone takes over from its source.
class UiDataStorageNodeAnimateTest : public UiDataTest {
protected:
    void SetUp() override {
        // The update registry's behaviour, past its first frame, so the first stepped frame runs the pass.
        Kestrune::Hierarchy::HierarchyHelper::GetChildOfKestruneRoot<Kestrune::Execution::EngineAsyncExecution>();
        // A frame of zero seconds uses up the behaviour's first frame without moving playback
        // time, so later frame counts start from a known point.
        Engine::Application::Step(0.0);
    }

    /// An animate node in the asset, initialised with the manager, logging its events.
    Engine::Ref<UiDataStorageNodeAnimate> Clock(const std::string& identifier) {
        const Engine::Ref<UiDataStorageNodeAnimate> animate = asset->Author<UiDataStorageNodeAnimate>(identifier);
        // The handlers copy the identifier because they outlive this call, while the parameter is
        // only a reference. They append to the one shared log, so the order of events between two
        // clocks can be compared as well as within one.
        animate->reachedEndOfPlaybackEvent += [this, identifier] { events.push_back(identifier + ":end"); };
        animate->reachedStartOfPlaybackEvent += [this, identifier] { events.push_back(identifier + ":start"); };
        // The flag is written out when true, which lets a test tell a change that leads nowhere
        // from an ordinary one.
        animate->stateHasChangedEvent += [this, identifier](bool inconsequential) {
            events.push_back(identifier + (inconsequential ? ":changed(true)" : ":changed"));
        };
        return animate;
    }

    Engine::Ref<TestAsset> asset = Engine::DataObject::CreateInstance<TestAsset>();
    Engine::Ref<SoundRecordingUiManager> manager = Engine::SceneObject::Create("Ui")->AddComponent<SoundRecordingUiManager>();
    // Collects entries of the form "identifier:event" in the order raised. Tests clear it between
    // phases so that an expected list covers one phase.
    std::vector<std::string> events;
};

// Walks one clock through a full run, two reversals and the no-op cases. Length 2 gives a speed of
// 1/2, so a step of 0.5 s moves the normalised time by 0.25. These values are exact in binary,
// which is why the floats are compared without a tolerance.
TEST_F(UiDataStorageNodeAnimateTest, PlaysForwardToTheEndAndBackToTheStartOnUiTimeSteps) {
    const Engine::Ref<UiDataStorageNodeAnimate> animate = Clock("open");
    asset->Initialise(manager);
    animate->SetAnimationTimeValues(2.0f);
    EXPECT_EQ(animate->PlaybackSpeed(), 0.5f);

    animate->SetAnimateState(State::Forward);
    std::vector<float> times;
    for (int step = 0; step < 4; ++step) {
        animate->Advance(0.5f);
        times.push_back(animate->NormalizedPlaybackTime());
    }
    EXPECT_EQ(times, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
    EXPECT_EQ(animate->AnimateState(), State::End);
    // A further step in End must add no event. The expected list is the change to Forward, the
    // change to End and then the end report, so the state change is announced before the end is.
    animate->Advance(0.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"open:changed", "open:changed", "open:end"})) << "the end is reported once";

    events.clear();
    animate->SetAnimateState(State::Backward);
    // From 1, a step of 1.5 s at speed 0.5 takes off 0.75 and leaves 0.25. The forward step then
    // adds 0.25, and the last backward second takes 0.5 off and lands exactly on 0, which turns
    // the state to Start.
    animate->Advance(1.5f);
    EXPECT_EQ(animate->NormalizedPlaybackTime(), 0.25f);
    animate->SetAnimateState(State::Forward);
    animate->Advance(0.5f);
    EXPECT_EQ(animate->NormalizedPlaybackTime(), 0.5f) << "a reversal continues from where it was";
    animate->SetAnimateState(State::Backward);
    animate->Advance(1.0f);
    EXPECT_EQ(animate->AnimateState(), State::Start);
    EXPECT_EQ(events, (std::vector<std::string>{"open:changed", "open:changed", "open:changed", "open:changed", "open:start"}));

    events.clear();
    animate->SetAnimateState(State::Start);
    EXPECT_TRUE(events.empty()) << "assigning the current state raises nothing";
    animate->SetAnimateState(State::End);
    // Going Forward from End has no distance left to cover, so the change is raised with its flag
    // set to true.
    animate->SetAnimateState(State::Forward);
    EXPECT_EQ(events, (std::vector<std::string>{"open:changed", "open:changed(true)"}));
    // Even a step of zero seconds completes the run, because the time already stands at 1 and
    // needs no movement to count as arrived.
    animate->Advance(0.0f);
    EXPECT_EQ(animate->AnimateState(), State::End) << "time 1 reaches the end again";
}

// One playback scenario: the settings, the starting point, the steps to take and the outcome
// expected after the last step.
struct TimeRow {
    const char* name;
    float length;  // below 0: never given
    float timeScale;
    bool looping;
    // Normalised time from 0 to 1, not seconds.
    float startTime;
    State state;
    // Seconds, with one Advance call per entry.
    std::vector<float> steps;
    float time;
    State endState;
    // Holds what the steps raise; events from the preparation are dropped before them.
    std::vector<std::string> events;
};

class UiDataStorageNodeAnimateTimes : public UiDataStorageNodeAnimateTest, public ::testing::WithParamInterface<TimeRow> {};

// Prepares a clock from the row, runs its steps and compares time, state and events. The settings
// are applied after Initialise and before the first step.
TEST_P(UiDataStorageNodeAnimateTimes, AdvancesByTheStepTimesSpeedAndScale) {
    const TimeRow& row = GetParam();
    const Engine::Ref<UiDataStorageNodeAnimate> animate = Clock("clock");
    asset->Initialise(manager);
    // The value -100 alone skips the call, leaving the clock without a length. The row with -1
    // does pass its negative length on, and expects it to finish at once.
    if (row.length != -100.0f) animate->SetAnimationTimeValues(row.length);
    animate->SetAnimationTimeScale(row.timeScale);
    animate->looping = row.looping;
    // The state has to be set before the time: in Start the clock reads 0 whatever time was set,
    // so the row's start time would not show there.
    animate->SetAnimateState(row.state);
    animate->SetNormalizedPlaybackTime(row.startTime);
    // Entering the row's state has already raised a change, which is not part of the row's
    // expectation.
    events.clear();
    for (float step : row.steps) animate->Advance(step);
    // The tolerance absorbs float rounding in sums such as 0.9 + 0.3 - 1.
    EXPECT_NEAR(animate->NormalizedPlaybackTime(), row.time, 1e-6f);
    // Guards the rows with no usable length and a step of 0: an infinite speed multiplied by zero
    // seconds would give NaN, which would then spread into later times.
    EXPECT_FALSE(std::isnan(animate->NormalizedPlaybackTime()));
    EXPECT_EQ(animate->AnimateState(), row.endState);
    EXPECT_EQ(events, row.events);
}

const TimeRow timeRows[] = {
    {"WithoutLengthStaysPut", -100.0f, 1.0f, false, 0.3f, State::Forward, {1.0f, 1.0f}, 0.3f, State::Forward, {}},
    {"TimeScaleTwoHalvesTheRun", 2.0f, 2.0f, false, 0.0f, State::Forward, {0.5f, 0.5f}, 1.0f, State::End, {"clock:changed", "clock:end"}},
    {"LoopingForwardWraps", 1.0f, 1.0f, true, 0.9f, State::Forward, {0.3f}, 0.2f, State::Forward, {}},
    {"LoopingBackwardWraps", 1.0f, 1.0f, true, 0.1f, State::Backward, {0.3f}, 0.8f, State::Backward, {}},
    {"LengthZeroEndsAtOnce", 0.0f, 1.0f, false, 0.0f, State::Forward, {0.0f}, 1.0f, State::End, {"clock:changed", "clock:end"}},
    {"LengthZeroLoopingStillEnds", 0.0f, 1.0f, true, 0.4f, State::Forward, {0.02f}, 1.0f, State::End, {"clock:changed", "clock:end"}},
    {"NegativeLengthBackwardStartsAtOnce", -1.0f, 1.0f, false, 0.5f, State::Backward, {0.02f}, 0.0f, State::Start,
     {"clock:changed", "clock:start"}},
    {"LengthTooShortForASpeedEndsAtOnce", 1e-45f, 1.0f, false, 0.0f, State::Forward, {0.0f}, 1.0f, State::End, {"clock:changed", "clock:end"}},
};

INSTANTIATE_TEST_SUITE_P(Rows, UiDataStorageNodeAnimateTimes, ::testing::ValuesIn(timeRows), TestSupport::RowName{});

// The two resting states fix the reported time by themselves: Start reads 0 although 0.4 was set,
// and End reads 1 although no length was ever given.
TEST_F(UiDataStorageNodeAnimateTest, WithoutLengthEndStillReportsTimeOne) {
    const Engine::Ref<UiDataStorageNodeAnimate> animate = Clock("clock");
    asset->Initialise(manager);
    animate->SetNormalizedPlaybackTime(0.4f);
    EXPECT_EQ(animate->NormalizedPlaybackTime(), 0.0f) << "Start reads 0";
    animate->SetAnimateState(State::End);
    EXPECT_EQ(animate->NormalizedPlaybackTime(), 1.0f);
    // A length of 0 has no finite reciprocal, so the speed is reported as 0, and code that
    // multiplies by it gets no infinity.
    animate->SetAnimationTimeValues(0.0f);
    EXPECT_EQ(animate->AnimationLength(), 0.0f);
    EXPECT_EQ(animate->PlaybackSpeed(), 0.0f) << "no infinite speed";
}

// A sequence of state assignments and the clip names expected to be played, in order.
struct SoundRow {
    const char* name;
    std::vector<State> states;
    std::vector<std::string> sounds;
};

class UiDataStorageNodeAnimateSounds : public UiDataStorageNodeAnimateTest, public ::testing::WithParamInterface<SoundRow> {};

// Gives the two directions differently named clips, then replays the row's assignments. The clips
// are set before Initialise.
TEST_P(UiDataStorageNodeAnimateSounds, PlayWhenPlaybackTurnsBackAfterTheStateBefore) {
    const Engine::Ref<UiDataStorageNodeAnimate> animate = asset->Author<UiDataStorageNodeAnimate>("open");
    animate->forwardAudio = asset->Author<UiDataStorageNodeAudioClip>("whoosh");
    animate->forwardAudio->audioClipProperties.clipName = "forward";
    animate->backwardAudio = asset->Author<UiDataStorageNodeAudioClip>("swoosh");
    animate->backwardAudio->audioClipProperties.clipName = "backward";
    asset->Initialise(manager);
    // No Advance is called, so the sounds can depend on the order of assignments alone and not on
    // elapsed time.
    for (State state : GetParam().states) animate->SetAnimateState(state);
    std::vector<std::string> played;
    for (const auto& clip : manager->playedClips) {
        played.push_back(clip.clipName);
        EXPECT_EQ(clip.spatialBlend, 0.0f) << "a flat sound";
    }
    EXPECT_EQ(played, GetParam().sounds);
}

// In these rows a direction sounds when the assignment two places earlier was the opposite
// direction. Forward, End, Backward plays "backward" since Forward lies two back. Start, Forward,
// Backward stays silent because Start does. Repeated assignments count too: Forward, Forward,
// Backward plays, while a second Backward after End, Backward finds End two places back and is
// silent.
const SoundRow soundRows[] = {
    {"FirstForwardIsSilent", {State::Forward}, {}},
    {"BackwardAfterACompletedRun", {State::Forward, State::End, State::Backward}, {"backward"}},
    {"BackwardAgainIsSilent", {State::Forward, State::End, State::Backward, State::Backward}, {"backward"}},
    {"ForwardAfterACompletedBackwardRun", {State::Forward, State::End, State::Backward, State::Start, State::Forward}, {"backward", "forward"}},
    {"ReversalMidwayIsSilent", {State::Start, State::Forward, State::Backward}, {}},
    {"ForwardTwiceThenBackward", {State::Forward, State::Forward, State::Backward}, {"backward"}},
};

INSTANTIATE_TEST_SUITE_P(Rows, UiDataStorageNodeAnimateSounds, ::testing::ValuesIn(soundRows), TestSupport::RowName{});

// Follows the count a clock adds to the nodes it drives: up by one while running, down again after
// it stops, and back to zero when a node leaves or shuts down.
TEST_F(UiDataStorageNodeAnimateTest, DrivesTheAnimatedCountsOfTheNodesThatListIt) {
    // The cell is authored before its clock: it registers before the clock initialises.
    const Engine::Ref<Cell> cell = asset->Author<Cell>("cell");
    const Engine::Ref<UiDataStorageNodeAnimate> animate = Clock("open");
    cell->animatorList = {animate};
    asset->Initialise(manager);
    ASSERT_EQ(animate->AffectedNodes(), (std::vector<Engine::Ref<UiDataStorageNode>>{cell}));

    // With length 10 a step of 0.1 s moves only 0.01, so the run cannot reach its end while the
    // counts are being checked.
    animate->SetAnimationTimeValues(10.0f);
    animate->SetAnimateState(State::Forward);
    for (int step = 0; step < 5; ++step) {
        animate->Advance(0.1f);
        EXPECT_EQ(cell->AnimatorReferenceCount(), 1) << "one higher, however many steps pass";
    }
    // A node that joins mid-run is counted from the next step on, never lowered below where it was.
    const Engine::Ref<Label> late = asset->Author<Label>("late");
    animate->RegisterAffectedNode(late);
    animate->Advance(0.1f);
    EXPECT_EQ(late->AnimatorReferenceCount(), 1);
    // A node that leaves mid-run takes its count back and is not changed again.
    animate->UnregisterAffectedNode(late);
    EXPECT_EQ(late->AnimatorReferenceCount(), 0);

    // Stopping does not touch the count itself; the next Advance lowers it. The node that left
    // earlier must stay at 0 there and not drop to -1.
    animate->SetAnimateState(State::End);
    EXPECT_EQ(cell->AnimatorReferenceCount(), 1) << "lowered one step after it stops";
    animate->Advance(0.1f);
    EXPECT_EQ(cell->AnimatorReferenceCount(), 0);
    EXPECT_EQ(late->AnimatorReferenceCount(), 0);

    animate->SetAnimateState(State::Backward);
    animate->Advance(0.1f);
    // Shuts the cell down while the clock is still running backward, so its count has to be given
    // back at once and the following step must not raise it again.
    cell->OnShutdown();
    EXPECT_EQ(cell->AnimatorReferenceCount(), 0);
    animate->Advance(0.1f);
    EXPECT_EQ(cell->AnimatorReferenceCount(), 0) << "a shut-down node is no longer driven";
}

// Runs two clocks through application frames instead of Advance, with a subscriber of the first
// one throwing at the end of its run.
TEST_F(UiDataStorageNodeAnimateTest, RunsOnTheFramePassAndOneFailingSubscriberStopsNoOtherClock) {
    TestSupport::RecordingLogHandler log;
    const auto installed = log.Install();
    const Engine::Ref<UiDataStorageNodeAnimate> failing = Clock("failing");
    const Engine::Ref<UiDataStorageNodeAnimate> other = Clock("other");
    // Added after the recording handler from Clock, so "failing:end" is already logged when the
    // exception is thrown.
    failing->reachedEndOfPlaybackEvent += [] { throw Engine::InvalidOperationException("subscriber failed"); };
    asset->Initialise(manager);
    EXPECT_TRUE(other->IsRegisteredForUpdate(Kestrune::Execution::UpdateType::Update));
    for (const auto& animate : {failing, other}) {
        // Length 0.25 gives speed 4, so a frame of 0.0625 s moves 0.25. Three frames reach 0.75
        // and the fourth completes both runs.
        animate->SetAnimationTimeValues(0.25f);
        animate->SetAnimateState(State::Forward);
    }
    events.clear();
    // 0.0625 s frames (below the 1/15 s cap): four frames make the quarter of a second.
    for (int frame = 0; frame < 3; ++frame) Engine::Application::Step(0.0625);
    EXPECT_EQ(other->NormalizedPlaybackTime(), 0.75f);
    Engine::Application::Step(0.0625);

    EXPECT_EQ(failing->AnimateState(), State::End);
    EXPECT_EQ(other->AnimateState(), State::End);
    // The failing clock comes first in the pass, so the entries of the other one after it show
    // that the exception did not cut the pass short.
    EXPECT_EQ(events, (std::vector<std::string>{"failing:changed", "failing:end", "other:changed", "other:end"}));
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"InvalidOperationException: subscriber failed"}));
    EXPECT_TRUE(TestSupport::EngineErrorMessages().empty()) << "the pass itself went on";
    EXPECT_TRUE(failing->IsRegisteredForUpdate(Kestrune::Execution::UpdateType::Update));

    asset->Shutdown();
    EXPECT_FALSE(other->IsRegisteredForUpdate(Kestrune::Execution::UpdateType::Update));
    // One frame at this speed would take a running clock from 1 to 0.75, so a time that still
    // reads 1 shows the frame pass no longer reaches it.
    other->SetAnimateState(State::Backward);
    events.clear();
    Engine::Application::Step(0.0625);
    EXPECT_EQ(other->NormalizedPlaybackTime(), 1.0f) << "a shut-down clock no longer runs";
    EXPECT_TRUE(events.empty()) << "its events were cleared";
}

// Contrasts values that notify on assignment with values that notify on change, then checks that a
// clone takes over neither current values nor subscribers.
TEST_F(UiDataStorageNodeAnimateTest, AnimatorValuesRaiseOnEveryAssignmentAndStateCompleteReachesSubscribers) {
    const Engine::Ref<UiDataStorageNodeAnimator> animator = asset->Author<UiDataStorageNodeAnimator>("door");
    const Engine::Ref<SharedNumber> layer = asset->Author<SharedNumber>("layer");
    layer->value = 2;
    layer->used = true;
    // The value is bound to another node, so reading it later yields that node's 2 without a
    // direct assignment.
    animator->layerToCheckValue.referenceValue = layer;
    asset->Initialise(manager);

    int triggers = 0;
    animator->triggerValue.onAssigned += [&triggers](const std::string&, const std::string&) { ++triggers; };
    animator->triggerValue.SetValue("Open");
    animator->triggerValue.SetValue("Open");
    EXPECT_EQ(triggers, 2) << "a trigger fires on every assignment, also of the same name";
    int boolChanges = 0;
    animator->stringBoolValue.onChanged += [&boolChanges](const auto&, const auto&) { ++boolChanges; };
    animator->stringBoolValue.SetValue({"Visible", true});
    animator->stringBoolValue.SetValue({"Visible", true});
    // The first pair differs from the initial one and counts, its repeat does not, and this one
    // counts for its new name alone, which makes two changes.
    animator->stringBoolValue.SetValue({"Hidden", true});
    EXPECT_EQ(boolChanges, 2) << "a pair changes when its name or its value does";
    animator->stringFloatValue.SetValue({"Blend", 0.5f});
    EXPECT_EQ(animator->stringFloatValue.Value().Value, 0.5f);
    EXPECT_EQ(animator->layerToCheckValue.Value(), 2);

    int completions = 0;
    animator->stateComplete += [&completions] { ++completions; };
    animator->StateComplete();
    EXPECT_EQ(completions, 1);

    UiDataStorageNode::ReferenceMap map;
    const Engine::Ref<SharedNumber> layerClone = asset->AddNode<SharedNumber>(map, layer, "row");
    // The mapping must be in place before RemapReferences, which looks up the clone's references
    // in it to swap the original layer for the cloned one.
    map.AddMapping(layer, layerClone);
    const Engine::Ref<UiDataStorageNodeAnimator> clone = asset->AddNode<UiDataStorageNodeAnimator>(map, animator, "row");
    clone->RemapReferences(map);
    EXPECT_EQ(clone->layerToCheckValue.referenceValue, Engine::Ref<UiDataStorageNode>(layerClone));
    EXPECT_FALSE(clone->triggerValue.Assigned()) << "no current value copied";
    clone->StateComplete();
    EXPECT_EQ(completions, 1) << "no subscriber copied";
}

// A clone copies configuration such as looping but not the running state: the source is in Forward
// with a length set, while the clone is in Start with no essential values set.
TEST_F(UiDataStorageNodeAnimateTest, ACloneFollowsItsClonedSoundsAndStartsFromStart) {
    const Engine::Ref<UiDataStorageNodeAnimate> animate = asset->Author<UiDataStorageNodeAnimate>("open");
    const Engine::Ref<UiDataStorageNodeAudioClip> sound = asset->Author<UiDataStorageNodeAudioClip>("sound");
    const Engine::Ref<UiDataStorageNodeAudioClip> shared = asset->Author<UiDataStorageNodeAudioClip>("shared");
    animate->forwardAudio = sound;
    animate->backwardAudio = shared;
    animate->looping = true;
    asset->Initialise(manager);
    animate->SetAnimationTimeValues(1.0f);
    animate->SetAnimateState(State::Forward);

    UiDataStorageNode::ReferenceMap map;
    const Engine::Ref<UiDataStorageNodeAudioClip> soundClone = asset->AddNode<UiDataStorageNodeAudioClip>(map, sound, "row");
    // Only this sound gets a mapping. The other clip has none, so the clone goes on using the same
    // node as its source.
    map.AddMapping(sound, soundClone);
    const Engine::Ref<UiDataStorageNodeAnimate> clone = asset->AddNode<UiDataStorageNodeAnimate>(map, animate, "row");
    map.AddMapping(animate, clone);
    clone->RemapReferences(map);
    EXPECT_EQ(clone->forwardAudio, soundClone);
    EXPECT_EQ(clone->backwardAudio, shared);
    EXPECT_TRUE(clone->looping);
    EXPECT_EQ(clone->AnimateState(), State::Start);
    EXPECT_FALSE(clone->HasHadEssentialValuesSet());
    // The asset is already initialised, so a node added now is registered for updates without
    // another Initialise call.
    EXPECT_TRUE(clone->IsRegisteredForUpdate(Kestrune::Execution::UpdateType::Update));
    asset->RemoveNode(Engine::TypeOf<UiDataStorageNodeAnimate>(), clone);
}

} // namespace
