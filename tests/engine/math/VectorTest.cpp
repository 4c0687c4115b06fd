/*
 * Covers the two-, three- and four-component vectors together, with most cases run on Vector3 and
 * the others checked on selected operations. Two kinds of equality run through the tests: ==
 * accepts a tiny distance, while Equals goes by exact components, so a check using Equals leaves
 * no room for rounding error. Results that may round are compared with a tolerance instead. One
 * table of lengths serves the normalising tests of all three types.
 */
#include <gtest/gtest.h>

#include <string>
#include <unordered_set>

#include "engine/lang/Exception.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "support/ExpectThrow.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;
using Engine::Vector4;

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Normalising a vector of length 1e-5 or less gives the zero vector, never NaN or a blown-up one.
struct NormaliseRow {
    float length;
    // True when a unit vector is expected, false when zero is.
    bool unit;
};
constexpr NormaliseRow kNormaliseRows[] = {
    {0.0f, false}, {1e-6f, false}, {1e-5f, false}, {1.1e-5f, true}, {1.0f, true}, {1e6f, true},
};

TEST(Vector3, NormalisingATinyVectorGivesZero) {
    for (const NormaliseRow& row : kNormaliseRows) {
        SCOPED_TRACE(::testing::Message() << "length " << row.length);
        const Vector3 v(row.length, 0.0f, 0.0f);
        // The 1.1e-5 row sits just past the cut-off and must come out at full length 1, not scaled
        // down.
        const Vector3 expected = row.unit ? Vector3::right() : Vector3::zero();
        EXPECT_TRUE(v.normalized().Equals(expected));
        // The copying member, the static function and the in-place method must agree on every row,
        // including the one at the cut-off.
        EXPECT_TRUE(Vector3::Normalize(v).Equals(expected));
        Vector3 inPlace = v;
        inPlace.Normalize();
        EXPECT_TRUE(inPlace.Equals(expected));
    }
    ExpectNear(Vector3(3.0f, 0.0f, 4.0f).normalized(), Vector3(0.6f, 0.0f, 0.8f));
}

TEST(Vector2, NormalisingATinyVectorGivesZero) {
    for (const NormaliseRow& row : kNormaliseRows) {
        SCOPED_TRACE(::testing::Message() << "length " << row.length);
        const Vector2 v(0.0f, row.length);
        EXPECT_TRUE(v.normalized().Equals(row.unit ? Vector2::up() : Vector2::zero()));
    }
}

TEST(Vector4, NormalisingATinyVectorGivesZero) {
    for (const NormaliseRow& row : kNormaliseRows) {
        SCOPED_TRACE(::testing::Message() << "length " << row.length);
        // The length sits in w, so w has to count towards the magnitude.
        const Vector4 v(0.0f, 0.0f, 0.0f, row.length);
        EXPECT_TRUE(v.normalized().Equals(row.unit ? Vector4(0.0f, 0.0f, 0.0f, 1.0f) : Vector4::zero()));
    }
}

TEST(Vector3, EqualityIsApproximateAndEqualsIsExact) {
    const Vector3 a(1.0f, 2.0f, 3.0f);
    // The gap is about 1e-6, squared 1e-12, well under the 1e-10 threshold; for 3.001 the square
    // is 1e-6, far over it.
    EXPECT_TRUE(a == Vector3(1.0f, 2.0f, 3.000001f));
    EXPECT_FALSE(a.Equals(Vector3(1.0f, 2.0f, 3.000001f)));
    EXPECT_FALSE(a == Vector3(1.0f, 2.0f, 3.001f));
    EXPECT_TRUE(a != Vector3(1.0f, 2.0f, 3.001f));
    // The threshold is on the squared distance (1e-10): 1.1e-5 apart is not equal, 9e-6 apart is.
    EXPECT_FALSE(Vector3::zero() == Vector3(1.1e-5f, 0.0f, 0.0f));
    EXPECT_TRUE(Vector3::zero() == Vector3(9e-6f, 0.0f, 0.0f));
    EXPECT_TRUE(Vector2(1.0f, 1.0f) == Vector2(1.0f, 1.000001f));
    EXPECT_FALSE(Vector2(1.0f, 1.0f) == Vector2(1.0f, 1.001f));
    EXPECT_TRUE(Vector4(1.0f, 1.0f, 1.0f, 1.0f) == Vector4(1.0f, 1.0f, 1.0f, 1.000001f));
    EXPECT_FALSE(Vector4(1.0f, 1.0f, 1.0f, 1.0f) == Vector4(1.0f, 1.0f, 1.0f, 1.001f));
}

