// The visibility populators and small components: an enable node showing and hiding an object at
// once (also while its populator is inactive) and restoring the authored state on unset; a canvas
// node switching the canvas object and its sorting, with an unassigned node leaving an authored
// inactive canvas inactive; presses outside an anti-button reaching the node at once; onboarding
// identifiers inside and outside a list and the linked component's cast; and disabler handles
// (nested disables, double dispose, dispose after the disabler died, the state from before).

#include <gtest/gtest.h>

#include <memory>

#include "engine/lang/Exception.h"
#include "engine/object/DataObject.h"
#include "engine/object/Object.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Application.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/sprites/Image.h"
#include "support/ExpectThrow.h"
#include "ui/data/SceneObjectDisabler.h"
#include "ui/data/UiDataStorageNodeAntiButton.h"
#include "ui/data/UiDataStorageNodeCanvas.h"
#include "ui/data/UiDataStorageNodeEnable.h"
#include "ui/data/UiDataStorageNodeOnboarding.h"
#include "ui/view/UiAntiButtonPopulator.h"
#include "ui/view/UiCanvasPopulator.h"
#include "ui/view/UiEnablePopulator.h"
#include "ui/view/UiOnboardingPopulator.h"
#include "ui/view/ViewFixture.h"
#include "ui/widgets/AntiButton.h"

namespace {

using Engine::Ref;
using Engine::SceneObject;
using namespace Kestrune::Ui;

// Checks components that switch objects on and off, or pass presses and identifiers between
// widgets and data nodes. The populator tests build a node and scene objects, wire them, and let
// Frame run the set-up where it matters. After that they change the node and look at the result
// with no frame in between, because observers refresh inside SetValue and Unset. The disabler
// tests need neither node nor frame: they take and dispose handles and watch the object's active
// flag. Tests share nothing but the registry scope and the engine.
class VisibilityPopulatorTest : public ::testing::Test {
protected:
    template <typename T>
    static Ref<T> Node() {
        // Makes a new node on each call, so no value set in one test or table row carries over to
        // the next.
        return Engine::DataObject::CreateInstance<T>();
    }
    static void Frame() { Engine::Application::Step(0.02); }

