// The tab view: the current tab in front of the background and the others slid by the inactive
// offset, values outside the tabs meaning none, the enabled count, minimising and restoring, slides
// cut short by a deactivation finished on the next activation; its node's widget records; and its
// populator carrying the node's values and badges to the widget and a picked tab back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/DataObject.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Application.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/RichText.h"
#include "support/ExpectThrow.h"
#include "support/TestEngine.h"
#include "ui/UiTestRegistry.h"
#include "ui/widgets/Badge.h"
#include "ui/widgets/TabView.h"
#include "ui/widgets/UiDataStorageNodeTabView.h"
#include "ui/widgets/UiTabViewPopulator.h"

namespace {

using Engine::Ref;
using Engine::Vector2;
using Template::TabView;
using Template::UiDataStorageNodeTabView;

// RegistryWith takes a function as its template argument; this one is empty because these tests
// declare no component types of their own.
void NoTabViewTestTypes(Engine::Registry&) {}

// Builds a tab view of four tabs, a background and one badge, runs a first frame, and records each
// value that CurrentHasChanged reports. Tests start with tab 0 current and no change recorded.
class TabViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        const Ref<Engine::SceneObject> root = Engine::SceneObject::Create("Tabs");
        // Inactive while the children and fields are filled in, so the tab view first sees them
        // complete when it is activated at the end.
        root->SetActive(false);
        root->AddComponent<Engine::UI::RectTransform>();
        view = root->AddComponent<TabView>();
        // Sibling order: tabs 1 to 3, the background, tab 0 in front.
        std::vector<Ref<Engine::UI::RectTransform>> made(4);
        // Children are appended in this order, so the background gets sibling index 3 and tab 0
        // index 4. Being the one tab after the background is what makes tab 0 current at start; -1
        // stands for the background.
        for (int index : {1, 2, 3, -1, 0}) {
            const Ref<Engine::SceneObject> object = Engine::SceneObject::Create(index < 0 ? "Background" : "Tab " + std::to_string(index));
            const Ref<Engine::UI::RectTransform> rect = object->AddComponent<Engine::UI::RectTransform>();
            rect->SetParent(root->transform(), false);
            if (index < 0) {
                view->background = rect;
                // The background takes no button and no slot; cast to an unsigned index, -1 would
                // lie far outside the vector.
                continue;
            }
            // Each tab has its own x, so a slide that lost the authored position would show: tab 2
            // rests at (200, 0) and slides to (200, -20).
            rect->SetAnchoredPosition(Vector2(100.0f * static_cast<float>(index), 0.0f));
            object->AddComponent<Engine::UI::Button>();
            made[static_cast<std::size_t>(index)] = rect;
        }
        const Ref<Engine::SceneObject> badgeObject = Engine::SceneObject::Create("Badge");
        // Only tab 1 carries a badge, so badge counts in these tests are set at index 1. The loop
        // has to be done by now, as made[1] is the parent.
        badgeObject->AddComponent<Engine::UI::RectTransform>()->SetParent(made[1], false);
        badgeObject->AddComponent<Engine::UI::RichText>();
        badge = badgeObject->AddComponent<Template::Badge>();
        badge->text = badgeObject->GetComponent<Engine::UI::RichText>();
        view->tabs = made;
        view->inactiveOffet = Vector2(0.0f, -20.0f);
        view->minimisedOffset = Vector2(0.0f, -300.0f);
        view->CurrentHasChanged += [this](std::int32_t value) { changes.push_back(value); };
        root->SetActive(true);
        Frame();
    }

    static void Frame() { Engine::Application::Step(0.02); }
    // Fifteen frames are 0.3 s, long enough for a slide of the tabs or of the whole view to end.
    static void Frames(int count) {
        for (int index = 0; index < count; ++index) Frame();
    }
    Vector2 TabAt(int index) const { return view->tabs[static_cast<std::size_t>(index)]->anchoredPosition(); }
    Vector2 ViewAt() const { return view->RectTransform()->anchoredPosition(); }

    Engine::Registry::Scope scope{UiTesting::RegistryWith<&NoTabViewTestTypes>()};
    Engine::TestEngine engine;
    Ref<TabView> view;
    Ref<Template::Badge> badge;
    std::vector<std::int32_t> changes;
};

