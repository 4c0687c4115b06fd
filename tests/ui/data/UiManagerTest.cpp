// The UI manager: loading fixture panels and finding their data, the load errors and the input-block
// token of each load, closing and reloading, delayed actions, occlusion, the panel data rules, and
// the short value and dynamic time texts.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/object/Object.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "support/ExpectThrow.h"
#include "ui/data/UiDataStorageNodeAnimate.h"
#include "ui/data/UiDataStorageNodePanel.h"
#include "ui/widgets/GraphicRaycaster.h"
#include "ui/widgets/Occluder.h"
#include "UiManagerFixture.h"

namespace {

using namespace UiManagerTesting;
using Kestrune::Ui::UiDataStorageAsset;
using Kestrune::Ui::UiDataStorageNodeAnimate;
using Kestrune::Ui::UiDataStorageNodePanel;

/// Whether every raycaster of the panel is enabled (true) or every one disabled (false).
bool RaycastersEnabled(const Panel& panel, bool enabled) {
    // An empty list gives false whichever state is asked for, so a check for disabled raycasters
    // cannot pass on a panel that has none. A mixed state also gives false both ways, which means
    // a false result does not prove the opposite state.
    if (panel.legacyRaycasterList.empty() || panel.raycasterList.empty()) return false;
    for (const auto& raycaster : panel.legacyRaycasterList)
        if (raycaster->enabled() != enabled) return false;
    for (const auto& raycaster : panel.raycasterList)
        if (raycaster->enabled() != enabled) return false;
    return true;
}

// Also asked about names whose scene never loaded, such as NoSuchPanel, where the answer must be
// false.
bool SceneLoaded(const std::string& name) { return Engine::SceneRegistry::GetSceneByName(name).isLoaded(); }

// Load only starts the work: the panel reaches the recorder in the next frame, and input stays
// blocked until the frame after that. The checks follow this order, so an added or removed Frame()
// changes what they see.
TEST_F(UiManagerTest, LoadsAPanelWithItsDataAndItsOwnEventSystemGone) {
    const auto operation = Recorder("menu");
    ui().Load<Panel>("MenuPanel", operation);
    // The block is taken inside Load itself, before any frame has run.
    EXPECT_TRUE(ui().InputBlocked()) << "blocked while the panel loads";
    Frame();
    // Fatal, because front() below needs a recorded panel.
    ASSERT_EQ(log, (Strings{"menu: complete MenuPanel"}));
    const PanelPtr panel = operation->panels.front();
    EXPECT_EQ(notifications, (Strings{"opened MenuPanel"}));
    EXPECT_EQ(ui().GetPanelByName("MenuPanel"), panel);
    EXPECT_EQ(panel->Name(), "MenuPanel");
    EXPECT_FALSE(panel->HasCameraCanvas());

    // Its data storages are initialised with the manager, the shared one too.
    EXPECT_EQ(panel->Data->UiAsset()->Manager(), Engine::Ref<UiManager>(&ui()));
    // Fatal, because the next line indexes the list.
    ASSERT_EQ(panel->SecondaryDataList.size(), 1u);
    EXPECT_EQ(panel->SecondaryDataList[0]->UiAsset()->Manager(), Engine::Ref<UiManager>(&ui()));
    // The primary data holds one animate node, so it is found without a name. It holds two panel
    // nodes, so the next line has to name the one it wants.
    EXPECT_EQ(panel->GetPanelData<UiDataStorageNodeAnimate>()->identifier, "open");
    EXPECT_EQ(panel->GetPanelData<UiDataStorageNodePanel>("second")->identifier, "second");
    EXPECT_EQ(panel->GetSecondaryPanelData<UiDataStorageNodePanel>()->identifier, "shared");
    EXPECT_EQ(panel->FindDataStorageNode<UiDataStorageNodePanel>("second")->identifier, "second");
    // The second name narrows the search: a node called "second" exists, but none matches together
    // with "row1", so the result is empty and not an error.
    EXPECT_FALSE(panel->FindDataStorageNode<UiDataStorageNodePanel>("second", "row1"));
    EXPECT_EQ(panel->FindDataStorageNodeList<UiDataStorageNodePanel>("first").size(), 1u);

    // Blocked in the frame it opened in, free one frame later; the manager's event system serves it.
    EXPECT_TRUE(ui().InputBlocked());
    // Passing false asks that every raycaster is off, which is stricter than negating the call
    // with true.
    EXPECT_TRUE(RaycastersEnabled(*panel, false));
    Frame();
    EXPECT_FALSE(ui().InputBlocked());
    EXPECT_TRUE(RaycastersEnabled(*panel, true));
    EXPECT_EQ(Engine::UI::EventSystem::current(), ui().UiEventSystem());
    EXPECT_TRUE(ui().InputModule());
    for (const auto& root : panel->Scene->RootSceneObjectList()) EXPECT_NE(root->name(), "Editing Event System");
    EXPECT_TRUE(panel->IsTouchOver(Engine::Vector2(540.0f, 960.0f)));
    EXPECT_TRUE(Engine::Application::Errors().empty());
}

// Each row loads a scene that must be refused and then checks that the manager is back in its
// empty state. The same manager serves all rows, so anything one row left behind would show up in
// the next.
TEST_F(UiManagerTest, AFailedLoadReachesTheCallerAndLeavesNothingBlockedOrInitialised) {
    struct Row {
        const char* scene;
        std::string message;
    };
    // A message is the text of the exception handed to the operation. The word "failed" is a
    // marker instead: it selects the recorder's plain failure line, without an exception, for a
    // scene that does not exist.
    const std::vector<Row> rows = {
        {"RootlessPanel", "Could not find the UiPanel object in the scene: RootlessPanel"},
        {"DatalessPanel", "Panel's dataStorage field is null in the scene: DatalessPanel"},
        {"EventlessPanel", "Panel's eventSystem field is null in scene: EventlessPanel"},
        {"ListlessPanel", "Panel's secondard data storage node list is null in scene: ListlessPanel"},
        // The primary storage is initialised before the shared one without an asset fails.
        {"HalfSharedPanel", "Object reference not set to an instance of an object."},
        {"NoSuchPanel", "failed"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.scene);
        // Both lists grow over the life of the fixture, so each row starts by emptying them.
        log.clear();
        notifications.clear();
        const auto operation = Recorder("load");
        ui().Load<Panel>(row.scene, operation);
        // The result arrives in the first frame. The second gives the refused scene and the input
        // token time to go before they are checked.
        Frames(2);
        const std::string expected = row.message == "failed" ? "load: failed" : "load: exception " + row.message;
        EXPECT_EQ(log, Strings{expected});
        EXPECT_FALSE(ui().InputBlocked()) << "the load's token is released";
        EXPECT_TRUE(ui().OpenPanels().empty());
        EXPECT_TRUE(notifications.empty());
        EXPECT_FALSE(SceneLoaded(row.scene)) << "the scene of a refused panel goes";
        // This matters most for HalfSharedPanel, whose primary storage was already initialised
        // when the load failed.
        EXPECT_EQ(ui().ManagedCount(), 0);
    }
    // What the half-shared panel had initialised was shut down again.
    EXPECT_FALSE(Engine::Resources::Load<UiDataStorageAsset>("UiManager/PanelData")->Manager());
    // And a good panel still loads after all that.
    EXPECT_TRUE(Open("MenuPanel"));
}

// A duplicate is caught at two points. If the panel is already open, Load throws to its caller; if
// it opens while a second load is under way, the error goes to the second load's operation.
TEST_F(UiManagerTest, APanelAlreadyOpenIsRefusedBeforeAnythingHappens) {
    const PanelPtr panel = Open("MenuPanel");
    ASSERT_TRUE(panel);
    // Lets the block of the opening itself run out, so that the check after the refusal shows only
    // what the refused call did.
    Frame();
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { ui().Load<Panel>("MenuPanel", Recorder("again")); },
                                                                 "The panel is already open: MenuPanel");
    EXPECT_FALSE(ui().InputBlocked());

