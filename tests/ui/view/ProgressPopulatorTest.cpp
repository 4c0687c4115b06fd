// The progress populator: one frame's step for each smoothing direction and the values that must
// not stick (NaN shown values, NaN targets, a smoothing of 1 or more); a bar that glides to 0.99 in
// one second of smoothing 0.01, inverted bars that reach their target exactly, every display
// written, and a game paused through the time scale.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/object/DataObject.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/sprites/Image.h"
#include "ui/data/UiDataStorageNodeProgress.h"
#include "ui/view/UiProgressPopulator.h"
#include "ui/view/ViewFixture.h"
#include "ui/widgets/KestruneImage.h"
#include "ui/widgets/ProgressBarScaler.h"

namespace {

using Engine::Ref;
using namespace Kestrune::Ui;
using Direction = UiProgressPopulator::SmoothingDirection;

// Each test works on the latest node and bar the helper made, or fills in the node itself when it
// needs other displays.
class ProgressPopulatorTest : public ::testing::Test {
protected:
    // The time scale outlives a single test, so it is put back here, where it also happens when an
    // assertion ends the paused test early.
    void TearDown() override { Engine::Time::SetTimeScale(1.0f); }

    /// A populator over a fresh node writing a bar scaler (on an object of its own).
    Ref<UiProgressPopulator> Populator(float smoothing, Direction direction, bool inverted = false) {
        // Each call replaces the fixture's node and bar. A test that calls this in a loop
        // therefore always checks the newest pair, while earlier populators keep the node and bar
        // they were given.
        node = Engine::DataObject::CreateInstance<UiDataStorageNodeProgress>();
        const Ref<Engine::SceneObject> object = Engine::SceneObject::Create("Progress");
        const Ref<UiProgressPopulator> populator = object->AddComponent<UiProgressPopulator>();
        bar = Engine::SceneObject::Create("Bar")->AddComponent<ProgressBarScaler>();
        // The object is already active here, but set-up only comes with the first frame, so the
        // fields can still be filled in after AddComponent.
        populator->progressData = node;
        populator->progressBar = bar;
        populator->smoothing = smoothing;
        populator->smoothingDirection = direction;
        populator->inverted = inverted;
        return populator;
    }
    // With the default step, 50 frames make one second.
    static void Frames(int count, double seconds = 0.02) {
        for (int frame = 0; frame < count; ++frame) Engine::Application::Step(seconds);
    }