TEST_F(TabViewTest, TheFrontTabIsCurrentAndOthersSlideBehindTheBackground) {
    EXPECT_EQ(view->Current(), 0) << "the tab in front of the background at start";
    view->SetCurrent(2);
    Frames(15);
    EXPECT_EQ(TabAt(2), Vector2(200.0f, 0.0f));
    EXPECT_EQ(TabAt(0), Vector2(0.0f, -20.0f));
    EXPECT_EQ(TabAt(3), Vector2(300.0f, -20.0f));
    EXPECT_EQ(view->ActiveTab(), view->tabs[2]);
    // Index 4 is the last of the five children, which puts the current tab in front of the
    // background and the other tabs.
    EXPECT_EQ(view->tabs[2]->GetSiblingIndex(), 4);

    view->tabs[2]->GetComponent<Engine::UI::Button>()->Press();
    EXPECT_EQ(changes, std::vector<std::int32_t>{2}) << "clicking the current tab changes nothing";
    view->tabs[1]->GetComponent<Engine::UI::Button>()->Press();
    EXPECT_EQ(view->Current(), 1);

    // 4 is one past the last tab and -2 lies below the -1 that means none. Both are stored as -1,
    // so the second call finds no change to report.
    for (std::int32_t outside : {4, -2}) view->SetCurrent(outside);
    Frames(15);
    EXPECT_EQ(view->Current(), -1);
    EXPECT_EQ(changes, (std::vector<std::int32_t>{2, 1, -1})) << "-1 once for two values outside the tabs";
    // With no current tab the background goes to the lowest index, and all four tabs come after
    // it.
    EXPECT_EQ(view->background->GetSiblingIndex(), 0);
    EXPECT_FALSE(view->ActiveTab());
    for (int index = 0; index < 4; ++index) EXPECT_EQ(TabAt(index).y, -20.0f) << "tab " << index;

    // A count of 2 keeps tabs 0 and 1 and deactivates the object of tab 2.
    view->SetEnabledCount(2);
    EXPECT_EQ(view->EnabledCount(), 2);
    EXPECT_FALSE(view->tabs[2]->sceneObject()->activeSelf());
    TestSupport::ExpectThrows<Engine::ArgumentOutOfRangeException>([&] { view->SetBadgeCount(4, 1); },
                                                                    "Tab index 4 is outside the 4 tabs");
}

TEST_F(TabViewTest, MinimisingSlidesTheViewAndRestoringMidWayJumpsFirst) {
    view->SetMinimised(true);
    // Repeating the same state must not add the offset again: the view ends at -300, not -600.
    view->SetMinimised(true);
    Frames(15);
    EXPECT_EQ(ViewAt(), Vector2(0.0f, -300.0f));
    view->SetMinimised(false);
    Frames(15);
    EXPECT_EQ(ViewAt(), Vector2(0.0f, 0.0f));
    // Restored 0.1 s into a minimise, the view jumps to the minimised end and slides back from there.
    view->SetMinimised(true);
    Frames(5);
    EXPECT_GT(ViewAt().y, -300.0f);
    view->SetMinimised(false);
    // No frame has run since the call, so restoring makes its first step at once: 0.02 * 4 = 0.08
    // of the way back, 24 of the 300 units, which gives -276.
    EXPECT_FLOAT_EQ(ViewAt().y, -300.0f * (1.0f - 0.02f * 4.0f));
    Frames(15);
    EXPECT_EQ(ViewAt(), Vector2(0.0f, 0.0f));
}

TEST_F(TabViewTest, SlidesCutShortByADeactivationAreFinishedOnTheNextActivation) {
    view->SetCurrent(3);
    view->SetMinimised(true);
    // Only 0.04 s pass, so the tab slides and the minimise are still under way when the view is
    // deactivated.
    Frames(2);
    view->sceneObject()->SetActive(false);
    view->sceneObject()->SetActive(true);
    // No frame follows the activation, so the end positions must be set by the activation itself:
    // tab 0 back, tab 3 forward and the view fully minimised.
    EXPECT_EQ(TabAt(0), Vector2(0.0f, -20.0f));
    EXPECT_EQ(TabAt(3), Vector2(300.0f, 0.0f));
    EXPECT_EQ(ViewAt(), Vector2(0.0f, -300.0f));
}