    // Two loads of one name started together: the second is refused when its scene arrives.
    ui().Close(panel);
    Frame();
    // Drops what was logged so far, so the comparison below sees only the two new loads.
    log.clear();
    // OtherPanel is not open at either call, so both get past the check that threw above.
    ui().Load<Panel>("OtherPanel", Recorder("first"));
    ui().Load<Panel>("OtherPanel", Recorder("second"));
    // One scene arrives per frame, so two frames settle both loads and the third releases the last
    // token.
    Frames(3);
    EXPECT_EQ(log, (Strings{"first: complete OtherPanel", "second: exception The panel is already open: OtherPanel"}));
    EXPECT_FALSE(ui().InputBlocked());
    EXPECT_EQ(ui().OpenPanels().size(), 1u);
}

// Frame 1 opens the menu, frame 2 releases its token and opens the other panel, frame 3 releases
// the other's token. Input is free only when no token is left.
TEST_F(UiManagerTest, TwoLoadsKeepInputBlockedUntilOneFrameAfterTheLater) {
    const auto menu = Recorder("menu");
    const auto other = Recorder("other");
    ui().Load<Panel>("MenuPanel", menu);
    ui().Load<Panel>("OtherPanel", other);
    // Scenes arrive one per frame: the menu in the first, the other in the second.
    Frame();
    ASSERT_EQ(log, Strings{"menu: complete MenuPanel"});
    Frame();
    ASSERT_EQ(log, (Strings{"menu: complete MenuPanel", "other: complete OtherPanel"}));
    EXPECT_TRUE(ui().InputBlocked()) << "the menu's token went, the other's is still held";
    // The menu's own token is gone, yet its raycasters stay off: blocking belongs to the manager
    // and applies to all open panels, not just the one loading.
    EXPECT_TRUE(RaycastersEnabled(*menu->panels[0], false));
    Frame();
    EXPECT_FALSE(ui().InputBlocked());
    EXPECT_TRUE(RaycastersEnabled(*menu->panels[0], true));
    EXPECT_TRUE(RaycastersEnabled(*other->panels[0], true));
}