    Engine::Registry::Scope scope{ViewTesting::TestRegistry()};
    Engine::TestEngine engine;
    Ref<UiDataStorageNodeProgress> node;
    Ref<ProgressBarScaler> bar;
};

TEST_F(ProgressPopulatorTest, OneFrameStepsByTheDirectionAndNeverSticksOnBadValues) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // What remains of the way after a step is smoothing to the power of the time: 0.25 to the
    // power of 0.5 is 0.5, so half of the way is covered. A glide from 0 to 1 then shows 0.5, and
    // so does one from 1 to 0.
    const float half = 1.0f - std::pow(0.25f, 0.5f); // the share a smoothing of 0.25 moves in half a second
    struct Row {
        const char* name;
        float current, target, smoothing;
        Direction direction;
        float deltaTime, expected;
    };
    // The table covers each direction both ways and then the edge cases. In a pause the remaining
    // share is 0.25 to the power of 0, which is 1, so a glide stands still while a direction
    // without smoothing still jumps. A smoothing of 1 would leave the full distance every frame
    // and never arrive, and 4 over half a second would double it, so both count as none. A NaN on
    // one side yields the other side's value, and NaN on both sides yields 0.
    for (const Row& row : {Row{"NoSmoothingJumps", 0.2f, 0.8f, 0.0f, Direction::Both, 0.5f, 0.8f},
                           Row{"BothGlidesUp", 0.0f, 1.0f, 0.25f, Direction::Both, 0.5f, half},
                           Row{"BothGlidesDown", 1.0f, 0.0f, 0.25f, Direction::Both, 0.5f, 1.0f - half},
                           Row{"PositiveGlidesUp", 0.0f, 1.0f, 0.25f, Direction::Positive, 0.5f, half},
                           Row{"PositiveJumpsDown", 1.0f, 0.0f, 0.25f, Direction::Positive, 0.5f, 0.0f},
                           Row{"NegativeJumpsUp", 0.0f, 1.0f, 0.25f, Direction::Negative, 0.5f, 1.0f},
                           Row{"NegativeGlidesDown", 1.0f, 0.0f, 0.25f, Direction::Negative, 0.5f, 1.0f - half},
                           Row{"PausedGlideStands", 0.3f, 1.0f, 0.25f, Direction::Both, 0.0f, 0.3f},
                           Row{"PausedUnsmoothedDirectionJumps", 1.0f, 0.0f, 0.25f, Direction::Positive, 0.0f, 0.0f},
                           Row{"SmoothingOfOneCountsAsNone", 0.0f, 1.0f, 1.0f, Direction::Both, 0.5f, 1.0f},
                           Row{"SmoothingAboveOneCountsAsNone", 0.0f, 1.0f, 4.0f, Direction::Both, 0.5f, 1.0f},
                           Row{"NotANumberShownIsResetToTheTarget", nan, 0.6f, 0.25f, Direction::Both, 0.5f, 0.6f},
                           Row{"NotANumberTargetKeepsTheShownValue", 0.4f, nan, 0.25f, Direction::Both, 0.5f, 0.4f},
                           Row{"NotANumberBothWaysShowsZero", nan, nan, 0.25f, Direction::Both, 0.5f, 0.0f},
                           Row{"AHairShortLandsOnTheTarget", 0.75f - 6e-8f, 0.75f, 0.5f, Direction::Both, 0.02f, 0.75f}}) {
        // Names the row in a failure message, since several rows expect the same number.
        SCOPED_TRACE(row.name);
        // Compares with a tolerance of a few float steps, because the glide rows go through pow.
        EXPECT_FLOAT_EQ(UiProgressPopulator::Step(row.current, row.target, row.smoothing, row.direction, row.deltaTime), row.expected);
    }
}

TEST_F(ProgressPopulatorTest, AJumpFromZeroToOneShowsNinetyNineHundredthsAfterOneSecondOfSmoothingOneHundredth) {
    const Ref<UiProgressPopulator> populator = Populator(0.01f, Direction::Both);
    // Sets the populator up while the node is still at 0, so the jump to 1 starts from a shown
    // value of 0 and not from the target.
    Frames(1);
    EXPECT_FLOAT_EQ(bar->progress, 0.0f);
    node->SetProgress(1.0f);
    // Each frame leaves 0.01 to the power of 0.02, about 0.912, of the distance. Over 50 frames
    // that multiplies to 0.01, so 0.99 is shown, the same as a single step of one second would
    // give.
    Frames(50);
    EXPECT_NEAR(populator->currentProgress, 0.99f, 1e-4f);
    // Exact on purpose: the bar receives the shown value itself and not one worked out separately.
    EXPECT_EQ(bar->progress, populator->currentProgress);
}

TEST_F(ProgressPopulatorTest, InvertedBarsShowOneMinusTheNodeAndReachTheirTarget) {
    struct Row {
        const char* name;
        float smoothing;
        Direction direction;
    };
    for (const Row& row : {Row{"Unsmoothed", 0.0f, Direction::Both}, Row{"Smoothed", 0.5f, Direction::Both},
                           Row{"SmoothedRising", 0.5f, Direction::Positive}}) {
        SCOPED_TRACE(row.name);
        const Ref<UiProgressPopulator> populator = Populator(row.smoothing, row.direction, true);
        // Inverted, the node's 0 becomes a target of 1. Without smoothing the bar is full at once;
        // with a smoothing of 0.5 one frame covers only about 0.014 of the way.
        Frames(1);
        // The node's authored default (0) shows inverted as a full bar, at once or on the way there.
        if (row.smoothing == 0.0f)
            EXPECT_FLOAT_EQ(bar->progress, 1.0f);
        else
            EXPECT_GT(bar->progress, 0.0f);
        // The new target is 1 - 0.25 = 0.75. The unsmoothed bar drops to it from 1, while the
        // smoothed ones are still near 0 and go on rising.
        node->SetProgress(0.25f);
        // These are 40 s, after which a smoothing of 0.5 leaves less than a millionth of a
        // millionth of the way. The shown value must then equal the target exactly and not stay a
        // rounding step short.
        Frames(2000);
        EXPECT_EQ(populator->currentProgress, 0.75f);
        EXPECT_EQ(bar->progress, 0.75f);
    }
}

