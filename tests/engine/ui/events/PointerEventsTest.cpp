// Pointer events from injected touches through the event system, the graphic raycaster and the
// standalone input module: clicks, drags, blocking canvas groups and masks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneRegistry.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/events/PanelScenes.h"
#include "engine/ui/graphics/Mask.h"
#include "engine/ui/graphics/RectMask2D.h"
#include "support/ExpectThrow.h"
#include "engine/ui/events/UiEventFixture.h"

namespace {

using namespace UiEventTesting;
using Engine::Input;
using Strings = std::vector<std::string>;

// A at x 240..440, B at x 640..840, both y 860..1060.
constexpr Vector2 kOnA(340, 960);
// A and B are 200 pixels square with centres 400 apart, so x 440..640 between them belongs to
// neither.
constexpr Vector2 kOnB(740, 960);

class PointerEvents : public UiEventTest {
protected:
    void SetUp() override {
        UiEventTest::SetUp();
        // The canvas has to exist before the images: MakeImage places them under `canvas` when no
        // parent is given.
        MakeUi();
        // Neither image gets a probe here. A test adds one to the objects it listens to, so an
        // image without a probe stays silent in the log even when it is hit.
        a = MakeImage("A", kOnA, Vector2(200, 200));
        b = MakeImage("B", kOnB, Vector2(200, 200));
        Frame();
    }

    /// The click, down, up and drag events in the log (enter and exit left out).
    static Strings Presses() {
        // Builds a filtered copy and leaves the log as it is. Entries have the form
        // "<object>:<event>", so searching with the colon matches the event part.
        Strings presses;
        for (const std::string& entry : EngineTesting::Log())
            if (entry.find(":Enter") == std::string::npos && entry.find(":Exit") == std::string::npos) presses.push_back(entry);
        return presses;
    }

    Ref<Engine::UI::Image> a;
    Ref<Engine::UI::Image> b;
};

TEST_F(PointerEvents, ClickOnlyWhenTheReleaseLandsOnThePressedObject) {
    struct Row {
        const char* name;
        Vector2 release;
        Strings expected;
    };
    const Row rows[] = {
        {"press and release on A", kOnA, {"A:Down", "A:Up", "A:Click"}},
        {"press on A, release on B", kOnB, {"A:Down", "A:Up"}},
        {"press on A, release on empty canvas", Vector2(540, 300), {"A:Down", "A:Up"}},
    };
    a->sceneObject()->AddComponent<PointerProbe>();
    b->sceneObject()->AddComponent<PointerProbe>();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The rows share one scene and its two probes, so the events of the row before have to go
        // first.
        EngineTesting::Log().clear();
        Input::BeginTouch(0, kOnA);
        // Each touch change gets a frame of its own, so press, move and release reach the input
        // module one after the other.
        Frame();
        Input::MoveTouch(0, row.release);
        Frame();
        Input::EndTouch(0);
        Frame();
        // One more frame without a touch: an event sent late would still land in this row's log
        // and fail the comparison.
        Frame();
        EXPECT_EQ(Presses(), row.expected);
    }
}

TEST_F(PointerEvents, EnterAndExitFollowTheFingerAndALiftedFingerLeavesEverything) {
    a->sceneObject()->AddComponent<PointerProbe>();
    b->sceneObject()->AddComponent<PointerProbe>();
    // Finger 3 instead of 0 shows that the finger's id is also the pointer id that
    // IsPointerOverGameObject takes.
    Input::BeginTouch(3, kOnA);
    Frame();
    EXPECT_TRUE(eventSystem->IsPointerOverGameObject(3));
    Input::MoveTouch(3, kOnB);
    Frame();
    Input::EndTouch(3);
    Frame();
    // A hears its exit before B hears its enter. The up still goes to A, where the press began,
    // although the finger is over B, and B gets no click. Lifting the finger then sends B its exit
    // without another move.
    EXPECT_EQ(EngineTesting::Log(), (Strings{"A:Enter", "A:Down", "A:Exit", "B:Enter", "A:Up", "B:Exit"}));
    EXPECT_FALSE(eventSystem->IsPointerOverGameObject(3));
}

