// The layout, transform and canvas nodes: the transform node's registry of reporting views, one node
// following another's reports, the camera scale, the rectangle transform registry and its follower,
// the canvas groups' tap questions through the UI manager's input module, the resizable element's
// order of event and state, and the value-only nodes read from a data file.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/world/camera/Camera.h"
#include "support/ExpectThrow.h"
#include "support/ParamName.h"
#include "support/TestData.h"
#include "ui/data/UiDataFixture.h"
#include "ui/data/UiDataStorageNodeAspectModeValue.h"
#include "ui/data/UiDataStorageNodeAspectRatioFitter.h"
#include "ui/data/UiDataStorageNodeCanvas.h"
#include "ui/data/UiDataStorageNodeCanvasGroup.h"
#include "ui/data/UiDataStorageNodeCombinedCanvasGroup.h"
#include "ui/data/UiDataStorageNodeLayoutElement.h"
#include "ui/data/UiDataStorageNodeLayoutGroup.h"
#include "ui/data/UiDataStorageNodeOutline.h"
#include "ui/data/UiDataStorageNodeRectTransform.h"
#include "ui/data/UiDataStorageNodeRectTransformFollower.h"
#include "ui/data/UiDataStorageNodeResizableLayoutElement.h"
#include "ui/data/UiDataStorageNodeScreenRectangle.h"
#include "ui/data/UiDataStorageNodeTransform.h"
#include "ui/widgets/StandaloneInputModuleExtended.h"

namespace {

using namespace UiDataTesting;
using namespace Kestrune::Ui;
using Transform = UiDataStorageNodeTransform;
using Mode = Transform::FollowMode;
using Strings = std::vector<std::string>;

// Checks how layout nodes pass view data on: views report positions and rectangles into a
// transform node, its event carries the report to a following node, and values can be read back by
// identifier or from the first entry. The fixture supplies a button that is usually followed and a
// hint that follows it, both used without initialising the asset. The canvas group tests need a
// running manager instead, because taps reach those nodes through its input module. A last suite
// loads an authored asset from test data and reads its values node by node.
class UiDataStorageNodeLayoutTest : public UiDataTest {
protected:
    /// A report whose position and rectangle carry `n`.
    static void Report(const Engine::Ref<Transform>& node, const std::string& id, float n, bool enabled = true) {
        // One number feeds the position, the rectangle's corner and the rotation, so an assertion
        // can tell from any of them which report it is looking at. The rectangle's size stays 10
        // by 10.
        node->RegisterInstance(id, enabled, Engine::Vector3(n, n, 0.0f), Engine::Rect(n, n, 10.0f, 10.0f), n);
    }

    Engine::Ref<TestAsset> asset = Engine::DataObject::CreateInstance<TestAsset>();
    Engine::Ref<Transform> button = asset->Author<Transform>("button");
    Engine::Ref<Transform> hint = asset->Author<Transform>("hint");
};

// Covers the registry of reports: an entry per identifier, replaced in place, with lookups that
// either throw or return false when nothing fits.
TEST_F(UiDataStorageNodeLayoutTest, ViewsReportUnderIdentifiersAndTheLastReportWins) {
    Strings events;
    button->registerInstanceEvent += [&events](const std::string& id, const Engine::Ref<Transform>& node) { events.push_back(id + "@" + node->identifier); };
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { static_cast<void>(button->FirstInstancePosition()); },
                                                                "Sequence contains no elements");
    // Starts with a non-empty text to show that a failed lookup clears the output and does not
    // leave the old value behind.
    std::string found = "stale";
    EXPECT_FALSE(button->TryGetEnabledInstance(found));
    EXPECT_TRUE(found.empty());

