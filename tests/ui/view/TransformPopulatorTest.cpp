// The transform views against hand-computed screen placements: weighted moves from the rest
// placement, the short way round for rotations, the wanted rectangle instead of position, the
// camera scale, the instance report kept through disable, enable and destruction, and the one-way
// views (rect registration, screen rectangle report, follower, inset).

#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/clips/AnimationCurve.h"
#include "engine/object/DataObject.h"
#include "engine/object/Object.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Application.h"
#include "engine/world/camera/Camera.h"
#include "engine/platform/Screen.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "ui/data/UiDataStorageNodeRectTransform.h"
#include "ui/data/UiDataStorageNodeRectTransformFollower.h"
#include "ui/data/UiDataStorageNodeScreenRectangle.h"
#include "ui/data/UiDataStorageNodeTransform.h"
#include "ui/data/UiDataStorageNodeTransformInset.h"
#include "ui/view/UiBaseTransformPopulator.h"
#include "ui/view/UiRectTransformFollowerPopulator.h"
#include "ui/view/UiRectTransformPopulator.h"
#include "ui/view/UiScreenRectanglePopulator.h"
#include "ui/view/UiTransformInsetPopulator.h"
#include "ui/view/UiTransformPopulator.h"
#include "ui/view/ViewFixture.h"
#include "ui/widgets/RectTransformExtensions.h"
#include "ui/widgets/RectTransformFollower.h"

namespace {

using Engine::Rect;
using Engine::Ref;
using Engine::Vector2;
using Engine::Vector3;
using namespace Kestrune::Ui;

// Compares each component within a hundredth, because placements pass through several float
// conversions between canvas and screen.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
    EXPECT_NEAR(actual.z, expected.z, 0.01f);
}

void ExpectNear(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.xMin(), expected.xMin(), 0.01f);
    EXPECT_NEAR(actual.yMin(), expected.yMin(), 0.01f);
    EXPECT_NEAR(actual.width(), expected.width(), 0.01f);
    EXPECT_NEAR(actual.height(), expected.height(), 0.01f);
}

// Puts a 100 x 50 element at the centre of a 1080 x 1920 overlay canvas. Its rest position is
// therefore (540, 960) and its rest rectangle (490, 935, 100, 50), the numbers that the tests
// start from. The element stays inactive until a test has set up the node.
class TransformPopulatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The resolution comes before the canvas is created, because the expected placements all
        // derive from this size.
        Engine::Screen::SetResolution(1080, 1920);
        const Ref<Engine::SceneObject> canvasObject = Engine::SceneObject::Create("Canvas");
        canvasObject->AddComponent<Engine::UI::RectTransform>();
        canvas = canvasObject->AddComponent<Engine::UI::Canvas>();
        canvas->SetRenderMode(Engine::UI::RenderMode::ScreenSpaceOverlay);
        object = Engine::SceneObject::Create("Element");
        object->SetActive(false);
        rect = object->AddComponent<Engine::UI::RectTransform>();
        rect->SetParent(canvas->rectTransform(), false);
        rect->SetAnchorMin(Vector2(0.5f, 0.5f));
        rect->SetAnchorMax(Vector2(0.5f, 0.5f));
        // With the pivot in the middle, the reported position is also the centre of the rectangle,
        // so the tests can convert one into the other by half the size.
        rect->SetPivot(Vector2(0.5f, 0.5f));
        rect->SetSizeDelta(Vector2(100, 50));
        populator = object->AddComponent<UiTransformPopulator>();
        populator->canvas = canvas;
        populator->transformData = node;
        // The id is the key under which the node files this view's report; the tests read it back
        // with the same name.
        populator->id = "hand";
    }
    // The resolution is set through static calls, outside the fixture's members, so it has to be
    // put back for the tests that follow.
    void TearDown() override { Engine::Screen::ResetToDefaults(); }

    // Measures the element itself, apart from what the view reports to the node, so a test can
    // check that the two agree.
    Rect ScreenRectangle() const { return RectTransformExtensions::GetScreenRectangle(*rect, canvas.TryGet()); }
    // The length of the step does not enter the expected values, which depend on weights and not
    // on elapsed time.
    static void Frame() { Engine::Application::Step(0.02); }

    // Must stay the first member: the engine and the node below are built after it, and the node's
    // creation relies on the registered types.
    Engine::Registry::Scope scope{ViewTesting::TestRegistry()};
    Engine::TestEngine engine;
    Ref<UiDataStorageNodeTransform> node = Engine::DataObject::CreateInstance<UiDataStorageNodeTransform>();
    Ref<Engine::UI::Canvas> canvas;
    Ref<Engine::SceneObject> object;
    Ref<Engine::UI::RectTransform> rect;
    Ref<UiTransformPopulator> populator;
};