TEST(Vector3, HashedContainersKeyByExactComponents) {
    std::unordered_set<Vector3> set;
    set.insert(Vector3(1.0f, 2.0f, 3.0f));
    set.insert(Vector3(1.0f, 2.0f, 3.000001f)); // == the first, yet a different key
    set.insert(Vector3(1.0f, 2.0f, 3.0f));
    // The second insert adds a key and the third repeats the first.
    EXPECT_EQ(set.size(), 2u);

    // Both zeros are the same key, as they are Equal.
    EXPECT_TRUE(Vector3(0.0f, 0.0f, 0.0f).Equals(Vector3(-0.0f, 0.0f, 0.0f)));
    // The two zeros differ in their sign bit, so hashing raw bits would break the rule that equal
    // keys have equal hashes.
    EXPECT_EQ(std::hash<Vector3>{}(Vector3(0.0f, 0.0f, 0.0f)), std::hash<Vector3>{}(Vector3(-0.0f, 0.0f, 0.0f)));
    // The same components in another order: a plain sum or xor of component hashes would collide
    // here.
    EXPECT_NE(std::hash<Vector3>{}(Vector3(1.0f, 2.0f, 3.0f)), std::hash<Vector3>{}(Vector3(3.0f, 2.0f, 1.0f)));
    EXPECT_EQ(std::hash<Vector2>{}(Vector2(1.0f, 2.0f)), std::hash<Vector2>{}(Vector2(1.0f, 2.0f)));
    EXPECT_EQ(std::hash<Vector4>{}(Vector4(1.0f, 2.0f, 3.0f, 4.0f)), std::hash<Vector4>{}(Vector4(1.0f, 2.0f, 3.0f, 4.0f)));
}

TEST(Vector3, AxesAreLeftHanded) {
    // x right, y up, z forward: right x up = forward.
    EXPECT_TRUE(Vector3::Cross(Vector3::right(), Vector3::up()).Equals(Vector3::forward()));
    EXPECT_TRUE(Vector3::Cross(Vector3::up(), Vector3::forward()).Equals(Vector3::right()));
    EXPECT_TRUE(Vector3::Cross(Vector3::up(), Vector3::up()).Equals(Vector3::zero()));
}

TEST(Vector3, AnglesInDegrees) {
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::right(), Vector3::forward()), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::right(), Vector3(-2.0f, 0.0f, 0.0f)), 180.0f);
    EXPECT_EQ(Vector3::Angle(Vector3::right(), Vector3::right() * 5.0f), 0.0f);
    EXPECT_EQ(Vector3::Angle(Vector3::zero(), Vector3::right()), 0.0f); // no NaN
    // Turning forward onto right is a positive turn about up.
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::right(), Vector3::forward(), Vector3::up()), -90.0f);
    // In 2D, counter-clockwise is positive.
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90.0f);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::up(), Vector2::right()), -90.0f);
    EXPECT_EQ(Vector2::Angle(Vector2::zero(), Vector2::up()), 0.0f);
}

TEST(Vector3, LerpClampsAndLerpUnclampedExtrapolates) {
    const Vector3 a(0.0f, 0.0f, 0.0f);
    const Vector3 b(2.0f, 4.0f, -6.0f);
    EXPECT_TRUE(Vector3::Lerp(a, b, 0.5f).Equals(Vector3(1.0f, 2.0f, -3.0f)));
    EXPECT_TRUE(Vector3::Lerp(a, b, 1.5f).Equals(b));
    EXPECT_TRUE(Vector3::Lerp(a, b, -1.0f).Equals(a));
    EXPECT_TRUE(Vector3::LerpUnclamped(a, b, 1.5f).Equals(Vector3(3.0f, 6.0f, -9.0f)));
    EXPECT_TRUE(Vector2::Lerp(Vector2::zero(), Vector2::one(), 2.0f).Equals(Vector2::one()));
    // 0 + (1 - 0) * -1 = -1 in each component, so a negative t runs backwards past the start.
    EXPECT_TRUE(Vector4::LerpUnclamped(Vector4::zero(), Vector4::one(), -1.0f).Equals(-Vector4::one()));
}

