// World objects under the pointer through the physics raycaster of a camera, and their order
// against an overlay canvas in front.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/events/PhysicsRaycaster.h"
#include "engine/world/camera/Camera.h"
#include "engine/world/physics/BoxCollider.h"
#include "engine/ui/events/UiEventFixture.h"

namespace {

using namespace UiEventTesting;
using Engine::Input;
using Strings = std::vector<std::string>;

TEST_F(UiEventTest, PhysicsRaycasterSendsPointerEventsToCollidersBehindTheUi) {
    MakeUi();
    const Ref<Engine::SceneObject> eye = Engine::SceneObject::Create("Eye");
    eye->AddComponent<Engine::Camera>();
    const Ref<Engine::UI::PhysicsRaycaster> physics = eye->AddComponent<Engine::UI::PhysicsRaycaster>();
    const Ref<Engine::SceneObject> crate = Engine::SceneObject::Create("Crate");
    crate->transform()->SetPosition(Engine::Vector3(0, 0, 10));
    crate->AddComponent<Engine::BoxCollider>()->SetSize(Engine::Vector3(2, 2, 2));
    crate->AddComponent<PointerProbe>();
    Frame();

    const Vector2 centre(540, 960);
    EXPECT_EQ(FirstHit(centre), crate);
    EXPECT_FALSE(FirstHit(Vector2(100, 100)));
    Input::BeginTouch(0, centre);
    Frame();
    EXPECT_TRUE(eventSystem->IsPointerOverGameObject(0));
    Input::EndTouch(0);
    Frame();
    EXPECT_EQ(EngineTesting::Log(), (Strings{"Crate:Enter", "Crate:Down", "Crate:Up", "Crate:Click", "Crate:Exit"}));

    // The overlay canvas comes first.
    const Ref<Engine::UI::Image> banner = MakeImage("Banner", centre, Vector2(300, 100));
    Frame();
    EXPECT_EQ(FirstHit(centre), banner->sceneObject());

    // Layers outside the event mask are not hit.
    banner->SetRaycastTarget(false);
    physics->SetEventMask(~(1 << 4));
    crate->SetLayer(4);
    EXPECT_FALSE(FirstHit(centre));
}

} // namespace
