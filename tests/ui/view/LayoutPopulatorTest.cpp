// The layout views: a layout element node with some values assigned (the rest keep the authored,
// stored sizes, also on an element that answers converted sizes), observed changes and unsets, the
// child alignment of a group, an aspect-ratio fitter's mode and ratio, the radial group's binding,
// and set-up failing without the component or the node.

#include <gtest/gtest.h>

#include <string>

#include "engine/object/DataObject.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Application.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/AspectRatioFitter.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "ui/data/UiDataStorageNodeAspectRatioFitter.h"
#include "ui/data/UiDataStorageNodeLayoutElement.h"
#include "ui/data/UiDataStorageNodeLayoutGroup.h"
#include "ui/data/UiDataStorageNodeRadialLayoutGroup.h"
#include "ui/view/UiAspectRatioFitterPopulator.h"
#include "ui/view/UiLayoutElementPopulator.h"
#include "ui/view/UiLayoutGroupPopulator.h"
#include "ui/view/ViewFixture.h"
#include "ui/widgets/PixelLayoutElement.h"
#include "ui/widgets/RadialLayoutGroup.h"
#include "ui/widgets/ResizableLayoutElement.h"

namespace {

using Engine::Ref;
using Engine::SceneObject;
using Engine::UI::TextAnchor;
using namespace Kestrune::Ui;
using AspectMode = Engine::UI::AspectRatioFitter::AspectMode;

// Checks views that copy node values to layout components. A test makes an inactive view, adds the
// component with authored values, links a fresh node and activates the object; values the node
// leaves unassigned must stay as authored. The layout element view observes its node and writes
// inside the setter, the group and fitter views write on their next refresh, and the radial view
// only holds its references.
class UiLayoutPopulatorTest : public ::testing::Test {
protected:
    /// An inactive object with a rect transform and a T; activate it to start.
    template <typename T>
    static Ref<T> Make(const std::string& name) {
        const Ref<SceneObject> object = SceneObject::Create(name);
        // The view must not set itself up before the test has filled in its component and node.
        object->SetActive(false);
        object->AddComponent<Engine::UI::RectTransform>();
        return object->template AddComponent<T>();
    }
    template <typename T>
    static Ref<T> Node() {
        // A fresh node has nothing assigned, so a view bound to it shows only authored values
        // until the test sets one.
        return Engine::DataObject::CreateInstance<T>();
    }
    // All seven values differ, so a view that mixed up two of them would fail. Ignoring the layout
    // is left at its initial state, which the first test expects to be false.
    static void Authored(Engine::UI::LayoutElement& element) {
        element.SetMinWidth(10.0f);
        element.SetMinHeight(20.0f);
        element.SetPreferredWidth(30.0f);
        element.SetPreferredHeight(40.0f);
        element.SetFlexibleWidth(1.0f);
        element.SetFlexibleHeight(2.0f);
        element.SetLayoutPriority(3);
    }
    static void Frame() { Engine::Application::Step(0.02); }

