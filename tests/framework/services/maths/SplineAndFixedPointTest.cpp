#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/math/Vector3.h"
#include "framework/services/maths/FixedPoint.h"
#include "framework/services/maths/HermiteSpline3.h"
#include "framework/services/maths/NewtonianMotion.h"
#include "framework/services/maths/SplineHelper.h"
#include "support/ExpectThrow.h"

namespace {

using Engine::Vector3;
using Kestrune::Maths::FixedPoint16;
using Kestrune::Maths::FixedPoint32;
using Kestrune::Maths::HermiteSpline3;
using Kestrune::Maths::NewtonianMotion;
using Hermite = Kestrune::Maths::SplineHelper::Hermite;

void ExpectVector(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST(Hermite, ValueAndGradientTable) {
    const Vector3 p0(0, 0, 0);
    const Vector3 m0(1, 2, 0);
    const Vector3 p1(4, 0, 0);
    const Vector3 m1(0, -2, 3);
    ExpectVector(Hermite::CalculateValue(p0, m0, p1, m1, 0.0f), p0);
    ExpectVector(Hermite::CalculateValue(p0, m0, p1, m1, 1.0f), p1);
    ExpectVector(Hermite::CalculateValue(p0, m0, p1, m1, 0.5f), (p0 + p1) / 2.0f + (m0 - m1) / 8.0f);
    // The gradient is the tangent blended linearly with t limited, not the curve's derivative.
    ExpectVector(Hermite::CalculateGradient(p0, m0, p1, m1, 2.0f), m1);
    ExpectVector(Hermite::CalculateGradient(p0, m0, p1, m1, -1.0f), m0);
    ExpectVector(Hermite::CalculateGradient(p0, m0, p1, m1, 0.25f), m0 + (m1 - m0) * 0.25f);
}

HermiteSpline3 ThreeNodeSpline() {
    return HermiteSpline3({HermiteSpline3::Node(Vector3(2, 0, 0), Vector3(1, 0, 0), 1.0f),
                           HermiteSpline3::Node(Vector3(0, 0, 0), Vector3(0, 1, 0), 0.0f),
                           HermiteSpline3::Node(Vector3(1, 5, 0), Vector3(0, 0, 1), 0.5f)});
}

TEST(HermiteSpline3, LengthIsThePolylineInTheOrderGivenAndNodesAreSortedByTime) {
    const HermiteSpline3 spline = ThreeNodeSpline();
    EXPECT_NEAR(spline.Length(), 2.0f + std::sqrt(26.0f), 1e-5f);
    std::vector<float> times;
    for (const auto& node : spline) times.push_back(node.NormalisedTime());
    EXPECT_EQ(times, (std::vector<float>{0.0f, 0.5f, 1.0f}));
}

TEST(HermiteSpline3, EvaluatesTheSegmentOfTheTime) {
    const HermiteSpline3 spline = ThreeNodeSpline();
    const Vector3 first(0, 0, 0), firstGradient(0, 1, 0), middle(1, 5, 0), middleGradient(0, 0, 1), last(2, 0, 0), lastGradient(1, 0, 0);
    struct Row {
        float time;
        Vector3 value;
        Vector3 gradient;
    };
    const std::vector<Row> rows = {
        // Between the nodes at 0 and 0.5, renormalised to 0.5.
        {0.25f, Hermite::CalculateValue(first, firstGradient, middle, middleGradient, 0.5f), Hermite::CalculateGradient(first, firstGradient, middle, middleGradient, 0.5f)},
        // Exactly on a node: that node ends the segment.
        {0.5f, middle, middleGradient},
        {0.75f, Hermite::CalculateValue(middle, middleGradient, last, lastGradient, 0.5f), Hermite::CalculateGradient(middle, middleGradient, last, lastGradient, 0.5f)},
        // Outside 0..1 the end segments extrapolate; the gradient stays at the nearer end.
        {-0.5f, Hermite::CalculateValue(first, firstGradient, middle, middleGradient, -1.0f), firstGradient},
        {1.5f, Hermite::CalculateValue(middle, middleGradient, last, lastGradient, 2.0f), lastGradient},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.time);
        ExpectVector(spline.CalculateValue(row.time), row.value);
        ExpectVector(spline.CalculateGradient(row.time), row.gradient);
        Vector3 value, gradient;
        spline.CalculateValueAndGradient(row.time, value, gradient);
        ExpectVector(value, row.value);
        ExpectVector(gradient, row.gradient);
    }
}

TEST(HermiteSpline3, TimesAfterTheLastNodeExtrapolateTheLastSegment) {
    const HermiteSpline3 spline({HermiteSpline3::Node(Vector3(0, 0, 0), Vector3(1, 0, 0), 0.0f),
                                 HermiteSpline3::Node(Vector3(1, 0, 0), Vector3(1, 0, 0), 0.5f)});
    ExpectVector(spline.CalculateValue(0.75f), Hermite::CalculateValue(Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(1, 0, 0), Vector3(1, 0, 0), 1.5f));
}

TEST(HermiteSpline3, RefusesEvaluationOutsideItsInvariants) {
    const HermiteSpline3 single({HermiteSpline3::Node(Vector3(0, 0, 0), Vector3(1, 0, 0), 0.0f)});
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { single.CalculateValue(0.5f); },
                                                                 "A spline needs at least two nodes to be evaluated; it has 1.");
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { HermiteSpline3({}).CalculateGradient(0.0f); },
                                                                 "A spline needs at least two nodes to be evaluated; it has 0.");
    const HermiteSpline3 late({HermiteSpline3::Node(Vector3(0, 0, 0), Vector3(1, 0, 0), 0.25f),
                               HermiteSpline3::Node(Vector3(1, 0, 0), Vector3(1, 0, 0), 0.75f)});
    TestSupport::ExpectThrows<Engine::InvalidOperationException>(
        [&] { late.CalculateValue(0.1f); }, "The spline has no segment at normalised time 0.1: its first node lies at 0.25.");
    TestSupport::ExpectThrows<Engine::InvalidOperationException>(
        [&] { late.CalculateValue(0.25f); }, "The spline has no segment at normalised time 0.25: its first node lies at 0.25.");
    // At or below 0 the first segment still serves.
    ExpectVector(late.CalculateValue(0.0f), Hermite::CalculateValue(Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(1, 0, 0), Vector3(1, 0, 0), -0.5f));
}