// A token taken before the load outlasts the load's own, and the new panel must come up with its
// raycasters off and stay that way.
TEST_F(UiManagerTest, ACallersTokenKeepsANewPanelBlockedUntilItIsDisposed) {
    // The caller owns the token, and input stays blocked until Dispose is called on it.
    std::unique_ptr<UiManager::InputBlocker> token = ui().BlockInput();
    const PanelPtr panel = Open("MenuPanel");
    ASSERT_TRUE(panel);
    // Longer than the load's own token lasts, so whatever still blocks input is the caller's
    // token.
    Frames(3);
    EXPECT_TRUE(ui().InputBlocked());
    EXPECT_TRUE(ui().IsHandlingInput());
    EXPECT_TRUE(RaycastersEnabled(*panel, false));
    // Takes effect at once: the raycasters are back on without a frame in between.
    token->Dispose();
    EXPECT_FALSE(ui().InputBlocked());
    EXPECT_TRUE(RaycastersEnabled(*panel, true));
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { token->Dispose(); }, "DisableHandle has already been disposed");
    EXPECT_FALSE(ui().InputBlocked()) << "a second dispose changes nothing";
}

// The number of nodes of the requested type decides the rule: with one the identifier is ignored,
// with two it must choose, and with none the result is empty.
TEST_F(UiManagerTest, PanelDataLookupRules) {
    const PanelPtr panel = Open("MenuPanel");
    ASSERT_TRUE(panel);
    // One candidate: its identifier does not matter.
    EXPECT_EQ(panel->GetPanelData<UiDataStorageNodeAnimate>("nothing like it")->identifier, "open");
    // Two candidates: the one named, nothing for another name, an error without a name.
    EXPECT_EQ(panel->GetPanelData<UiDataStorageNodePanel>("first")->identifier, "first");
    // An unknown name gives an empty result and no exception, so callers have to test it before
    // use.
    EXPECT_FALSE(panel->GetPanelData<UiDataStorageNodePanel>("third"));
    TestSupport::ExpectThrows<Engine::ArgumentException>(
        [&] { panel->GetPanelData<UiDataStorageNodePanel>(); },
        "There are two configs in the data and no identifier was specified: UiDataStorageNodePanel[first], UiDataStorageNodePanel[second]");
    // No candidate.
    EXPECT_FALSE(panel->GetSecondaryPanelData<UiDataStorageNodeAnimate>());
}

