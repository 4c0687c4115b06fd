// The framework scroll rect driven by real touches (drag events, the over-limit report, the
// interactable switch), its content-size report and adaptive mode, and the scroll selector
// scrolling a list to its locators.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/object/Object.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/events/StandaloneInputModule.h"
#include "engine/ui/sprites/Image.h"
#include "framework/core/execution/EngineAsyncExecution.h"
#include "framework/core/execution/UpdateType.h"
#include "framework/core/hierarchy/HierarchyHelper.h"
#include "support/RecordingLogHandler.h"
#include "support/TestEngine.h"
#include "ui/UiTestRegistry.h"
#include "ui/widgets/IUiLocatorContainer.h"
#include "ui/widgets/ScrollRect.h"
#include "ui/widgets/ScrollViewLocator.h"
#include "ui/widgets/ScrollViewSelector.h"

namespace ScrollViewTesting {

/// A list's stand-in: publishes the locators of its cells.
class CellList : public Engine::Behaviour, public Kestrune::Ui::IUiLocatorContainer {
    ENGINE_COMPONENT(CellList, Engine::Behaviour)
    ENGINE_INTERFACES(Kestrune::Ui::IUiLocatorContainer);

public:
    // The map is built anew on each call, so it follows the present state of cells. Null entries
    // are skipped, and emplace keeps the first of two cells with the same id.
    std::map<std::string, Engine::Ref<Kestrune::Ui::IUiLocator>> GetLocators() override {
        std::map<std::string, Engine::Ref<Kestrune::Ui::IUiLocator>> map;
        for (const auto& cell : cells)
            if (cell) map.emplace(cell->Id(), Engine::Ref<Kestrune::Ui::IUiLocator>(cell));
        return map;
    }
    std::vector<Engine::Ref<Kestrune::Ui::ScrollViewLocator>> cells;
};

} // namespace ScrollViewTesting

namespace {

using Engine::Input;
using Engine::Ref;
using Engine::Vector2;
using Engine::UI::RectTransform;
using Kestrune::Ui::ScrollRect;
using Kestrune::Ui::ScrollViewLocator;
using Kestrune::Ui::ScrollViewSelector;
using ScrollViewTesting::CellList;

// Passed as a template argument to RegistryWith in the fixture below, which is how CellList gets
// into the registry before a test adds it to an object.
void AddTypes(Engine::Registry& registry) { registry.Class<CellList>(); }

// Shared scene for the scroll tests. MakeView builds the view inactive and stores its content in
// the fixture; a test then subscribes and configures, activates the view, and drives it one frame
// at a time with Press, MoveTo and Release.
class ScrollViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The touch points of the tests rest on this resolution: its centre is (540, 960), where
        // the 400 x 400 view covers x 340 to 740 and y 760 to 1160.
        Engine::Screen::SetResolution(1080, 1920);
        Kestrune::Hierarchy::HierarchyHelper::GetChildOfKestruneRoot<Kestrune::Execution::EngineAsyncExecution>();
        canvas = Engine::SceneObject::Create("Canvas")->AddComponent<Engine::UI::Canvas>();
        // Injected input reaches the view only through the raycaster here and the event system
        // with its input module below; the tests call no drag handler directly.
        canvas->sceneObject()->AddComponent<Engine::UI::GraphicRaycaster>();
        const Ref<Engine::SceneObject> system = Engine::SceneObject::Create("EventSystem");
        system->AddComponent<Engine::UI::EventSystem>();
        system->AddComponent<Engine::UI::StandaloneInputModule>();
    }

    // Both anchors and the pivot share one point, so the size delta is the rectangle's real size
    // and an anchored position of zero puts that point on the same point of the parent. With (0.5,
    // 1), for instance, the top edge lies on the parent's top edge.
    static Ref<RectTransform> MakeRect(const std::string& name, const Ref<RectTransform>& parent, Vector2 size, Vector2 pivot,
                                       bool active = true) {
        const Ref<Engine::SceneObject> object = Engine::SceneObject::Create(name);
        // Deactivated before the first component is added, so that an inactive object can be fully
        // set up before anything on it starts.
        object->SetActive(active);
        const Ref<RectTransform> rect = object->AddComponent<RectTransform>();
        rect->SetParent(parent, false);
        rect->SetAnchorMin(pivot);
        rect->SetAnchorMax(pivot);
        rect->SetPivot(pivot);
        rect->SetSizeDelta(size);
        return rect;
    }

    /// A 400 x 400 view in the middle of the screen (540, 960) with a content of `contentSize` pinned
    /// to its top; the view is its own viewport and carries the image that drags hit.
    Ref<ScrollRect> MakeView(Vector2 contentSize, bool horizontal = false) {
        // Inactive until the test activates it, which lets handlers be subscribed and modes be set
        // before the first check of the scroll rect.
        const Ref<RectTransform> view = MakeRect("View", canvas->rectTransform(), Vector2(400, 400), Vector2(0.5f, 0.5f), false);
        view->sceneObject()->AddComponent<Engine::UI::Image>();
        content = MakeRect("Content", view, contentSize, Vector2(0.5f, 1.0f));
        const Ref<ScrollRect> scroll = view->sceneObject()->AddComponent<ScrollRect>();
        scroll->SetContent(content);
        scroll->SetHorizontal(horizontal);
        // Without inertia the content does not coast on after a move, so positions depend on the
        // touch points alone.
        scroll->SetInertia(false);
        return scroll;
    }

    // One step is 0.02 s, so Frames(60) covers 1.2 s.
    static void Frame() { Engine::Application::Step(0.02); }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    /// A touch that goes down at `from`, moves to each point in turn, one frame each.
    static void Press(Vector2 from) {
        Input::BeginTouch(0, from);
        Frame();
    }
    // Each move gets its own frame; two moves before one frame would leave only the last position
    // to be seen.
    static void MoveTo(Vector2 to) {
        Input::MoveTouch(0, to);
        Frame();
    }
    static void Release() {
        Input::EndTouch(0);
        Frame();
        Frame();
    }

    // Members are built in this order and destroyed in reverse, so the registry scope is in place
    // before the engine starts and outlives it. Moving it below the engine would break that.
    Engine::Registry::Scope scope{UiTesting::RegistryWith<AddTypes>()};
    Engine::TestEngine engine;
    Ref<Engine::UI::Canvas> canvas;
    Ref<RectTransform> content;
};