    // Declared before the engine so that the registered types are there when it starts and are
    // dropped only after it is gone.
    Engine::Registry::Scope scope{ViewTesting::TestRegistry()};
    Engine::TestEngine engine;
};

TEST_F(UiLayoutPopulatorTest, AnElementKeepsItsAuthoredSizesForEveryValueNotAssigned) {
    const auto view = Make<UiLayoutElementPopulator>("Row");
    const Ref<Engine::UI::LayoutElement> element = view->sceneObject()->AddComponent<Engine::UI::LayoutElement>();
    Authored(*element);
    view->layoutElement = element;
    view->layoutElementData = Node<UiDataStorageNodeLayoutElement>();
    // Assigned before activation, so this value has to arrive through set-up or the first refresh
    // and not through a change notice.
    view->layoutElementData->preferredHeight.SetValue(75.0f);
    view->sceneObject()->SetActive(true);
    Frame();
    // Stops the test here if set-up failed, since the size checks after it would then only repeat
    // that failure.
    ASSERT_TRUE(view->WasSetup());
    // The assigned 75 replaces the authored 40; the checks that follow cover the values the node
    // says nothing about.
    EXPECT_EQ(element->preferredHeight(), 75.0f);
    EXPECT_EQ(element->minWidth(), 10.0f);
    EXPECT_EQ(element->minHeight(), 20.0f);
    EXPECT_EQ(element->preferredWidth(), 30.0f);
    EXPECT_EQ(element->flexibleWidth(), 1.0f);
    EXPECT_EQ(element->flexibleHeight(), 2.0f);
    EXPECT_EQ(element->layoutPriority(), 3);
    EXPECT_FALSE(element->ignoreLayout());

    // Observed: a change shows inside the setter, an unset brings the authored value back.
    view->layoutElementData->minimumWidth.SetValue(5.0f);
    EXPECT_EQ(element->minWidth(), 5.0f);
    view->layoutElementData->ignoreLayout.SetValue(true);
    view->layoutElementData->layoutPriority.SetValue(7);
    EXPECT_TRUE(element->ignoreLayout());
    EXPECT_EQ(element->layoutPriority(), 7);
    // The element itself holds 5 by now, so the 10 can only come from the default the view kept.
    view->layoutElementData->minimumWidth.Unset();
    EXPECT_EQ(element->minWidth(), 10.0f);
}

// Both elements here answer something other than what is stored in them. The view must take its
// defaults from the stored sizes: a default read through the getter and written back would be
// converted a second time.
TEST_F(UiLayoutPopulatorTest, AnElementThatConvertsItsSizesKeepsItsStoredOnes) {
    const Ref<SceneObject> root = SceneObject::Create("Canvas");
    const Ref<Engine::UI::Canvas> canvas = root->AddComponent<Engine::UI::Canvas>();
    canvas->SetScaleFactor(2.0f);
    const auto view = Make<UiLayoutElementPopulator>("Pixels");
    const Ref<PixelLayoutElement> element = view->sceneObject()->AddComponent<PixelLayoutElement>();
    element->canvas = canvas;
    Authored(*element);
    view->layoutElement = element;
    view->layoutElementData = Node<UiDataStorageNodeLayoutElement>();
    view->layoutElementData->flexibleWidth.SetValue(4.0f);
    view->sceneObject()->SetActive(true);
    // Several frames, because a view that read converted sizes and wrote them back could shrink
    // them further with each round: 30 stored reads as 15, 15 stored reads as 7.5.
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(element->preferredWidth(), 15.0f) << "30 pixels at a scale factor of 2, not halved again";
    // 20 stored, divided by the scale factor of 2.
    EXPECT_EQ(element->minHeight(), 10.0f);
    // The flexible width reads back exactly as assigned, so the scale factor does not apply to it.
    EXPECT_EQ(element->flexibleWidth(), 4.0f);
    // Switching the view off and on must not take the defaults again from the converted sizes.
    // There is no frame in between, so the result is checked directly after the switch.
    view->SetEnabled(false);
    view->SetEnabled(true);
    EXPECT_EQ(element->preferredWidth(), 15.0f);

    // A collapsed resizable element answers 0 for every size; its authored sizes must survive.
    const auto rowView = Make<UiLayoutElementPopulator>("Collapsed");
    const Ref<ResizableLayoutElement> row = rowView->sceneObject()->AddComponent<ResizableLayoutElement>();
    row->SetPreferredHeight(50.0f);
    rowView->layoutElement = row;
    rowView->layoutElementData = Node<UiDataStorageNodeLayoutElement>();
    rowView->sceneObject()->SetActive(true);
    Frame();
    // Collapsed, the row answers 0 although 50 is stored. A view that took this 0 as its default
    // would write it back, and the row would have no height left to expand to.
    EXPECT_EQ(row->preferredHeight(), 0.0f);
    // A delta time of 1 in place of the short frame step lets the expansion finish in the single
    // frame that follows.
    row->SetDeltaTimeFunction([] { return 1.0f; });
    row->Expand();
    Frame();
    EXPECT_EQ(row->preferredHeight(), 50.0f);
}

// Two views on separate objects are driven by the same frames. Each goes from authored to assigned
// values, and the group also goes back.
TEST_F(UiLayoutPopulatorTest, GroupAlignmentAndFitterFollowTheirNodesEveryFrame) {
    const auto group = Make<UiLayoutGroupPopulator>("Group");
    const Ref<Engine::UI::HorizontalLayoutGroup> layout = group->sceneObject()->AddComponent<Engine::UI::HorizontalLayoutGroup>();
    layout->SetChildAlignment(TextAnchor::MiddleCenter);
    group->layoutGroup = layout;
    group->layoutGroupData = Node<UiDataStorageNodeLayoutGroup>();

    const auto fitter = Make<UiAspectRatioFitterPopulator>("Fitter");
    const Ref<Engine::UI::AspectRatioFitter> aspect = fitter->sceneObject()->AddComponent<Engine::UI::AspectRatioFitter>();
    aspect->SetAspectMode(AspectMode::WidthControlsHeight);
    aspect->SetAspectRatio(2.0f);
    fitter->aspectRatioFitter = aspect;
    fitter->aspectRatioFitterData = Node<UiDataStorageNodeAspectRatioFitter>();

    group->sceneObject()->SetActive(true);
    fitter->sceneObject()->SetActive(true);
    Frame();
    EXPECT_EQ(layout->childAlignment(), TextAnchor::MiddleCenter) << "unassigned keeps the authored alignment";
    EXPECT_EQ(aspect->aspectMode(), AspectMode::WidthControlsHeight);
    EXPECT_EQ(aspect->aspectRatio(), 2.0f);

    group->layoutGroupData->childAlignment.SetValue(TextAnchor::LowerRight);
    fitter->aspectRatioFitterData->aspectMode.SetValue(AspectMode::HeightControlsWidth);
    fitter->aspectRatioFitterData->aspectRatio.SetValue(0.5f);
    // Checked before any frame has run: unlike the layout element view, this one does not react
    // inside the setter.
    EXPECT_EQ(layout->childAlignment(), TextAnchor::MiddleCenter) << "per-frame views apply on their next refresh";
    Frame();
    EXPECT_EQ(layout->childAlignment(), TextAnchor::LowerRight);
    EXPECT_EQ(aspect->aspectMode(), AspectMode::HeightControlsWidth);
    EXPECT_EQ(aspect->aspectRatio(), 0.5f);
    // The group has shown the assigned corner for a frame, so getting the centre back proves that
    // the authored alignment was kept apart from the component.
    group->layoutGroupData->childAlignment.Unset();
    Frame();
    EXPECT_EQ(layout->childAlignment(), TextAnchor::MiddleCenter);
}

// Set-up succeeds and the node can be reached through the view, but the wheel keeps its own angles
// whatever the node holds.
TEST_F(UiLayoutPopulatorTest, TheRadialViewOnlyBindsItsGroup) {
    const auto view = Make<UiRadialLayoutGroupPopulator>("Wheel");
    const Ref<RadialLayoutGroup> wheel = view->sceneObject()->AddComponent<RadialLayoutGroup>();
    wheel->angle = 180.0f;
    view->radialLayoutGroup = wheel;
    view->radialLayoutGroupData = Node<UiDataStorageNodeRadialLayoutGroup>();
    // Assigned before activation and different from both angles of the wheel, so a write to either
    // of them would show.
    view->radialLayoutGroupData->rotation.SetValue(45.0f);
    view->sceneObject()->SetActive(true);
    Frame();
    EXPECT_TRUE(view->WasSetup());
    EXPECT_EQ(view->Node(), view->radialLayoutGroupData);
    EXPECT_EQ(wheel->angle, 180.0f);
    EXPECT_EQ(wheel->angleOffset, 0.0f) << "the node's rotation is not applied";
}

// Each of the four views is tried with one of its two references left out, and either gap must be
// enough to stop it.
TEST_F(UiLayoutPopulatorTest, SetUpNeedsBothTheComponentAndTheNode) {
    struct Row {
        const char* name;
        bool component, node;
    };
    // Exactly one of the two flags is set in each row, so a failure points to a single missing
    // reference.
    for (const Row& row : {Row{"NoComponent", false, true}, Row{"NoNode", true, false}}) {
        SCOPED_TRACE(row.name);
        // Views are made anew for each row, because the ones from the row before are already
        // switched off by their failed set-up.
        const auto element = Make<UiLayoutElementPopulator>("Element");
        if (row.component) element->layoutElement = element->sceneObject()->AddComponent<Engine::UI::LayoutElement>();
        if (row.node) element->layoutElementData = Node<UiDataStorageNodeLayoutElement>();
        const auto group = Make<UiLayoutGroupPopulator>("Group");
        if (row.component) group->layoutGroup = group->sceneObject()->AddComponent<Engine::UI::HorizontalLayoutGroup>();
        if (row.node) group->layoutGroupData = Node<UiDataStorageNodeLayoutGroup>();
        const auto radial = Make<UiRadialLayoutGroupPopulator>("Radial");
        if (row.component) radial->radialLayoutGroup = radial->sceneObject()->AddComponent<RadialLayoutGroup>();
        if (row.node) radial->radialLayoutGroupData = Node<UiDataStorageNodeRadialLayoutGroup>();
        const auto fitter = Make<UiAspectRatioFitterPopulator>("Fitter");
        if (row.component) fitter->aspectRatioFitter = fitter->sceneObject()->AddComponent<Engine::UI::AspectRatioFitter>();
        if (row.node) fitter->aspectRatioFitterData = Node<UiDataStorageNodeAspectRatioFitter>();
        // Holding the four as their common base type lets one loop run the same checks on all of
        // them.
        for (const Ref<UiPopulator> view : {Ref<UiPopulator>(element), Ref<UiPopulator>(group), Ref<UiPopulator>(radial), Ref<UiPopulator>(fitter)}) {
            view->sceneObject()->SetActive(true);
            Frame();
            // The object name tells which view failed; the trace above only names the row.
            EXPECT_FALSE(view->WasSetup()) << view->sceneObject()->name();
            EXPECT_FALSE(view->enabled());
        }
    }
}

} // namespace
