// The invisible touch catcher: it blocks touches over its rectangle except inside its holes, where a
// touch reaches what lies behind, and it never builds a mesh.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/SceneObject.h"
#include "engine/platform/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasRenderer.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/events/RaycastResult.h"
#include "engine/ui/sprites/Image.h"
#include "support/TestEngine.h"
#include "ui/UiTestRegistry.h"
#include "ui/widgets/NonDrawingGraphic.h"

namespace {

using Engine::Ref;
using Engine::Vector2;

// The registry helper takes a function that adds a test's own types, and this test has none to
// add.
void NoNonDrawingTestTypes(Engine::Registry&) {}

class NonDrawingGraphicTest : public ::testing::Test {
protected:
    // The size is fixed before the canvas is made, because the positions and touch points below
    // are pixels of a 1080 x 1920 screen.
    void SetUp() override {
        Engine::Screen::SetResolution(1080, 1920);
        const Ref<Engine::SceneObject> object = Engine::SceneObject::Create("Canvas");
        object->AddComponent<Engine::UI::RectTransform>();
        canvas = object->AddComponent<Engine::UI::Canvas>();
        raycaster = object->AddComponent<Engine::UI::GraphicRaycaster>();
    }
    // The resolution is static state, so it is put back for whichever test runs next.
    void TearDown() override { Engine::Screen::ResetToDefaults(); }

    // Anchors both at the parent's lower left corner make the size delta the full size and the
    // anchored position a distance from that corner. The button at (200, 200) with size 100 so
    // covers 150 to 250 on both axes.
    Ref<Engine::UI::RectTransform> Place(const std::string& name, Vector2 centre, Vector2 size) {
        const Ref<Engine::UI::RectTransform> rect = Engine::SceneObject::Create(name)->AddComponent<Engine::UI::RectTransform>();
        rect->SetParent(canvas->rectTransform(), false);
        rect->SetAnchorMin(Vector2(0.0f, 0.0f));
        rect->SetAnchorMax(Vector2(0.0f, 0.0f));
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(centre);
        return rect;
    }

    /// The name of the front object hit at the point, or "" for none.
    std::string Hit(Vector2 point) {
        Engine::UI::PointerEventData data;
        data.position = point;
        std::vector<Engine::UI::RaycastResult> results;
        raycaster->Raycast(data, results);
        return results.empty() ? std::string() : results.front().gameObject->name();
    }

    // Members are built in this order and destroyed in reverse, so the registry scope is in place
    // before the engine starts and outlasts it.
    Engine::Registry::Scope scope{UiTesting::RegistryWith<&NoNonDrawingTestTypes>()};
    Engine::TestEngine engine;
    Ref<Engine::UI::Canvas> canvas;
    Ref<Engine::UI::GraphicRaycaster> raycaster;
};

TEST_F(NonDrawingGraphicTest, AHoleLetsATouchThroughToTheButtonBehind) {
    Place("Button", Vector2(200.0f, 200.0f), Vector2(100.0f, 100.0f))->sceneObject()->AddComponent<Engine::UI::Image>();
    const Ref<Engine::UI::RectTransform> blockerRect = Place("Blocker", Vector2(540.0f, 960.0f), Vector2(1080.0f, 1920.0f));
    const Ref<Kestrune::Ui::NonDrawingGraphic> blocker = blockerRect->sceneObject()->AddComponent<Kestrune::Ui::NonDrawingGraphic>();
    // A bare rectangle without a graphic, so it only marks an area. It spans 140 to 260 on both
    // axes and encloses the whole button.
    const Ref<Engine::UI::RectTransform> hole = Place("Hole", Vector2(200.0f, 200.0f), Vector2(120.0f, 120.0f));
    Engine::UI::Canvas::ForceUpdateCanvases();

    EXPECT_EQ(Hit(Vector2(200.0f, 200.0f)), "Blocker");
    blocker->AddHole(hole);
    // Added a second time on purpose: the single removal below must clear both entries, or the
    // hole would stay open.
    blocker->AddHole(hole);
    EXPECT_EQ(Hit(Vector2(200.0f, 200.0f)), "Button");
    // This point lies outside the hole, so the blocker still catches the touch there.
    EXPECT_EQ(Hit(Vector2(600.0f, 600.0f)), "Blocker");
    blocker->RemoveHole(hole);
    EXPECT_TRUE(blocker->holeList.empty()) << "every occurrence goes";
    EXPECT_EQ(Hit(Vector2(200.0f, 200.0f)), "Blocker");

    Engine::Application::Step(0.02);
    EXPECT_EQ(blocker->canvasRenderer()->vertexCount(), 0) << "nothing is ever built";
}

} // namespace