// One gesture of three moves yields each state event just once, while the over-limit report
// carries the current pull and a flag for whether the touch still holds it.
TEST_F(ScrollViewTest, ADragReportsItsStartItsStateAndItsPullBeyondTheEnds) {
    const Ref<ScrollRect> scroll = MakeView(Vector2(400, 1000));
    std::vector<std::string> events;
    std::vector<Vector2> heldOver;
    // A start value that no held pull can equal, since those have y above zero. The comparison at
    // the end therefore fails if no report with held false arrives.
    Vector2 releasedOver(-1, -1);
    scroll->startedScrolling += [&] { events.push_back("started"); };
    scroll->draggingChanged += [&](bool dragging) { events.push_back(dragging ? "dragging" : "not dragging"); };
    scroll->draggingOverLimit += [&](const Vector2& over, const Vector2&, bool held) {
        if (held) heldOver.push_back(over);
        else releasedOver = over;
    };
    scroll->sceneObject()->SetActive(true);
    Frame();
    ASSERT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f) << "the content starts at its top";

    // Pulling the content down drags it past its top end.
    Press(Vector2(540, 960));
    MoveTo(Vector2(540, 900));
    EXPECT_TRUE(scroll->Dragging());
    MoveTo(Vector2(540, 850));
    MoveTo(Vector2(540, 800));
    Release();
    EXPECT_EQ(events, (std::vector<std::string>{"started", "dragging", "not dragging"}));
    // Has to be an ASSERT: the loop would pass without checking anything on an empty list, and
    // back() on an empty vector is undefined.
    ASSERT_FALSE(heldOver.empty());
    for (const Vector2& over : heldOver) {
        // The view was made with horizontal scrolling off and the touch keeps x at 540, so the
        // pull has a vertical part only.
        EXPECT_EQ(over.x, 0.0f);
        EXPECT_GT(over.y, 0.0f);
    }
    EXPECT_EQ(releasedOver, heldOver.back()) << "the release repeats the last pull with held false";
    EXPECT_FALSE(scroll->Dragging());
}

