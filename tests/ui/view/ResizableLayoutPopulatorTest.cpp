// The resizable layout element's view: the node's `expanded` applied at set-up and on change, the
// element stepping on the UI clock, its reports reaching the node (resizing on every animated frame,
// resized with whether it ended expanded), and the element's own clock given back at shutdown.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/DataObject.h"
#include "engine/object/Object.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Application.h"
#include "engine/ui/core/RectTransform.h"
#include "ui/data/UiDataStorageNodeResizableLayoutElement.h"
#include "ui/view/UiResizableLayoutElementPopulator.h"
#include "ui/view/ViewFixture.h"
#include "ui/widgets/ResizableLayoutElement.h"

namespace {

using Engine::Ref;
using Engine::SceneObject;
using namespace Kestrune::Ui;
using NodeState = UiDataStorageNodeResizableLayoutElement::State;

// The element, its view and the node are wired up once here; the tests drive the node and read the
// element and the recorded events.
class UiResizableLayoutPopulatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        asset->Initialise(manager);
        // Subscribed before the view is set up, so the report from the very first frame is
        // recorded too. The list keeps the order and shows repeats.
        node->ElementHasResized += [this](bool expanded) { events.push_back(expanded ? "resized expanded" : "resized collapsed"); };
        const Ref<SceneObject> object = SceneObject::Create("Section");
        object->SetActive(false);
        object->AddComponent<Engine::UI::RectTransform>();
        element = object->AddComponent<ResizableLayoutElement>();
        // This height has to be back, unchanged, once the element is fully expanded.
        element->SetPreferredHeight(100.0f);
        view = object->AddComponent<UiResizableLayoutElementPopulator>();
        view->layoutElement = element;
        view->layoutElementData = node;
    }
    static void Frame(double seconds = 0.02) { Engine::Application::Step(seconds); }

    Engine::Registry::Scope scope{ViewTesting::TestRegistry()};
    Engine::TestEngine engine;
    Ref<UiDataTesting::TestUiManager> manager = SceneObject::Create("Ui")->AddComponent<UiDataTesting::TestUiManager>();
    Ref<UiDataTesting::TestAsset> asset = Engine::DataObject::CreateInstance<UiDataTesting::TestAsset>();
    Ref<UiDataStorageNodeResizableLayoutElement> node = asset->Author<UiDataStorageNodeResizableLayoutElement>("section");
    Ref<ResizableLayoutElement> element;
    Ref<UiResizableLayoutElementPopulator> view;
    std::vector<std::string> events;
};

TEST_F(UiResizableLayoutPopulatorTest, TheNodeExpandsTheElementOnTheUiClockAndHearsItArrive) {
    node->expanded.SetValue(true);
    view->sceneObject()->SetActive(true);
    Frame();
    ASSERT_TRUE(view->WasSetup());
    EXPECT_TRUE(element->Expanded()) << "applied at set-up";
    // Starts at 1 because the frame above already moved the element.
    int frames = 1;
    // The bound of 100 frames turns a report that never comes into a failure instead of an endless
    // loop.
    while (events.empty() && frames < 100) {
        EXPECT_EQ(node->CurrentState(), NodeState::Uncontracted) << "resizing on every animated frame";
        Frame();
        ++frames;
    }
    EXPECT_EQ(events, std::vector<std::string>{"resized expanded"});
    // A frame adds 3 * 0.02 = 0.06 to the expansion. Sixteen frames reach 0.96 and the seventeenth
    // passes 1.
    EXPECT_EQ(frames, 17) << "3 per second of 0.02 s steps: 1/3 s";
    EXPECT_EQ(element->preferredHeight(), 100.0f);

    node->expanded.SetValue(false);
    // Five frames take about 0.3 off, so the contraction is under way but far from done when the
    // node switches back.
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_FALSE(element->Expanded());
    EXPECT_LT(element->expansion, 1.0f);
    node->expanded.SetValue(true);
    Frame();
    EXPECT_TRUE(element->Expanded()) << "switched back during the contraction";
    // A single step is 0.06, so the element starts again from 0 and does not carry on from the
    // roughly 0.7 it still had.
    EXPECT_LE(element->expansion, 0.06f) << "growing again from collapsed";
    for (int i = 0; i < 20; ++i) Frame();
    // The contraction that was broken off reports nothing; only the two completed expansions are
    // in the list. Twenty frames are more than the seventeen a full run takes.
    EXPECT_EQ(events, (std::vector<std::string>{"resized expanded", "resized expanded"}));
    EXPECT_EQ(node->CurrentState(), NodeState::Uncontracted);

    node->expanded.SetValue(false);
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_EQ(events.back(), "resized collapsed");
    EXPECT_EQ(node->CurrentState(), NodeState::Contracted);
}

TEST_F(UiResizableLayoutPopulatorTest, ALongFrameMovesTheElementByTheCappedUiStep) {
    node->expanded.SetValue(true);
    view->sceneObject()->SetActive(true);
    Frame();
    // Measured after an ordinary frame, so set-up plays no part in the difference.
    const float before = element->expansion;
    // At 3 per second, half a second would finish the expansion outright. The cap allows 3/15 =
    // 0.2.
    Frame(0.5);
    EXPECT_FLOAT_EQ(element->expansion - before, 3.0f / 15.0f) << "1/15 s of UI time, not half a second";
}

TEST_F(UiResizableLayoutPopulatorTest, ShutdownGivesTheElementItsOwnClockBack) {
    view->sceneObject()->SetActive(true);
    Frame();
    EXPECT_EQ(events, std::vector<std::string>{"resized collapsed"}) << "the authored collapsed state, reported once";
    // Removes the report from set-up, so that anything in the list later must have come after the
    // view was destroyed.
    events.clear();
    // Only the view goes; the element stays on its object and keeps being updated.
    Engine::Object::DestroyImmediate(view);
    element->Expand();
    Frame(0.1); // more than the UI clock's cap of 1/15 s
    // 3 * 0.1 = 0.3 on the element's own clock. Still on the UI clock, the step would be capped
    // and give 0.2.
    EXPECT_FLOAT_EQ(element->expansion, 0.3f);
    EXPECT_TRUE(events.empty()) << "the node no longer hears the element";
}

} // namespace