TEST_F(TransformPopulatorTest, TheElementMovesByTheWeightFromItsRestPlacementAndIsReportedEveryFrame) {
    // The target lies 100 to the right of the rest position and 50 above it, and the weight is the
    // share of that way the element covers.
    node->screenPositionWeight = 0.0f;
    node->screenPosition.SetValue(Vector3(640, 1010, 0));
    object->SetActive(true);
    Frame();
    // Weight 0: still at rest (the canvas' centre), still reported.
    ExpectNear(node->GetInstancePosition("hand"), Vector3(540, 960, 0));
    ExpectNear(node->GetInstanceRectangle("hand"), Rect(490, 935, 100, 50));
    EXPECT_TRUE(node->GetInstanceEnabled("hand"));

    struct Row {
        const char* name;
        float weight;
        Vector3 position;
    };
    // The rows run on one live element. Half way gives 540 + 50 = 590 and 960 + 25 = 985, and
    // weights outside 0 to 1 are clamped. The last row returns to (540, 960) from the full target,
    // which shows that the move starts from the remembered rest placement and not from the current
    // one.
    for (const Row& row : {Row{"Half", 0.5f, Vector3(590, 985, 0)}, Row{"Full", 1.0f, Vector3(640, 1010, 0)}, Row{"AboveOne", 3.0f, Vector3(640, 1010, 0)},
                           Row{"BelowZero", -1.0f, Vector3(540, 960, 0)}}) {
        SCOPED_TRACE(row.name);
        node->screenPositionWeight = row.weight;
        Frame();
        ExpectNear(node->GetInstancePosition("hand"), row.position);
        ExpectNear(ScreenRectangle(), Rect(row.position.x - 50, row.position.y - 25, 100, 50));
    }
    // Five frames have reported by now, yet there is one entry, because a view updates its own
    // report under its id.
    EXPECT_EQ(node->InstanceCount(), 1);
    Engine::Object::DestroyImmediate(object);
    EXPECT_EQ(node->InstanceCount(), 0) << "the report goes with its view";
}

TEST_F(TransformPopulatorTest, RotationsTakeTheShortWayRound) {
    struct Row {
        const char* name;
        float from, to, weight, expected;
    };
    // The difference is first brought to the shorter direction and then weighted. From 0 to 350 is
    // -10, half of it -5; from 350 to 10 is +20, half of it gives 360. The result is not wrapped
    // into one turn, and 730 counts as 10.
    for (const Row& row : {Row{"Forward", 10.0f, 50.0f, 0.5f, 30.0f}, Row{"AcrossZero", 0.0f, 350.0f, 0.5f, -5.0f},
                           Row{"AcrossZeroUp", 350.0f, 10.0f, 0.5f, 360.0f}, Row{"ManyTurns", 0.0f, 730.0f, 1.0f, 10.0f},
                           Row{"None", 20.0f, 80.0f, 0.0f, 20.0f}}) {
        SCOPED_TRACE(row.name);
        EXPECT_NEAR(UiBaseTransformPopulator::LerpAngle(row.from, row.to, row.weight), row.expected, 1e-4f);
    }

    node->screenPositionWeight = 0.5f;
    node->rotation.SetValue(350.0f);
    object->SetActive(true);
    Frame();
    // The rest rotation is 0, so half the way to 350 is -5, which the report gives as 355.
    EXPECT_NEAR(node->FirstInstanceRotation(), 355.0f, 0.01f);
    // Ignoring the rotation leaves the element as it stands. It neither follows the new 90 degrees
    // nor turns back to the rest rotation.
    populator->ignoreRotation = true;
    node->rotation.SetValue(90.0f);
    Frame();
    EXPECT_NEAR(node->FirstInstanceRotation(), 355.0f, 0.01f);
}

TEST_F(TransformPopulatorTest, AWantedRectangleReplacesPositionAndRotation) {
    // In this mode the view fits the element to a rectangle. The position and rotation assigned
    // below are there to show that they have no effect.
    populator->moveRectangle = true;
    node->screenRectangle.SetValue(Rect(100, 200, 300, 400));
    node->screenPosition.SetValue(Vector3(0, 0, 0));
    node->rotation.SetValue(45.0f);
    object->SetActive(true);
    Frame();
    ExpectNear(ScreenRectangle(), Rect(100, 200, 300, 400));
    // The report still carries a position, the centre of the wanted rectangle: 100 + 300 / 2 = 250
    // and 200 + 400 / 2 = 400.
    ExpectNear(node->GetInstancePosition("hand"), Vector3(250, 400, 0));
    EXPECT_NEAR(node->FirstInstanceRotation(), 0.0f, 0.01f);

    // Without the wanted rectangle the rest rectangle taken at set-up comes back.
    node->screenRectangle.Unset();
    Frame();
    // The position (0, 0) is still assigned, so coming back to the centre shows that it is not
    // used as a fallback in this mode.
    ExpectNear(ScreenRectangle(), Rect(490, 935, 100, 50));
}