    Report(button, "", 1.0f);
    EXPECT_TRUE(events.empty()) << "an empty identifier is ignored";
    Report(button, "left", 1.0f, false);
    Report(button, "right", 2.0f);
    // Reporting "left" again raises the event a third time but adds no entry. It keeps first place
    // with its new values, so the first instance now reads 3 although "right" was reported in
    // between.
    Report(button, "left", 3.0f, false);
    EXPECT_EQ(events, (Strings{"left@button", "right@button", "left@button"}));
    EXPECT_EQ(button->InstanceCount(), 2);
    EXPECT_EQ(button->FirstInstancePosition(), Engine::Vector3(3.0f, 3.0f, 0.0f)) << "one entry per identifier, kept in place";
    EXPECT_EQ(button->FirstInstanceRotation(), 3.0f);
    EXPECT_FALSE(button->FirstInstanceEnabled());
    EXPECT_EQ(button->GetInstanceRectangle("right"), Engine::Rect(2.0f, 2.0f, 10.0f, 10.0f));
    // The first entry is disabled, so the search moves on to "right"; order decides only among
    // enabled reports.
    EXPECT_TRUE(button->TryGetEnabledInstance(found));
    EXPECT_EQ(found, "right") << "disabled reports are skipped";
    EXPECT_TRUE(button->HasEnabledInstance());
    TestSupport::ExpectThrows<Engine::KeyNotFoundException>([&] { static_cast<void>(button->GetInstanceEnabled("middle")); },
                                                           "The given key 'middle' was not present in the dictionary.");

    button->UnregisterInstance("right");
    // An empty identifier is ignored here as well, so the count drops from 2 to 1 through the call
    // before it. The remaining "left" is disabled, which leaves no enabled instance.
    button->UnregisterInstance("");
    EXPECT_EQ(button->InstanceCount(), 1);
    EXPECT_FALSE(button->HasEnabledInstance());
}

// A follower listens to the followed node's report event and writes the result to its own position
// or rectangle value, depending on the mode.
TEST_F(UiDataStorageNodeLayoutTest, AFollowerCopiesTheFollowedReportPlusItsOffset) {
    hint->FollowOtherElement(button, Mode::Position, Engine::Vector3(0.0f, 5.0f, 0.0f), "target");
    EXPECT_TRUE(hint->IsInFollowMode());
    Report(button, "other", 1.0f);
    EXPECT_FALSE(hint->screenPosition.Assigned()) << "reports under other identifiers are ignored";
    Report(button, "target", 2.0f);
    // Report (2, 2, 0) plus offset (0, 5, 0) gives (2, 7, 0).
    EXPECT_EQ(hint->screenPosition.Value(), Engine::Vector3(2.0f, 7.0f, 0.0f));

    // Following a second node first stops following the first.
    const Engine::Ref<Transform> banner = asset->Author<Transform>("banner");
    // Rectangle mode moves the corner by the offset's x and y: (3, 3) plus (1, -1) gives (4, 2).
    // The z of 9 has no counterpart in a rectangle, and the size is kept. The later report
    // "bottom" does not take over, since the first entry is the one followed.
    hint->FollowOtherElement(banner, Mode::Rectangle, Engine::Vector3(1.0f, -1.0f, 9.0f), "");
    Report(button, "target", 4.0f);
    EXPECT_EQ(hint->screenPosition.Value(), Engine::Vector3(2.0f, 7.0f, 0.0f));
    // The event tests false once it has no handlers, which shows that the follower detached itself
    // and did not merely ignore the report.
    EXPECT_FALSE(button->registerInstanceEvent) << "the first node's event lost its handler";
    Report(banner, "top", 3.0f);
    Report(banner, "bottom", 8.0f);
    EXPECT_EQ(hint->screenRectangle.Value(), Engine::Rect(4.0f, 2.0f, 10.0f, 10.0f)) << "an empty id follows the first report";

    hint->UnfollowOtherElement();
    EXPECT_FALSE(hint->IsInFollowMode());
    EXPECT_FALSE(hint->FollowTransform());
    EXPECT_FALSE(banner->registerInstanceEvent);
    // Unfollowing again with nothing followed has no effect. Following an empty reference, by
    // contrast, throws.
    hint->UnfollowOtherElement();
    TestSupport::ExpectThrows<Engine::ArgumentNullException>([&] { hint->FollowOtherElement({}, Mode::Position, {}, ""); }, "Value cannot be null.");
}