TEST(Vector3, SlerpFollowsTheArcAndInterpolatesLength) {
    // Halfway, the length is the mean of 2 and 4 and the direction lies 45 degrees between x and
    // z, so both components are 3 * 0.7071 = 2.1213.
    const Vector3 mid = Vector3::Slerp(Vector3::right() * 2.0f, Vector3::forward() * 4.0f, 0.5f);
    const float c = 3.0f * 0.70710678f;
    ExpectNear(mid, Vector3(c, 0.0f, c));
    ExpectNear(Vector3::Slerp(Vector3::right(), Vector3::forward(), 0.0f), Vector3::right());
    ExpectNear(Vector3::Slerp(Vector3::right(), Vector3::forward(), 1.0f), Vector3::forward());
    ExpectNear(Vector3::Slerp(Vector3::right(), Vector3::forward(), 3.0f), Vector3::forward());
    // Unclamped keeps turning: twice the quarter turn is a half turn.
    ExpectNear(Vector3::SlerpUnclamped(Vector3::right(), Vector3::forward(), 2.0f), Vector3::left());
    // Opposite directions still give a unit direction half way, perpendicular to both.
    const Vector3 half = Vector3::Slerp(Vector3::forward(), Vector3::back(), 0.5f);
    // Any plane through opposite vectors could hold the arc, so the test asks for length and
    // perpendicularity and not for one direction.
    EXPECT_NEAR(half.magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Dot(half, Vector3::forward()), 0.0f, 1e-5f);
    // Without a direction at one end it is a plain lerp.
    ExpectNear(Vector3::Slerp(Vector3::zero(), Vector3::up() * 2.0f, 0.25f), Vector3(0.0f, 0.5f, 0.0f));
}

TEST(Vector3, MoveTowardsStopsOnTarget) {
    const Vector3 target(10.0f, 0.0f, 0.0f);
    EXPECT_TRUE(Vector3::MoveTowards(Vector3::zero(), target, 3.0f).Equals(Vector3(3.0f, 0.0f, 0.0f)));
    // Only 1 remains of the 3 allowed, so the step lands on the target exactly.
    EXPECT_TRUE(Vector3::MoveTowards(Vector3(9.0f, 0.0f, 0.0f), target, 3.0f).Equals(target));
    EXPECT_TRUE(Vector3::MoveTowards(target, target, 3.0f).Equals(target));
    EXPECT_TRUE(Vector2::MoveTowards(Vector2::zero(), Vector2(0.0f, 4.0f), 1.0f).Equals(Vector2(0.0f, 1.0f)));
}

TEST(Vector3, SmoothDampReachesTargetWithoutOvershoot) {
    Vector3 position = Vector3::zero();
    Vector3 velocity = Vector3::zero();
    const Vector3 target(3.0f, 4.0f, 0.0f);
    for (int frame = 0; frame < 300; ++frame) {
        // velocity lives outside the loop because it carries over from frame to frame, as position
        // does. 300 frames of 0.02 make 6 seconds, thirty times the smoothing time of 0.2.
        position = Vector3::SmoothDamp(position, target, velocity, 0.2f, Engine::Mathf::Infinity, 0.02f);
        // The path starts at the origin and the target (3, 4, 0) is 5 away, so a magnitude above 5
        // means overshoot. ASSERT ends the test at the first bad frame instead of reporting each
        // later one.
        ASSERT_LE(position.magnitude(), 5.0f + 1e-5f) << "frame " << frame;
    }
    ExpectNear(position, target, 1e-3f);
}