TEST_F(TransformPopulatorTest, ADisabledElementKeepsOneReportMarkedNotEnabled) {
    node->screenPosition.SetValue(Vector3(600, 1000, 0));
    object->SetActive(true);
    Frame();
    populator->SetEnabled(false);
    // No frame has run since the view was disabled, so disabling itself marks the report and keeps
    // its last values.
    EXPECT_EQ(node->InstanceCount(), 1);
    EXPECT_FALSE(node->GetInstanceEnabled("hand"));
    ExpectNear(node->GetInstancePosition("hand"), Vector3(600, 1000, 0));
    node->screenPosition.SetValue(Vector3(700, 1000, 0));
    Frame();
    // A disabled view does not read the node, so the new target has not moved the element or
    // changed the report.
    ExpectNear(node->GetInstancePosition("hand"), Vector3(600, 1000, 0));
    populator->SetEnabled(true);
    EXPECT_EQ(node->InstanceCount(), 1);
    EXPECT_TRUE(node->GetInstanceEnabled("hand"));
    // Enabling applies the waiting target at once, without a frame in between, and reuses the
    // existing entry.
    ExpectNear(node->GetInstancePosition("hand"), Vector3(700, 1000, 0));
}

TEST_F(TransformPopulatorTest, WithoutTheNodeSetUpFailsAndNothingMoves) {
    populator->transformData = nullptr;
    object->SetActive(true);
    Frame();
    EXPECT_FALSE(populator->enabled());
    ExpectNear(ScreenRectangle(), Rect(490, 935, 100, 50));
}

// The first two views only write to their nodes and the follower's driver only reads from one. The
// driver gets its rectangle through the reports that the fixture's transform view leaves in the
// node, so the chain runs from element to report to follower.
TEST_F(TransformPopulatorTest, OneWayViewsRegisterTheRectReportItsScreenRectangleAndDriveAFollower) {
    const Ref<UiDataStorageNodeRectTransform> rects = Engine::DataObject::CreateInstance<UiDataStorageNodeRectTransform>();
    const Ref<UiRectTransformPopulator> registration = object->AddComponent<UiRectTransformPopulator>();
    registration->rectTransformData = rects;
    registration->id = "panel";
    const Ref<UiDataStorageNodeScreenRectangle> report = Engine::DataObject::CreateInstance<UiDataStorageNodeScreenRectangle>();
    const Ref<UiScreenRectanglePopulator> reporter = object->AddComponent<UiScreenRectanglePopulator>();
    reporter->screenRectangleData = report;
    reporter->canvas = canvas;
    const Ref<Engine::SceneObject> unnamedObject = Engine::SceneObject::Create("Unnamed");
    unnamedObject->SetActive(false);
    unnamedObject->AddComponent<Engine::UI::RectTransform>();
    // No id is assigned to this view, which makes its set-up fail although its node is present.
    const Ref<UiRectTransformPopulator> unnamed = unnamedObject->AddComponent<UiRectTransformPopulator>();
    unnamed->rectTransformData = rects;

    const Ref<Engine::SceneObject> followerObject = Engine::SceneObject::Create("Follower");
    followerObject->SetActive(false);
    const Ref<RectTransformFollower> follower = followerObject->AddComponent<RectTransformFollower>();
    const Ref<UiDataStorageNodeRectTransformFollower> following = Engine::DataObject::CreateInstance<UiDataStorageNodeRectTransformFollower>();
    // The follower is tied to the node and not to the element, so it can be active before anything
    // has reported there.
    following->followedTransform = node;
    const Ref<UiRectTransformFollowerPopulator> driver = followerObject->AddComponent<UiRectTransformFollowerPopulator>();
    driver->rectTransformFollowerData = following;
    driver->follower = follower;
    followerObject->SetActive(true);
    Frame();
    EXPECT_FALSE(follower->enabled()) << "nothing reported yet";

    object->SetActive(true);
    unnamedObject->SetActive(true);
    // The driver may run ahead of the transform view within a frame. The second frame makes the
    // result independent of that order.
    Frame();
    Frame();
    EXPECT_FALSE(unnamed->enabled()) << "a registration needs a name";
    Ref<Engine::UI::RectTransform> found;
    EXPECT_TRUE(rects->TryGetInstance("panel", found));
    EXPECT_EQ(found, rect);
    // The unnamed view left no entry behind, so only "panel" is counted.
    EXPECT_EQ(rects->InstanceCount(), 1);
    ExpectNear(report->screenRectangle.Value(), Rect(490, 935, 100, 50));
    EXPECT_TRUE(follower->enabled());
    ExpectNear(follower->rectangle, Rect(490, 935, 100, 50));
}