    // Declared before the engine, so the test types are in place when the engine is made and until
    // it is gone.
    Engine::Registry::Scope scope{ViewTesting::TestRegistry()};
    Engine::TestEngine engine;
};

TEST_F(VisibilityPopulatorTest, AnEnableNodeShowsAndHidesItsObjectAtOnceAndUnsetRestoresTheAuthoredState) {
    struct Row {
        const char* name;
        bool authoredActive;
        bool populatorOnTarget; // the populator hides its own object, and with it itself
    };
    // The third row is the hard one: hiding the target also deactivates the populator, so only a
    // subscription that outlives this can bring the object back on the next SetValue(true).
    for (const Row& row : {Row{"SeparateTargetAuthoredActive", true, false}, Row{"SeparateTargetAuthoredInactive", false, false},
                           Row{"OwnObject", true, true}}) {
        SCOPED_TRACE(row.name);
        const Ref<UiDataStorageNodeEnable> node = Node<UiDataStorageNodeEnable>();
        const Ref<SceneObject> target = SceneObject::Create("Badge");
        target->SetActive(row.authoredActive);
        const Ref<SceneObject> holder = row.populatorOnTarget ? target : SceneObject::Create("Holder");
        const Ref<UiEnablePopulator> populator = holder->AddComponent<UiEnablePopulator>();
        populator->enableData = node;
        populator->enableSceneObject = target;
        Frame();
        ASSERT_TRUE(populator->WasSetup());
        // Nothing is assigned yet, so the set-up must leave the object as it was authored.
        EXPECT_EQ(target->activeSelf(), row.authoredActive);

        node->enabledSelf.SetValue(false);
        EXPECT_FALSE(target->activeSelf());
        node->enabledSelf.SetValue(true);
        EXPECT_TRUE(target->activeSelf());
        // Leaves the object hidden, so that Unset has work to do where it was authored active:
        // from here that object goes from false back to true, while the one authored inactive
        // stays false.
        node->enabledSelf.SetValue(false);
        EXPECT_FALSE(target->activeSelf());
        node->enabledSelf.Unset();
        EXPECT_EQ(target->activeSelf(), row.authoredActive);
    }
}

TEST_F(VisibilityPopulatorTest, RegisteringAnEnableNodeSwitchesThePopulatorsOwnObjectOn) {
    const Ref<SceneObject> element = SceneObject::Create("Element");
    // The object starts inactive and no frame runs in this test, so it is Register itself that
    // switches it on, not the set-up.
    element->SetActive(false);
    const Ref<UiEnablePopulator> populator = element->AddComponent<UiEnablePopulator>();
    populator->Register(Node<UiDataStorageNodeEnable>());
    EXPECT_TRUE(element->activeSelf());
    EXPECT_TRUE(populator->enableData);
}

TEST_F(VisibilityPopulatorTest, ACanvasNodeSwitchesTheCanvasObjectAndItsSorting) {
    const Ref<UiDataStorageNodeCanvas> node = Node<UiDataStorageNodeCanvas>();
    const Ref<SceneObject> canvasObject = SceneObject::Create("Canvas");
    canvasObject->AddComponent<Engine::UI::RectTransform>();
    const Ref<Engine::UI::Canvas> canvas = canvasObject->AddComponent<Engine::UI::Canvas>();
    // The authored order, which the canvas must keep while the node has none and return to when
    // the node's is unset.
    canvas->SetSortingOrder(3);
    // The populator sits on a separate object, so hiding the canvas object does not deactivate it.
    const Ref<UiCanvasPopulator> populator = SceneObject::Create("Holder")->AddComponent<UiCanvasPopulator>();
    populator->canvas = canvas;
    populator->canvasData = node;
    Frame();
    EXPECT_TRUE(canvasObject->activeSelf());
    EXPECT_FALSE(canvas->overrideSorting());
    EXPECT_EQ(canvas->sortingOrder(), 3);

    node->disabled.SetValue(true);
    EXPECT_FALSE(canvasObject->activeSelf());
    // Both values are set while the canvas object is inactive: sorting must reach the canvas even
    // when it is hidden.
    node->enableSorting.SetValue(true);
    node->sortOrder.SetValue(12);
    EXPECT_TRUE(canvas->overrideSorting());
    EXPECT_EQ(canvas->sortingOrder(), 12);
    node->disabled.SetValue(false);
    EXPECT_TRUE(canvasObject->activeSelf());
    // Only the order is unset and enableSorting still holds true, so the order falls from 12 back
    // to the authored 3.
    node->sortOrder.Unset();
    EXPECT_EQ(canvas->sortingOrder(), 3);
}

TEST_F(VisibilityPopulatorTest, AnUnassignedCanvasNodeLeavesAnAuthoredInactiveCanvasInactive) {
    // The default comes from the flag the populator writes (the object's), not from the component.
    const Ref<UiDataStorageNodeCanvas> node = Node<UiDataStorageNodeCanvas>();
    const Ref<SceneObject> canvasObject = SceneObject::Create("Canvas");
    canvasObject->AddComponent<Engine::UI::RectTransform>();
    const Ref<Engine::UI::Canvas> canvas = canvasObject->AddComponent<Engine::UI::Canvas>();
    // Only the object is switched off. The canvas component is not touched, so a default read from
    // it would wrongly show the object at set-up.
    canvasObject->SetActive(false);
    const Ref<UiCanvasPopulator> populator = SceneObject::Create("Holder")->AddComponent<UiCanvasPopulator>();
    populator->canvas = canvas;
    populator->canvasData = node;
    Frame();
    ASSERT_TRUE(populator->WasSetup());
    EXPECT_FALSE(canvasObject->activeSelf());
    node->enableSorting.SetValue(true); // any observed change refreshes
    EXPECT_FALSE(canvasObject->activeSelf());
    // An explicit false is not the same as no value: it switches on an object that was authored
    // inactive.
    node->disabled.SetValue(false);
    EXPECT_TRUE(canvasObject->activeSelf());
}

TEST_F(VisibilityPopulatorTest, PressesOutsideAnAntiButtonReachTheNodeAtOnce) {
    const Ref<UiDataStorageNodeAntiButton> node = Node<UiDataStorageNodeAntiButton>();
    const Ref<SceneObject> popup = SceneObject::Create("Popup");
    const Ref<AntiButton> antiButton = popup->AddComponent<AntiButton>();
    const Ref<UiAntiButtonPopulator> populator = popup->AddComponent<UiAntiButtonPopulator>();
    populator->antiButtonData = node;
    populator->antiButton = antiButton;
    int downs = 0;
    int ups = 0;
    node->pressedDownAction += Engine::Action<>([&] { ++downs; });
    node->pressedUpAction += Engine::Action<>([&] { ++ups; });
    Frame();
    // Raises the widget's event directly, so the test needs no pointer input or layout.
    antiButton->onPressedDown.Raise();
    EXPECT_EQ(downs, 1); // inside the widget's raise, not deferred to a later pass
    antiButton->onPressedUp.Raise();
    EXPECT_EQ(ups, 1);
    // Disabled, the populator still passes presses on: the subscription lasts as long as the widget.
    populator->SetEnabled(false);
    antiButton->onPressedDown.Raise();
    // The count goes from 1 to 2, so the press got through exactly once.
    EXPECT_EQ(downs, 2);
    // A node that is gone is skipped.
    Engine::Object::DestroyImmediate(node);
    // The populator is still subscribed and still refers to the destroyed node, so it has to test
    // that reference before passing the press on.
    EXPECT_NO_THROW(antiButton->onPressedDown.Raise());
}

TEST_F(VisibilityPopulatorTest, OnboardingReportsTheCellNodesIdentifierInsideAListAndItsOwnOutside) {
    const Ref<UiDataStorageNodeOnboarding> node = Node<UiDataStorageNodeOnboarding>();
    node->onboardingElementId.SetValue("shop_cell_3");
    const Ref<SceneObject> object = SceneObject::Create("Shop");
    object->AddComponent<Engine::UI::RectTransform>();
    const Ref<Engine::UI::Image> image = object->AddComponent<Engine::UI::Image>();

    const Ref<UiOnboardingPopulator> outside = object->AddComponent<UiOnboardingPopulator>();
    outside->_id = "shop";
    // Here the node is only assigned to the field, while the second populator gets the same node
    // through Register. That call is what marks it as part of a list and makes the node's
    // identifier win over its own.
    outside->onboardingData = node;
    outside->_selectedComponent = image;
    const Ref<UiOnboardingPopulator> inCell = SceneObject::Create("Cell")->AddComponent<UiOnboardingPopulator>();
    inCell->_id = "cell";
    inCell->Register(node);
    // Read before any frame, so the identifier is right as soon as Register returns and does not
    // wait for the set-up.
    EXPECT_EQ(inCell->Id(), "shop_cell_3");
    Frame();
    EXPECT_TRUE(outside->WasSetup());
    EXPECT_EQ(outside->Id(), "shop");
    EXPECT_EQ(inCell->Id(), "shop_cell_3");
    // The field itself has changed from "cell" to the node's identifier, not just the answer of
    // Id.
    EXPECT_EQ(inCell->_id, "shop_cell_3");
    node->onboardingElementId.SetValue("shop_cell_4");
    EXPECT_EQ(inCell->Id(), "shop_cell_4");

    EXPECT_EQ(outside->GetLinkedComponent<Engine::UI::Image>().TryGet(), image.TryGet());
    EXPECT_EQ(outside->GetLinkedSceneObject().TryGet(), object.TryGet());
    EXPECT_EQ(outside->GetLinkedTransform().TryGet(), object->transform().TryGet());
    // No component was linked to this populator, so both lookups answer with an empty reference
    // and do not throw.
    EXPECT_FALSE(inCell->GetLinkedComponent<Engine::UI::Image>());
    EXPECT_FALSE(inCell->GetLinkedSceneObject());
    // A linked component of the wrong type is an error, unlike a missing one: the Image is there,
    // but a Canvas is asked for.
    TestSupport::ExpectThrows<Engine::InvalidCastException>(
        [&] { outside->GetLinkedComponent<Engine::UI::Canvas>(); },
        "Unable to cast object of type 'Engine.UI.Image' to type 'Engine.UI.Canvas'.");
}

TEST_F(VisibilityPopulatorTest, OnboardingWithoutAnIdentifierFailsItsSetUp) {
    const Ref<UiOnboardingPopulator> populator = SceneObject::Create("Shop")->AddComponent<UiOnboardingPopulator>();
    populator->onboardingData = Node<UiDataStorageNodeOnboarding>();
    // The set-up runs in this frame, and its failure shows in the populator having disabled
    // itself.
    Frame();
    EXPECT_FALSE(populator->enabled());
    EXPECT_EQ(populator->Id(), "");
}

TEST_F(VisibilityPopulatorTest, DisablerHandlesNestAndReleaseOnceEach) {
    const Ref<SceneObject> object = SceneObject::Create("Badge");
    const Ref<SceneObjectDisabler> disabler = object->AddComponent<SceneObjectDisabler>();
    const auto first = disabler->Disable();
    // Two holders now hide the object. The first dispose leaves one and the second leaves none,
    // and only then may the object show again.
    const auto second = disabler->Disable();
    EXPECT_FALSE(object->activeSelf());
    first->Dispose();
    first->Dispose(); // a second dispose is a no-op: it must not release the other holder's hiding
    EXPECT_FALSE(object->activeSelf());
    EXPECT_TRUE(disabler->Disabled());
    second->Dispose();
    EXPECT_TRUE(object->activeSelf());
    EXPECT_FALSE(disabler->Disabled());
    // Disposing again when no holder is left must change nothing either.
    EXPECT_NO_THROW(second->Dispose());
    EXPECT_TRUE(object->activeSelf());
}

TEST_F(VisibilityPopulatorTest, TheLastReleaseRestoresTheStateFromBeforeTheFirstDisable) {
    const Ref<SceneObject> object = SceneObject::Create("Badge");
    const Ref<SceneObjectDisabler> disabler = object->AddComponent<SceneObjectDisabler>();
    // Switched off before the disabler comes in, so a release that simply activated the object
    // would fail the check below.
    object->SetActive(false);
    const auto handle = disabler->Disable();
    handle->Dispose();
    EXPECT_FALSE(object->activeSelf());
    object->SetActive(true);
    // The state to restore is taken anew when hiding starts again: the first round gave back
    // false, this one must give back true.
    const auto again = disabler->Disable();
    again->Dispose();
    EXPECT_TRUE(object->activeSelf());
}

TEST_F(VisibilityPopulatorTest, AHandleDisposedAfterItsDisablerDiedDoesNothing) {
    const Ref<SceneObject> object = SceneObject::Create("Badge");
    const Ref<SceneObjectDisabler> disabler = object->AddComponent<SceneObjectDisabler>();
    const auto handle = disabler->Disable();
    Engine::Object::DestroyImmediate(disabler);
    // The dying disabler clears the handle's callback, so a later Dispose has nothing left to call
    // on a destroyed component.
    EXPECT_FALSE(handle->DisposedAction);
    EXPECT_NO_THROW(handle->Dispose());
    // Neither the disabler's death nor the late dispose restores the state: the object stays
    // hidden.
    EXPECT_FALSE(object->activeSelf());
    EXPECT_TRUE(handle->Disposed());
}

} // namespace