// The switch is thrown while the touch is still down, so the end of the drag has to come from
// SetInteractable and not from the release.
TEST_F(ScrollViewTest, SwitchingInteractableOffEndsTheDragAndIgnoresTheRestOfTheGesture) {
    const Ref<ScrollRect> scroll = MakeView(Vector2(400, 1000));
    scroll->SetMovementType(Engine::UI::ScrollRect::MovementType::Clamped);
    std::vector<bool> changes;
    int started = 0;
    scroll->draggingChanged += [&](bool dragging) { changes.push_back(dragging); };
    scroll->startedScrolling += [&] { ++started; };
    scroll->sceneObject()->SetActive(true);
    Frame();

    // Pushing the content up scrolls down the list.
    Press(Vector2(540, 900));
    MoveTo(Vector2(540, 960));
    MoveTo(Vector2(540, 1000));
    ASSERT_TRUE(scroll->Dragging());
    // A copy to compare with later. The whole gesture covers 200 units, from y 900 to 1100, well
    // inside the 600 that a 1000-high content can travel in a 400-high view, so clamping cannot be
    // what holds the content still.
    const Vector2 held = content->anchoredPosition();
    scroll->SetInteractable(false);
    // Checked without a frame in between: the drag ends and reports false inside the
    // SetInteractable call.
    EXPECT_FALSE(scroll->Dragging());
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    MoveTo(Vector2(540, 1100));
    EXPECT_EQ(content->anchoredPosition(), held) << "the rest of the gesture moves nothing";
    Release();
    // The release adds no second false, because the drag had already ended.
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));

    // Interactable again, a new gesture drags again.
    scroll->SetInteractable(true);
    Press(Vector2(540, 900));
    MoveTo(Vector2(540, 960));
    EXPECT_TRUE(scroll->Dragging());
    Release();
    // One start for each of the two presses; the moves made while the view was not interactable
    // did not count as another.
    EXPECT_EQ(started, 2);
}

// The two reports differ here: startedScrolling fires for a drag with any button tried, while
// Dragging stays false for mouse button 1.
TEST_F(ScrollViewTest, ASecondaryButtonDragStartsScrollingButNeverDrags) {
    const Ref<ScrollRect> scroll = MakeView(Vector2(400, 1000));
    int started = 0;
    scroll->startedScrolling += [&] { ++started; };
    scroll->sceneObject()->SetActive(true);
    Frame();
    // The pointer is placed over the view before the button goes down, so that the press hits the
    // view's image.
    Input::MoveMouse(Vector2(540, 960));
    Input::PressMouseButton(1);
    Frame();
    // The same path as the touch in the first test, checked after each move so that even a brief
    // drag state would show.
    for (float y : {900.0f, 850.0f, 800.0f}) {
        Input::MoveMouse(Vector2(540, y));
        Frame();
        EXPECT_FALSE(scroll->Dragging());
    }
    Input::ReleaseMouseButton(1);
    Frame();
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(scroll->Dragging());
}

TEST_F(ScrollViewTest, ContentSizeChangesAreReportedForANewSizeOrNewChildren) {
    const Ref<ScrollRect> scroll = MakeView(Vector2(400, 1000));
    std::vector<float> heights;
    scroll->ContentSizeHasChanged += [&](const Engine::Vector3& size) { heights.push_back(size.y); };
    scroll->sceneObject()->SetActive(true);
    Frame();
    // The second frame has nothing new to report, which separates a report on change from a report
    // on every frame.
    Frame();
    EXPECT_EQ(heights, std::vector<float>{1000.0f}) << "the first check reports, an unchanged content does not";

    content->SetSizeDelta(Vector2(400, 1200));
    Frame();
    // The child is 100 x 100 at the top of a 400 x 1200 content and so leaves the bounds alone.
    // The third entry, 1200 again, comes from the new child only.
    const Ref<RectTransform> first = MakeRect("First", content, Vector2(100, 100), Vector2(0.5f, 1.0f));
    Frame();
    EXPECT_EQ(heights, (std::vector<float>{1000.0f, 1200.0f, 1200.0f}));

    // A child replaced by another of the same size: same bounds, other children.
    first->SetParent(canvas->rectTransform(), false);
    // The swap is finished before the next frame, so the content has one child at both checks.
    // Comparing child counts would miss it; the children themselves have to be compared.
    MakeRect("Second", content, Vector2(100, 100), Vector2(0.5f, 1.0f));
    Frame();
    Frame();
    EXPECT_EQ(heights, (std::vector<float>{1000.0f, 1200.0f, 1200.0f, 1200.0f}));
}

