// Presses that cannot be released any more (a cancelled touch, a pause) leave no record behind for
// a later pointer of the same id, and the anti-button raises for presses outside its hierarchy only.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/sprites/Image.h"
#include "support/TestEngine.h"
#include "ui/UiTestRegistry.h"
#include "ui/widgets/AntiButton.h"
#include "ui/widgets/StandaloneInputModuleExtended.h"

namespace PointerOutsideTesting {

/// An anti-button handed a frame's pointer directly (the platform's input splits a press and a
/// release of one pointer over two frames).
class FrameAntiButton : public Kestrune::Ui::AntiButton {
    // The using declaration below makes the base's HandlePointer public, so a test can pass in the
    // pointer's state without going through the input and a frame.
    ENGINE_COMPONENT(FrameAntiButton, Kestrune::Ui::AntiButton)

public:
    using AntiButton::HandlePointer;
};

} // namespace PointerOutsideTesting

namespace {

using Engine::Input;
using Engine::Ref;
using Engine::Vector2;
using Kestrune::Ui::AntiButton;
using Kestrune::Ui::StandaloneInputModuleExtended;

void AddTypes(Engine::Registry& registry) { registry.Class<PointerOutsideTesting::FrameAntiButton>(); }

// The fixture wires up the whole route of a touch: simulated input is read by the extended input
// module, the canvas's raycaster finds the image under the point, and valid taps come back through
// the module's event. Since input takes effect when a frame is stepped, a test steps one after
// each change before it checks.
class PointerOutsideTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Screen::SetResolution(1080, 1920);
        canvas = Engine::SceneObject::Create("Canvas")->AddComponent<Engine::UI::Canvas>();
        canvas->sceneObject()->AddComponent<Engine::UI::GraphicRaycaster>();
        const Ref<Engine::SceneObject> system = Engine::SceneObject::Create("EventSystem");
        system->AddComponent<Engine::UI::EventSystem>();
        module = system->AddComponent<StandaloneInputModuleExtended>();
        // Taps are kept by object name and in order, so a test sees both how many there were and
        // what they landed on.
        module->validTapOnUiObjectEvent += [this](const StandaloneInputModuleExtended::TouchedObjectInfo& info) {
            taps.push_back(info.touchedObject->name());
        };
        // The canvas takes the screen's size before anything is placed on it.
        Engine::UI::Canvas::ForceUpdateCanvases();
    }

    // The centre is a position on the screen even for a nested image, because the world position
    // is set after the parent. An empty parent means the canvas itself.
    Ref<Engine::UI::Image> MakeImage(const std::string& name, Vector2 centre, Vector2 size, Ref<Engine::UI::RectTransform> parent = {}) {
        if (!parent) parent = canvas->rectTransform();
        const Ref<Engine::SceneObject> object = Engine::SceneObject::Create(name);
        const Ref<Engine::UI::RectTransform> rect = object->AddComponent<Engine::UI::RectTransform>();
        rect->SetParent(parent, false);
        rect->SetAnchorMin(Vector2(0.5f, 0.5f));
        rect->SetAnchorMax(Vector2(0.5f, 0.5f));
        rect->SetPivot(Vector2(0.5f, 0.5f));
        rect->SetSizeDelta(size);
        rect->SetPosition(Engine::Vector3(centre.x, centre.y, 0.0f));
        return object->AddComponent<Engine::UI::Image>();
    }

    static void Frame() { Engine::Application::Step(0.02); }

    Engine::Registry::Scope scope{UiTesting::RegistryWith<AddTypes>()};
    Engine::TestEngine engine;
    Ref<Engine::UI::Canvas> canvas;
    Ref<StandaloneInputModuleExtended> module;
    std::vector<std::string> taps;
};

