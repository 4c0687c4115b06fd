/*
 * Pins down the float helpers at the places where implementations tend to differ: ties,
 * wrap-around, signed zero, NaN and values too large for an int. Exact comparison is used where
 * the result must be one particular float, and a tolerance where a few rounding steps are allowed.
 * Tables of rows cover functions with many cases, and a trace names the failing row. SmoothDamp is
 * the one helper here that keeps state between calls, in a velocity owned by the caller.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>

#include "engine/lang/Exception.h"

namespace {

using Engine::Mathf;

TEST(Mathf, EpsilonIsTheSmallestSubnormalNotMachineEpsilon) {
    EXPECT_EQ(Mathf::Epsilon, std::numeric_limits<float>::denorm_min());
    EXPECT_GT(Mathf::Epsilon, 0.0f);
    EXPECT_LT(Mathf::Epsilon, std::numeric_limits<float>::min());
    // Half of the smallest subnormal lies midway between it and zero, and the tie goes to zero.
    EXPECT_EQ(Mathf::Epsilon / 2.0f, 0.0f);
}

TEST(Mathf, AngleConstantsAreTheSinglePrecisionValues) {
    EXPECT_EQ(Mathf::Deg2Rad, 0.017453292f);
    EXPECT_EQ(Mathf::Rad2Deg, 57.29578f);
    EXPECT_EQ(Mathf::PI, 3.1415927f);
    EXPECT_EQ(Mathf::Infinity, std::numeric_limits<float>::infinity());
    EXPECT_EQ(Mathf::NegativeInfinity, -std::numeric_limits<float>::infinity());
}

TEST(Mathf, ApproximatelyScalesWithMagnitudeAndHasASubnormalFloor) {
    struct Row {
        float a;
        float b;
        bool expected;
    };
    // The rows fit a tolerance of one millionth of the larger magnitude, but at least 8 * Epsilon,
    // with a strict comparison: 7 * Epsilon passes and 8 * Epsilon does not. Without the floor,
    // nothing but zero would be close to zero.
    const Row rows[] = {
        {1.0f, 1.0f, true},
        {1.0f, 1.0000001f, true},          // one ulp
        {1.0f, 1.00001f, false},
        {1000000.0f, 1000000.5f, true},    // 1e-6 * 1e6 = 1 allows half a unit
        {1000000.0f, 1000002.0f, false},
        {0.0f, Mathf::Epsilon * 7.0f, true},
        {0.0f, Mathf::Epsilon * 8.0f, false},
        {0.0f, 1e-30f, false},             // far above the floor
        {-1.0f, 1.0f, false},
        {0.0f, -0.0f, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.a << " vs " << row.b);
        EXPECT_EQ(Mathf::Approximately(row.a, row.b), row.expected);
        // Swapping the arguments must not change the answer.
        EXPECT_EQ(Mathf::Approximately(row.b, row.a), row.expected);
    }
}

TEST(Mathf, ClampAndLerpLimitToTheirRange) {
    EXPECT_EQ(Mathf::Clamp01(-0.5f), 0.0f);
    EXPECT_EQ(Mathf::Clamp01(1.5f), 1.0f);
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Mathf::Lerp(10.0f, 20.0f, 1.5f), 20.0f);
    EXPECT_EQ(Mathf::Lerp(10.0f, 20.0f, -1.0f), 10.0f);
    // 10 + 1.5 * 10 = 25, where the limited version above stops at 20.
    EXPECT_EQ(Mathf::LerpUnclamped(10.0f, 20.0f, 1.5f), 25.0f);
    EXPECT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 15.0f), 0.5f);
    EXPECT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 30.0f), 1.0f);
    EXPECT_EQ(Mathf::InverseLerp(5.0f, 5.0f, 7.0f), 0.0f); // no division by zero
    // A falling range works too: (12.5 - 20) / (10 - 20) = 0.75.
    EXPECT_EQ(Mathf::InverseLerp(20.0f, 10.0f, 12.5f), 0.75f);
}

TEST(Mathf, WrappingFunctions) {
    struct Row {
        const char* call;
        float actual;
        float expected;
    };
    // Repeat takes the floor, so -1 wraps up to 2 instead of staying negative. PingPong(5, 2)
    // wraps 5 into the period 4 and gets 1. DeltaAngle(10, 350) first gets 340 and, being above
    // 180, becomes -20; exactly 180 stays positive. LerpAngle returns 350 + 10 = 360 and does not
    // wrap it to 0.
    const Row rows[] = {
        {"Repeat(7, 3)", Mathf::Repeat(7.0f, 3.0f), 1.0f},
        {"Repeat(-1, 3)", Mathf::Repeat(-1.0f, 3.0f), 2.0f},
        {"Repeat(3, 3)", Mathf::Repeat(3.0f, 3.0f), 0.0f},
        {"PingPong(3, 2)", Mathf::PingPong(3.0f, 2.0f), 1.0f},
        {"PingPong(5, 2)", Mathf::PingPong(5.0f, 2.0f), 1.0f},
        {"PingPong(-1, 2)", Mathf::PingPong(-1.0f, 2.0f), 1.0f},
        {"DeltaAngle(10, 350)", Mathf::DeltaAngle(10.0f, 350.0f), -20.0f},
        {"DeltaAngle(350, 10)", Mathf::DeltaAngle(350.0f, 10.0f), 20.0f},
        {"DeltaAngle(0, 180)", Mathf::DeltaAngle(0.0f, 180.0f), 180.0f},
        {"DeltaAngle(0, 540)", Mathf::DeltaAngle(0.0f, 540.0f), 180.0f},
        {"DeltaAngle(0, -190)", Mathf::DeltaAngle(0.0f, -190.0f), 170.0f},
        {"LerpAngle(350, 10, 0.5)", Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f},
        {"MoveTowardsAngle(350, 10, 5)", Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.call);
        EXPECT_FLOAT_EQ(row.actual, row.expected);
    }
}

TEST(Mathf, SignOfZeroIsPositive) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    // Negative zero compares equal to zero, so it counts as positive here.
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.001f), -1.0f);
}

TEST(Mathf, RoundingGoesHalfToEvenAndIntConversionsNeverOverflow) {
    // Ties go to the even neighbour, so both 2.5 and 1.5 end at 2.
    EXPECT_EQ(Mathf::Round(2.5f), 2.0f);
    EXPECT_EQ(Mathf::Round(3.5f), 4.0f);
    EXPECT_EQ(Mathf::Round(-2.5f), -2.0f);
    EXPECT_EQ(Mathf::RoundToInt(0.5f), 0);
    EXPECT_EQ(Mathf::RoundToInt(1.5f), 2);
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    // Casting NaN or 3e9 to int is undefined in C++, so the conversions must catch such values
    // first; they yield INT_MIN. The last check is different: -2147483648 fits an int and is
    // simply the right answer.
    EXPECT_EQ(Mathf::CeilToInt(std::numeric_limits<float>::quiet_NaN()), INT_MIN);
    EXPECT_EQ(Mathf::FloorToInt(3e9f), INT_MIN);
    EXPECT_EQ(Mathf::RoundToInt(-2147483648.0f), INT_MIN);
}

TEST(Mathf, AbsOfMinimumIntegerThrows) {
    EXPECT_EQ(Mathf::Abs(-3), 3);
    // The positive counterpart 2147483648 is one more than an int can hold.
    EXPECT_THROW(Mathf::Abs(INT_MIN), Engine::OverflowException);
}

TEST(Mathf, MoveTowardsStopsOnTarget) {
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    // Just 1 is left to go, so the step of 3 ends on the target instead of at 12.
    EXPECT_EQ(Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, -3.0f), -3.0f); // a negative step moves away
}

TEST(Mathf, SmoothDampApproachesWithoutOvershootAndHonoursMaxSpeed) {
    float position = 0.0f;
    float velocity = 0.0f;
    float previous = position;
    for (int frame = 0; frame < 200; ++frame) {
        // Velocity is passed by reference and must keep its value from frame to frame. The loop
        // covers 200 * 0.02 = 4 seconds.
        position = Mathf::SmoothDamp(position, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.02f);
        // The ASSERT forms end the test at the first bad frame instead of reporting up to 200 of
        // them.
        ASSERT_GE(position, previous) << "frame " << frame;
        ASSERT_LE(position, 10.0f) << "frame " << frame;
        previous = position;
    }
    EXPECT_NEAR(position, 10.0f, 0.001f);

    // Limited to 2 units per second, one second gets no further than about 2 units.
    position = 0.0f;
    // The speed left from the run above would otherwise carry into this one.
    velocity = 0.0f;
    for (int frame = 0; frame < 50; ++frame)
        position = Mathf::SmoothDamp(position, 10.0f, velocity, 0.3f, 2.0f, 0.02f);
    EXPECT_LE(position, 2.0f);
    // The lower bound makes sure the limit slows the motion without nearly stopping it.
    EXPECT_GT(position, 1.5f);

    // A zero frame time leaves everything finite.
    position = 10.0f;
    velocity = 0.0f;
    // Deriving a velocity means dividing by the frame time, which would give NaN here if zero were
    // not handled.
    EXPECT_EQ(Mathf::SmoothDamp(position, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 10.0f);
    EXPECT_EQ(velocity, 0.0f);
}

TEST(Mathf, SmoothStepEasesBetweenEnds) {
    EXPECT_EQ(Mathf::SmoothStep(2.0f, 4.0f, 0.0f), 2.0f);
    EXPECT_EQ(Mathf::SmoothStep(2.0f, 4.0f, 0.5f), 3.0f);
    EXPECT_EQ(Mathf::SmoothStep(2.0f, 4.0f, 2.0f), 4.0f);
    // The curve t * t * (3 - 2 * t) gives 0.15625 at 0.25, below the straight line.
    EXPECT_LT(Mathf::SmoothStep(0.0f, 1.0f, 0.25f), 0.25f);
}

TEST(Mathf, PowersOfTwo) {
    EXPECT_TRUE(Mathf::IsPowerOfTwo(64));
    // Zero needs its own check, because the usual test x & (x - 1) is zero for it as well.
    EXPECT_FALSE(Mathf::IsPowerOfTwo(0));
    EXPECT_FALSE(Mathf::IsPowerOfTwo(96));
    EXPECT_EQ(Mathf::NextPowerOfTwo(65), 128);
    EXPECT_EQ(Mathf::NextPowerOfTwo(64), 64);
    // 100 is 28 away from 128 and 36 from 64, while 90 is 26 from 64 and 38 from 128.
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(100), 128);
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(90), 64);
}

TEST(Mathf, TrigonometryIsDoubleRoundedOnce) {
    // Evaluated in double and rounded once, so the results are the floats nearest the true values.
    EXPECT_EQ(Mathf::Sin(Mathf::PI / 6.0f), 0.5f);
    EXPECT_EQ(Mathf::Atan2(1.0f, 1.0f), Mathf::PI / 4.0f);
    EXPECT_EQ(Mathf::Sqrt(2.0f), 1.4142135f);
    // A logarithm to another base may take more than one rounding, so a few units in the last
    // place are allowed.
    EXPECT_FLOAT_EQ(Mathf::Log(8.0f, 2.0f), 3.0f);
}

} // namespace