// Closing ends the primary data, which belongs to the panel, but keeps the shared data. A second
// load therefore initialises new primary data and meets the same shared asset again.
TEST_F(UiManagerTest, CloseShutsDownAndUnloadsAndThePanelLoadsAgain) {
    PanelPtr panel = Open("MenuPanel");
    ASSERT_TRUE(panel);
    // These references do not keep the assets alive: they turn false once the asset is unloaded,
    // which is how the checks below tell the two apart.
    const Engine::Ref<UiDataStorageAsset> data = panel->Data->UiAsset();
    const Engine::Ref<UiDataStorageAsset> shared = panel->SecondaryDataList[0]->UiAsset();
    panel->Close();
    EXPECT_EQ(notifications, (Strings{"opened MenuPanel", "closed MenuPanel"}));
    EXPECT_FALSE(data) << "the primary data is unloaded";
    EXPECT_EQ(shared->Manager(), Engine::Ref<UiManager>(&ui())) << "shared data stays with the manager";
    // The panel leaves the manager's table during Close, before its scene has gone, and looking up
    // a missing name throws.
    TestSupport::ExpectThrows<Engine::KeyNotFoundException>([&] { ui().GetPanelByName("MenuPanel"); },
                                                            "The given key 'MenuPanel' was not present in the dictionary.");
    // The scene is unloaded a frame after the panel was closed.
    Frame();
    EXPECT_FALSE(SceneLoaded("MenuPanel"));
    EXPECT_EQ(ui().ManagedCount(), 0);

    panel = Open("MenuPanel");
    ASSERT_TRUE(panel);
    // The first primary asset was unloaded, so a manager here shows that the reloaded data was
    // initialised anew.
    EXPECT_EQ(panel->GetPanelData<UiDataStorageNodePanel>("first")->Manager(), Engine::Ref<UiManager>(&ui()));
    EXPECT_EQ(panel->SecondaryDataList[0]->UiAsset(), shared) << "initialised once, by the first panel that listed it";
    EXPECT_TRUE(Engine::Application::Errors().empty());
}

TEST_F(UiManagerTest, DelayedActionsRunOnUiTime) {
    const PanelPtr panel = Open("MenuPanel");
    ASSERT_TRUE(panel);
    // Ends the block of the opening, so the block checked below can only come from the delayed
    // action.
    Frame();
    Strings ran;
    panel->DelayedAction(0.0f, [&] { ran.push_back("now"); });
    EXPECT_EQ(ran, Strings{"now"}) << "a delay of 0 runs at once";
    panel->DelayedAction(0.05f, [&] { ran.push_back("later"); });
    // Holds an input token from this call until the action has run. Its delay equals that of the
    // action before it, and the two run in the order they were added.
    panel->DelayedActionBlocked(0.05f, [&] { ran.push_back("blocked"); });
    EXPECT_TRUE(ui().InputBlocked());
    // 0.05 s at 0.02 s a frame: still waiting after two frames, run in the third.
    Frames(2);
    EXPECT_EQ(ran, Strings{"now"});
    EXPECT_TRUE(ui().InputBlocked());
    Frame();
    EXPECT_EQ(ran, (Strings{"now", "later", "blocked"}));
    EXPECT_FALSE(ui().InputBlocked());
}