// An axis that fits is switched off and its pivot centred; an axis that overflows is switched on
// and its pivot moved to the pinned edge, x 0 for left and y 1 for top.
TEST_F(ScrollViewTest, AdaptiveModeScrollsOnlyAnOverflowingAxisAndPinsTheContent) {
    // Horizontal scrolling starts switched on so that the mode has something to switch off. The
    // width of 400 equals the view's, which does not count as overflow.
    const Ref<ScrollRect> scroll = MakeView(Vector2(400, 300), true);
    scroll->adaptiveMode = ScrollRect::AdaptiveMode::TopLeft;
    scroll->sceneObject()->SetActive(true);
    Frame();
    EXPECT_FALSE(scroll->horizontal());
    EXPECT_FALSE(scroll->vertical());
    EXPECT_EQ(content->pivot(), Vector2(0.5f, 0.5f));

    // Only the height now exceeds 400, so just the pivot's y moves to the top while x stays
    // centred.
    content->SetSizeDelta(Vector2(400, 600));
    Frame();
    EXPECT_FALSE(scroll->horizontal());
    EXPECT_TRUE(scroll->vertical());
    EXPECT_EQ(content->pivot(), Vector2(0.5f, 1.0f));

    content->SetSizeDelta(Vector2(900, 600));
    Frame();
    EXPECT_TRUE(scroll->horizontal());
    EXPECT_EQ(content->pivot(), Vector2(0.0f, 1.0f));
}

// Adds a numbered list and a selector to the scroll fixture. MakeList has to run before
// MakeSelector, which reads the scroll rect, the content and the locators that it leaves behind.
class ScrollSelectorTest : public ScrollViewTest {
protected:
    /// A list of 20 cells of 100 in a 2000-high content; "cell-N" is the cell N from the top.
    void MakeList() {
        scroll = MakeView(Vector2(400, 2000));
        scroll->SetMovementType(Engine::UI::ScrollRect::MovementType::Clamped);
        for (int i = 0; i < 20; ++i) {
            const Ref<RectTransform> cell = MakeRect("Cell " + std::to_string(i), content, Vector2(400, 100), Vector2(0.5f, 1.0f));
            // The anchors stay at the content's top while the pivot moves to the cell's centre.
            // The position is set afterwards and so refers to that centre: -50 for cell 0 and
            // -1950 for cell 19, which fills the 2000 exactly.
            cell->SetPivot(Vector2(0.5f, 0.5f));
            cell->SetAnchoredPosition(Vector2(0.0f, -50.0f - 100.0f * static_cast<float>(i)));
            const Ref<ScrollViewLocator> locator = cell->sceneObject()->AddComponent<ScrollViewLocator>();
            locator->locatorId = "cell-" + std::to_string(i);
            locators.push_back(locator);
        }
        scroll->sceneObject()->SetActive(true);
    }

    /// The view's position that shows a cell: the cell's position less the view's height, within the
    /// content's range less the view (1600 from y -2000 to -400).
    static float TargetOf(int cell) { return (-50.0f - 100.0f * static_cast<float>(cell) - 400.0f + 2000.0f) / 1600.0f; }

    // The numbers in own index the locators of MakeList; containers supply further locators. The
    // object stays inactive until every field is set, because the selector reads its lists on
    // activation.
    Ref<ScrollViewSelector> MakeSelector(std::vector<int> own, std::vector<Ref<Engine::Component>> containers = {}) {
        const Ref<Engine::SceneObject> object = Engine::SceneObject::Create("Selector");
        object->SetActive(false);
        const Ref<ScrollViewSelector> selector = object->AddComponent<ScrollViewSelector>();
        selector->scrollRect = scroll;
        selector->content = content;
        selector->smoothing = 0.001f;
        for (int i : own) selector->locatorList.push_back(locators[static_cast<std::size_t>(i)]);
        selector->locatorContainerList = std::move(containers);
        object->SetActive(true);
        return selector;
    }

    Ref<ScrollRect> scroll;
    std::vector<Ref<ScrollViewLocator>> locators;
};

// Follows one scroll from request to rest: refused before the selector is ready, then under way,
// then finished and taken off the update.
TEST_F(ScrollSelectorTest, SelectScrollsSmoothlyToAnOwnLocator) {
    MakeList();
    const Ref<ScrollViewSelector> selector = MakeSelector({3, 12});
    EXPECT_FALSE(selector->Select("cell-12")) << "not ready in the frame of its creation";
    Frame();
    ASSERT_TRUE(selector->Ready());

    ASSERT_TRUE(selector->Select("cell-12"));
    Frame();
    const float firstStep = scroll->verticalNormalizedPosition();
    EXPECT_LT(firstStep, 1.0f);
    // With the target at 0.21875, the first step has to land strictly between it and the start at
    // 1.
    EXPECT_GT(firstStep, TargetOf(12)) << "a smooth step, not a jump";
    Frames(60);
    EXPECT_TRUE(selector->Finished());
    EXPECT_FALSE(selector->Cancelled());
    // The tolerance of 0.01 is 16 units of the 1600 that the content can travel.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), TargetOf(12), 0.01f);
    EXPECT_FALSE(selector->IsRegisteredForUpdate(Kestrune::Execution::UpdateType::Update));
}

