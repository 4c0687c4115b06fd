// The canvas group populators: fades by at most the time step over the duration, the group's flags
// and authored defaults, the tap test through populators that may forbid passing touches up, the
// combined groups' tap test and the sorting group's order.

#include <gtest/gtest.h>

#include <limits>

#include "engine/object/DataObject.h"
#include "engine/object/Object.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Application.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/SortingGroup.h"
#include "ui/data/UiDataStorageNodeCanvasGroup.h"
#include "ui/data/UiDataStorageNodeCombinedCanvasGroup.h"
#include "ui/data/UiDataStorageNodeSortingGroup.h"
#include "ui/view/UiCanvasGroupCombinedPopulator.h"
#include "ui/view/UiCanvasGroupPopulator.h"
#include "ui/view/UiSortingGroupPopulator.h"
#include "ui/view/ViewFixture.h"

namespace {

using Engine::Ref;
using Engine::SceneObject;
using namespace Kestrune::Ui;
using TapInfo = UiDataStorageNodeCanvasGroup::TapInfo;

// Drives the populators through whole engine frames: each test wires populator components to data
// nodes, steps the application, then reads the canvas group or sorting group back. Taps take
// another path, since the node answers them directly or raises an event that the populator turns
// into an inside or outside click. The scope member is declared before the engine, so it is built
// first and destroyed last. Tests that check authored values set them on an inactive object, so
// the populator first becomes active with every field in place.
class CanvasGroupPopulatorTest : public ::testing::Test {
protected:
    static Ref<SceneObject> Child(const char* name, const Ref<SceneObject>& parent) {
        const Ref<SceneObject> object = SceneObject::Create(name);
        if (parent) object->transform()->SetParent(parent->transform(), false);
        return object;
    }
    /// A canvas group with its populator and node on `object`.
    static Ref<UiCanvasGroupPopulator> Group(const Ref<SceneObject>& object, bool allowTouchTraverse = true) {
        // The fields are filled in only after AddComponent, so a caller either keeps the object
        // inactive until they are set or runs a frame before it relies on the node.
        const Ref<Engine::UI::CanvasGroup> group = object->AddComponent<Engine::UI::CanvasGroup>();
        const Ref<UiCanvasGroupPopulator> populator = object->AddComponent<UiCanvasGroupPopulator>();
        populator->canvasGroup = group;
        // Every call makes a fresh node, so nested groups answer taps separately.
        populator->canvasGroupData = Engine::DataObject::CreateInstance<UiDataStorageNodeCanvasGroup>();
        populator->allowTouchTraverse = allowTouchTraverse;
        return populator;
    }
    // Without a pressable object the touched object alone decides the tap.
    static TapInfo Tap(const Ref<SceneObject>& touched, const Ref<SceneObject>& pressable = nullptr) {
        TapInfo info;
        info.touchedObject = touched;
        info.relatedPressableObject = pressable;
        return info;
    }
    // The default step of 0.02 s is what the per-frame fade amounts in the tests are worked out
    // from.
    static void Frame(double seconds = 0.02) { Engine::Application::Step(seconds); }

    Engine::Registry::Scope scope{ViewTesting::TestRegistry()};
    Engine::TestEngine engine;
};

TEST_F(CanvasGroupPopulatorTest, OneFadeStepMovesAtMostTheTimeStepOverTheDurationAndLandsOnTheTarget) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Row {
        const char* name;
        float alpha, target, duration, deltaTime, expected;
    };
    // The duration is the time for a full fade from 0 to 1, so 0.1 s of 0.5 s moves the alpha by
    // 0.2. From 0.9 that would reach 1.1, and the step stops at the target 1.0. A zero, negative
    // or NaN duration jumps straight to the target, while a NaN target leaves the alpha at 0.3 and
    // so never reaches the group.
    for (const Row& row : {Row{"Rising", 0.0f, 1.0f, 0.5f, 0.1f, 0.2f}, Row{"Falling", 1.0f, 0.0f, 0.5f, 0.1f, 0.8f},
                           Row{"LastStepLandsOnTarget", 0.9f, 1.0f, 0.5f, 0.1f, 1.0f}, Row{"NoDurationSwitches", 0.0f, 1.0f, 0.0f, 0.01f, 1.0f},
                           Row{"NegativeDurationSwitches", 0.3f, 0.6f, -1.0f, 0.01f, 0.6f}, Row{"AtTarget", 0.5f, 0.5f, 0.5f, 0.1f, 0.5f},
                           Row{"NanTargetKeepsAlpha", 0.3f, nan, 0.5f, 0.1f, 0.3f}, Row{"NanDurationSwitches", 0.3f, 0.6f, nan, 0.1f, 0.6f}}) {
        SCOPED_TRACE(row.name);
        EXPECT_FLOAT_EQ(UiCanvasGroupPopulator::StepAlpha(row.alpha, row.target, row.duration, row.deltaTime), row.expected);
    }
}