// Covers the node without a widget. Registering the same id again updates its record, and an event
// is raised only when something is new.
TEST_F(TabViewTest, TheNodeRecordsWidgetsAndTheFirstOneAnswersMinusOneWhenThereIsNone) {
    const Ref<UiDataStorageNodeTabView> node = Engine::DataObject::CreateInstance<UiDataStorageNodeTabView>();
    EXPECT_EQ(node->FirstInstance(), nullptr);
    EXPECT_EQ(node->FirstInstanceCurrent(), -1);
    EXPECT_EQ(node->GetBadgeCount(3), 0);
    std::vector<std::string> heard;
    node->InstanceHasRegistered += [&](const std::string& id) { heard.push_back("registered " + id); };
    node->InstanceCurrentHasChanged += [&](const std::string& id) { heard.push_back("changed " + id); };
    // An empty id is ignored, and the repeated registration of "menu" with an unchanged value is
    // silent, so three calls leave just two events.
    node->RegisterInstance("", 1);
    node->RegisterInstance("menu", 1);
    node->RegisterInstance("menu", 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"registered menu", "changed menu"}));
    EXPECT_EQ(node->current.Value(), 1);
    node->trackChanges = false;
    // The widget's record and the node's own value part here: the record follows to 2 while
    // current stays at 1.
    node->RegisterInstance("menu", 2);
    EXPECT_EQ(node->current.Value(), 1) << "without tracking the node keeps its value";
    EXPECT_EQ(node->FirstInstanceCurrent(), 2);
    node->UnregisterInstance("menu");
    EXPECT_EQ(node->FirstInstanceCurrent(), -1);
}

// Values go from the node to the widget on a frame, while a picked tab goes back to the node at
// once through the widget's event.
TEST_F(TabViewTest, ThePopulatorCarriesTheNodeToTheWidgetAndAPickedTabBack) {
    const Ref<UiDataStorageNodeTabView> node = Engine::DataObject::CreateInstance<UiDataStorageNodeTabView>();
    const Ref<Engine::SceneObject> object = Engine::SceneObject::Create("Tab Populator");
    object->SetActive(false);
    const Ref<Template::UiTabViewPopulator> populator = object->AddComponent<Template::UiTabViewPopulator>();
    populator->tabViewData = node;
    populator->tabView = view;
    populator->id = "menu";
    object->SetActive(true);
    Frame();
    EXPECT_EQ(view->Current(), 0) << "unassigned: the widget's own tab";
    // Although the node has no value assigned, the widget is registered with it under its own tab
    // 0.
    EXPECT_EQ(node->FirstInstanceCurrent(), 0);
    EXPECT_FALSE(badge->sceneObject()->activeSelf()) << "no badge number hides the badge";

    // Both values wait for the next frame; the populator then applies them together.
    node->current.SetValue(3);
    node->SetBadgeCount(1, 5);
    Frame();
    EXPECT_EQ(view->Current(), 3);
    EXPECT_TRUE(badge->sceneObject()->activeSelf());
    EXPECT_EQ(badge->Count(), 5);

    view->tabs[2]->GetComponent<Engine::UI::Button>()->Press();
    EXPECT_EQ(node->current.Value(), 2) << "tracked back into the node";

    // Without tracking, the next refresh puts the node's tab back.
    node->trackChanges = false;
    node->current.SetValue(1);
    Frame();
    // The pick reaches the node's record of the widget at once, but not its current value, which
    // stays 1. The next frame applies that 1 to the widget again.
    view->tabs[0]->GetComponent<Engine::UI::Button>()->Press();
    EXPECT_EQ(node->FirstInstanceCurrent(), 0);
    Frame();
    EXPECT_EQ(node->FirstInstanceCurrent(), 1);
    // Destroyed at once, so the following SetCurrent(3) must not reach the node. The record keeps
    // its last value of 1.
    Engine::Object::DestroyImmediate(object);
    view->SetCurrent(3);
    EXPECT_EQ(node->FirstInstanceCurrent(), 1) << "the destroyed populator left the widget's event";
}

} // namespace
