// The guide arrow: its cart loops back to the path's start near the end, Show fades the image in
// green within about a quarter second and Hide fades it out and deactivates the arrow.

#include <gtest/gtest.h>

#include <vector>

#include "engine/math/Colour.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Application.h"
#include "engine/ui/sprites/Image.h"
#include "engine/world/paths/PathCart.h"
#include "engine/world/paths/SmoothPath.h"
#include "game/simulation/CS_Arrows.h"
#include "support/TestEngine.h"

namespace {

using Engine::Ref;

// Drives a guide arrow on a small hand-built rig and reads the outcome from the cart and the image
// it controls. SetUp lays five waypoints along z from 0 to 4, puts the cart and the arrow on one
// object and the image on a child, then steps the engine once before a test begins. Tests then
// call the arrow and advance time through Play, whose frames last 1/60 s, so frame counts convert
// directly to seconds.
class CS_ArrowsTest : public ::testing::Test {
protected:
    Engine::TestEngine engine;
    Ref<Game::CS_Arrows> arrow;
    Ref<Engine::UI::Image> image;
    Ref<Engine::PathCart> cart;

    void SetUp() override {
        const Ref<Engine::SmoothPath> path = Engine::SceneObject::Create("Path")->AddComponent<Engine::SmoothPath>();
        std::vector<Engine::SmoothPath::Waypoint> points;
        for (int i = 0; i <= 4; ++i) points.push_back({Engine::Vector3(0.0f, 0.0f, static_cast<float>(i)), 0.0f});
        path->SetWaypoints(points);
        const Ref<Engine::SceneObject> object = Engine::SceneObject::Create("Arrow");
        cart = object->AddComponent<Engine::PathCart>();
        cart->SetPath(path);
        const Ref<Engine::SceneObject> child = Engine::SceneObject::Create("Image");
        child->transform()->SetParent(object->transform(), false);
        image = child->AddComponent<Engine::UI::Image>();
        // The arrow comes last, when its cart and the child image already exist to be found.
        arrow = object->AddComponent<Game::CS_Arrows>();
        Engine::Application::Step(0.01);
    }
    static void Play(int frames) {
        for (int frame = 0; frame < frames; ++frame) Engine::Application::Step(1.0 / 60.0);
    }
};

TEST_F(CS_ArrowsTest, TakesItsCartAndImageAndLoopsNearThePathsEnd) {
    EXPECT_EQ(arrow->Dolly, cart);
    EXPECT_EQ(arrow->imag, image);
    // With no speed the cart moves only when a position is set, so the exact 3.0 below cannot
    // drift during the frame.
    arrow->SetSpeed(0.0f);
    arrow->SetPosition(3);
    Play(1);
    EXPECT_FLOAT_EQ(cart->position(), 3.0f) << "not yet within 0.1 of the end (4)";
    // 3.95 leaves 0.05 to the end at 4, inside the 0.1 margin, so a single frame sends the cart
    // back to 0.
    cart->SetPosition(3.95f);
    Play(1);
    EXPECT_FLOAT_EQ(cart->position(), 0.0f);
}

TEST_F(CS_ArrowsTest, ShowFadesInGreenAndHideFadesOutAndDeactivates) {
    arrow->sceneObject()->SetActive(false);
    arrow->Show();
    EXPECT_TRUE(arrow->sceneObject()->activeSelf());
    EXPECT_EQ(image->color(), Engine::Colour(0.0f, 1.0f, 0.0f, 0.0f));
    // 6 frames are 0.1 s and the 12 that follow make 18, or 0.3 s.
    Play(6);
    EXPECT_TRUE(arrow->bShowing) << "0.1 s in, still fading";
    EXPECT_GT(image->color().a, 0.0f);
    Play(12);
    EXPECT_FALSE(arrow->bShowing) << "done within 0.3 s";
    EXPECT_EQ(image->color(), Engine::Colour::green());

    arrow->Hide();
    EXPECT_TRUE(arrow->GetHiding());
    Play(6);
    EXPECT_TRUE(arrow->sceneObject()->activeSelf());
    EXPECT_LT(image->color().a, 1.0f);
    Play(12);
    EXPECT_FALSE(arrow->sceneObject()->activeSelf());
    EXPECT_FALSE(arrow->GetHiding());
}

} // namespace