TEST_F(UiManagerTest, ClosingAPanelStopsItsDelayedActionsAndReleasesTheirTokens) {
    const PanelPtr panel = Open("MenuPanel");
    ASSERT_TRUE(panel);
    Frame();
    Strings ran;
    panel->DelayedActionBlocked(1.0f, [&] { ran.push_back("blocked"); });
    panel->DelayedAction(1.0f, [&] { ran.push_back("plain"); });
    EXPECT_TRUE(ui().InputBlocked());
    ui().Close(panel);
    // Closing releases the token immediately, with no frame and without running the action.
    EXPECT_FALSE(ui().InputBlocked()) << "the waiting action's token went with the panel";
    // At 0.02 s a frame this is 1.2 s, past the 1 s delay, so an action that had survived the
    // close would have run by now.
    Frames(60);
    EXPECT_TRUE(ran.empty());
    // A delay of 0 would run at once on an open panel; on a closed one it is refused all the same.
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { panel->DelayedAction(0.0f, [] {}); }, "The panel is not open: MenuPanel");
}

// Unlike closing a panel, which leaves shared data loaded, deactivating the manager closes the
// panel and unloads the shared asset too, all within the call.
TEST_F(UiManagerTest, DeactivationDisposesNonPersistentPanelsAndReleasesSharedData) {
    const PanelPtr panel = Open("MenuPanel");
    ASSERT_TRUE(panel);
    const Engine::Ref<UiDataStorageAsset> shared = panel->SecondaryDataList[0]->UiAsset();
    ui().Deactivate();
    EXPECT_EQ(notifications, (Strings{"opened MenuPanel", "closed MenuPanel"}));
    EXPECT_TRUE(ui().OpenPanels().empty());
    EXPECT_FALSE(shared) << "shared data that is not persistent is unloaded";
}

TEST_F(UiManagerTest, ACornerOccluderCountsAsCoveringTheScreen) {
    const PanelPtr panel = Open("CornerPanel");
    ASSERT_TRUE(panel);
    ASSERT_EQ(panel->occluderList.size(), 1u);
    Frame();
    EXPECT_EQ(notifications, (Strings{"opened CornerPanel", "occluded"}));
    // True although the occluder covers only a corner of 100 by 100; the area has to be asked for
    // separately.
    EXPECT_TRUE(ui().IsScreenOccluded());
    Engine::Rect area;
    // The area is an output parameter, so it is read only after the call has reported success.
    ASSERT_TRUE(ui().GetOcclusionArea(area));
    EXPECT_EQ(area, Engine::Rect(0.0f, 0.0f, 100.0f, 100.0f));
    Frames(3);
    EXPECT_EQ(notifications.size(), 2u) << "announced on a change only";

    // A group that fades the occluder makes it stop counting; opaque again, it counts again.
    const Engine::Ref<Engine::UI::CanvasGroup> group = panel->occluderList[0]->sceneObject()->AddComponent<Engine::UI::CanvasGroup>();
    // Just below 1 is enough: only a fully opaque occluder counts. The change is noticed in the
    // next frame, not when the alpha is set.
    group->SetAlpha(0.99f);
    Frame();
    EXPECT_EQ(notifications.back(), "not occluded");
    EXPECT_FALSE(ui().IsScreenOccluded());
    group->SetAlpha(1.0f);
    Frame();
    EXPECT_EQ(notifications.back(), "occluded");

    // An occluder off the screen covers nothing of it.
    EXPECT_FALSE(ui().IsRectangleOccluded(Engine::Rect(200.0f, 200.0f, 10.0f, 10.0f)));
    // The area spans x from 0 to 100 and this rectangle starts at 100, so they share an edge but
    // no surface.
    EXPECT_FALSE(ui().IsRectangleOccluded(Engine::Rect(100.0f, 0.0f, 10.0f, 10.0f))) << "touching edges do not overlap";
    ui().Close(panel);
    Frame();
    EXPECT_EQ(notifications.back(), "not occluded");
}

