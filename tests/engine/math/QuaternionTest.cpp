/*
 * Checks quaternion construction, composition, interpolation and conversion against literal
 * values, against each other and through the vectors they rotate. Two comparison helpers carry
 * most tests: one compares component by component and so fixes the sign of the result as well, the
 * other accepts q and -q alike. Later tests build their expected values with Euler and AngleAxis,
 * which the first ones tie to literal numbers and axis directions, so when many fail at once the
 * early ones point to the cause. No test shares state with another.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include "engine/lang/Exception.h"
#include "engine/math/Mathf.h"

namespace {

using Engine::Mathf;
using Engine::Quaternion;
using Engine::Vector3;

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Fails for q against -q although both turn a vector alike, so use it only where the sign of the
// result is part of what is expected.
void ExpectNear(const Quaternion& actual, const Quaternion& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
    EXPECT_NEAR(actual.w, expected.w, tolerance);
}

// q and -q are the same rotation.
void ExpectSameRotation(const Quaternion& actual, const Quaternion& expected) {
    // For unit quaternions this is the cosine of half the angle between them, so 0.99999 lets
    // through a difference of about half a degree. A longer input would raise the product and hide
    // an error.
    EXPECT_GT(Mathf::Abs(Quaternion::Dot(actual, expected)), 0.99999f)
        << actual.ToString("F6") << " vs " << expected.ToString("F6");
}

TEST(Quaternion, EulerMatchesTheEngineReference) {
    // The half angles are 15, 20 and 25 degrees, which makes w = cos * cos * cos + sin * sin * sin
    // = 0.82263 + 0.03741 = 0.86004.
    ExpectNear(Quaternion::Euler(30.0f, 40.0f, 50.0f), Quaternion(0.360042f, 0.196628f, 0.303372f, 0.860042f));
    ExpectNear(Quaternion::Euler(Vector3(30.0f, 40.0f, 50.0f)), Quaternion(0.360042f, 0.196628f, 0.303372f, 0.860042f));
    EXPECT_TRUE(Quaternion::Euler(0.0f, 0.0f, 0.0f).Equals(Quaternion::identity()));
}

TEST(Quaternion, EulerAppliesZThenXThenY) {
    const Quaternion composed = Quaternion::Euler(0.0f, 40.0f, 0.0f) * Quaternion::Euler(30.0f, 0.0f, 0.0f) *
                                Quaternion::Euler(0.0f, 0.0f, 50.0f);
    ExpectNear(Quaternion::Euler(30.0f, 40.0f, 50.0f), composed);
    // The same through vectors: the z turn acts on the vector first.
    const Vector3 v(0.3f, -0.5f, 0.8f);
    ExpectNear(Quaternion::Euler(30.0f, 40.0f, 50.0f) * v,
               Quaternion::Euler(0.0f, 40.0f, 0.0f) *
                   (Quaternion::Euler(30.0f, 0.0f, 0.0f) * (Quaternion::Euler(0.0f, 0.0f, 50.0f) * v)));
}

TEST(Quaternion, RotatesVectorsAboutLeftHandedAxes) {
    struct Row {
        const char* name;
        Quaternion rotation;
        Vector3 input;
        Vector3 expected;
    };
    // A quarter turn takes a perpendicular vector to axis x vector: up x forward = right, right x
    // forward = down, forward x right = up. The zero axis row has no direction to turn about and
    // must hand the input back.
    const Row rows[] = {
        {"90 about y sends forward to right", Quaternion::AngleAxis(90.0f, Vector3::up()), Vector3::forward(),
         Vector3::right()},
        {"Euler y 90 sends forward to right", Quaternion::Euler(0.0f, 90.0f, 0.0f), Vector3::forward(),
         Vector3::right()},
        {"Euler x 90 sends forward down", Quaternion::Euler(90.0f, 0.0f, 0.0f), Vector3::forward(), Vector3::down()},
        {"Euler z 90 sends right up", Quaternion::Euler(0.0f, 0.0f, 90.0f), Vector3::right(), Vector3::up()},
        {"180 about x sends up down", Quaternion::AngleAxis(180.0f, Vector3::right()), Vector3::up(), Vector3::down()},
        {"axis length does not matter", Quaternion::AngleAxis(90.0f, Vector3::up() * 5.0f), Vector3::forward(),
         Vector3::right()},
        {"zero axis is identity", Quaternion::AngleAxis(90.0f, Vector3::zero()), Vector3(1.0f, 2.0f, 3.0f),
         Vector3(1.0f, 2.0f, 3.0f)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ExpectNear(row.rotation * row.input, row.expected);
    }
}

TEST(Quaternion, EulerAnglesRoundTripInZeroTo360) {
    // x stays within 90 degrees of 0 (350 is -10, 275 is -85). Beyond that one rotation has a
    // second spelling, such as (100, 0, 0) and (80, 180, 180), and the input could not be expected
    // back.
    const Vector3 rows[] = {
        {30.0f, 40.0f, 50.0f}, {0.0f, 0.0f, 0.0f},   {350.0f, 10.0f, 200.0f}, {80.0f, 300.0f, 15.0f},
        {275.0f, 5.0f, 359.0f}, {10.0f, 180.0f, 90.0f},
    };
    for (const Vector3& euler : rows) {
        SCOPED_TRACE(euler.ToString("F1"));
        const Quaternion q = Quaternion::Euler(euler);
        const Vector3 back = q.eulerAngles();
        // Degrees near 360 are about 3e-5 apart in float, more than the default tolerance.
        ExpectNear(back, euler, 1e-3f);
        ExpectSameRotation(Quaternion::Euler(back), q);
    }
    // Negative and over-turned angles come back within 0..360.
    ExpectNear(Quaternion::Euler(-10.0f, 370.0f, -90.0f).eulerAngles(), Vector3(350.0f, 10.0f, 270.0f), 1e-3f);
}

TEST(Quaternion, EulerAnglesAtGimbalLockStillRebuildTheRotation) {
    // Looking straight up or down, only y - z (or y + z) is defined; the angles must still give back the rotation.
    const Vector3 rows[] = {{90.0f, 30.0f, 20.0f}, {270.0f, 45.0f, 10.0f}, {90.0f, 0.0f, 0.0f}};
    // The input angles are not expected back: (90, 30, 20) and (90, 10, 0) are the same rotation,
    // as are (270, 45, 10) and (270, 55, 0).
    for (const Vector3& euler : rows) {
        SCOPED_TRACE(euler.ToString("F1"));
        const Quaternion q = Quaternion::Euler(euler);
        const Vector3 back = q.eulerAngles();
        EXPECT_GE(back.x, 0.0f);
        EXPECT_LT(back.x, 360.0f);
        ExpectSameRotation(Quaternion::Euler(back), q);
    }
}

TEST(Quaternion, CompositionAndInverse) {
    const Quaternion a = Quaternion::Euler(10.0f, 20.0f, 30.0f);
    const Quaternion b = Quaternion::AngleAxis(75.0f, Vector3(1.0f, 2.0f, -1.0f));
    const Vector3 v(0.5f, -2.0f, 3.0f);
    ExpectNear((a * b) * v, a * (b * v), 1e-4f);
    ExpectNear(Quaternion::Inverse(a) * (a * v), v, 1e-4f);
    EXPECT_TRUE(a * Quaternion::Inverse(a) == Quaternion::identity());
    EXPECT_TRUE(Quaternion::identity() * a == a);
}

TEST(Quaternion, LookRotationAlignsForwardAndKeepsUpAsCloseAsPossible) {
    EXPECT_TRUE(Quaternion::LookRotation(Vector3::forward()) == Quaternion::identity());
    ExpectSameRotation(Quaternion::LookRotation(Vector3::right()), Quaternion::Euler(0.0f, 90.0f, 0.0f));

    const Vector3 direction(1.0f, 1.0f, 1.0f);
    const Quaternion q = Quaternion::LookRotation(direction * 3.0f);
    ExpectNear(q * Vector3::forward(), direction.normalized());
    EXPECT_NEAR((q * Vector3::right()).y, 0.0f, 1e-5f); // no roll: right stays horizontal
    // A level right axis also fits a view turned upside down; this rules that out.
    EXPECT_GT((q * Vector3::up()).y, 0.0f);

    // A custom up vector is honoured: looking forward with up = right rolls the view by 90 degrees.
    ExpectNear(Quaternion::LookRotation(Vector3::forward(), Vector3::right()) * Vector3::up(), Vector3::right());

    // Straight down along the up vector: forward still points down.
    ExpectNear(Quaternion::LookRotation(Vector3::down()) * Vector3::forward(), Vector3::down());
    // Forward and up are parallel here, so their cross product gives no right axis. Only forward
    // is checked, since the roll is arbitrary.
    ExpectNear(Quaternion::LookRotation(Vector3::up()) * Vector3::forward(), Vector3::up());
    EXPECT_TRUE(Quaternion::LookRotation(Vector3::zero()).Equals(Quaternion::identity()));
}

TEST(Quaternion, FromToRotationTurnsTheShortestWay) {
    ExpectNear(Quaternion::FromToRotation(Vector3::up(), Vector3::right() * 2.0f) * Vector3::up(), Vector3::right());
    // Half a turn about the diagonal between up and right would also carry one to the other, so
    // the angle is checked as well as the end point.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::FromToRotation(Vector3::up(), Vector3::right())),
                90.0f, 1e-3f);
    // Opposite vectors have a zero cross product and any perpendicular axis will do, so only the
    // turned vector is compared.
    ExpectNear(Quaternion::FromToRotation(Vector3::forward(), Vector3::back()) * Vector3::forward(), Vector3::back());
    EXPECT_TRUE(Quaternion::FromToRotation(Vector3::up(), Vector3::up()).Equals(Quaternion::identity()));
    EXPECT_TRUE(Quaternion::FromToRotation(Vector3::zero(), Vector3::up()).Equals(Quaternion::identity()));
}

TEST(Quaternion, SlerpAtEndsAndMiddle) {
    const Quaternion a = Quaternion::identity();
    const Quaternion b = Quaternion::AngleAxis(90.0f, Vector3::up());
    ExpectNear(Quaternion::Slerp(a, b, 0.0f), a);
    ExpectNear(Quaternion::Slerp(a, b, 1.0f), b);
    ExpectNear(Quaternion::Slerp(a, b, 0.5f), Quaternion::AngleAxis(45.0f, Vector3::up()));
    // Off the middle this separates a slerp from a normalised lerp, which would have turned only
    // about 21.6 degrees by a quarter of the way.
    ExpectNear(Quaternion::Slerp(a, b, 0.25f), Quaternion::AngleAxis(22.5f, Vector3::up()));
    ExpectNear(Quaternion::Slerp(a, b, 2.0f), b); // clamped
    ExpectSameRotation(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::AngleAxis(180.0f, Vector3::up()));
    // The shorter arc whichever sign b carries.
    ExpectNear(Quaternion::Slerp(a, Quaternion(-b.x, -b.y, -b.z, -b.w), 0.5f),
               Quaternion::AngleAxis(45.0f, Vector3::up()));
    // Nearly equal rotations do not divide by a vanishing sine.
    const Quaternion near = Quaternion::AngleAxis(0.001f, Vector3::up());
    // Half of 0.001 degrees is about 8.7e-6 radians, whose cosine rounds to 1 in float, so a sine
    // derived from it can be 0. A NaN would fail each component check.
    ExpectNear(Quaternion::Slerp(a, near, 0.5f), Quaternion::AngleAxis(0.0005f, Vector3::up()));
}

TEST(Quaternion, LerpIsNormalisedAndTakesTheShorterArc) {
    const Quaternion a = Quaternion::identity();
    const Quaternion b = Quaternion::AngleAxis(90.0f, Vector3::up());
    const Quaternion mid = Quaternion::Lerp(a, b, 0.5f);
    // Without normalising, the midpoint would have length cos(22.5 degrees) = 0.924 and this
    // product would be about 0.854.
    EXPECT_NEAR(Quaternion::Dot(mid, mid), 1.0f, 1e-6f);
    ExpectNear(mid, Quaternion::AngleAxis(45.0f, Vector3::up()));
    ExpectNear(Quaternion::Lerp(a, Quaternion(-b.x, -b.y, -b.z, -b.w), 0.5f), mid);
    ExpectNear(Quaternion::Lerp(a, b, 5.0f), b);
}

TEST(Quaternion, AngleAndRotateTowards) {
    const Quaternion b = Quaternion::AngleAxis(90.0f, Vector3::up());
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), b), 90.0f, 1e-3f);
    // From a signed dot product of -1 the angle would come out as 360.
    EXPECT_EQ(Quaternion::Angle(b, Quaternion(-b.x, -b.y, -b.z, -b.w)), 0.0f); // same rotation
    EXPECT_EQ(Quaternion::Angle(b, b), 0.0f);
    const Quaternion step = Quaternion::RotateTowards(Quaternion::identity(), b, 30.0f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), step), 30.0f, 1e-3f);
    EXPECT_TRUE(Quaternion::RotateTowards(Quaternion::identity(), b, 120.0f) == b);
}

TEST(Quaternion, EqualityMeansTheSameRotationWithinFloatError) {
    const Quaternion q = Quaternion::Euler(30.0f, 40.0f, 50.0f);
    EXPECT_TRUE(q == Quaternion::Euler(30.0f, 40.0f, 50.00001f));
    // This 0.01 degree change moves the dot product by about 4e-9, less than float resolves near
    // 1, so only comparing components can tell the two apart.
    EXPECT_FALSE(q.Equals(Quaternion::Euler(30.0f, 40.0f, 50.01f)));
    EXPECT_FALSE(q == Quaternion::Euler(30.0f, 40.0f, 51.0f));
    EXPECT_FALSE(q == Quaternion(-q.x, -q.y, -q.z, -q.w)); // dot is -1
    EXPECT_EQ(std::hash<Quaternion>{}(q), std::hash<Quaternion>{}(Quaternion::Euler(30.0f, 40.0f, 50.0f)));
}

TEST(Quaternion, NormaliseAndAngleAxisRoundTrip) {
    EXPECT_TRUE(Quaternion::Normalize(Quaternion(0.0f, 0.0f, 0.0f, 0.0f)).Equals(Quaternion::identity()));
    ExpectNear(Quaternion(0.0f, 0.0f, 0.0f, 2.0f).normalized(), Quaternion::identity());

    float angle = 0.0f;
    Vector3 axis;
    Quaternion::AngleAxis(60.0f, Vector3(0.0f, 3.0f, 4.0f)).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 60.0f, 1e-3f);
    ExpectNear(axis, Vector3(0.0f, 0.6f, 0.8f));
    // The identity has no axis of its own and reports right. Both outputs still hold the previous
    // result, so one left unwritten would show.
    Quaternion::identity().ToAngleAxis(angle, axis);
    EXPECT_EQ(angle, 0.0f);
    EXPECT_TRUE(axis.Equals(Vector3::right()));
}

TEST(Quaternion, ComponentsByIndexAndToString) {
    Quaternion q = Quaternion::identity();
    EXPECT_EQ(q[3], 1.0f);
    q[0] = 0.5f;
    EXPECT_EQ(q.x, 0.5f);
    EXPECT_THROW((void)q[4], Engine::IndexOutOfRangeException);
    EXPECT_EQ(Quaternion::identity().ToString(), "(0.00000, 0.00000, 0.00000, 1.00000)");
    // -0.25 is an exact tie and rounds away from zero to -0.3, where printf would normally give
    // -0.2.
    EXPECT_EQ(Quaternion(0.5f, -0.25f, 0.0f, 1.0f).ToString("F1"), "(0.5, -0.3, 0.0, 1.0)");
}

} // namespace