TEST(Vector3, ProjectionsAndReflection) {
    const Vector3 v(3.0f, 4.0f, 5.0f);
    // The axis has length 2: dot 8 over squared length 4 gives 2, times (0, 2, 0) is (0, 4, 0).
    // Leaving out the division would give 16.
    EXPECT_TRUE(Vector3::Project(v, Vector3::up() * 2.0f).Equals(Vector3(0.0f, 4.0f, 0.0f)));
    EXPECT_TRUE(Vector3::ProjectOnPlane(v, Vector3::up() * 2.0f).Equals(Vector3(3.0f, 0.0f, 5.0f)));
    // Without an axis the projection is zero and the plane projection returns v, rather than
    // dividing 0 by 0.
    EXPECT_TRUE(Vector3::Project(v, Vector3::zero()).Equals(Vector3::zero()));
    EXPECT_TRUE(Vector3::ProjectOnPlane(v, Vector3::zero()).Equals(v));
    EXPECT_TRUE(Vector3::Reflect(Vector3(1.0f, -1.0f, 0.0f), Vector3::up()).Equals(Vector3(1.0f, 1.0f, 0.0f)));
    EXPECT_TRUE(Vector2::Reflect(Vector2(1.0f, -1.0f), Vector2::up()).Equals(Vector2(1.0f, 1.0f)));
    EXPECT_TRUE(Vector2::Perpendicular(Vector2::right()).Equals(Vector2::up()));
}

TEST(Vector3, ClampMagnitudeShortensOnlyLongVectors) {
    ExpectNear(Vector3::ClampMagnitude(Vector3(0.0f, 3.0f, 4.0f), 1.0f), Vector3(0.0f, 0.6f, 0.8f));
    // Length 0.5 is under the limit, so the vector must come back unchanged and not be rescaled to
    // 1.
    EXPECT_TRUE(Vector3::ClampMagnitude(Vector3(0.0f, 0.3f, 0.4f), 1.0f).Equals(Vector3(0.0f, 0.3f, 0.4f)));
    EXPECT_NEAR(Vector2::ClampMagnitude(Vector2(30.0f, 40.0f), 5.0f).magnitude(), 5.0f, 1e-5f);
}

TEST(Vector3, ComponentsByIndex) {
    Vector3 v(1.0f, 2.0f, 3.0f);
    v[2] = 7.0f;
    EXPECT_EQ(v.z, 7.0f);
    EXPECT_EQ(static_cast<const Vector3&>(v)[0], 1.0f);
    TestSupport::ExpectThrows<Engine::IndexOutOfRangeException>([&] { (void)v[3]; }, "Invalid Vector3 index!");
    EXPECT_THROW((void)Vector2()[-1], Engine::IndexOutOfRangeException);
    EXPECT_THROW((void)Vector4()[4], Engine::IndexOutOfRangeException);
}

TEST(Vector3, ConversionsWidenWithZerosAndNarrowByDropping) {
    // Copy initialisation compiles only while the conversions are implicit.
    const Vector3 widened = Vector2(1.0f, 2.0f);
    EXPECT_TRUE(widened.Equals(Vector3(1.0f, 2.0f, 0.0f)));
    const Vector2 narrowed = Vector3(1.0f, 2.0f, 3.0f);
    EXPECT_TRUE(narrowed.Equals(Vector2(1.0f, 2.0f)));
    const Vector4 fromThree = Vector3(1.0f, 2.0f, 3.0f);
    EXPECT_TRUE(fromThree.Equals(Vector4(1.0f, 2.0f, 3.0f, 0.0f)));
    // w is dropped, not divided out: 4 does not turn the result into (0.25, 0.5, 0.75).
    const Vector3 fromFour = Vector4(1.0f, 2.0f, 3.0f, 4.0f);
    EXPECT_TRUE(fromFour.Equals(Vector3(1.0f, 2.0f, 3.0f)));
}

TEST(Vector3, ToStringWritesTwoDecimalsByDefault) {
    // -3.125 is an exact tie in binary and goes away from zero to -3.13; rounding to even would
    // give -3.12.
    EXPECT_EQ(Vector3(1.0f, 2.5f, -3.125f).ToString(), "(1.00, 2.50, -3.13)");
    EXPECT_EQ(Vector3(0.25f, 0.0f, 1.0f).ToString("F1"), "(0.3, 0.0, 1.0)");
    EXPECT_EQ(Vector2(0.5f, -1.0f).ToString(), "(0.50, -1.00)");
    EXPECT_EQ(Vector4(1.0f, 2.0f, 3.0f, 4.0f).ToString(), "(1.00, 2.00, 3.00, 4.00)");
}

} // namespace