// The first caller in a frame gets the touch and later ones are turned down; the next frame makes
// it available again.
TEST_F(UiManagerTest, SingleTouchIsGrantedOncePerFrame) {
    EXPECT_TRUE(ui().AcquireSingleTouch());
    EXPECT_FALSE(ui().AcquireSingleTouch());
    Frame();
    EXPECT_TRUE(ui().AcquireSingleTouch());
}

TEST(UiManagerText, ShortValueAtEveryBoundary) {
    struct Row {
        double value;
        const char* expected;
    };
    const std::vector<Row> rows = {
        {0.0, "0"},
        {9999.0, "9999"},
        {9999.4, "9999"},
        {9999.5, "10.0K"},
        {10000.0, "10.0K"},
        {12345.0, "12.3K"},
        {99999.0, "99.9K"},
        {123456.0, "123K"},
        {999999.0, "999K"},
        {1000000.0, "1.00M"},
        {1234567.0, "1.23M"},
        {1e9, "1.00B"},
        {1e12, "1.00T"},
        {1e15, "1.00AA"},
        {1e18, "1.00BB"},
        {1e90, "1.00ZZ"},
        {9.99e92, "999ZZ"},
        {1e93, "1.00??"},
        // The sign counts as a character.
        {-999.0, "-999"},
        {-1234.0, "-1.2K"},
        {-12345.0, "-12K"},
    };
    for (const Row& row : rows) EXPECT_EQ(UiManager::ShortValue(row.value, "0"), row.expected) << row.value;
}

// The threshold is in whole minutes: seconds are shown while the minutes do not exceed it, so with
// 5, 300 s gives "5m 0s" and 360 s gives "6m". Below a minute they are shown whatever the
// threshold. From an hour on they are dropped, and so are zero minutes: 7259 s gives "2h". Hours
// are not turned into days.
TEST(UiManagerText, FormatTimeDynamicAtEveryBoundary) {
    struct Row {
        float seconds;
        int threshold;
        const char* expected;
    };
    const std::vector<Row> rows = {
        {0.0f, 0, "0s"},        {0.5f, 0, "0s"},       {59.0f, 0, "59s"},      {60.0f, 0, "1m"},     {60.0f, 1, "1m 0s"},
        {125.0f, 5, "2m 5s"},   {300.0f, 5, "5m 0s"},  {360.0f, 5, "6m"},      {600.0f, 5, "10m"},   {3599.0f, 60, "59m 59s"},
        {3600.0f, 5, "1h"},     {3661.0f, 5, "1h 1m"}, {7259.0f, 5, "2h"},     {7260.0f, 5, "2h 1m"}, {90000.0f, 5, "25h"},
    };
    // One string serves all rows and starts with other text, so the call must replace the contents
    // and not append to them.
    std::string builder = "left over";
    for (const Row& row : rows) {
        UiManager::FormatTimeDynamic(builder, row.seconds, row.threshold);
        EXPECT_EQ(builder, row.expected) << row.seconds << " with threshold " << row.threshold;
    }
}

// The backslash makes the colon a literal in the format. 3725 s is 1 h, 2 min and 5 s, and parts
// that are zero keep their two digits.
TEST(UiManagerText, FormatTimeUsesTheTimeSpanFormat) {
    EXPECT_EQ(UiManager::FormatTime(3725.0, "hh\\:mm\\:ss"), "01:02:05");
    EXPECT_EQ(UiManager::FormatTime(59.0, "mm\\:ss"), "00:59");
}

} // namespace
