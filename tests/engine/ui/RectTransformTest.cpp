/*
 * Checks how anchors, pivot, anchored position and size delta together place a RectTransform, and
 * how it takes over from a plain Transform. Most cases hang a child below a 400 x 300 parent
 * centred on the origin, change one property and compare corners or offsets with hand-worked
 * values. A table of anchor layouts is run twice per row, before and after the parent is resized.
 * The last test builds the same kind of hierarchy from JSON text instead of calls.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/lang/Exception.h"
#include "engine/scene/DataFileReader.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/core/RectTransform.h"
#include "support/ExpectThrow.h"
#include "support/TestEngine.h"
#include "UiTestSupport.h"

namespace {

using Engine::Rect;
using Engine::Ref;
using Engine::SceneObject;
using Engine::Transform;
using Engine::Vector2;
using Engine::Vector3;
using Engine::UI::Axis;
using Engine::UI::RectTransform;
using UiTest::ExpectNear;
using UiTest::MakeRect;

// One layout and the corners it must give. An axis with equal anchors takes its size straight from
// the size delta; with spread anchors the delta is added to the distance between them. In the
// Stretch row, 400 - 20 = 380 gives x from -190 to 190, and under the larger parent 800 - 20 = 780
// gives -390 to 390.
struct AnchorRow {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, position, size;
    // World corners (bottom-left, top-right) under a 400 x 300 parent, then under 800 x 600.
    Vector2 lowSmall, highSmall, lowLarge, highLarge;
};

// The parent is centred on the origin: 400 x 300 spans (-200, -150)..(200, 150).
const AnchorRow kAnchorRows[] = {
    {"Centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}, {-40, -5}, {60, 45}, {-40, -5}, {60, 45}},
    {"Stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {-190, -130}, {190, 130}, {-390, -280}, {390, 280}},
    {"TopRightCorner", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {50, 50}, {145, 95}, {195, 145}, {345, 245}, {395, 295}},
    {"BottomLeftCorner", {0, 0}, {0, 0}, {0, 0}, {10, 10}, {100, 100}, {-190, -140}, {-90, -40}, {-390, -290}, {-290, -190}},
    {"StretchWidthTopEdge", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {-40, 30}, {-180, 110}, {180, 140}, {-380, 260}, {380, 290}},
    {"PivotOffCentre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.25f, 0.75f}, {0, 0}, {100, 40}, {-25, -30}, {75, 10}, {-25, -30}, {75, 10}},
};

class AnchorTable : public ::testing::TestWithParam<AnchorRow> {};

// For TopRightCorner the anchor is the parent's corner (200, 150). The position (-5, -5) puts the
// pivot, here the child's own top-right, at (195, 145), and the 50-unit size reaches back to (145,
// 95). After the resize the anchor is (400, 300) and both corners move with it.
TEST_P(AnchorTable, PlacesTheRectangleAndFollowsTheParentsResize) {
    Engine::TestEngine engine;
    const AnchorRow& row = GetParam();
    const Ref<RectTransform> parent = MakeRect("Parent");
    parent->SetSizeDelta(Vector2(400, 300));
    const Ref<RectTransform> child = MakeRect("Child", parent, row.anchorMin, row.anchorMax, row.pivot, row.position, row.size);
    Engine::Application::Step(0.02);

    Vector3 corners[4];
    child->GetWorldCorners(corners);
    // Corner 0 is the bottom-left and corner 2 the top-right; these two fix an unrotated
    // rectangle.
    ExpectNear(Vector2(corners[0]), row.lowSmall, "bottom-left");
    ExpectNear(Vector2(corners[2]), row.highSmall, "top-right");
    ExpectNear(child->anchoredPosition(), row.position, "anchored position kept");

    parent->SetSizeDelta(Vector2(800, 600));
    Engine::Application::Step(0.02);
    child->GetWorldCorners(corners);
    ExpectNear(Vector2(corners[0]), row.lowLarge, "bottom-left after resize");
    ExpectNear(Vector2(corners[2]), row.highLarge, "top-right after resize");
    // The anchored position is measured from the anchor, so a resize of the parent moves the
    // corners and leaves this value alone.
    ExpectNear(child->anchoredPosition(), row.position, "anchored position after resize");
}

// The row names become part of the test names, so they must be unique and use only characters
// GoogleTest accepts there: letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(RectTransform, AnchorTable, ::testing::ValuesIn(kAnchorRows),
                         [](const ::testing::TestParamInfo<AnchorRow>& info) { return std::string(info.param.name); });

TEST(RectTransform, MovingThePivotKeepsTheAnchoredPositionAndMovesTheRectangle) {
    Engine::TestEngine engine;
    const Ref<RectTransform> parent = MakeRect("Parent");
    parent->SetSizeDelta(Vector2(400, 300));
    const Ref<RectTransform> child = MakeRect("Child", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50});
    // The pivot is the point held at the anchored position. With a centred pivot the bottom-left
    // was at (-40, -5); with the pivot at that corner it moves to (10, 20). The corners are read
    // without a Step, so they are worked out on demand.
    child->SetPivot(Vector2(0, 0));
    Vector3 corners[4];
    child->GetWorldCorners(corners);
    ExpectNear(Vector2(corners[0]), Vector2(10, 20), "bottom-left at the anchored position");
    ExpectNear(child->anchoredPosition(), Vector2(10, 20), "anchored position kept");
    // The rectangle is expressed relative to the pivot, so a bottom-left pivot makes it start at
    // 0, 0.
    EXPECT_EQ(child->rect(), Rect(0, 0, 100, 50));
}

TEST(RectTransform, DataFileFieldOrderDoesNotMoveTheRectangle) {
    // Pivot before or after the position and size: the same rectangle.
    Engine::TestEngine engine;
    const Ref<RectTransform> parent = MakeRect("Parent");
    parent->SetSizeDelta(Vector2(400, 300));
    // Both children start alike and receive the same three values; only the place of SetPivot
    // differs. If the pivot setter corrected the position to keep the rectangle still, the second
    // child would end up elsewhere.
    const Ref<RectTransform> first = MakeRect("First", parent);
    first->SetPivot(Vector2(0, 1));
    first->SetSizeDelta(Vector2(100, 50));
    first->SetAnchoredPosition(Vector2(10, 20));
    const Ref<RectTransform> last = MakeRect("Last", parent);
    last->SetSizeDelta(Vector2(100, 50));
    last->SetAnchoredPosition(Vector2(10, 20));
    last->SetPivot(Vector2(0, 1));
    Vector3 a[4];
    Vector3 b[4];
    first->GetWorldCorners(a);
    last->GetWorldCorners(b);
    for (int corner = 0; corner < 4; ++corner) ExpectNear(Vector2(b[corner]), Vector2(a[corner]), "corner");
}

TEST(RectTransform, OffsetsSizeAlongAnAxisAndDrivenFlag) {
    Engine::TestEngine engine;
    const Ref<RectTransform> parent = MakeRect("Parent");
    parent->SetSizeDelta(Vector2(400, 300));
    const Ref<RectTransform> child = MakeRect("Child", parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40});
    // The child is 380 x 260 and centred in 400 x 300, which leaves 10 units at the left and right
    // and 20 at the bottom and top. Offsets are measured from the anchors, so those at the far
    // corner are negative.
    ExpectNear(child->offsetMin(), Vector2(10, 20), "offset min");
    ExpectNear(child->offsetMax(), Vector2(-10, -20), "offset max");
    // Moving the left edge from 10 to 30 takes 20 units off the width, 380 to 360, and must leave
    // the opposite corner where it was. Size and position both have to change for that.
    child->SetOffsetMin(Vector2(30, 20));
    EXPECT_EQ(child->rect().width(), 360.0f);
    ExpectNear(child->offsetMin(), Vector2(30, 20), "offset min set");
    ExpectNear(child->offsetMax(), Vector2(-10, -20), "offset max kept");

    child->SetSizeWithCurrentAnchors(Axis::Horizontal, 100);
    // The anchors span 400 units, so a width of 100 needs a size delta of 100 - 400 = -300.
    EXPECT_EQ(child->sizeDelta().x, -300.0f);
    EXPECT_EQ(child->rect().width(), 100.0f);

    // The parent stands in as the driver; clearing must leave the reference to it empty.
    child->SetDriven(parent, Engine::UI::DrivenTransformProperties::SizeDeltaX);
    EXPECT_TRUE(child->drivenByObject() == parent);
    child->ClearDriven();
    EXPECT_FALSE(child->drivenByObject());
}

TEST(RectTransform, ReplacesThePlainTransformKeepingHierarchyAndValues) {
    Engine::TestEngine engine;
    const Ref<SceneObject> parent = SceneObject::Create("Parent");
    const Ref<SceneObject> object = SceneObject::Create("Object");
    const Ref<SceneObject> child = SceneObject::Create("Child");
    object->transform()->SetParent(parent->transform(), false);
    child->transform()->SetParent(object->transform(), false);
    object->transform()->SetLocalScale(Vector3(2, 2, 2));
    // Taken before the replacement to show what happens to references already held.
    const Ref<Transform> plain = object->transform();

    const Ref<RectTransform> rect = object->AddComponent<RectTransform>();
    // The old Transform is gone after AddComponent and references to it test as empty, so callers
    // have to fetch the transform again. The parent link, the child list and the local scale are
    // carried over to the new one.
    EXPECT_FALSE(plain);
    EXPECT_TRUE(Ref<Transform>(rect) == object->transform());
    EXPECT_TRUE(rect->parent() == parent->transform());
    EXPECT_TRUE(parent->transform()->GetChild(0) == Ref<Transform>(rect));
    EXPECT_TRUE(child->transform()->parent() == Ref<Transform>(rect));
    EXPECT_EQ(rect->localScale().x, 2.0f);
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { object->AddComponent<RectTransform>(); },
                                                                  "A scene object has exactly one Transform.");
}

TEST(RectTransform, ADirectlySetLocalPositionBecomesTheAnchoredPosition) {
    Engine::TestEngine engine;
    const Ref<RectTransform> parent = MakeRect("Parent");
    parent->SetSizeDelta(Vector2(400, 300));
    const Ref<RectTransform> child = MakeRect("Child", parent, {1, 1}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {10, 10});
    // The anchor is the parent's top-right corner, (200, 150), so a local position of (150, 100)
    // reads back as 150 - 200 = -50 and 100 - 150 = -50.
    child->SetLocalPosition(Vector3(150, 100, 0));
    ExpectNear(child->anchoredPosition(), Vector2(-50, -50), "read back");
    parent->SetSizeDelta(Vector2(600, 300));
    // The anchor is now at (300, 150), and the kept offset of -50 gives (250, 100). A local
    // position is thus not fixed once set: it follows the parent's size.
    ExpectNear(Vector2(child->localPosition()), Vector2(250, 100), "kept relative to the anchor");
}

TEST(RectTransform, SceneFilesAuthorRectTransformsAsComponents) {
    Engine::TestEngine engine;
    const std::string text = R"({"objects": [
        {"id": 1, "name": "Root", "components": [
            {"class": "Engine.UI.RectTransform", "fields": {"sizeDelta": {"x": 400, "y": 300}}}]},
        {"id": 2, "name": "Child", "parent": 1, "components": [
            {"class": "Engine.UI.RectTransform", "fields": {"pivot": {"x": 0, "y": 0}, "anchorMin": {"x": 0, "y": 0},
             "anchorMax": {"x": 1, "y": 0}, "sizeDelta": {"x": -20, "y": 50}, "anchoredPosition": {"x": 10, "y": 5}}}]}]})";
    const Engine::Scene scene = Engine::SceneRegistry::CreateScene("Authored");
    Engine::DataFileReader::PopulateScene(Engine::DataFileReader::Parse(text, "authored.scene.json"), scene);
    Engine::Application::Step(0.02);
    const Ref<SceneObject> root = scene.GetRootSceneObjects().at(0);
    const Ref<RectTransform> child = root->transform()->GetChild(0)->GetComponent<RectTransform>();
    ASSERT_TRUE(child);
    // The component listed in the file has to be the object's one transform, not a second one
    // beside it.
    EXPECT_TRUE(Ref<Transform>(child) == child->sceneObject()->transform());
    // The anchors stretch along the bottom edge, so the width is 400 - 20 = 380 and the height is
    // the plain 50.
    EXPECT_EQ(child->rect(), Rect(0, 0, 380, 50));
    Vector3 corners[4];
    child->GetWorldCorners(corners);
    // The bottom-left pivot hangs from the parent's corner (-200, -150), and adding the position
    // (10, 5) gives (-190, -145).
    ExpectNear(Vector2(corners[0]), Vector2(-190, -145), "authored bottom-left");
}

} // namespace
