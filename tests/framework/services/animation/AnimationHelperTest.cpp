/*
 * Checks that a clip played on a scene object can be turned into a Hermite spline through the
 * positions it reaches. Each test builds its own Slider, whose constructor attaches the clip, and
 * hands the animation, a clip name and a sample count to the conversion. The first two walk the
 * returned nodes and the last expects errors. Sampling poses the object itself, so the state left
 * behind on the animation matters as well as the result.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/animation/clips/Animation.h"
#include "engine/animation/clips/AnimationClip.h"
#include "engine/animation/clips/AnimationCurve.h"
#include "engine/lang/Exception.h"
#include "engine/object/SceneObject.h"
#include "framework/services/animation/AnimationHelper.h"
#include "support/ExpectThrow.h"
#include "support/TestEngine.h"

namespace {

using Engine::Animation;
using Engine::AnimationClip;
using Engine::AnimationCurve;
using Engine::Ref;
using Kestrune::AnimationHelper;

/// An object whose clip "slide" moves it from x 0 to x 8 over 2 s.
struct Slider {
    // Declared first so that the engine exists before the object and its component are made, and
    // outlives both references: members are destroyed in reverse order.
    Engine::TestEngine engine;
    Ref<Engine::SceneObject> object = Engine::SceneObject::Create("Slider");
    Ref<Animation> animation = object->AddComponent<Animation>();
    Slider() {
        const Ref<AnimationClip> clip = AnimationClip::Create("slide");
        // The slope is 4 units per second, so 0.5 s into the clip x is 2.
        clip->SetCurve("", "Engine.Transform", "localPosition.x", AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 8.0f));
        animation->AddClip(clip, "slide");
    }
};

TEST(AnimationHelper, ConvertsAClipIntoASplineOfItsSampledPositions) {
    Slider slider;
    const Kestrune::Maths::HermiteSpline3 spline = AnimationHelper::ConvertAnimationToHermiteSpline(slider.animation, "slide", 4);
    std::vector<float> times;
    std::vector<float> xs;
    for (const auto& node : spline) {
        times.push_back(node.NormalisedTime());
        xs.push_back(node.Value().x);
        EXPECT_FLOAT_EQ(node.Gradient().z, 1.0f); // the object's forward
    }
    // Four intervals need five nodes, since both ends count. A wrong count must stop the test
    // here, because the loop below indexes both vectors up to 4.
    ASSERT_EQ(times.size(), 5u);
    const float expectedTimes[] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
    const float expectedXs[] = {0.0f, 2.0f, 4.0f, 6.0f, 8.0f};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(times[i], expectedTimes[i], 1e-6f) << i;
        EXPECT_NEAR(xs[i], expectedXs[i], 1e-5f) << i;
    }
    // Played at speed 0: the pose stays where the last sample put it.
    EXPECT_EQ(slider.animation->GetState("slide")->speed(), 0.0f);
}

TEST(AnimationHelper, BelowOneSampleOnlyTheLastNodeIsMadeAtTheStart) {
    Slider slider;
    const Kestrune::Maths::HermiteSpline3 spline = AnimationHelper::ConvertAnimationToHermiteSpline(slider.animation, "slide", 0);
    std::vector<float> times;
    for (const auto& node : spline) times.push_back(node.NormalisedTime());
    // The closing node normally sits at time 1; with a count of 0 it comes out at 0.
    EXPECT_EQ(times, std::vector<float>{0.0f});
}

TEST(AnimationHelper, AnUnknownClipOrNoAnimationIsAnArgumentError) {
    Slider slider;
    TestSupport::ExpectThrows<Engine::ArgumentException>(
        [&] { AnimationHelper::ConvertAnimationToHermiteSpline(slider.animation, "jump", 4); }, "The animation has no clip named 'jump'.", "clipName");
    TestSupport::ExpectThrows<Engine::ArgumentNullException>(
        [] { AnimationHelper::ConvertAnimationToHermiteSpline(Ref<Animation>(), "slide", 4); }, "Value cannot be null.", "animation");
}

} // namespace
