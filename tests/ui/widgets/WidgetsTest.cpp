// The panel components the UI manager reads: valid taps of the extended input module, the panel's
// own raycasters entering and leaving its list, and the occluder's opacity rules.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/object/DataObject.h"
#include "engine/object/Object.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Material.h"
#include "engine/runtime/Application.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/sprites/Image.h"
#include "support/TestEngine.h"
#include "ui/data/UiManagerFixture.h"
#include "ui/widgets/GraphicRaycaster.h"
#include "ui/widgets/Occluder.h"
#include "ui/widgets/StandaloneInputModuleExtended.h"
#include "ui/widgets/UiPanel.h"

namespace {

using Engine::Input;
using Engine::Ref;
using Engine::Vector2;
using Kestrune::Ui::StandaloneInputModuleExtended;

// Shares a canvas with a raycaster, an event system with the extended input module, and a log of
// the valid taps that module reports. Tests place images, feed raw input, step frames and then
// read the log.
class WidgetsTest : public ::testing::Test {
protected:
    // The canvas needs its raycaster and the scene its event system before any touch can resolve
    // to an image. The listener is added last, and the canvases are updated once so layout is
    // current when a test begins.
    void SetUp() override {
        Engine::Screen::SetResolution(1080, 1920);
        canvas = Engine::SceneObject::Create("Canvas")->AddComponent<Engine::UI::Canvas>();
        canvas->sceneObject()->AddComponent<Engine::UI::GraphicRaycaster>();
        const Ref<Engine::SceneObject> system = Engine::SceneObject::Create("EventSystem");
        system->AddComponent<Engine::UI::EventSystem>();
        module = system->AddComponent<StandaloneInputModuleExtended>();
        // Flattens each tap to text: the touched object's name, followed by " on " and the
        // button's name when a pressable object is related. "Plain A" therefore means a tap
        // without a button.
        module->validTapOnUiObjectEvent += [this](const StandaloneInputModuleExtended::TouchedObjectInfo& info) {
            taps.push_back(info.touchedObject->name() + (info.IsPressable() ? " on " + info.relatedPressableObject->name() : std::string()));
        };
        Engine::UI::Canvas::ForceUpdateCanvases();
    }

    /// An image centred at a screen point, under `parent` (the canvas by default).
    Ref<Engine::UI::Image> MakeImage(const std::string& name, Vector2 centre, Vector2 size, Ref<Engine::UI::RectTransform> parent = {}) {
        if (!parent) parent = canvas->rectTransform();
        const Ref<Engine::SceneObject> object = Engine::SceneObject::Create(name);
        const Ref<Engine::UI::RectTransform> rect = object->AddComponent<Engine::UI::RectTransform>();
        rect->SetParent(parent, false);
        // Equal minimum and maximum anchors make the size delta the actual size, and the centred
        // pivot makes the position the image's middle. A 200 by 200 image at (200, 200) thus
        // covers 100 to 300 on both axes.
        rect->SetAnchorMin(Vector2(0.5f, 0.5f));
        rect->SetAnchorMax(Vector2(0.5f, 0.5f));
        rect->SetPivot(Vector2(0.5f, 0.5f));
        rect->SetSizeDelta(size);
        // Set after parent, anchors and pivot, since changing those afterwards could move the
        // rectangle away from the requested point.
        rect->SetPosition(Engine::Vector3(centre.x, centre.y, 0.0f));
        return object->AddComponent<Engine::UI::Image>();
    }

    // Steps the application by a fixed 0.02 seconds, so results don't depend on the machine's
    // speed.
    static void Frame() { Engine::Application::Step(0.02); }