TEST_F(ScrollSelectorTest, SelectAnswersWhetherItFoundTheIdAndAnUnknownIdLetsTheScrollGoOn) {
    MakeList();
    const Ref<CellList> list = Engine::SceneObject::Create("List")->AddComponent<CellList>();
    // Cell 15 is missing from the selector's own list, so it can be found only through this
    // container.
    list->cells = {locators[15]};
    const Ref<ScrollViewSelector> selector = MakeSelector({3}, {list});
    Frame();

    // Cell 9 does exist in the content with this id, but the selector searches its own list and
    // its containers, not the scene.
    EXPECT_FALSE(selector->Select("cell-9")) << "an id that no locator holds is not found";
    EXPECT_FALSE(selector->CurrentLocator());
    ASSERT_TRUE(selector->Select("cell-15")) << "a list's cell";
    Frame();
    // Asked in the middle of the scroll to cell 15. The refusal must leave the running target
    // alone, which the arrival at 0.03125 confirms.
    EXPECT_FALSE(selector->Select("missing"));
    Frames(60);
    EXPECT_TRUE(selector->Finished());
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), TargetOf(15), 0.01f);
}

// Select accepts an inactive target and waits for it; once the target is destroyed, the selector
// leaves the update without counting as finished.
TEST_F(ScrollSelectorTest, AnInactiveTargetHoldsTheScrollAndADestroyedOneEndsIt) {
    MakeList();
    const Ref<ScrollViewSelector> selector = MakeSelector({3, 12});
    Frame();
    locators[12]->sceneObject()->SetActive(false);
    ASSERT_TRUE(selector->Select("cell-12"));
    Frames(5);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    EXPECT_TRUE(selector->IsRegisteredForUpdate(Kestrune::Execution::UpdateType::Update)) << "waiting for the target";

    Engine::Object::Destroy(locators[12]->sceneObject());
    Frames(2);
    EXPECT_FALSE(selector->IsRegisteredForUpdate(Kestrune::Execution::UpdateType::Update)) << "no target left to wait for";
    EXPECT_FALSE(selector->Finished());
}

TEST_F(ScrollSelectorTest, ADragCancelsTheScrollAndANewSelectStartsAgain) {
    MakeList();
    const Ref<ScrollViewSelector> selector = MakeSelector({3, 12});
    Frame();
    ASSERT_TRUE(selector->Select("cell-12"));
    // One frame gets the scroll under way, so the drag interrupts a running scroll and not a
    // pending request.
    Frame();
    Press(Vector2(540, 960));
    MoveTo(Vector2(540, 1000));
    MoveTo(Vector2(540, 1040));
    Frame();
    EXPECT_TRUE(selector->Cancelled());
    // The touch has to be up before the next Select, or the drag still held could cancel that
    // scroll too.
    Release();

    ASSERT_TRUE(selector->Select("cell-3"));
    // Select itself clears the cancelled state; no frame has passed yet.
    EXPECT_FALSE(selector->Cancelled());
    Frames(60);
    EXPECT_TRUE(selector->Finished());
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), TargetOf(3), 0.01f);
}

TEST_F(ScrollSelectorTest, DuplicateAndEmptyIdsKeepTheFirstLocatorAndAreLogged) {
    MakeList();
    TestSupport::RecordingLogHandler log;
    // Installed before MakeSelector because the warnings come during its activation. Being
    // declared after log, it is also destroyed before it.
    const auto installed = log.Install();
    // The ids are changed before the selector is made, since it gathers its locators then. The
    // order 3, 5, 6 makes cell 3 the first holder of the id and fixes the order of the two
    // warnings.
    locators[5]->locatorId = "cell-3";
    locators[6]->locatorId = "";
    const Ref<ScrollViewSelector> selector = MakeSelector({3, 5, 6});
    EXPECT_EQ(log.Texts(Engine::LogType::Warning),
              (std::vector<std::string>{"Warning: Scroll view selector \"Selector\" keeps the first locator of the duplicate id \"cell-3\"",
                                        "Warning: Scroll view selector \"Selector\" skips a locator without id"}));
    Frame();
    ASSERT_TRUE(selector->Select("cell-3"));
    EXPECT_EQ(selector->CurrentLocator(), Ref<Kestrune::Ui::IUiLocator>(locators[3]));
}

} // namespace
