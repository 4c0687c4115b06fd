/*
 * Checks the geometry that colliders answer for themselves: world bounds, the closest point and
 * whether a point lies inside. Each test places colliders through the physics fixture, changes
 * their size or transform and asks again at once, so the answers have to follow the latest values.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/lang/Exception.h"
#include "engine/world/physics/BoxCollider.h"
#include "engine/world/physics/CapsuleCollider.h"
#include "engine/world/physics/SphereCollider.h"
#include "engine/world/physics/PhysicsFixture.h"
#include "support/ExpectThrow.h"

namespace {

using Engine::BoxCollider;
using Engine::Bounds;
using Engine::CapsuleCollider;
using Engine::Ref;
using Engine::SphereCollider;
using Engine::Vector3;

using ColliderTest = TestSupport::PhysicsTest;

// Each axis is a separate expectation, so one failure still reports the others.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST_F(ColliderTest, BoxBoundsClosestPointAndInsideFollowItsTransform) {
    const Ref<BoxCollider> box = Place<BoxCollider>("Box", Vector3(10.0f, 0.0f, 0.0f));
    box->SetCenter(Vector3(0.0f, 1.0f, 0.0f));
    box->SetSize(Vector3(2.0f, 2.0f, 2.0f));
    // The x scale doubles the width of 2, so the box spans x 8..12, y 0..2 and z -1..1.
    box->transform()->SetLocalScale(Vector3(2.0f, 1.0f, 1.0f));
    const Bounds bounds = box->bounds();
    ExpectNear(bounds.center(), Vector3(10.0f, 1.0f, 0.0f));
    ExpectNear(bounds.extents(), Vector3(2.0f, 1.0f, 1.0f));
    EXPECT_TRUE(box->ContainsPoint(Vector3(11.9f, 1.5f, 0.0f)));
    EXPECT_TRUE(box->ContainsPoint(Vector3(12.0f, 1.0f, 1.0f))); // on the surface
    EXPECT_FALSE(box->ContainsPoint(Vector3(12.1f, 1.0f, 0.0f)));
    const Vector3 inside(9.0f, 0.5f, 0.5f);
    EXPECT_EQ(box->ClosestPoint(inside), inside); // exactly itself
    // Each axis is clamped to the box by itself: x 20 becomes 12, y 5 becomes 2 and z 0 stays.
    ExpectNear(box->ClosestPoint(Vector3(20.0f, 5.0f, 0.0f)), Vector3(12.0f, 2.0f, 0.0f));
    box->transform()->SetEulerAngles(Vector3(0.0f, 0.0f, 90.0f)); // now 2 wide and 4 high
    ExpectNear(box->bounds().extents(), Vector3(1.0f, 2.0f, 1.0f));
    box->SetEnabled(false);
    EXPECT_EQ(box->bounds(), Bounds()); // no bounds while out of the world
}

TEST_F(ColliderTest, SphereAndCapsuleClosestPointsAndInside) {
    const Ref<SphereCollider> sphere = Place<SphereCollider>("Sphere", Vector3::zero());
    sphere->SetRadius(2.0f);
    ExpectNear(sphere->ClosestPoint(Vector3(0.0f, 10.0f, 0.0f)), Vector3(0.0f, 2.0f, 0.0f));
    EXPECT_TRUE(sphere->ContainsPoint(Vector3(0.0f, 0.0f, 2.0f)));
    // The point is sqrt(4.5), about 2.12, from the centre and so outside radius 2, though it lies
    // within the bounds.
    EXPECT_FALSE(sphere->ContainsPoint(Vector3(1.5f, 1.5f, 0.0f)));

    const Ref<CapsuleCollider> capsule = Place<CapsuleCollider>("Capsule", Vector3(0.0f, 0.0f, 10.0f));
    capsule->SetHeight(4.0f); // segment from y -1.5 to 1.5
    // The nearest point of the segment is (0, 1, 10), and the surface lies one radius of 0.5 from
    // it towards the query.
    ExpectNear(capsule->ClosestPoint(Vector3(3.0f, 1.0f, 10.0f)), Vector3(0.5f, 1.0f, 10.0f));
    ExpectNear(capsule->ClosestPoint(Vector3(0.0f, 9.0f, 10.0f)), Vector3(0.0f, 2.0f, 10.0f));
    EXPECT_TRUE(capsule->ContainsPoint(Vector3(0.0f, -2.0f, 10.0f)));
    // Measured from the segment's lower end at y -1.5, the point is sqrt(0.4² + 0.4²), about 0.57,
    // away. It is inside the bounding box but beyond the rounded end.
    EXPECT_FALSE(capsule->ContainsPoint(Vector3(0.4f, -1.9f, 10.0f)));
    ExpectNear(capsule->bounds().extents(), Vector3(0.5f, 2.0f, 0.5f));
    capsule->SetDirection(Engine::CapsuleDirection::X);
    ExpectNear(capsule->bounds().extents(), Vector3(2.0f, 0.5f, 0.5f));
    capsule->SetHeight(0.5f); // shorter than wide: a sphere
    ExpectNear(capsule->bounds().extents(), Vector3(0.5f, 0.5f, 0.5f));
    // The cast makes a value outside the enumeration, which the setter must refuse at run time.
    TestSupport::ExpectThrows<Engine::ArgumentOutOfRangeException>(
        [&] { capsule->SetDirection(static_cast<Engine::CapsuleDirection>(3)); }, "The capsule's axis is X (0), Y (1) or Z (2).",
        "direction");
}

} // namespace
