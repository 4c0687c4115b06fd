// The bounce binding on the authored clips: an animation named in the node plays its clip once from
// the start, the restart pulse replays it, clearing or a clip-less animation stops it in the rest
// pose, a started clip that stops raises finishedAction, and the clip follows UI time whatever the
// game's time scale.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/clips/Animation.h"
#include "engine/animation/clips/AnimationState.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Time.h"
#include "support/TestData.h"
#include "ui/data/UiDataFixture.h"
#include "ui/widgets/UiBouncePopulator.h"
#include "ui/widgets/UiDataStorageNodeBounce.h"

namespace {

using Engine::Ref;
using Template::UiBouncePopulator;
using Template::UiDataStorageNodeBounce;
using Animation = UiDataStorageNodeBounce::Animation;

// Each test shares one bounce node: Make binds a populator to it, the test changes the node, and
// NextFrame lets the populator react. The expected clip times show that one NextFrame advances UI
// time by 0.02 s, and finished counts how often the node reported an end.
class BounceTest : public UiDataTesting::RunningUiManagerTest {
protected:
    void SetUp() override {
        RunningUiManagerTest::SetUp();
        // Climbs two levels from the test data path to reach the assets folder beside its parent,
        // because ClipPath yields resource paths below that root.
        Engine::Resources::Initialise(TestSupport::TestData().parent_path().parent_path() / "assets");
        // The node is authored before the asset is initialised with the manager, so that the
        // initialisation covers it too.
        bounce = asset->Author<UiDataStorageNodeBounce>("bounce");
        asset->Initialise(manager);
        bounce->finishedAction += [this] { ++finished; };
    }
    // The time scale is global and one test leaves it at 0, so it is put back before the next test
    // runs.
    void TearDown() override { Engine::Time::SetTimeScale(1.0f); }

    // The object stays inactive until bounceData is set, so the populator finds its node on its
    // first enable. The closing frame lets it settle before a test changes the node.
    Ref<UiBouncePopulator> Make(bool withOwnAnimation = false) {
        const Ref<Engine::SceneObject> object = Engine::SceneObject::Create("Counter");
        object->SetActive(false);
        // Added before the populator, so that the populator meets an Animation component already
        // in place.
        if (withOwnAnimation) object->AddComponent<Engine::Animation>();
        const Ref<UiBouncePopulator> populator = object->AddComponent<UiBouncePopulator>();
        populator->bounceData = bounce;
        object->SetActive(true);
        NextFrame();
        return populator;
    }

    // Returns -1 when the component has no state for the clip, which cannot be mistaken for the
    // time 0 of a clip at its start.
    static float ClipTime(const Ref<UiBouncePopulator>& populator, Animation animation) {
        const Engine::AnimationState* state = populator->AnimationBehaviour()->GetState(UiBouncePopulator::ClipName(animation));
        return state != nullptr ? state->time() : -1.0f;
    }

    Ref<UiDataStorageNodeBounce> bounce;
    int finished = 0;
};

TEST_F(BounceTest, ClipNamesAndTheAuthoredClips) {
    EXPECT_EQ(UiBouncePopulator::ClipPath(Animation::SassyWiggle), "Animation/animation_bounce_sassywiggle");
    const Ref<UiBouncePopulator> populator = Make();
    // Every animation but None has a clip; a component already on the object is the one used.
    EXPECT_EQ(populator->AnimationBehaviour()->GetClipCount(), 6);
    const Ref<UiBouncePopulator> reusing = Make(true);
    EXPECT_EQ(reusing->sceneObject()->GetComponents<Engine::Animation>().size(), 1u);
    // The node alone decides what plays, so a reused component must not start a clip by itself
    // when enabled.
    EXPECT_FALSE(reusing->AnimationBehaviour()->playAutomatically());
}

TEST_F(BounceTest, TheSameAnimationDoesNotRestartButTheRestartPulseDoesOnce) {
    const Ref<UiBouncePopulator> populator = Make();
    bounce->animation.SetValue(Animation::Highlight);
    NextFrame();
    NextFrame();
    NextFrame();
    // Three frames of 0.02 s give 0.06, so the clip already advances in the frame that follows the
    // change.
    EXPECT_NEAR(ClipTime(populator, Animation::Highlight), 0.06f, 1e-4f);
    bounce->animation.SetValue(Animation::Highlight);
    NextFrame();
    // The fourth frame continues to 0.08, whereas a restart would show 0.02 here.
    EXPECT_NEAR(ClipTime(populator, Animation::Highlight), 0.08f, 1e-4f) << "setting it again is no restart";

    // Both triggers fall in the same frame and must merge into one pulse. If the second were kept
    // for later, the frame after the restart would show 0.02 again instead of 0.04.
    bounce->Trigger();
    bounce->Trigger();
    NextFrame();
    EXPECT_NEAR(ClipTime(populator, Animation::Highlight), 0.02f, 1e-4f) << "restarted from the beginning";
    EXPECT_FALSE(bounce->Restart()) << "the pulse lasts one frame";
    NextFrame();
    EXPECT_NEAR(ClipTime(populator, Animation::Highlight), 0.04f, 1e-4f) << "two triggers, one restart";
    // A restart cuts the running clip short but does not count as an end.
    EXPECT_EQ(finished, 0);
}

TEST_F(BounceTest, ClearingOrAClipLessAnimationStopsInTheRestPoseAndReportsTheEnd) {
    const Ref<UiBouncePopulator> populator = Make();
    const Ref<Engine::Transform> moved = populator->transform();
    bounce->animation.SetValue(Animation::Default);
    NextFrame();
    NextFrame();
    // The clip has visibly scaled the object by now, so the later scale of exactly 1 proves a
    // return to the rest pose and not just a clip that never moved it.
    EXPECT_GT(moved->localScale().x, 1.0f);
    bounce->animation.Unset();
    NextFrame();
    EXPECT_FALSE(populator->AnimationBehaviour()->isPlaying());
    EXPECT_FLOAT_EQ(moved->localScale().x, 1.0f);
    EXPECT_EQ(finished, 1);

    bounce->animation.SetValue(Animation::Wiggle);
    NextFrame();
    bounce->animation.SetValue(Animation::None);
    NextFrame();
    EXPECT_FALSE(populator->AnimationBehaviour()->isPlaying());
    EXPECT_EQ(finished, 2) << "the running wiggle ended";
    NextFrame();
    EXPECT_EQ(finished, 2) << "nothing was started, so nothing ends";

    // A clip that plays to its end reports it once.
    bounce->animation.SetValue(Animation::Default);
    // Thirty frames are 0.6 s, enough for the clip to end and for a repeated report to show up as
    // a count above 3.
    for (int frame = 0; frame < 30; ++frame) NextFrame();
    EXPECT_EQ(finished, 3);
}

TEST_F(BounceTest, TheClipFollowsUiTimeWhateverTheGameTimeScale) {
    const Ref<UiBouncePopulator> populator = Make();
    // On scaled time, two frames at half speed would reach only 0.02 instead of the expected 0.04.
    Engine::Time::SetTimeScale(0.5f);
    bounce->animation.SetValue(Animation::Highlight);
    NextFrame();
    NextFrame();
    EXPECT_NEAR(ClipTime(populator, Animation::Highlight), 0.04f, 1e-4f);
    Engine::Time::SetTimeScale(0.0f);
    NextFrame();
    EXPECT_NEAR(ClipTime(populator, Animation::Highlight), 0.06f, 1e-4f) << "a stopped game clock does not hold the bounce";
}

} // namespace