TEST(NewtonianMotion, FinalPositionIntegratesWholeStepsOfOneTenth) {
    struct Row {
        const char* name;
        Vector3 velocity;
        Vector3 acceleration;
        float time;
        Vector3 expected;
    };
    const std::vector<Row> rows = {
        {"a time of 0 still takes the first step", {1, 0, 0}, {0, 0, 0}, 0.0f, {0.1f, 0, 0}},
        {"a partial last step counts whole", {1, 0, 0}, {0, 0, 0}, 0.35f, {0.4f, 0, 0}},
        {"exactly one step", {1, 0, 0}, {0, 0, 0}, 0.1f, {0.1f, 0, 0}},
        // Steps: 0.1 at v=0, then v=1 (0.1), v=2 (0.2): the velocity changes before each later step only.
        {"acceleration after the first step", {0, 0, 0}, {10, 0, 0}, 0.25f, {0.3f, 0, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ExpectVector(NewtonianMotion::CalculateFinalPosition(Vector3::zero(), row.velocity, row.acceleration, row.time), row.expected);
    }
}

TEST(NewtonianMotion, TimeAndInitialVelocity) {
    EXPECT_FLOAT_EQ(NewtonianMotion::CalculateInitialVelocity(10.0f, 2.0f, 2.0f), 3.0f);
    ExpectVector(NewtonianMotion::CalculateInitialVelocity(Vector3(10, 4, 0), Vector3(2, 0, 1), 2.0f), Vector3(3, 2, -1));
    EXPECT_FLOAT_EQ(NewtonianMotion::CalculateTime(2.0f, 10.0f, 0.0f), 5.0f);
    EXPECT_TRUE(std::isinf(NewtonianMotion::CalculateTime(0.0f, 10.0f, 0.0f)));
    EXPECT_TRUE(std::isnan(NewtonianMotion::CalculateTime(0.0f, 0.0f, 0.0f)));
    TestSupport::ExpectThrows<Engine::NotImplementedException>([] { NewtonianMotion::CalculateTime(1.0f, 1.0f, 9.8f); },
                                                               "The method or operation is not implemented.");
}

template <int N>
struct Bits : Kestrune::Maths::ILiteralInteger {
    int value() const override { return N; }
};

TEST(FixedPoint, StoresTruncatedScaledValuesAndWrapsIn16Bits) {
    struct Row {
        const char* name;
        double input;
        int stored;
        float read;
    };
    const std::vector<Row> rows = {
        {"truncated", 1.999, 511, 1.99609375f},
        {"truncated toward zero", -1.999, -511, -1.99609375f},
        {"wraps beyond 16 bits", 200.0, -14336, -56.0f},
        {"zero", 0.0, 0, 0.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const FixedPoint16<Bits<8>> fromDouble(row.input);
        const FixedPoint16<Bits<8>> fromFloat(static_cast<float>(row.input));
        EXPECT_EQ(fromDouble.value, row.stored);
        EXPECT_EQ(fromFloat.value, row.stored);
        EXPECT_EQ(fromDouble.ToFloat(), row.read);
        EXPECT_EQ(fromDouble.ToDouble(), static_cast<double>(row.read));
    }
    const FixedPoint32<Bits<8>> wide(200.0);
    EXPECT_EQ(wide.value, 51200);
    EXPECT_EQ(wide.ToFloat(), 200.0f);
    const FixedPoint32<Bits<8>> copy(wide);
    EXPECT_EQ(copy.value, 51200);
    EXPECT_EQ(FixedPoint32<Bits<4>>(12345.5f).ToString(), "12,345.500");
    EXPECT_EQ(FixedPoint32<Bits<4>>::fractionScale(), 16.0f);
    // The bit count is taken modulo 32.
    EXPECT_EQ(FixedPoint32<Bits<33>>::fractionScale(), 2.0f);
}

TEST(FixedPoint, ValuesWithoutARepresentationAreRefused) {
    for (const double input : {1e10, -1e10, std::numeric_limits<double>::infinity(), std::nan("")}) {
        SCOPED_TRACE(input);
        EXPECT_THROW(FixedPoint32<Bits<8>>{input}, Engine::OverflowException);
        EXPECT_THROW(FixedPoint16<Bits<8>>{static_cast<float>(input)}, Engine::OverflowException);
    }
    TestSupport::ExpectThrows<Engine::OverflowException>([] { FixedPoint32<Bits<16>>(40000.0); },
                                                         "The value 40000 lies outside the range of the fixed-point number.");
}

} // namespace