// Covers the handler's two refusals and then what shutting a follower down releases.
TEST_F(UiDataStorageNodeLayoutTest, TheFollowHandlerRefusesAStrangerAndAModeWithoutARule) {
    hint->FollowOtherElement(button, Mode::Position, {}, "");
    Report(button, "target", 1.0f);
    // Calls the handler directly with the hint itself as sender, while the button is the node
    // being followed.
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { hint->UpdateFollowOtherElement("target", hint); },
                                                                "Got and event from a transform that isn't being followed");
    // The unknown mode is accepted when following starts. It is refused when a report arrives, and
    // the exception travels through the event back to whoever made that report.
    hint->FollowOtherElement(button, static_cast<Mode>(7), {}, "");
    TestSupport::ExpectThrows<Engine::ArgumentException>([&] { Report(button, "target", 2.0f); }, "Cannot update transform in this mode: 7");

    // Returns to a valid mode so that the hint holds a live handler on the button, which the
    // shutdown then has to remove.
    hint->FollowOtherElement(button, Mode::Position, {}, "");
    int heard = 0;
    hint->registerInstanceEvent += [&heard](const std::string&, const Engine::Ref<Transform>&) { ++heard; };
    hint->OnShutdown();
    EXPECT_FALSE(hint->IsInFollowMode());
    EXPECT_FALSE(button->registerInstanceEvent) << "shutdown stops following";
    // The node still accepts a report after shutdown, but the handler added above is gone and the
    // counter stays at 0.
    Report(hint, "self", 1.0f);
    EXPECT_EQ(heard, 0) << "shutdown drops the node's own subscribers";
}

// One scale case; the offset is in screen pixels, and the flag decides whether the node gets a
// camera at all.
struct ScaleRow {
    const char* name;
    bool camera;
    Engine::Vector3 offset;
    float expected;
};

class TransformCameraScale : public UiDataStorageNodeLayoutTest, public ::testing::WithParamInterface<ScaleRow> {};

// The scale is the multiplier divided by the world length that the offset spans on screen, with 1
// as the answer when there is no camera or no length.
TEST_P(TransformCameraScale, IsTheMultiplierOverTheSpannedLengthOrOne) {
    Engine::Screen::SetResolution(1080, 1920);
    // Orthographic, 10 world units over 1920 pixels: 192 pixels span one unit.
    const Engine::Ref<Engine::Camera> camera = Engine::SceneObject::Create("Camera")->AddComponent<Engine::Camera>();
    camera->orthographic = true;
    if (GetParam().camera) button->scaleCamera = camera;
    // A multiplier other than 1 makes the fallback visible: an expected 1 cannot be mistaken for
    // the multiplier passed through.
    button->scaleMultiplier = 3.0f;
    button->scaleOffset = GetParam().offset;
    EXPECT_FLOAT_EQ(button->CameraScale(Engine::Vector3(540.0f, 960.0f, 10.0f)), GetParam().expected);
}

// 192 pixels span one unit, so 3 / 1 = 3, and 96 pixels span half a unit, so 3 / 0.5 = 6. A zero
// offset would divide by zero and gives 1 instead.
INSTANTIATE_TEST_SUITE_P(Rows, TransformCameraScale,
                         ::testing::Values(ScaleRow{"NoCamera", false, Engine::Vector3(192.0f, 0.0f, 0.0f), 1.0f},
                                           ScaleRow{"OneUnit", true, Engine::Vector3(192.0f, 0.0f, 0.0f), 3.0f},
                                           ScaleRow{"HalfAUnit", true, Engine::Vector3(0.0f, 96.0f, 0.0f), 6.0f},
                                           ScaleRow{"NoLengthIsOne", true, Engine::Vector3(0.0f, 0.0f, 0.0f), 1.0f}),
                         TestSupport::RowName{});

