/*
 * Checks rectangle, scalar and vector arithmetic, a table of bits per pixel, box collider corners
 * and overlaps, and two components that fit a camera to the screen's shape. The arithmetic tests
 * pass plain values and compare results, mostly from tables. The collider and camera tests need
 * scene objects, so their fixtures each hold a TestEngine for the length of the test. Camera tests
 * set the screen resolution before adding a component, because the first result is read without a
 * step; later changes are read after Application::Step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/world/camera/Camera.h"
#include "engine/world/physics/BoxCollider.h"
#include "framework/services/geometry/ColliderHelper.h"
#include "framework/services/geometry/HorizontalFov.h"
#include "framework/services/geometry/HorizontalSize.h"
#include "framework/services/geometry/MathsHelper.h"
#include "framework/services/geometry/RectExtensions.h"
#include "framework/services/geometry/RectHelper.h"
#include "framework/services/geometry/TextureFormatHelper.h"
#include "framework/services/geometry/Vector3Extensions.h"
#include "support/TestEngine.h"

namespace {

using Engine::Rect;
using Engine::Vector2;
using Engine::Vector3;
using Kestrune::RectExtensions;

// Compares within floating-point rounding rather than bit for bit. A failure is reported at a line
// in this helper, so a test that loops over rows needs SCOPED_TRACE to tell which row it was.
void ExpectRect(const Rect& actual, float x, float y, float width, float height) {
    EXPECT_FLOAT_EQ(actual.x(), x);
    EXPECT_FLOAT_EQ(actual.y(), y);
    EXPECT_FLOAT_EQ(actual.width(), width);
    EXPECT_FLOAT_EQ(actual.height(), height);
}

TEST(RectExtensions, IntersectWritesTheOverlapEvenWhenThereIsNone) {
    struct Row {
        const char* name;
        Rect other;
        bool intersects;
        Rect written;
    };
    // Each row is intersected with the unit rectangle. The written edges are the larger of the two
    // lows and the smaller of the two highs: for "overlap" x runs from 0.5 to 1 and y from 0.25 to
    // 1. For "apart" x runs from 2 to 1, giving width -1, and that negative size goes with the
    // false result. Touching gives size 0 and still counts as intersecting.
    const std::vector<Row> rows = {
        {"overlap", Rect(0.5f, 0.25f, 1, 1), true, Rect(0.5f, 0.25f, 0.5f, 0.75f)},
        {"touching edge", Rect(1, 0, 1, 1), true, Rect(1, 0, 0, 1)},
        {"apart", Rect(2, 0, 1, 1), false, Rect(2, 0, -1, 1)},
        {"touching corner", Rect(1, 1, 1, 1), true, Rect(1, 1, 0, 0)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Declared inside the loop so that no row can pass on a value left by the one before.
        Rect intersection;
        EXPECT_EQ(RectExtensions::Intersect(Rect(0, 0, 1, 1), row.other, intersection), row.intersects);
        ExpectRect(intersection, row.written.x(), row.written.y(), row.written.width(), row.written.height());
    }
}

TEST(RectExtensions, UnionAddPointOffsetAndNonInvertedReadEdgesAsTheyStand) {
    // The union reaches from the lowest to the highest edges, including the empty space between:
    // right is 2 + 1 = 3 and bottom is 3 + 1 = 4.
    ExpectRect(RectExtensions::Union(Rect(0, 0, 1, 1), Rect(2, 3, 1, 1)), 0, 0, 3, 4);
    // The point pulls the left edge to -1 and the bottom edge to 5, so the width is 1 - (-1) = 2.
    // A point already inside, as in the next check, changes nothing.
    ExpectRect(RectExtensions::AddPoint(Rect(0, 0, 1, 1), Vector2(-1, 5)), -1, 0, 2, 5);
    ExpectRect(RectExtensions::AddPoint(Rect(0, 0, 1, 1), Vector2(0.5f, 0.5f)), 0, 0, 1, 1);
    ExpectRect(RectExtensions::Offset(Rect(1, 2, 3, 4), Vector2(-1, 0.5f)), 0, 2.5f, 3, 4);
    ExpectRect(RectExtensions::NonInverted(Rect(0, 0, -2, 1)), 0, 0, -2, 1);
}

TEST(RectHelper, LerpLimitsAlphaAndMovesEachEdge) {
    const Rect source(0, 0, 2, 2);
    const Rect destination(10, 20, 4, 6);
    // Alpha 2 is limited to 1 and, below, -1 to 0, so the result never leaves the span between the
    // two rectangles.
    ExpectRect(Kestrune::RectHelper::Lerp(source, destination, 2.0f), 10, 20, 4, 6);
    ExpectRect(Kestrune::RectHelper::Lerp(source, destination, -1.0f), 0, 0, 2, 2);
    // Halfway, the left edge is (0 + 10) / 2 = 5 and the right edge (2 + 14) / 2 = 8, so the width
    // is 3. Vertically 10 and 14 give the height 4.
    ExpectRect(Kestrune::RectHelper::Lerp(source, destination, 0.5f), 5, 10, 3, 4);
}

TEST(MathsHelper, ScalarTable) {
    using Kestrune::Helper::MathsHelper;
    EXPECT_EQ(MathsHelper::Lerp(10, 20, 1.5), 20.0);
    EXPECT_EQ(MathsHelper::Lerp(10, 20, -3), 10.0);
    // 10 + 0.25 x 10 = 12.5, which a double holds exactly, so strict equality works here.
    EXPECT_EQ(MathsHelper::Lerp(10, 20, 0.25), 12.5);
    EXPECT_EQ(MathsHelper::Clamp01(-0.5), 0.0);
    EXPECT_EQ(MathsHelper::Clamp01(1.5), 1.0);
    EXPECT_EQ(MathsHelper::Clamp01(0.75), 0.75);
    EXPECT_EQ(MathsHelper::Abs(-2.5), 2.5);
    EXPECT_EQ(MathsHelper::Max(1.0f, 2.0f), 2.0f);
    EXPECT_EQ(MathsHelper::Min(1.0, 2.0), 1.0);
    // A not-a-number operand: a > b and a < b are both false, so b is the answer.
    EXPECT_EQ(MathsHelper::Max(std::nanf(""), 3.0f), 3.0f);
    EXPECT_EQ(MathsHelper::Min(std::nan(""), 3.0), 3.0);
}

TEST(Vector3Extensions, InverseLerpProjectsOntoTheLineUnlimited) {
    using Kestrune::Vector3Extensions;
    const Vector3 a(0, 0, 0);
    const Vector3 b(2, 0, 0);
    // The point is projected onto the line: (1 x 2 + 5 x 0) / (2 x 2) = 0.5. Its distance of 5
    // from the line plays no part.
    EXPECT_FLOAT_EQ(Vector3Extensions::InverseLerp(a, b, Vector3(1, 5, 0)), 0.5f);
    // The fraction isn't limited to 0..1: (3 x 2) / 4 = 1.5, and the point before the start gives
    // -0.5.
    EXPECT_FLOAT_EQ(Vector3Extensions::InverseLerp(a, b, Vector3(3, 0, 0)), 1.5f);
    EXPECT_FLOAT_EQ(Vector3Extensions::InverseLerp(a, b, Vector3(-1, 0, 0)), -0.5f);
    // Equal end points leave a line of length zero, and the division gives not-a-number instead of
    // an error; callers must expect that.
    EXPECT_TRUE(std::isnan(Vector3Extensions::InverseLerp(a, a, a)));
    EXPECT_TRUE(Vector3Extensions::Approximately(Vector3(1, 2, 3), Vector3(1.0000001f, 2, 3)));
    EXPECT_FALSE(Vector3Extensions::Approximately(Vector3(1, 2, 3), Vector3(1, 2, 3.001f)));
}

TEST(TextureFormatHelper, BitsPerPixelTable) {
    struct Row {
        int format;
        int bits;
    };
    // Pairs of format number and bits. A result of 0 is the answer for numbers without a fixed
    // size, including 0 and -1, so the lookup doesn't throw.
    const std::vector<Row> rows = {{1, 8},   {2, 16}, {3, 24}, {4, 32},  {5, 32}, {6, 0},  {7, 16}, {10, 4}, {12, 8},  {14, 32},
                                   {20, 32}, {22, 9}, {23, 0}, {24, 8},  {30, 2}, {31, 2}, {35, 0}, {40, 0}, {41, 4},  {47, 8},
                                   {48, 4},  {53, 4}, {54, 0}, {59, 0},  {60, 0}, {61, 0}, {62, 4}, {63, 4}, {64, 4},  {66, 4},
                                   {71, 4},  {72, 0}, {73, 0}, {74, 0},  {0, 0},  {-1, 0}};
    for (const Row& row : rows) EXPECT_EQ(TextureFormatHelper::GetBitsPerPixel(row.format), row.bits) << "format " << row.format;
}

class ColliderHelperTest : public ::testing::Test {
protected:
    // Each call makes a separate object, so two boxes in one test have independent transforms.
    // Rotation is given as Euler angles in degrees.
    Engine::Ref<Engine::BoxCollider> Box(const Vector3& position, const Vector3& euler = Vector3::zero(), const Vector3& scale = Vector3::one()) {
        auto object = Engine::SceneObject::Create("Box");
        object->transform()->SetPosition(position);
        object->transform()->SetRotation(Engine::Quaternion::Euler(euler));
        object->transform()->SetLocalScale(scale);
        return object->AddComponent<Engine::BoxCollider>();
    }
    Engine::TestEngine engine_;
};

TEST_F(ColliderHelperTest, WorldCornersFollowTheTransformInTheirOrder) {
    const auto box = Box(Vector3(10, 0, 0), Vector3::zero(), Vector3(2, 2, 2));
    // The centre is local, so the scale of 2 applies to it: the world centre is (10, 2, 0) and,
    // with half sizes of 1, corner 0 is (11, 3, 1).
    box->SetCenter(Vector3(0, 1, 0));
    const auto corners = Kestrune::ColliderHelper::GetBoxColliderWorldCorners(*box);
    // The order is part of the contract. Corners 0 to 3 go round the +z face from +x +y through -x
    // +y and -x -y to +x -y; corners 4 to 7 repeat this at -z.
    const std::vector<Vector3> expected = {{11, 3, 1}, {9, 3, 1}, {9, 1, 1}, {11, 1, 1}, {11, 3, -1}, {9, 3, -1}, {9, 1, -1}, {11, 1, -1}};
    for (std::size_t index = 0; index < expected.size(); ++index) EXPECT_EQ(corners[index], expected[index]) << "corner " << index;
    // Relative to the box's own transform, position and scale cancel out. Corner 0 is the local
    // centre plus half a unit on each axis: (0.5, 1 + 0.5, 0.5).
    const auto relative = Kestrune::ColliderHelper::GetBoxColliderRelativeCorners(*box, *box->transform());
    EXPECT_EQ(relative[0], Vector3(0.5f, 1.5f, 0.5f));
    EXPECT_EQ(relative[6], Vector3(-0.5f, 0.5f, -0.5f));
}

TEST_F(ColliderHelperTest, BoxesIntersectByCornersOrTracedEdges) {
    using Kestrune::ColliderHelper;
    // Unit boxes reach 0.5 from their centres, so 0.9 apart they overlap and 1.1 apart they leave
    // a gap of 0.1.
    EXPECT_TRUE(ColliderHelper::BoxCollidersIntersect(*Box(Vector3::zero()), *Box(Vector3(0.9f, 0, 0))));
    EXPECT_FALSE(ColliderHelper::BoxCollidersIntersect(*Box(Vector3::zero()), *Box(Vector3(1.1f, 0, 0))));
    // A long thin box through a turned unit box: no corner of either lies in the other, but the thin
    // box's edge from corner 0 to corner 1 crosses the unit box.
    const auto unit = Box(Vector3::zero(), Vector3(0, 45, 0));
    // The bar reaches x = -3 and 3, beyond the unit box, and is only 0.05 thick to each side, so
    // the unit box's corners at y = -0.5 and 0.5 lie outside it.
    const auto bar = Box(Vector3(0, 0, 0), Vector3::zero(), Vector3(6, 0.1f, 0.1f));
    EXPECT_TRUE(ColliderHelper::BoxCollidersIntersect(*unit, *bar));
    // Asked in both orders, since the crossing edge belongs to the first argument in one and to
    // the second in the other.
    EXPECT_TRUE(ColliderHelper::BoxCollidersIntersect(*bar, *unit));
    // Turned boxes whose bounding boxes overlap but which stay apart.
    EXPECT_FALSE(ColliderHelper::BoxCollidersIntersect(*Box(Vector3::zero(), Vector3(0, 0, 45)), *Box(Vector3(1.3f, 1.3f, 0), Vector3(0, 0, 45))));
}

class CameraFramingTest : public ::testing::Test {
protected:
    // The screen settings are static and outlive the fixture, so they are reset to keep a
    // resolution from leaking into later tests.
    void TearDown() override { Engine::Screen::ResetToDefaults(); }
    Engine::TestEngine engine_;
};

TEST_F(CameraFramingTest, HorizontalFovKeepsTheHorizontalAngleOnEveryAspect) {
    struct Row {
        int width;
        int height;
        float vertical;
    };
    // Both angles fit a horizontal angle of 45 degrees. tan(22.5°) = 0.414; divided by the aspect
    // 0.5 it is 0.828, whose arctangent doubled is 79.3, and divided by the aspect 2 it is 0.207,
    // giving 23.4.
    for (const Row& row : {Row{1000, 2000, 79.3f}, Row{2000, 1000, 23.4f}}) {
        Engine::Screen::SetResolution(row.width, row.height);
        auto object = Engine::SceneObject::Create("Camera");
        const auto camera = object->AddComponent<Engine::Camera>();
        object->AddComponent<Kestrune::HorizontalFov>();
        EXPECT_NEAR(camera->fieldOfView, row.vertical, 0.05f) << row.width << " x " << row.height;
        // Swapping width and height turns one row's aspect into the other's, so after a step the
        // other row's angle is expected.
        Engine::Screen::SetResolution(row.height, row.width);
        Engine::Application::Step(0.02);
        EXPECT_NEAR(camera->fieldOfView, row.vertical == 79.3f ? 23.4f : 79.3f, 0.05f) << "refreshed every frame";
    }
}

TEST_F(CameraFramingTest, HorizontalSizeKeepsHalfTheViewWidth) {
    Engine::Screen::SetResolution(1000, 2000);
    auto object = Engine::SceneObject::Create("Camera");
    const auto camera = object->AddComponent<Engine::Camera>();
    const auto size = object->AddComponent<Kestrune::HorizontalSize>();
    // The camera's size is half the view height, so half the width is divided by the aspect: 5 /
    // 0.5 = 10. Setting 2 gives 2 / 0.5 = 4 after the next step.
    EXPECT_FLOAT_EQ(camera->orthographicSize, 10.0f);
    size->size = 2.0f;
    Engine::Application::Step(0.02);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 4.0f);
}

TEST_F(CameraFramingTest, WithoutACameraTheComponentsDisableThemselves) {
    auto object = Engine::SceneObject::Create("NoCamera");
    const auto fov = object->AddComponent<Kestrune::HorizontalFov>();
    const auto size = object->AddComponent<Kestrune::HorizontalSize>();
    // Both components are checked after a step, so neither may still be enabled once a frame has
    // run without a camera.
    Engine::Application::Step(0.02);
    EXPECT_FALSE(fov->enabled());
    EXPECT_FALSE(size->enabled());
    EXPECT_FALSE(fov->targetCamera);
}

} // namespace