TEST_F(ProgressPopulatorTest, EveryDisplayIsWrittenAndTheFirstOneGivesTheStartingValue) {
    // Built by hand because the helper always attaches a bar scaler, and this test needs the two
    // images as the only displays.
    node = Engine::DataObject::CreateInstance<UiDataStorageNodeProgress>();
    const Ref<Engine::SceneObject> object = Engine::SceneObject::Create("Progress");
    object->AddComponent<Engine::UI::RectTransform>();
    const Ref<Engine::UI::Image> image = object->AddComponent<Engine::UI::Image>();
    const Ref<KestruneImage> own = Engine::SceneObject::Create("Fill")->AddComponent<KestruneImage>();
    image->SetFillAmount(0.4f);
    // The fills differ so that the starting value gives away its source. Starting from 0.9, the
    // first frame would show about 0.893 on both; starting from 0.4, it shows the target of 0.4 at
    // once.
    own->SetFillAmount(0.9f);
    const Ref<UiProgressPopulator> populator = object->AddComponent<UiProgressPopulator>();
    populator->progressData = node;
    populator->filledImage = image;
    populator->filledKestruneImage = own;
    populator->smoothing = 0.5f;
    node->SetProgress(0.4f);
    Frames(1);
    // The glide starts from the engine image's fill (the first display set), so it has no way to go.
    EXPECT_FLOAT_EQ(own->fillAmount(), 0.4f);
    node->SetProgress(0.8f);
    // One frame moves by about 0.014 of the 0.4 still to go, to roughly 0.406, which lies strictly
    // between the old and the new value.
    Frames(1);
    EXPECT_GT(image->fillAmount(), 0.4f);
    EXPECT_LT(image->fillAmount(), 0.8f);
    EXPECT_EQ(own->fillAmount(), image->fillAmount());
}

TEST_F(ProgressPopulatorTest, APausedGameFreezesTheGlideButStillAppliesUnsmoothedDirections) {
    // With this direction a rise is smoothed and a fall is not, so one populator shows both kinds
    // of behaviour in the pause.
    Populator(0.01f, Direction::Positive);
    node->SetProgress(0.5f);
    // Four seconds at 0.01 leave a hundred-millionth of the way, enough to stand exactly on 0.5
    // before the pause begins.
    Frames(200);
    EXPECT_EQ(bar->progress, 0.5f);
    // Frames still run from here on, but the game time they pass to the populator is zero.
    Engine::Time::SetTimeScale(0.0f);
    node->SetProgress(1.0f);
    Frames(10);
    EXPECT_EQ(bar->progress, 0.5f);
    // A fall jumps in this direction and needs no time to pass, so it shows after a single paused
    // frame.
    node->SetProgress(0.2f);
    Frames(1);
    EXPECT_EQ(bar->progress, 0.2f);
}

TEST_F(ProgressPopulatorTest, WithoutADisplayTheSetUpFails) {
    node = Engine::DataObject::CreateInstance<UiDataStorageNodeProgress>();
    const Ref<UiProgressPopulator> populator = Engine::SceneObject::Create("Progress")->AddComponent<UiProgressPopulator>();
    populator->progressData = node;
    // The missing display is noticed at set-up, which comes with this frame; the populator then
    // switches itself off instead of running with nothing to write.
    Frames(1);
    EXPECT_FALSE(populator->enabled());
    EXPECT_FALSE(populator->WasSetup());
}

} // namespace
