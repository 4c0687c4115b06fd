// The game's plane controller (assets/animation) runs its turnaround: away, landing, idle at the
// gate while "land" holds, take-off, away again.

#include <gtest/gtest.h>

#include <string>

#include "engine/animation/animator/Animator.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Application.h"
#include "support/TestEngine.h"

namespace {

using namespace Engine;

TEST(PlaneController, LandsIdlesAtTheGateAndTakesOff) {
    TestEngine engine;
    Ref<AnimatorController> controller =
        Resources::FindReferencedAsset("animation/anim_plane.controller.json", TypeOf<AnimatorController>()).As<AnimatorController>();
    ASSERT_TRUE(controller);
    Ref<Animator> plane = SceneObject::Create("Plane")->AddComponent<Animator>();
    plane->SetRuntimeAnimatorController(controller);
    auto at = [&] { return plane->GetCurrentAnimatorStateInfo(0); };

    Application::RunFrames(4, 0.25);
    EXPECT_TRUE(at().IsName("anim_plane_away"));
    plane->SetBool("land", true);
    plane->SetInteger("decal", 3);
    Application::RunFrames(1, 0.25);
    EXPECT_TRUE(at().IsName("anim_plane_land"));
    // Six seconds of landing, then idle at the gate for as long as "land" holds.
    Application::RunFrames(23, 0.25);
    EXPECT_TRUE(at().IsName("anim_plane_land"));
    Application::RunFrames(1, 0.25);
    EXPECT_TRUE(at().IsName("anim_plane_idle"));
    Application::RunFrames(40, 0.25);
    EXPECT_TRUE(at().IsName("anim_plane_idle"));
    plane->SetBool("land", false);
    Application::RunFrames(1, 0.25);
    EXPECT_TRUE(at().IsName("anim_plane_takeoff"));
    Application::RunFrames(20, 0.25);
    EXPECT_TRUE(at().IsName("Base Layer.anim_plane_away"));
    EXPECT_EQ(plane->GetInteger("decal"), 3);
}

} // namespace
