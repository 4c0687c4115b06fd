/*
 * Checks what a curve returns at a given time and how it keeps its keys. A table of curves,
 * interpolation modes and times drives one parameterised test, and a separate test builds a curve
 * key by key. The table covers times outside the keys, unsorted keys, and curves with one key or
 * none.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/animation/clips/AnimationCurve.h"
#include "support/ParamName.h"

namespace {

using Engine::AnimationCurve;
using Engine::CurveInterpolation;
using Engine::Keyframe;

struct Row {
    const char* name;
    AnimationCurve curve;
    CurveInterpolation interpolation;
    float time;
    float expected;
};

// As the outgoing tangent of a key it turns the segment into a step: between 1 and 4 the curve
// still gives 1 at time 0.7.
const float kInfinity = std::numeric_limits<float>::infinity();

const std::vector<Row>& Rows() {
    // Built on the first call and then shared. In the three-key row, time 0.75 lies halfway
    // between the keys (0.5, 1) and (1, 0), giving 0.5; in the unsorted row, halfway between 4 and
    // 8 gives 6.
    static const std::vector<Row> rows = {
        {"LinearMidway", AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 10.0f), CurveInterpolation::Hermite, 1.0f, 5.0f},
        {"LinearQuarter", AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 10.0f), CurveInterpolation::Hermite, 0.5f, 2.5f},
        {"BeforeFirstKeyHoldsIt", AnimationCurve::Linear(1.0f, 3.0f, 2.0f, 10.0f), CurveInterpolation::Hermite, -4.0f, 3.0f},
        {"AfterLastKeyHoldsIt", AnimationCurve::Linear(1.0f, 3.0f, 2.0f, 10.0f), CurveInterpolation::Hermite, 9.0f, 10.0f},
        {"EaseInOutMidway", AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 2.0f), CurveInterpolation::Hermite, 0.5f, 1.0f},
        // Flat tangents: h01(0.25) = 0.15625.
        {"EaseInOutQuarter", AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 2.0f), CurveInterpolation::Hermite, 0.25f, 0.3125f},
        {"LinearIgnoresTangents", AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 2.0f), CurveInterpolation::Linear, 0.25f, 0.5f},
        {"ConstantHoldsTheLeftKey", AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 2.0f), CurveInterpolation::Constant, 0.99f, 0.0f},
        {"InfiniteTangentSteps", AnimationCurve({Keyframe(0.0f, 1.0f, 0.0f, kInfinity), Keyframe(1.0f, 4.0f)}), CurveInterpolation::Hermite,
         0.7f, 1.0f},
        {"ThreeKeysSecondSegment", AnimationCurve({Keyframe(0, 0), Keyframe(0.5f, 1), Keyframe(1, 0)}), CurveInterpolation::Linear, 0.75f,
         0.5f},
        {"KeysAreSortedByTime", AnimationCurve({Keyframe(1, 8), Keyframe(0, 4)}), CurveInterpolation::Linear, 0.5f, 6.0f},
        {"NoKeysIsZero", AnimationCurve(), CurveInterpolation::Hermite, 0.5f, 0.0f},
        {"OneKeyEverywhere", AnimationCurve({Keyframe(3, 7)}), CurveInterpolation::Hermite, 0.0f, 7.0f},
    };
    return rows;
}

class CurveEvaluation : public ::testing::TestWithParam<Row> {};

TEST_P(CurveEvaluation, GivesTheValueAtTheTime) {
    const Row& row = GetParam();
    EXPECT_NEAR(row.curve.Evaluate(row.time, row.interpolation), row.expected, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Curves, CurveEvaluation, ::testing::ValuesIn(Rows()), TestSupport::RowName{});

// AddKey returns the index where the key landed. Time 0 goes in front of time 1 and gets 0, then
// 0.5 goes between them and gets 1. A second key at 0.5 returns -1 and leaves the value 3 in
// place.
TEST(AnimationCurve, AddKeyKeepsTimeOrderAndRefusesATakenTime) {
    AnimationCurve curve;
    EXPECT_EQ(curve.AddKey(1.0f, 10.0f), 0);
    EXPECT_EQ(curve.AddKey(0.0f, 0.0f), 0);
    EXPECT_EQ(curve.AddKey(0.5f, 3.0f), 1);
    EXPECT_EQ(curve.AddKey(0.5f, 9.0f), -1);
    ASSERT_EQ(curve.length(), 3);
    EXPECT_EQ(curve.keys()[1].value, 3.0f);
    EXPECT_EQ(curve.EndTime(), 1.0f);
}

} // namespace