    // Comes before the engine so that the test types are registered when the engine and the
    // components are created.
    Engine::Registry::Scope scope{UiManagerTesting::TestRegistry()};
    Engine::TestEngine engine;
    Ref<Engine::UI::Canvas> canvas;
    Ref<StandaloneInputModuleExtended> module;
    std::vector<std::string> taps;
};

// A tap is valid when press and release hit the same object, or different objects that lead to the
// same button. Rows cover both cases and the ones that must stay silent.
TEST_F(WidgetsTest, ValidTapsNeedTheSameObjectOrTheSameButton) {
    const Ref<Engine::UI::Image> background = MakeImage("Background", Vector2(200, 200), Vector2(200, 200));
    background->sceneObject()->AddComponent<Engine::UI::Button>();
    // A child of the button's image without a button of its own. It covers 175 to 225, so a press
    // at (200, 200) lands on it rather than on the background.
    MakeImage("Label", Vector2(200, 200), Vector2(50, 50), background->rectTransform());
    MakeImage("Plain A", Vector2(600, 600), Vector2(100, 100));
    MakeImage("Plain B", Vector2(800, 800), Vector2(100, 100));
    const Ref<Engine::UI::Image> hidden = MakeImage("Hidden", Vector2(600, 1200), Vector2(100, 100));
    // The tag alone is what sets this image apart from the plain ones, which do produce taps.
    hidden->sceneObject()->SetTag("InvisibleUI");
    Frame();

    struct Row {
        const char* what;
        Vector2 press;
        Vector2 release;
        std::vector<std::string> expected;
    };
    // In the first row the press hits the label and the release at (280, 280) is outside it but
    // still on the background. Both lead to the same button, and the tap names the object under
    // the release. In the second, (610, 590) is still within Plain A's 550 to 650.
    const std::vector<Row> rows = {
        {"label then background", Vector2(200, 200), Vector2(280, 280), {"Background on Background"}},
        {"one plain image", Vector2(600, 600), Vector2(610, 590), {"Plain A"}},
        {"two plain images", Vector2(600, 600), Vector2(800, 800), {}},
        {"invisible object", Vector2(600, 1200), Vector2(600, 1200), {}},
        {"nothing under the press", Vector2(1000, 100), Vector2(1000, 100), {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        taps.clear();
        // Press, move and release each get their own frame, so the module sees them as separate
        // steps.
        Input::BeginTouch(0, row.press);
        Frame();
        Input::MoveTouch(0, row.release);
        Frame();
        Input::EndTouch(0);
        Frame();
        // One more frame before comparing means that a late or repeated tap would show up in the
        // list too.
        Frame();
        EXPECT_EQ(taps, row.expected);
    }

    // Two fingers released in crossed order are matched by finger id.
    taps.clear();
    Input::BeginTouch(1, Vector2(600, 600));
    Input::BeginTouch(2, Vector2(800, 800));
    Frame();
    // The finger that went down second is lifted first. Pairing by order of pressing would match
    // Plain B's release with Plain A's press and give no tap at all.
    Input::EndTouch(2);
    Frame();
    Input::EndTouch(1);
    Frame();
    Frame();
    EXPECT_EQ(taps, (std::vector<std::string>{"Plain B", "Plain A"}));

    // The mouse counts when no finger is down.
    taps.clear();
    // All touches have ended by now, which is the condition for the mouse to be read.
    Input::MoveMouse(Vector2(800, 800));
    Input::PressMouseButton(0);
    Frame();
    Input::ReleaseMouseButton(0);
    Frame();
    EXPECT_EQ(taps, std::vector<std::string>{"Plain B"});
}

TEST_F(WidgetsTest, APanelListsItsOwnRaycastersWhileTheyExist) {
    const Ref<Kestrune::Ui::UiPanel> panel = Engine::SceneObject::Create("Panel")->AddComponent<Kestrune::Ui::UiPanel>();
    std::vector<Ref<Kestrune::Ui::GraphicRaycaster>> made;
    for (const char* name : {"First", "Second"}) {
        // The panel is named before the raycaster becomes active, as a loaded scene names it.
        const Ref<Engine::SceneObject> object = Engine::SceneObject::Create(name);
        // Deactivated before the components are added, so activation happens only at
        // SetActive(true), when uiPanel is already set. Activating earlier would give the
        // raycaster no panel to join.
        object->SetActive(false);
        object->AddComponent<Engine::UI::Canvas>();
        const Ref<Kestrune::Ui::GraphicRaycaster> raycaster = object->AddComponent<Kestrune::Ui::GraphicRaycaster>();
        raycaster->uiPanel = panel;
        object->SetActive(true);
        made.push_back(raycaster);
    }
    EXPECT_EQ(panel->RaycasterList().size(), 2u);
    Engine::Object::Destroy(made[0]->sceneObject());
    // The list is read only after a frame has passed, so the removal need not happen inside
    // Destroy itself.
    Frame();
    ASSERT_EQ(panel->RaycasterList().size(), 1u);
    EXPECT_EQ(panel->RaycasterList()[0], made[1]);
}

TEST_F(WidgetsTest, AnOccluderCountsOnlyWhileFullyOpaque) {
    const Ref<Engine::UI::Image> image = MakeImage("Blocker", Vector2(100, 100), Vector2(200, 100));
    const Ref<Kestrune::Ui::Occluder> occluder = image->sceneObject()->AddComponent<Kestrune::Ui::Occluder>();
    occluder->image = image;
    Frame();
    Engine::Rect area;
    ASSERT_TRUE(occluder->GetOccludedArea(area));
    // Centre (100, 100) with size 200 by 100 puts the corner at x = 100 - 100 = 0 and y = 100 - 50
    // = 50.
    EXPECT_EQ(area, Engine::Rect(0.0f, 50.0f, 200.0f, 100.0f));

    // The group sits on the canvas, not on the image, so opacity inherited from a parent must
    // count. Even 0.99 is not opaque enough.
    const Ref<Engine::UI::CanvasGroup> group = canvas->sceneObject()->AddComponent<Engine::UI::CanvasGroup>();
    group->SetAlpha(0.99f);
    EXPECT_FALSE(occluder->GetOccludedArea(area));
    // On failure the output is reset to an empty rectangle, so the area from the earlier success
    // doesn't linger.
    EXPECT_EQ(area, Engine::Rect());
    group->SetAlpha(1.0f);
    EXPECT_TRUE(occluder->GetOccludedArea(area));

    // A named material float must be exactly 1.
    const Ref<Engine::Material> material = Engine::DataObject::CreateInstance<Engine::Material>();
    material->SetFloat("_Fade", 0.5f);
    image->SetMaterial(material);
    // The material value matters only once its property is named here. The image and group are
    // fully opaque at this point, so _Fade alone decides the next two results.
    occluder->imageAlphaShaderProperty = "_Fade";
    EXPECT_FALSE(occluder->GetOccludedArea(area));
    material->SetFloat("_Fade", 1.0f);
    EXPECT_TRUE(occluder->GetOccludedArea(area));

    image->sceneObject()->SetActive(false);
    EXPECT_FALSE(occluder->GetOccludedArea(area)) << "an inactive image covers nothing";
}

} // namespace