// Checks lookup and replacement in the rectangle transform registry, then a follower that reads
// its rectangle from a transform node's reports.
TEST_F(UiDataStorageNodeLayoutTest, RectTransformsAreFoundByIdentifierAndAFollowerReadsTheFirstRectangle) {
    const Engine::Ref<UiDataStorageNodeRectTransform> registry = asset->Author<UiDataStorageNodeRectTransform>("anchors");
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { static_cast<void>(registry->FirstInstance()); }, "Sequence contains no elements");
    const auto first = Engine::SceneObject::Create("First")->AddComponent<Engine::UI::RectTransform>();
    const auto second = Engine::SceneObject::Create("Second")->AddComponent<Engine::UI::RectTransform>();
    registry->RegisterInstance(first, "a");
    registry->RegisterInstance(second, "b");
    // The same component may stand under two identifiers. Registering "a" again replaces what it
    // held and adds no further entry for it.
    registry->RegisterInstance(second, "a");
    Engine::Ref<Engine::UI::RectTransform> found;
    EXPECT_TRUE(registry->TryGetInstance("a", found));
    EXPECT_EQ(found, second);
    EXPECT_EQ(registry->FirstInstance(), second) << "a replaced entry keeps its place";
    // A failed lookup also empties the output, which still held the component found before.
    EXPECT_FALSE(registry->TryGetInstance("c", found));
    EXPECT_FALSE(found);

    const Engine::Ref<UiDataStorageNodeRectTransformFollower> follower = asset->Author<UiDataStorageNodeRectTransformFollower>("follower");
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { static_cast<void>(follower->Rectangle()); },
                                                                "The follower 'follower' follows no transform node");
    // Being bound is not enough for a rectangle: HasRectangle stays false until the followed node
    // has a report. Reading while unbound throws, so callers need a bound node first.
    follower->followedTransform = button;
    EXPECT_FALSE(follower->HasRectangle());
    Report(button, "x", 5.0f);
    EXPECT_TRUE(follower->HasRectangle());
    EXPECT_EQ(follower->Rectangle(), Engine::Rect(5.0f, 5.0f, 10.0f, 10.0f));

    UiDataStorageNode::ReferenceMap map;
    const auto buttonClone = asset->AddNode<Transform>(map, button, "row");
    // Lets the cloned follower be redirected to the cloned button. Reports are not copied with the
    // button, so the clone has no rectangle yet, and the original follower keeps its own target.
    map.AddMapping(button, buttonClone);
    const auto followerClone = asset->AddNode<UiDataStorageNodeRectTransformFollower>(map, follower, "row");
    followerClone->RemapReferences(map);
    EXPECT_EQ(followerClone->followedTransform, buttonClone);
    EXPECT_FALSE(followerClone->HasRectangle()) << "a clone starts without reports";
    EXPECT_EQ(follower->followedTransform, button);
}

// A handler that reads the state during the event sees the one being left, so code that needs the
// new state must take it from the argument.
TEST_F(UiDataStorageNodeLayoutTest, OnResizedRaisesItsEventBeforeTheStateChanges) {
    using State = UiDataStorageNodeResizableLayoutElement::State;
    const auto element = asset->Author<UiDataStorageNodeResizableLayoutElement>("drawer");
    Strings heard;
    element->ElementHasResized += [&](bool expanded) {
        // Records the argument next to the state at the moment of the event. The element begins as
        // Contracted, so expanding is heard "in Contracted", and the following contraction "in
        // Uncontracted".
        heard.push_back(std::string(expanded ? "expanded" : "contracted") + " in " + element->CurrentStateString());
    };
    element->OnResized(true);
    EXPECT_EQ(element->CurrentState(), State::Uncontracted);
    element->OnResized(false);
    EXPECT_EQ(element->CurrentState(), State::Contracted);
    EXPECT_EQ(heard, (Strings{"expanded in Contracted", "contracted in Uncontracted"}));
    // Resizing in progress already counts as Uncontracted, even coming from Contracted.
    element->OnResizing();
    EXPECT_EQ(element->CurrentState(), State::Uncontracted);
}

/// Canvas groups listening to a running UI manager's input module.
class UiDataStorageNodeCanvasGroupTest : public RunningUiManagerTest {
protected:
    // The base set-up has to run first, as it provides the manager. Both nodes are authored before
    // the asset is initialised, so that they are attached to the input module when the tests raise
    // taps on it.
    void SetUp() override {
        RunningUiManagerTest::SetUp();
        group = asset->Author<UiDataStorageNodeCanvasGroup>("group");
        combined = asset->Author<UiDataStorageNodeCombinedCanvasGroup>("combined");
        asset->Initialise(manager);
        module = manager->InputModule();
        // A fatal check, because the tests dereference the module straight away.
        ASSERT_TRUE(module);
        tap.touchedObject = Engine::SceneObject::Create("Tapped");
    }

