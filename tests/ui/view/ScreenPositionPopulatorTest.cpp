// The screen position views: the start value taken from the node or the object and written into
// the node, observed values placing the object at once, and a resize of the object's rectangle
// reporting where the object now is.

#include <gtest/gtest.h>

#include "engine/math/Mathf.h"
#include "engine/object/DataObject.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Application.h"
#include "engine/ui/core/RectTransform.h"
#include "ui/view/UiScreenPositionPopulator.h"
#include "ui/view/ViewFixture.h"

namespace {

using Engine::Ref;
using Engine::SceneObject;
using Engine::Vector3;
using namespace Kestrune::Ui;

// Gives each test a populator whose object stays inactive until its data node is assigned;
// activating the object and stepping one frame then lets the populator take its start value.
// Checks made after a setter call without another frame show what happens inside that call.
class UiScreenPositionPopulatorTest : public ::testing::Test {
protected:
    // The rectangle gets its size and position before T is added, so a populator without an
    // assigned node value starts from the known point (3, 4, 0).
    template <typename T>
    static Ref<T> Make() {
        const Ref<SceneObject> object = SceneObject::Create("Marker");
        object->SetActive(false);
        const Ref<Engine::UI::RectTransform> rect = object->AddComponent<Engine::UI::RectTransform>();
        rect->SetSizeDelta({10.0f, 10.0f});
        rect->SetPosition({3.0f, 4.0f, 0.0f});
        return object->template AddComponent<T>();
    }
    static void Frame() { Engine::Application::Step(0.02); }

    // Declared before the engine, so the type registrations outlive it when members are destroyed
    // in reverse order.
    Engine::Registry::Scope scope{ViewTesting::TestRegistry()};
    Engine::TestEngine engine;
};

TEST_F(UiScreenPositionPopulatorTest, TheStartValueComesFromTheNodeElseTheObjectAndIsWrittenBack) {
    const auto unassigned = Make<UiScreenPositionPopulator>();
    unassigned->screenPositionData = Engine::DataObject::CreateInstance<UiDataStorageNodeScreenPosition>();
    const auto assigned = Make<UiScreenPositionPopulator>();
    assigned->screenPositionData = Engine::DataObject::CreateInstance<UiDataStorageNodeScreenPosition>();
    // This value differs from the object's own (3, 4, 0), so the check further down shows which of
    // the two wins.
    assigned->screenPositionData->screenPosition.SetValue({50.0f, 60.0f, 0.0f});
    unassigned->sceneObject()->SetActive(true);
    assigned->sceneObject()->SetActive(true);
    Frame();
    EXPECT_EQ(unassigned->screenPositionData->screenPosition.Value(), Vector3(3.0f, 4.0f, 0.0f));
    EXPECT_EQ(unassigned->transform()->position(), Vector3(3.0f, 4.0f, 0.0f));
    EXPECT_EQ(assigned->transform()->position(), Vector3(50.0f, 60.0f, 0.0f));

    // No frame is stepped before the check, so a populator that waited for its next refresh would
    // fail here.
    unassigned->screenPositionData->screenPosition.SetValue({7.0f, 8.0f, 0.0f});
    EXPECT_EQ(unassigned->transform()->position(), Vector3(7.0f, 8.0f, 0.0f)) << "observed: placed inside the setter";
}

TEST_F(UiScreenPositionPopulatorTest, AResizedRectangleReportsWhereTheObjectIs) {
    const auto view = Make<UiScreenPositionPopulator>();
    view->screenPositionData = Engine::DataObject::CreateInstance<UiDataStorageNodeScreenPosition>();
    const auto rect = view->transform().As<Engine::UI::RectTransform>();
    // The object is still inactive, so this resize from 10 x 10 to 20 x 20 reaches a populator
    // that has not been set up.
    rect->SetSizeDelta({20.0f, 20.0f});
    EXPECT_FALSE(view->screenPositionData->screenPosition.Assigned()) << "a resize before set-up writes nothing";
    view->sceneObject()->SetActive(true);
    Frame();

    // Moved by something else (a layout group), then resized.
    rect->SetAnchoredPosition({-30.0f, 12.0f});
    const Vector3 moved = rect->position();
    // Moving alone must leave the node behind; if the values were already equal, the check after
    // the resize would prove nothing.
    ASSERT_NE(view->screenPositionData->screenPosition.Value(), moved);
    rect->SetSizeDelta({40.0f, 20.0f});
    EXPECT_EQ(view->screenPositionData->screenPosition.Value(), moved);
    // The resize reports the new place and must not pull the object back to the position the node
    // held before.
    EXPECT_EQ(rect->position(), moved);
}

TEST_F(UiScreenPositionPopulatorTest, RotationStartsFromTheObjectAndTurnsItWithThePosition) {
    const auto view = Make<UiScreenPositionAndRotationPopulator>();
    view->transform()->SetEulerAngles({0.0f, 0.0f, 30.0f});
    view->screenPositionAndRotationData = Engine::DataObject::CreateInstance<UiDataStorageNodeScreenPositionAndRotation>();
    view->sceneObject()->SetActive(true);
    Frame();
    UiDataStorageNodeScreenPositionAndRotation& node = *view->screenPositionAndRotationData;
    // Angles are compared within a thousandth of a degree, positions exactly.
    EXPECT_NEAR(node.rotation.Value(), 30.0f, 1e-3f);
    EXPECT_EQ(node.screenPosition.Value(), Vector3(3.0f, 4.0f, 0.0f));

    node.rotation.SetValue(90.0f);
    EXPECT_NEAR(view->transform()->eulerAngles().z, 90.0f, 1e-3f);
    // Writing one of the two values must keep the other: the angle set to 90 just before has to
    // survive this move.
    node.screenPosition.SetValue({1.0f, 2.0f, 0.0f});
    EXPECT_EQ(view->transform()->position(), Vector3(1.0f, 2.0f, 0.0f));
    EXPECT_NEAR(view->transform()->eulerAngles().z, 90.0f, 1e-3f);

    const auto rect = view->transform().As<Engine::UI::RectTransform>();
    // As in the position-only view, the move comes first and the resize is what carries it into
    // the node.
    rect->SetAnchoredPosition({5.0f, 5.0f});
    rect->SetSizeDelta({30.0f, 30.0f});
    EXPECT_EQ(node.screenPosition.Value(), rect->position());
}

} // namespace