TEST_F(CanvasGroupPopulatorTest, TheGroupFadesFrameByFrameAndTakesTheNodeFlagsOverItsAuthoredOnes) {
    const Ref<SceneObject> object = SceneObject::Create("Panel");
    object->SetActive(false);
    const Ref<UiCanvasGroupPopulator> populator = Group(object);
    // This plain reference is valid only until the object is destroyed at the end of the test; the
    // node is held by its own Ref and can still be asked afterwards.
    Engine::UI::CanvasGroup& group = *populator->canvasGroup;
    group.SetAlpha(0.4f);
    group.SetInteractable(false);
    group.SetBlocksRaycasts(true);
    group.SetIgnoreParentGroups(true);
    const Ref<UiDataStorageNodeCanvasGroup> node = populator->canvasGroupData;
    object->SetActive(true);
    // Two frames with nothing assigned on the node show that the populator doesn't overwrite the
    // authored values with the node's own defaults.
    Frame();
    Frame();
    EXPECT_FLOAT_EQ(group.alpha(), 0.4f);
    EXPECT_FALSE(group.interactable());
    EXPECT_TRUE(group.blocksRaycasts());
    EXPECT_TRUE(group.ignoreParentGroups());

    // 0.4 to 0.5 over a full-fade duration of 0.5 s: 0.04 per 0.02 s frame, the third lands on 0.5.
    node->alphaChangeDuration.SetValue(0.5f);
    node->alpha.SetValue(0.5f);
    Frame();
    EXPECT_NEAR(group.alpha(), 0.44f, 1e-6f);
    Frame();
    EXPECT_NEAR(group.alpha(), 0.48f, 1e-6f);
    Frame();
    // An exact comparison holds here because the last step takes the target itself: 0.48 plus 0.04
    // would give 0.52. The earlier frames are sums of rounded steps and need a tolerance.
    EXPECT_EQ(group.alpha(), 0.5f);

    // A full fade from 0 to 1 never overshoots and ends exactly on 1.
    node->alphaChangeDuration.Unset();
    node->alpha.SetValue(0.0f);
    Frame();
    EXPECT_EQ(group.alpha(), 0.0f) << "without a duration the alpha switches at once";
    node->alphaChangeDuration.SetValue(0.5f);
    node->alpha.SetValue(1.0f);
    float previous = group.alpha();
    // At 0.04 per frame the fade needs 25 frames; the five extra ones show that the alpha stays on
    // 1 once it has arrived. The small allowance in the bound covers float rounding.
    for (int frame = 0; frame < 30; ++frame) {
        Frame();
        EXPECT_LE(group.alpha() - previous, 0.04f + 1e-6f);
        previous = group.alpha();
    }
    EXPECT_EQ(group.alpha(), 1.0f);

    // Each flag is set to the opposite of its authored value, so an expectation below can hold
    // only if the node's value reached the group.
    node->interactable.SetValue(true);
    node->blocksRaycasts.SetValue(false);
    node->ignoreParentGroups.SetValue(false);
    Frame();
    EXPECT_TRUE(group.interactable());
    EXPECT_FALSE(group.blocksRaycasts());
    EXPECT_FALSE(group.ignoreParentGroups());

    // Destroyed, the populator no longer answers the node.
    Engine::Object::DestroyImmediate(object);
    EXPECT_FALSE(node->CheckValidUiTapOnChild(Tap(SceneObject::Create("Elsewhere"))));
}