// Checks the scale first through direct calls to ScaleAt, which work while the view is inactive,
// and then on the element after a frame.
TEST_F(TransformPopulatorTest, AScaleCameraScalesByTheDistanceFactorAndAnOffsetOfNoLengthGivesOne) {
    // Orthographic, 5 units half height over 1920 pixels: 96 pixels span 0.5 world units, f = 2.
    const Ref<Engine::Camera> camera = Engine::SceneObject::Create("Camera")->AddComponent<Engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 5.0f;
    node->scaleCamera = camera;
    node->scaleMultiplier = 1.5f;
    node->screenPosition.SetValue(Vector3(540, 960, 0));
    struct Row {
        const char* name;
        Vector3 offset;
        bool curve;
        float scale;
    };
    // The offset spans half a unit, so the factor is 1 / 0.5 = 2 and the multiplier 1.5 makes it
    // 3; the curve doubles that to 6. An offset of no length would mean dividing by zero. It gives
    // a plain 1 instead, with neither the multiplier nor the curve applied.
    for (const Row& row : {Row{"Factor", Vector3(0, 96, 0), false, 3.0f}, Row{"ThroughCurve", Vector3(0, 96, 0), true, 6.0f},
                           Row{"NoLength", Vector3(0, 0, 0), false, 1.0f}, Row{"NoLengthThroughCurve", Vector3(0, 0, 0), true, 1.0f}}) {
        SCOPED_TRACE(row.name);
        node->scaleOffset = row.offset;
        // A straight line of slope 2 through the origin.
        populator->scaleCurve = row.curve ? Engine::AnimationCurve({Engine::Keyframe(0, 0, 2, 2), Engine::Keyframe(4, 8, 2, 2)}) : Engine::AnimationCurve();
        EXPECT_NEAR(populator->ScaleAt(node->screenPosition.Value()), row.scale, 1e-3f);
    }
    // The loop leaves a zero offset and a curve behind, so the values of the first row are
    // restored before activation.
    node->scaleOffset = Vector3(0, 96, 0);
    populator->scaleCurve = Engine::AnimationCurve();
    object->SetActive(true);
    Frame();
    EXPECT_NEAR(rect->localScale().x, 3.0f, 1e-3f);
    EXPECT_NEAR(rect->localScale().y, 3.0f, 1e-3f);
    // Only the two axes in the plane of the screen are scaled; depth keeps its 1.
    EXPECT_EQ(rect->localScale().z, 1.0f);
}

TEST_F(TransformPopulatorTest, AnInsetStretchesTheRectOverItsParentWithTheNodeOffsets) {
    rect->SetAnchoredPosition(Vector2(10, 20));
    // Read before activation, since the view changes the anchors afterwards. With the position
    // (10, 20) and the size 100 x 50 the offsets are (-40, -5) and (60, 45).
    const Vector2 authoredMin = rect->offsetMin();
    const Vector2 authoredMax = rect->offsetMax();
    const Ref<UiDataStorageNodeTransformInset> insets = Engine::DataObject::CreateInstance<UiDataStorageNodeTransformInset>();
    const Ref<UiTransformInsetPopulator> inset = object->AddComponent<UiTransformInsetPopulator>();
    inset->transformInsetData = insets;
    populator->transformData = nullptr; // the transform view stays out of this test
    object->SetActive(true);
    Frame();
    // With no inset assigned the anchors are stretched over the parent all the same, while the
    // offsets keep their authored numbers.
    EXPECT_EQ(rect->anchorMin(), Vector2(0, 0));
    EXPECT_EQ(rect->anchorMax(), Vector2(1, 1));
    EXPECT_EQ(rect->offsetMin(), authoredMin);
    EXPECT_EQ(rect->offsetMax(), authoredMax);

    auto wanted = std::make_shared<RectTransformInset>();
    wanted->SetOffsetMinimum(Vector2(10, 20));
    // The maximum is measured from the parent's upper right corner, so negative values move
    // inwards. The width is 1080 - 10 - 30 = 1040 and the height 1920 - 20 - 40 = 1860.
    wanted->SetOffsetMaximum(Vector2(-30, -40));
    insets->inset.SetValue(wanted);
    Frame();
    ExpectNear(ScreenRectangle(), Rect(10, 20, 1080 - 40, 1920 - 60));
    // An assigned null keeps the last offsets in place. It does not bring back the authored ones.
    insets->inset.SetValue(nullptr);
    Frame();
    ExpectNear(ScreenRectangle(), Rect(10, 20, 1080 - 40, 1920 - 60));
}

} // namespace
