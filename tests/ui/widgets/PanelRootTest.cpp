// A panel scene loaded through the UI manager: its root names a primary and a shared storage, two
// canvases with the panel's own raycasters, and two occluders, of which only the opaque one reports
// its area (the other sits under a canvas group authored at half alpha). Also the raycaster's panel
// link and the occluder's canvas-group list kept up to date.

#include <gtest/gtest.h>

#include "engine/object/SceneObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/sprites/Image.h"
#include "support/RecordingLogHandler.h"
#include "support/TestData.h"
#include "ui/data/UiManagerFixture.h"
#include "ui/widgets/GraphicRaycaster.h"
#include "ui/widgets/Occluder.h"
#include "ui/widgets/UiPanel.h"

namespace {

using Engine::Ref;
using UiManagerTesting::PanelPtr;
using UiManagerTesting::Strings;

class PanelRootTest : public UiManagerTesting::UiManagerTest {
protected:
    void SetUp() override {
        UiManagerTest::SetUp();
        Engine::Resources::Initialise(TestSupport::TestData() / "ui" / "viewpanel");
    }
};

TEST_F(PanelRootTest, APanelRootNamesWhatTheManagerTakesAndOnlyTheOpaqueOccluderCounts) {
    const PanelPtr panel = Open("ViewPanel");
    ASSERT_TRUE(panel) << ::testing::PrintToString(log);
    EXPECT_EQ(log, Strings{"ViewPanel: complete ViewPanel"});
    Frame(); // the canvases take the screen

    ASSERT_TRUE(panel->Data);
    ASSERT_EQ(panel->SecondaryDataList.size(), 1u);
    EXPECT_EQ(panel->SecondaryDataList[0]->sceneObject()->name(), "Shared Data");
    ASSERT_EQ(panel->canvasList.size(), 2u);
    EXPECT_EQ(panel->canvasList[1]->sceneObject()->name(), "Top Canvas");
    EXPECT_EQ(panel->raycasterList.size(), 2u) << "each canvas's own raycaster entered the panel's list";
    EXPECT_EQ(panel->legacyRaycasterList.size(), 1u);
    ASSERT_EQ(panel->occluderList.size(), 2u);

    // The bottom bar is 200 units high across the 1080 x 1920 screen; the top sheet is faded.
    Engine::Rect area;
    ASSERT_TRUE(panel->occluderList[0]->GetOccludedArea(area));
    EXPECT_EQ(area, Engine::Rect(0.0f, 0.0f, 1080.0f, 200.0f));
    EXPECT_EQ(panel->occluderList[1]->CanvasGroupList().size(), 1u) << "the list was built when the occluder was enabled";
    EXPECT_FLOAT_EQ(panel->occluderList[1]->Alpha(), 0.5f);
    EXPECT_FALSE(panel->occluderList[1]->GetOccludedArea(area));
    EXPECT_EQ(area, Engine::Rect());
    ASSERT_TRUE(ui().GetOcclusionArea(area));
    EXPECT_EQ(area, Engine::Rect(0.0f, 0.0f, 1080.0f, 200.0f));

    EXPECT_EQ(notifications, (Strings{"opened ViewPanel", "occluded"}));
    EXPECT_TRUE(ui().IsScreenOccluded());
    EXPECT_TRUE(Engine::Application::Errors().empty());
}

TEST_F(PanelRootTest, AnOccludersCanvasGroupsFollowAddedGroupsAndNewParents) {
    const PanelPtr panel = Open("ViewPanel");
    ASSERT_TRUE(panel);
    Frame();
    const Ref<Kestrune::Ui::Occluder> bar = panel->occluderList[0];
    Engine::Rect area;
    ASSERT_TRUE(bar->GetOccludedArea(area));

    const Ref<Engine::UI::CanvasGroup> group = bar->sceneObject()->AddComponent<Engine::UI::CanvasGroup>();
    group->SetAlpha(0.25f);
    EXPECT_EQ(bar->CanvasGroupList().size(), 1u);
    EXPECT_FALSE(bar->GetOccludedArea(area));
    Engine::Object::DestroyImmediate(group);
    EXPECT_TRUE(bar->GetOccludedArea(area));

    // Moved under the faded group, the bar takes on its alpha.
    bar->transform()->SetParent(panel->occluderList[1]->transform()->parent(), false);
    EXPECT_FLOAT_EQ(bar->Alpha(), 0.5f);
    EXPECT_FALSE(bar->GetOccludedArea(area));
}

TEST_F(PanelRootTest, ARaycasterWithoutAPanelSaysSoAndOneLeavesThePanelItJoined) {
    TestSupport::RecordingLogHandler recorded;
    const auto installed = recorded.Install();
    const Ref<Engine::SceneObject> orphan = Engine::SceneObject::Create("Orphan Canvas");
    orphan->AddComponent<Engine::UI::Canvas>();
    orphan->AddComponent<Kestrune::Ui::GraphicRaycaster>();
    EXPECT_EQ(recorded.Texts(), Strings{"Warning: GraphicRaycaster has no uiPanel: Orphan Canvas"});

    const Ref<Kestrune::Ui::UiPanel> first = Engine::SceneObject::Create("First")->AddComponent<Kestrune::Ui::UiPanel>();
    const Ref<Kestrune::Ui::UiPanel> second = Engine::SceneObject::Create("Second")->AddComponent<Kestrune::Ui::UiPanel>();
    const Ref<Engine::SceneObject> object = Engine::SceneObject::Create("Canvas");
    object->SetActive(false);
    object->AddComponent<Engine::UI::Canvas>();
    const Ref<Kestrune::Ui::GraphicRaycaster> raycaster = object->AddComponent<Kestrune::Ui::GraphicRaycaster>();
    raycaster->uiPanel = first;
    object->SetActive(true);
    ASSERT_EQ(first->RaycasterList().size(), 1u);
    // Re-pointed after it joined, it still leaves the list it is in.
    raycaster->uiPanel = second;
    Engine::Object::DestroyImmediate(object);
    EXPECT_TRUE(first->RaycasterList().empty());
    EXPECT_TRUE(second->RaycasterList().empty());
}

} // namespace

namespace {

TEST_F(PanelRootTest, InputStaysBlockedWhileAnyHolderBlocksAndAThrowingBlockedActionStillUnblocks) {
    const PanelPtr panel = Open("ViewPanel");
    ASSERT_TRUE(panel);
    Frame();
    ASSERT_FALSE(ui().InputBlocked());
    const auto first = ui().BlockInput();
    const auto second = ui().BlockInput();
    first->Dispose();
    EXPECT_THROW(first->Dispose(), Engine::InvalidOperationException);
    EXPECT_TRUE(ui().InputBlocked()) << "a second dispose of one token does not release the other holder";
    second->Dispose();
    EXPECT_FALSE(ui().InputBlocked());

    panel->DelayedActionBlocked(0.02f, [] { throw Engine::InvalidOperationException("action failed"); });
    EXPECT_TRUE(ui().InputBlocked());
    Frames(2);
    EXPECT_FALSE(ui().InputBlocked()) << "the token went although the action threw";
    Engine::Application::ClearErrors();
}

} // namespace