    Engine::Ref<UiDataStorageNodeCanvasGroup> group;
    Engine::Ref<UiDataStorageNodeCombinedCanvasGroup> combined;
    Engine::Ref<StandaloneInputModuleExtended> module;
    // One tap shared by the tests; its object's name, "Tapped", is what the log entries show.
    StandaloneInputModuleExtended::TouchedObjectInfo tap;
};

// The node stands between two events: one asks the view whether a tap hit it and hands over an
// answer callback, the other tells subscribers the result. Without a subscriber for the result,
// the question is not asked.
TEST_F(UiDataStorageNodeCanvasGroupTest, ATapAsksTheViewOnlyWhileSomeoneWaitsForTheAnswer) {
    Strings log;
    group->processValidUiTapAction += [&](const UiDataStorageNodeCanvasGroup::TapInfo& info, const UiDataStorageNodeCanvasGroup::Answer& answer) {
        log.push_back("asked about " + info.touchedObject->name());
        // Answers twice with opposite values, so that passing on each answer can be told apart
        // from passing on just the first or the last.
        answer(true);
        answer(false);
    };
    module->validTapOnUiObjectEvent.Raise(tap);
    EXPECT_EQ(log, (Strings{})) << "no subscriber to validUiTapAction: the view is not asked";

    group->validUiTapAction += [&](bool child, const UiDataStorageNodeCanvasGroup::TapInfo& info) {
        log.push_back(std::string(child ? "inside " : "outside ") + info.touchedObject->name());
    };
    module->validTapOnUiObjectEvent.Raise(tap);
    EXPECT_EQ(log, (Strings{"asked about Tapped", "inside Tapped", "outside Tapped"})) << "each answer is passed on";

    log.clear();
    // The direct check asks the view even though no tap was raised and combines the answers: true
    // followed by false still yields true. A node without a view handler has no answers and yields
    // false.
    EXPECT_TRUE(group->CheckValidUiTapOnChild(tap)) << "any answer reporting a child";
    EXPECT_EQ(log, (Strings{"asked about Tapped"})) << "a direct check passes no answer on";
    const auto lone = asset->Author<UiDataStorageNodeCanvasGroup>("lone");
    EXPECT_FALSE(lone->CheckValidUiTapOnChild(tap));

    log.clear();
    group->OnShutdown();
    module->validTapOnUiObjectEvent.Raise(tap);
    EXPECT_TRUE(log.empty()) << "shut down, the node no longer listens";
}

// Here the view gets the tap through one event and reports back by calling OnValidUiTap, which
// picks the inside or the outside event.
TEST_F(UiDataStorageNodeCanvasGroupTest, TheCombinedGroupPassesTapsToItsViewAndRaisesInsideOrOutside) {
    Strings log;
    combined->validTapOnUiObjectEventForPopulator += [&](const UiDataStorageNodeCombinedCanvasGroup::TapInfo& info) {
        log.push_back("view " + info.touchedObject->name());
    };
    combined->onCanvasGroupCombinedClicked += [&] { log.push_back("inside"); };
    combined->onOutsideCanvasGroupClicked += [&] { log.push_back("outside"); };
    module->validTapOnUiObjectEvent.Raise(tap);
    combined->OnValidUiTap(true);
    combined->OnValidUiTap(false);
    EXPECT_EQ(log, (Strings{"view Tapped", "inside", "outside"}));

    // Initialises the node again, this time with an empty manager reference. If that added a
    // second listener, the next tap would log "view Tapped" twice.
    combined->OnInitialise({});
    log.clear();
    module->validTapOnUiObjectEvent.Raise(tap);
    EXPECT_EQ(log, (Strings{"view Tapped"})) << "a second initialisation does not listen twice";
    asset->Shutdown();
    // The log is not cleared before this tap, so the single entry from the previous one must
    // remain alone after shutdown.
    module->validTapOnUiObjectEvent.Raise(tap);
    EXPECT_EQ(log, (Strings{"view Tapped"}));
}

// Reads nodes from an authored asset file instead of building them in code.
class LayoutDataFile : public UiDataTest {
protected:
    // Resource paths are resolved below this folder, so it has to be set before the asset is
    // loaded by name.
    void SetUp() override { Engine::Resources::Initialise(TestSupport::TestData() / "ui" / "layout"); }