TEST_F(PointerOutsideTest, PressesThatCanNoLongerBeReleasedAreDropped) {
    MakeImage("Plain", Vector2(600, 600), Vector2(100, 100));
    Frame();

    // A cancelled touch is no tap and leaves nothing waiting.
    Input::BeginTouch(0, Vector2(600, 600));
    Frame();
    // Makes sure that the press was really recorded, since an empty list after the cancel would
    // otherwise prove nothing.
    ASSERT_EQ(module->PendingPresses().size(), 1u);
    Input::CancelTouch(0);
    Frame();
    EXPECT_TRUE(module->PendingPresses().empty());
    EXPECT_TRUE(taps.empty());

    // A pause drops the press: a release after it matches nothing.
    Input::BeginTouch(0, Vector2(600, 600));
    Frame();
    // No frame is stepped between the pause and the check, so the list must be emptied by the
    // pause itself.
    Engine::Application::Pause(true);
    Engine::Application::Pause(false);
    EXPECT_TRUE(module->PendingPresses().empty());
    Input::EndTouch(0);
    Frame();
    // The extra frame gives a tap that is raised late the chance to show up.
    Frame();
    EXPECT_TRUE(taps.empty());

    // The same finger id used again taps as usual.
    Input::BeginTouch(0, Vector2(600, 600));
    Frame();
    Input::EndTouch(0);
    Frame();
    // Exactly one entry: neither the cancelled nor the paused press of finger 0 adds a tap of its
    // own.
    EXPECT_EQ(taps, std::vector<std::string>{"Plain"});
    EXPECT_TRUE(module->PendingPresses().empty());
}

TEST_F(PointerOutsideTest, AntiButtonRaisesForPressesOutsideItsHierarchyOnly) {
    // A full-screen image behind the pop-up, so that a press beside the pop-up still hits an
    // object, only one outside its hierarchy.
    MakeImage("Dimmer", Vector2(540, 960), Vector2(1080, 1920));
    const Ref<Engine::UI::Image> popup = MakeImage("Popup", Vector2(540, 960), Vector2(400, 400));
    // The pop-up covers 340 to 740 across and 760 to 1160 up, and this button lies within it at
    // 670 to 730 and 1090 to 1150. As a child of the pop-up it counts as inside, even though it is
    // a separate object that handles its own presses.
    const Ref<Engine::UI::Image> close = MakeImage("Close", Vector2(700, 1120), Vector2(60, 60), popup->rectTransform());
    close->sceneObject()->AddComponent<Engine::UI::Button>();
    const Ref<AntiButton> anti = popup->sceneObject()->AddComponent<AntiButton>();
    std::vector<std::string> events;
    anti->onPressedDown += [&] { events.push_back("down"); };
    anti->onPressedUp += [&] { events.push_back("up"); };
    Frame();

    struct Row {
        const char* what;
        Vector2 at;
        std::vector<std::string> expected;
    };
    const Row rows[] = {
        {"the pop-up's own close button", Vector2(700, 1120), {}},
        {"the pop-up's body", Vector2(540, 960), {}},
        {"the dimmed background", Vector2(100, 100), {"down", "up"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        events.clear();
        Input::BeginTouch(0, row.at);
        Frame();
        // Checked while the finger is still down, which separates an event raised at the press
        // from one that comes only with the release.
        if (!row.expected.empty()) {
            EXPECT_EQ(events, std::vector<std::string>{"down"}) << "raised at the press";
        }
        Input::EndTouch(0);
        Frame();
        // One frame handles the release; the second would reveal a repeated event.
        Frame();
        EXPECT_EQ(events, row.expected);
    }

    // The mouse counts as well.
    events.clear();
    // At a height of 1800 the mouse is well above the pop-up's upper edge at 1160, so it is over
    // the dimmer.
    Input::MoveMouse(Vector2(100, 1800));
    Input::PressMouseButton(0);
    Frame();
    Input::ReleaseMouseButton(0);
    Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"down", "up"}));
}

// Both flags are true in one call, so the pointer went down and came up within the frame. The
// press must be raised before the release, and neither may be lost.
TEST_F(PointerOutsideTest, AntiButtonHandlesAPressAndAReleaseInTheSameFrame) {
    MakeImage("Dimmer", Vector2(540, 960), Vector2(1080, 1920));
    const Ref<Engine::UI::Image> popup = MakeImage("Popup", Vector2(540, 960), Vector2(400, 400));
    const Ref<PointerOutsideTesting::FrameAntiButton> anti = popup->sceneObject()->AddComponent<PointerOutsideTesting::FrameAntiButton>();
    std::vector<std::string> events;
    anti->onPressedDown += [&] { events.push_back("down"); };
    anti->onPressedUp += [&] { events.push_back("up"); };
    Frame();
    anti->HandlePointer(true, true, Vector2(100, 100));
    EXPECT_EQ(events, (std::vector<std::string>{"down", "up"}));
    events.clear();
    // The middle of the pop-up is inside the hierarchy, so the same combined press and release
    // raises nothing.
    anti->HandlePointer(true, true, Vector2(540, 960));
    EXPECT_TRUE(events.empty());
}

} // namespace
