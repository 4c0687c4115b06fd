/*
 * Checks that Normal holds a direction of unit length, or the zero vector where there is no
 * direction. Values enter through a strict factory that throws for a wrong length, or through
 * lenient ones that normalise what they are given. Rotation, Slerp, Cross and ProjectOnPlane give
 * a Normal again, whereas scaling leaves the type and gives a Vector3. Two kinds of equality are
 * kept apart: the operators and Equals are approximate, while hashing and hashed containers go by
 * exact components. Helpers compare components with a tolerance, except for the zero vector, which
 * must be exact.
 */
#include "framework/core/maths/Normal.h"

#include <gtest/gtest.h>

#include <type_traits>
#include <unordered_set>

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "support/ExpectThrow.h"

namespace {

using Engine::Quaternion;
using Engine::Vector3;
using Kestrune::Maths::Angle;
using Kestrune::Maths::Normal;

void ExpectComponents(const Normal& actual, const Vector3& expected, float tolerance = 1e-6f) {
    EXPECT_NEAR(actual.x(), expected.x, tolerance);
    EXPECT_NEAR(actual.y(), expected.y, tolerance);
    EXPECT_NEAR(actual.z(), expected.z, tolerance);
}

// Zero is the marker for having no direction, so no tolerance is allowed: a tiny leftover
// component would be a different result. Negative zero passes, as it compares equal to 0.
void ExpectExactlyZero(const Normal& normal) {
    EXPECT_EQ(normal.x(), 0.0f);
    EXPECT_EQ(normal.y(), 0.0f);
    EXPECT_EQ(normal.z(), 0.0f);
}

TEST(Normal, ConstantsAreTheSixAxisDirections) {
    struct Row {
        const char* name;
        Normal normal;
        Vector3 expected;
    };
    const Row rows[] = {
        {"up", Normal::up, {0.0f, 1.0f, 0.0f}},       {"down", Normal::down, {0.0f, -1.0f, 0.0f}},
        {"left", Normal::left, {-1.0f, 0.0f, 0.0f}},  {"right", Normal::right, {1.0f, 0.0f, 0.0f}},
        {"forward", Normal::forward, {0.0f, 0.0f, 1.0f}}, {"back", Normal::back, {0.0f, 0.0f, -1.0f}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(row.normal.ToVector3().Equals(row.expected));
    }
}

TEST(Normal, FromNormalisedVectorAcceptsTheBandAndNormalisesAgain) {
    struct Row {
        const char* name;
        Vector3 vector;
    };
    const Row rows[] = {
        {"squared length 0.9992", {0.0f, 0.0f, 0.9996f}},
        {"squared length 1.0008", {0.0f, 0.0f, 1.0004f}},
        {"exactly unit", {0.0f, 0.0f, 1.0f}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Normal normal = Normal::FromNormalisedVector(row.vector);
        EXPECT_EQ(normal.x(), 0.0f);
        EXPECT_EQ(normal.y(), 0.0f);
        EXPECT_EQ(normal.z(), 1.0f);
        const Normal fromFloats = Normal::FromNormalisedVector(row.vector.x, row.vector.y, row.vector.z);
        EXPECT_EQ(fromFloats.z(), 1.0f);
    }
}

// These rows lie just outside the accepted ones: a squared length of 0.9988 is refused where
// 0.9992 passes, and 1.0012 where 1.0008 passes. The message gives the squared length, so (3, 0,
// 4) reports 25, not 5. The zero vector throws here, unlike in FromNonNormalisedVector.
TEST(Normal, FromNormalisedVectorRejectsVectorsOutsideTheBand) {
    struct Row {
        Vector3 vector;
        const char* message;
    };
    const Row rows[] = {
        {{0.0f, 0.0f, 0.99f}, "vector is non-normalised. magnitudeSquared=0.98010004"},
        {{0.0f, 0.0f, 0.9994f}, "vector is non-normalised. magnitudeSquared=0.9988004"},
        {{0.0f, 1.0006f, 0.0f}, "vector is non-normalised. magnitudeSquared=1.0012003"},
        {{0.0f, 0.0f, 0.0f}, "vector is non-normalised. magnitudeSquared=0"},
        {{3.0f, 0.0f, 4.0f}, "vector is non-normalised. magnitudeSquared=25"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.message);
        TestSupport::ExpectThrows<Engine::ArgumentOutOfRangeException>(
            [&] { (void)Normal::FromNormalisedVector(row.vector); },
            row.message, "magnitudeSquared");
        // The overload taking three floats must refuse the same vectors as the one taking a
        // Vector3.
        EXPECT_THROW((void)Normal::FromNormalisedVector(row.vector.x, row.vector.y, row.vector.z),
                     Engine::ArgumentOutOfRangeException);
    }
}

// Dividing by the length gives (3, 0, 4) / 5 = (0.6, 0, 0.8). A length of 0.002 is short but still
// above the limit, so it keeps its direction.
TEST(Normal, FromNonNormalisedVectorNormalisesAnyLength) {
    ExpectComponents(Normal::FromNonNormalisedVector(Vector3(3.0f, 0.0f, 4.0f)), {0.6f, 0.0f, 0.8f});
    ExpectComponents(Normal::FromNonNormalisedVector(0.0f, -0.002f, 0.0f), {0.0f, -1.0f, 0.0f});
    // Length 1e-5 or less has no direction: the zero vector, not of unit length.
    ExpectExactlyZero(Normal::FromNonNormalisedVector(Vector3(0.0f, 0.0f, 0.0f)));
    // This length sits on the limit itself, which counts as too short.
    ExpectExactlyZero(Normal::FromNonNormalisedVector(0.00001f, 0.0f, 0.0f));
    // A default-constructed Normal is zero too, so code that receives a Normal cannot take unit
    // length for granted.
    ExpectExactlyZero(Normal());
}

// The direction is the second point minus the first: (0, 2, 0) - (2, 0, 0) = (-2, 2, 0), which
// divided by its length 2.828 gives -0.7071 and 0.7071. Two equal points leave no direction and
// yield zero instead of throwing.
TEST(Normal, FromVectorBetweenPointsFromTheFirstToTheSecond) {
    ExpectComponents(Normal::FromVectorBetween({1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 4.0f}), {0.0f, 0.0f, 1.0f});
    ExpectComponents(Normal::FromVectorBetween({2.0f, 0.0f, 0.0f}, {0.0f, 2.0f, 0.0f}),
                     {-0.70710677f, 0.70710677f, 0.0f});
    ExpectExactlyZero(Normal::FromVectorBetween({5.0f, 5.0f, 5.0f}, {5.0f, 5.0f, 5.0f}));
}

TEST(Normal, EqualityIsApproximate) {
    // A component difference of 1e-6 is a squared distance of 1e-12, below 1e-10; 1e-3 gives 1e-6.
    const Normal nearForward = Normal::FromNonNormalisedVector(0.000001f, 0.0f, 1.0f);
    const Normal offForward = Normal::FromNonNormalisedVector(0.001f, 0.0f, 1.0f);
    // Makes sure the small x survived normalising. If it had become 0, the equality checks below
    // would compare identical values and show nothing about the tolerance.
    ASSERT_NE(nearForward.x(), 0.0f);
    EXPECT_TRUE(nearForward == Normal::forward);
    EXPECT_FALSE(nearForward != Normal::forward);
    EXPECT_TRUE(nearForward.Equals(Normal::forward));
    EXPECT_FALSE(offForward == Normal::forward);
    EXPECT_TRUE(offForward != Normal::forward);
    EXPECT_FALSE(offForward.Equals(Normal::forward));
}

TEST(Normal, HashedContainersCompareExactly) {
    // Approximate equality is not transitive, so hashing follows the exact components instead.
    const Normal nearForward = Normal::FromNonNormalisedVector(0.000001f, 0.0f, 1.0f);
    const Normal negativeZero = Normal::FromNonNormalisedVector(-0.0f, 0.0f, 1.0f);
    // The two differ only in the sign of a zero component. They count as the same key, so their
    // hashes must agree.
    EXPECT_EQ(Normal::forward.GetHashCode(), negativeZero.GetHashCode());
    EXPECT_EQ(std::hash<Normal>{}(Normal::forward), std::hash<Normal>{}(negativeZero));

    // Four insertions leave three entries. negativeZero merges with forward, while nearForward
    // keeps its own entry although == calls it equal to forward.
    std::unordered_set<Normal> set{Normal::forward, nearForward, negativeZero, Normal::up};
    EXPECT_EQ(set.size(), 3u);
    EXPECT_EQ(set.count(Normal::FromNormalisedVector(0.0f, 0.0f, 1.0f)), 1u);
}

TEST(Normal, ScalingGivesAVector) {
    // A scaled direction is in general no longer of unit length, so the product must not be a
    // Normal. The type is checked at compile time.
    static_assert(std::is_same_v<decltype(Normal::up * 2.0f), Vector3>);
    EXPECT_TRUE((Normal::up * 2.5f).Equals(Vector3(0.0f, 2.5f, 0.0f)));
    EXPECT_TRUE((Normal::left * -1.0f).Equals(Vector3(1.0f, 0.0f, 0.0f)));
    // Initialising with = compiles only while the conversion to Vector3 is implicit.
    const Vector3 converted = Normal::back;
    EXPECT_TRUE(converted.Equals(Vector3(0.0f, 0.0f, -1.0f)));
}

TEST(Normal, RotationByAQuaternionIsNormalisedAgain) {
    // Normal converts implicitly to Vector3, so the product could also resolve to the vector
    // operator. This pins the result to Normal, which keeps the unit length.
    static_assert(std::is_same_v<decltype(Quaternion::identity() * Normal::up), Normal>);
    ExpectComponents(Quaternion::Euler(0.0f, 90.0f, 0.0f) * Normal::forward, {1.0f, 0.0f, 0.0f});
    ExpectComponents(Quaternion::Euler(90.0f, 0.0f, 0.0f) * Normal::forward, {0.0f, -1.0f, 0.0f});

    // A quaternion of length 2 stretches what it turns; the Normal stays of unit length.
    const Quaternion rotation = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    const Quaternion doubled(rotation.x * 2.0f, rotation.y * 2.0f, rotation.z * 2.0f, rotation.w * 2.0f);
    // Shows first that a plain vector really is stretched by this quaternion, so the unit length
    // checked next is the work of the Normal operator.
    ASSERT_GT((doubled * Vector3::forward()).magnitude(), 1.5f);
    EXPECT_NEAR((doubled * Normal::forward).ToVector3().magnitude(), 1.0f, 1e-6f);
}

// Forward and right are 90 degrees apart and t scales that angle. t = 0.5 is 45 degrees, with both
// components at 0.7071. Unclamped, t = 2 runs on to 180 degrees, which is back, and t = -1 goes 90
// degrees the other way, to left. The clamped form stops at right and forward.
TEST(Normal, SlerpFollowsTheArc) {
    const float half = 0.70710677f;
    struct Row {
        float t;
        Vector3 clamped;
        Vector3 unclamped;
    };
    const Row rows[] = {
        {0.0f, {0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 1.0f}},
        {0.5f, {half, 0.0f, half}, {half, 0.0f, half}},
        {1.0f, {1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}},
        {2.0f, {1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -1.0f}},
        {-1.0f, {0.0f, 0.0f, 1.0f}, {-1.0f, 0.0f, 0.0f}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.t);
        ExpectComponents(Normal::Slerp(Normal::forward, Normal::right, row.t), row.clamped, 1e-5f);
        ExpectComponents(Normal::SlerpUnclamped(Normal::forward, Normal::right, row.t), row.unclamped, 1e-5f);
    }
}

TEST(Normal, DotCrossAndAngleBetween) {
    // This lies 45 degrees from both right and up. Its raw cross product with up is (0, 0,
    // 0.7071), so the z of 1 expected below appears only if Cross normalises.
    const Normal diagonal = Normal::FromNonNormalisedVector(1.0f, 1.0f, 0.0f);
    EXPECT_EQ(Normal::Dot(Normal::up, Normal::right), 0.0f);
    EXPECT_EQ(Normal::Dot(Normal::up, Normal::down), -1.0f);
    EXPECT_NEAR(Normal::Dot(diagonal, Normal::right), 0.70710677f, 1e-6f);

    // Left-handed axes: right x up is forward.
    ExpectComponents(Normal::Cross(Normal::right, Normal::up), {0.0f, 0.0f, 1.0f});
    // The cross product of non-perpendicular normals is normalised.
    ExpectComponents(Normal::Cross(diagonal, Normal::up), {0.0f, 0.0f, 1.0f});
    // Parallel and opposite normals have no cross direction.
    ExpectExactlyZero(Normal::Cross(Normal::up, Normal::up));
    ExpectExactlyZero(Normal::Cross(Normal::left, Normal::right));

    EXPECT_NEAR(Normal::AngleBetween(Normal::up, Normal::right).ToDegrees(), 90.0f, 1e-4f);
    EXPECT_NEAR(Normal::AngleBetween(diagonal, Normal::right).ToDegrees(), 45.0f, 1e-3f);
    EXPECT_NEAR(Normal::AngleBetween(Normal::forward, Normal::back).ToDegrees(), 180.0f, 1e-4f);
    // Rounding pushes this normal's dot product with itself above 1; the angle is still 0.
    const Normal rounded = Normal::FromNonNormalisedVector(0.6f, 1.0f, 1.0f);
    EXPECT_EQ(Normal::AngleBetween(rounded, rounded), Angle::zero);
}

// The part along the plane normal is taken away and the rest is normalised. (0.7071, 0.7071, 0)
// without its up part is (0.7071, 0, 0), which becomes right. (0, 3, -4) is first stored as (0,
// 0.6, -0.8), and without its z part it becomes up.
TEST(Normal, ProjectOnPlaneRemovesThePartAlongThePlaneNormal) {
    ExpectComponents(Normal::ProjectOnPlane(Normal::FromNonNormalisedVector(1.0f, 1.0f, 0.0f), Normal::up),
                     {1.0f, 0.0f, 0.0f});
    ExpectComponents(Normal::ProjectOnPlane(Normal::FromNonNormalisedVector(0.0f, 3.0f, -4.0f), Normal::forward),
                     {0.0f, 1.0f, 0.0f});
    // Nothing is left of a direction along the plane normal.
    ExpectExactlyZero(Normal::ProjectOnPlane(Normal::down, Normal::up));
}

// The text is for reading, not for storing: 0.70710677 is cut to 0.7, and a vector rebuilt from
// (0.7, 0.7, 0.0) has a squared length of 0.98, which FromNormalisedVector refuses.
TEST(Normal, ToStringWritesOneDecimalPerComponent) {
    EXPECT_EQ(Normal::FromNonNormalisedVector(1.0f, 1.0f, 0.0f).ToString(), "(0.7, 0.7, 0.0)");
    EXPECT_EQ(Normal::back.ToString(), "(0.0, 0.0, -1.0)");
    EXPECT_EQ(Normal::FromNonNormalisedVector(3.0f, 0.0f, -4.0f).ToString(), "(0.6, 0.0, -0.8)");
    EXPECT_EQ(Normal().ToString(), "(0.0, 0.0, 0.0)");
}

TEST(Normal, IsRegisteredAsAStructWithItsPrivateComponents) {
    const Engine::Registry& registry = Engine::Registry::Global();
    const Engine::Type* type = registry.FindByName("Kestrune.Maths.Normal");
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->Kind(), Engine::TypeKind::Struct);
    // The three floats are registered as one private Vector3 field, and x, y and z are separate
    // properties on top of it.
    const Engine::Member* components = type->FindMember("components");
    ASSERT_NE(components, nullptr);
    EXPECT_TRUE(components->IsField());
    EXPECT_FALSE(components->IsPublic());
    EXPECT_EQ(&components->MemberType(), &registry.Get<Vector3>());

    const Engine::Value boxed = Engine::Value::From(Normal::left);
    EXPECT_TRUE(components->Get(boxed.ObjectPointer()).As<Vector3>().Equals(Vector3(-1.0f, 0.0f, 0.0f)));
    for (const char* name : {"x", "y", "z"}) {
        SCOPED_TRACE(name);
        const Engine::Member* property = type->FindMember(name);
        ASSERT_NE(property, nullptr);
        EXPECT_TRUE(property->IsProperty());
        EXPECT_TRUE(property->CanRead());
        // The properties are read-only because changing one component alone would take the vector
        // off unit length.
        EXPECT_FALSE(property->CanWrite());
    }
    EXPECT_EQ(type->FindMember("x")->Get(boxed.ObjectPointer()).As<float>(), -1.0f);
}

} // namespace