    template <typename T>
    static Engine::Ref<T> First(const Engine::Ref<UiDataStorageAsset>& asset) {
        // Expects exactly one node of the type, and names the type if the count differs. With none
        // it returns an empty reference instead of reading the front of an empty list, and callers
        // can test for that.
        const auto list = asset->GetSpecificDataStorage<T>();
        EXPECT_EQ(list->size(), 1u) << Engine::TypeOf<T>().Name();
        return list->empty() ? Engine::Ref<T>() : list->front().template As<T>();
    }
};

// Goes through the node types one after another and compares their loaded values with the authored
// ones. The asset is initialised before the values are read.
TEST_F(LayoutDataFile, TheAuthoredValuesLoadByName) {
    const Engine::Ref<UiDataStorageAsset> asset = Engine::Resources::Load<UiDataStorageAsset>("Layout/LayoutPanel");
    ASSERT_TRUE(asset);
    asset->Initialise(ManagerSpeaking("en"));

    const auto transform = First<Transform>(asset);
    ASSERT_TRUE(transform);
    EXPECT_EQ(transform->screenPositionWeight, 0.25f);
    EXPECT_EQ(transform->scaleMultiplier, 2.0f);
    EXPECT_EQ(transform->scaleOffset, Engine::Vector3(0.0f, 40.0f, 0.0f));
    EXPECT_EQ(transform->rotation.Value(), 15.0f);

    const auto fitter = First<UiDataStorageNodeAspectRatioFitter>(asset);
    const auto sharedMode = First<UiDataStorageNodeAspectModeValue>(asset);
    ASSERT_TRUE(fitter && sharedMode);
    EXPECT_EQ(fitter->aspectMode.Value(), Engine::UI::AspectRatioFitter::AspectMode::FitInParent);
    EXPECT_EQ(fitter->aspectRatio.Value(), 1.5f);
    // The fitter's own mode and the shared mode node carry different values, so a mix-up between
    // the two while loading would show.
    EXPECT_EQ(sharedMode->value, Engine::UI::AspectRatioFitter::AspectMode::EnvelopeParent);

    const auto element = First<UiDataStorageNodeLayoutElement>(asset);
    ASSERT_TRUE(element);
    EXPECT_EQ(element->preferredHeight.Value(), 120.0f);
    EXPECT_EQ(element->layoutPriority.Value(), 2);
    // An unassigned value is distinct from an authored 0, so code reading the element can tell
    // whether a width was given at all.
    EXPECT_FALSE(element->minimumWidth.Assigned()) << "unauthored values stay unassigned";

    const auto canvas = First<UiDataStorageNodeCanvas>(asset);
    ASSERT_TRUE(canvas);
    EXPECT_EQ(canvas->sortOrder.Value(), 30);
    EXPECT_TRUE(canvas->enableSorting.Value());
    EXPECT_EQ(First<UiDataStorageNodeLayoutGroup>(asset)->childAlignment.Value(), Engine::UI::TextAnchor::MiddleCenter);
    EXPECT_EQ(First<UiDataStorageNodeOutline>(asset)->colour.Value(), Engine::Colour(1.0f, 0.0f, 0.0f, 1.0f));
    const auto screen = First<UiDataStorageNodeScreenRectangle>(asset);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->screenRectangle.Value(), Engine::Rect(10.0f, 20.0f, 300.0f, 40.0f));
    EXPECT_EQ(screen->screenPosition.Value(), Engine::Vector3(1.0f, 2.0f, 3.0f));
    const auto drawer = First<UiDataStorageNodeResizableLayoutElement>(asset);
    ASSERT_TRUE(drawer);
    // The authored state is read as text, and it differs from the Contracted state that a newly
    // authored element starts in, so it must have come from the file.
    EXPECT_EQ(drawer->CurrentStateString(), "Uncontracted");
    EXPECT_TRUE(drawer->expanded.Value());
    const auto group = First<UiDataStorageNodeCanvasGroup>(asset);
    ASSERT_TRUE(group);
    EXPECT_EQ(group->alpha.Value(), 0.5f);
    asset->Shutdown();
}

} // namespace