// Own holds two branches, Open with Leaf and Closed with ClosedLeaf, while Outside is a separate
// root. The flag on a populator stops touches that come up from below it, not a touch on its own
// object.
TEST_F(CanvasGroupPopulatorTest, ATapCountsOnTheElementAndBelowUnlessAPopulatorOnTheWayForbidsPassingUp) {
    const Ref<SceneObject> own = Child("Own", nullptr);
    const Ref<SceneObject> open = Child("Open", own);
    const Ref<SceneObject> leaf = Child("Leaf", open);
    const Ref<SceneObject> closed = Child("Closed", own);
    const Ref<SceneObject> closedLeaf = Child("ClosedLeaf", closed);
    const Ref<SceneObject> outside = Child("Outside", nullptr);
    const Ref<UiCanvasGroupPopulator> populator = Group(own);
    // The node made here is never asked; this group matters only as a barrier between ClosedLeaf
    // and Own.
    Group(closed, false);
    Frame();
    const Ref<UiDataStorageNodeCanvasGroup> node = populator->canvasGroupData;

    struct Row {
        const char* name;
        TapInfo info;
        bool valid;
    };
    // A tap on Closed starts there and may pass up to Own, but one on ClosedLeaf has to go through
    // Closed and is refused. When a pressable object is given it replaces the touched one: Leaf as
    // pressable makes a touch on Outside count, and Outside as pressable rejects a touch on Leaf.
    for (const Row& row : {Row{"Own", Tap(own), true}, Row{"Child", Tap(open), true}, Row{"Grandchild", Tap(leaf), true},
                           Row{"ForbiddingChild", Tap(closed), true}, Row{"BelowForbiddingChild", Tap(closedLeaf), false},
                           Row{"Outside", Tap(outside), false}, Row{"Nothing", Tap(nullptr), false},
                           Row{"ButtonWins", Tap(outside, leaf), true}, Row{"ButtonOutside", Tap(leaf, outside), false}}) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(node->CheckValidUiTapOnChild(row.info), row.valid);
    }

    // No frame runs after this change, so the flag is read during the tap check itself. Open is
    // now refused at Own, while Own still accepts a touch on itself.
    populator->allowTouchTraverse = false;
    EXPECT_FALSE(node->CheckValidUiTapOnChild(Tap(open)));
    EXPECT_TRUE(node->CheckValidUiTapOnChild(Tap(own)));
}

TEST_F(CanvasGroupPopulatorTest, ACombinedTapCountsInsideAnyGroupAndSortingOrderFollowsItsNode) {
    const Ref<SceneObject> holder = SceneObject::Create("Holder");
    holder->SetActive(false);
    const Ref<SceneObject> first = Child("First", nullptr);
    const Ref<SceneObject> second = Child("Second", nullptr);
    const Ref<SceneObject> inner = Child("Inner", second);
    const Ref<SceneObject> outside = Child("Outside", nullptr);
    const Ref<UiCanvasGroupCombinedPopulator> combined = holder->AddComponent<UiCanvasGroupCombinedPopulator>();
    // These groups carry no populators of their own; membership is decided by the list and the
    // object tree alone.
    combined->combinedCanvasGroup = {first->AddComponent<Engine::UI::CanvasGroup>(), second->AddComponent<Engine::UI::CanvasGroup>()};
    const Ref<UiDataStorageNodeCombinedCanvasGroup> node = Engine::DataObject::CreateInstance<UiDataStorageNodeCombinedCanvasGroup>();
    combined->canvasGroupCombinedData = node;
    const Ref<Engine::UI::SortingGroup> sorting = holder->AddComponent<Engine::UI::SortingGroup>();
    // Set before activation, this is the authored order that must survive the first frame while
    // the node has no value.
    sorting->sortingOrder = 7;
    const Ref<UiSortingGroupPopulator> sortingPopulator = holder->AddComponent<UiSortingGroupPopulator>();
    const Ref<UiDataStorageNodeSortingGroup> sortingNode = Engine::DataObject::CreateInstance<UiDataStorageNodeSortingGroup>();
    sortingPopulator->sortingGroup = sorting;
    sortingPopulator->sortingGroupData = sortingNode;
    holder->SetActive(true);
    Frame();

    int inside = 0;
    int outsideTaps = 0;
    node->onCanvasGroupCombinedClicked += [&inside] { ++inside; };
    node->onOutsideCanvasGroupClicked += [&outsideTaps] { ++outsideTaps; };
    // First is a group itself and Inner lies below Second, which gives two inside clicks. Outside
    // belongs to neither group and a tap with no object counts as outside too, which gives the
    // other two.
    node->validTapOnUiObjectEventForPopulator.Raise(Tap(first));
    node->validTapOnUiObjectEventForPopulator.Raise(Tap(inner));
    node->validTapOnUiObjectEventForPopulator.Raise(Tap(outside));
    node->validTapOnUiObjectEventForPopulator.Raise(Tap(nullptr));
    EXPECT_EQ(inside, 2);
    EXPECT_EQ(outsideTaps, 2);

    EXPECT_EQ(sorting->sortingOrder, 7);
    sortingNode->sortingOrder.SetValue(-2);
    Frame();
    EXPECT_EQ(sorting->sortingOrder, -2);

    // Only the holder goes away. First and its canvas group still exist, so this tap would raise
    // the count to 3 if the populator were still subscribed.
    Engine::Object::DestroyImmediate(holder);
    node->validTapOnUiObjectEventForPopulator.Raise(Tap(first));
    EXPECT_EQ(inside, 2) << "a destroyed populator no longer listens";
}

} // namespace