TEST_F(PointerEvents, ADragPastTheThresholdBeginsADragAndGivesNoClick) {
    a->sceneObject()->AddComponent<DragProbe>();
    Input::BeginTouch(0, kOnA);
    Frame();
    // Within the threshold of 10 pixels: still a potential click.
    Input::MoveTouch(0, kOnA + Vector2(6, 0));
    Frame();
    // The press already announces a possible drag to the handler; the 6 pixel move adds nothing to
    // the log.
    EXPECT_EQ(Presses(), (Strings{"A:Down", "A:InitializePotentialDrag"}));
    // 30 pixels from the press is past the threshold: this one frame gives both BeginDrag and the
    // first Drag, and the move to 40 gives the second Drag.
    Input::MoveTouch(0, kOnA + Vector2(30, 0));
    Frame();
    Input::MoveTouch(0, kOnA + Vector2(40, 0));
    Frame();
    Input::EndTouch(0);
    Frame();
    // The release at x 380 is still inside A (240..440), so A is also the drop target. Drop comes
    // before EndDrag, and the drag has used up the click.
    EXPECT_EQ(Presses(), (Strings{"A:Down", "A:InitializePotentialDrag", "A:BeginDrag", "A:Drag", "A:Drag", "A:Up", "A:Drop", "A:EndDrag"}));
}

TEST_F(PointerEvents, ADragStartedOnAButtonInsideADraggableTakesThePressAway) {
    // A scroll view (drag handler) with a pressable child: the drag gives the child its up at once.
    const Ref<Engine::UI::Image> view = MakeImage("View", Vector2(540, 960), Vector2(1000, 400));
    view->sceneObject()->AddComponent<DragProbe>();
    const Ref<Engine::UI::Image> item = MakeImage("Item", kOnA, Vector2(100, 100), view->rectTransform());
    // The item handles presses but no drags, so the press stays with it while the drag events go
    // up to its parent, the view.
    item->sceneObject()->AddComponent<PointerProbe>();
    Frame();
    Input::BeginTouch(0, kOnA);
    Frame();
    // 50 pixels up is past the threshold and still well within the view.
    Input::MoveTouch(0, kOnA + Vector2(0, 50));
    Frame();
    Input::EndTouch(0);
    Frame();
    // Item:Up comes between BeginDrag and the first Drag, while the finger is still down. The
    // release then brings the item neither a second up nor a click.
    EXPECT_EQ(Presses(), (Strings{"Item:Down", "View:InitializePotentialDrag", "View:BeginDrag", "Item:Up", "View:Drag", "View:Drop", "View:EndDrag"}));
}

TEST_F(PointerEvents, CanvasGroupsInFrontBlockOnlyWhenTheyBlockRaycasts) {
    // The cover spans x 190..490 and y 810..1110, all of A, and is drawn after it.
    const Ref<Engine::UI::Image> cover = MakeImage("Cover", kOnA, Vector2(300, 300));
    const Ref<Engine::UI::CanvasGroup> group = cover->sceneObject()->AddComponent<Engine::UI::CanvasGroup>();
    a->sceneObject()->AddComponent<PointerProbe>();
    Frame();
    EXPECT_EQ(FirstHit(kOnA), cover->sceneObject());

    // The cover stays active and visible to the eye; only its group stops taking raycasts, so the
    // hit falls through to A.
    group->SetBlocksRaycasts(false);
    Frame();
    EXPECT_EQ(FirstHit(kOnA), a->sceneObject());
    Input::BeginTouch(0, kOnA);
    Frame();
    Input::EndTouch(0);
    Frame();
    EXPECT_EQ(Presses(), (Strings{"A:Down", "A:Up", "A:Click"}));

    // Blocking again: the cover takes the press, so A hears nothing.
    group->SetBlocksRaycasts(true);
    Frame();
    // The click from the first half is still in the log and would hide the silence expected below.
    EngineTesting::Log().clear();
    Input::BeginTouch(0, kOnA);
    Frame();
    Input::EndTouch(0);
    Frame();
    // The cover has no probe, and A is its sibling, not its parent, so the press does not travel
    // on to A.
    EXPECT_EQ(Presses(), Strings{});
}

TEST_F(PointerEvents, RaycastTargetsPaddingAndDrawOrder) {
    // B2 lies over A's right half, drawn later (a later sibling): it is hit first there.
    const Ref<Engine::UI::Image> over = MakeImage("Over", kOnA + Vector2(50, 0), Vector2(100, 200));
    Frame();
    // Over spans x 340..440. The point at x 400 lies on both images, the one at x 280 on A alone.
    EXPECT_EQ(FirstHit(kOnA + Vector2(60, 0)), over->sceneObject());
    EXPECT_EQ(FirstHit(kOnA - Vector2(60, 0)), a->sceneObject());
    over->SetRaycastTarget(false);
    Frame();
    EXPECT_EQ(FirstHit(kOnA + Vector2(60, 0)), a->sceneObject());
    // Padding of 20 on the left shrinks A's hit rectangle from x 240 to 260.
    a->SetRaycastPadding(Engine::Vector4(20, 0, 0, 0));
    Frame();
    // x 250 is inside the drawn image but left of the padded edge at 260, and nothing else lies
    // there; x 270 is inside both.
    EXPECT_FALSE(FirstHit(Vector2(250, 960)));
    EXPECT_EQ(FirstHit(Vector2(270, 960)), a->sceneObject());
}

TEST_F(PointerEvents, AMaskedOutPartOfAGraphicIsNotHit) {
    struct Row {
        const char* name;
        bool stencil;
    };
    for (const Row row : {Row{"rect mask", false}, Row{"stencil mask", true}}) {
        SCOPED_TRACE(row.name);
        // A 200 x 200 window at the centre; the strip inside it is 600 wide.
        const Ref<Engine::UI::Image> window = MakeImage(std::string("Window ") + row.name, Vector2(540, 400), Vector2(200, 200));
        if (row.stencil) window->sceneObject()->AddComponent<Engine::UI::Mask>();
        else window->sceneObject()->AddComponent<Engine::UI::RectMask2D>();
        // The window still masks but is no target itself, so a hit can only come from the strip.
        window->SetRaycastTarget(false);
        const Ref<Engine::UI::Image> strip = MakeImage(std::string("Strip ") + row.name, Vector2(540, 400), Vector2(600, 100), window->rectTransform());
        Frame();
        EXPECT_EQ(FirstHit(Vector2(560, 400)), strip->sceneObject());
        EXPECT_FALSE(FirstHit(Vector2(780, 400)));
        EXPECT_FALSE(FirstHit(Vector2(300, 400)));
        // Hides the window together with its strip, as the next row builds its own at the same
        // place.
        window->sceneObject()->SetActive(false);
        Frame();
    }
}

TEST_F(PointerEvents, TheClassWideFilterEditsTheHits) {
    // The filter gets the result list by reference and may change it; emptying it makes A
    // unhittable.
    Engine::UI::GraphicRaycaster::SetResultFilter([](std::vector<Engine::UI::RaycastResult>& results) { results.clear(); });
    EXPECT_FALSE(FirstHit(kOnA));
    // The filter is static and outlives this test's objects, so it has to be taken off again or
    // later raycasts would find nothing.
    Engine::UI::GraphicRaycaster::SetResultFilter({});
    EXPECT_EQ(FirstHit(kOnA), a->sceneObject());
}

TEST_F(PointerEvents, ThePanelsEventSystemStaysFindableAndTheFirstStaysCurrent) {
    const Engine::Scene panel = Engine::UI::PanelScenes::CreateEmptyScene("Panel");
    const Ref<Engine::SceneObject> root = Engine::SceneObject::Create("PanelCanvas", panel);
    root->AddComponent<Engine::UI::Canvas>();
    const Ref<Engine::SceneObject> panelSystem = Engine::SceneObject::Create("PanelEventSystem", panel);
    const Ref<Engine::UI::EventSystem> second = panelSystem->AddComponent<Engine::UI::EventSystem>();
    panelSystem->AddComponent<Engine::UI::StandaloneInputModule>();
    Frame();
    EXPECT_EQ(Engine::UI::EventSystem::current(), eventSystem);
    // The lookup goes by scene: the fixture's own event system is not in the list, and the second
    // one is listed although it is not current.
    EXPECT_EQ(Engine::UI::PanelScenes::EventSystemsOf(panel), std::vector<Ref<Engine::UI::EventSystem>>{second});
    EXPECT_EQ(Engine::UI::PanelScenes::RootCanvasesOf(panel).size(), 1u);
    // An inactive object's event system is still found.
    panelSystem->SetActive(false);
    EXPECT_EQ(Engine::UI::PanelScenes::EventSystemsOf(panel), std::vector<Ref<Engine::UI::EventSystem>>{second});

    // Only the current system runs its module: the click happens once.
    panelSystem->SetActive(true);
    a->sceneObject()->AddComponent<PointerProbe>();
    Input::BeginTouch(0, kOnA);
    Frame();
    Input::EndTouch(0);
    Frame();
    EXPECT_EQ(Presses(), (Strings{"A:Down", "A:Up", "A:Click"}));

    // With the first system disabled the second takes over at once, without a frame in between.
    eventSystem->SetEnabled(false);
    EXPECT_EQ(Engine::UI::EventSystem::current(), second);
    // The panel scene from the start of the test still exists, so its name is taken.
    TestSupport::ExpectThrows<Engine::ArgumentException>(
        [&] { Engine::UI::PanelScenes::CreateEmptyScene("Panel"); }, "A scene named 'Panel' already exists.");
}

} // namespace
