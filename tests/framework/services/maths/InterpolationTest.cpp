/*
 * Feeds timed samples to interpolators of positions, velocities, rotations and directions and
 * checks the values read between and beyond them. It then checks the corrections that fade out the
 * jump when new samples change the course. The last tests use Interpolation, which joins an
 * interpolator with an optional correction: each calculation evaluates the samples, applies the
 * correction, stores the value and announces it to listeners. No clock is read, as At builds each
 * instant from a number of seconds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/lang/TimeSpan.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "framework/core/maths/Normal.h"
#include "framework/core/timing/MonotonicTime.h"
#include "framework/services/maths/DivideByZeroException.h"
#include "framework/services/maths/Interpolation.h"
#include "framework/services/maths/MonotonicInterpolationTime.h"
#include "framework/services/maths/NormalLinearInterpolator.h"
#include "framework/services/maths/NormalisedMonotonicTime.h"
#include "framework/services/maths/QuaternionLinearInterpolator.h"
#include "framework/services/maths/TimeSpanExtensions.h"
#include "framework/services/maths/Vector3CubicHermiteInterpolator.h"
#include "framework/services/maths/Vector3InterpolatorErrorCorrection.h"
#include "framework/services/maths/Vector3LinearInterpolator.h"
#include "framework/services/maths/Vector3VelocityInterpolatorErrorCorrection.h"
#include "framework/services/maths/Vector3VelocityLinearMonotonicTimeInterpolator.h"
#include "support/ExpectThrow.h"

namespace {

using Engine::TimeSpan;
using Engine::Vector3;
using namespace Kestrune::Maths;

/// The steady time that many seconds after the origin.
MonotonicInterpolationTime At(double seconds) {
    return MonotonicInterpolationTime(Kestrune::Timing::MonotonicTime(TimeSpan::FromSeconds(seconds)));
}

// Allows 1e-5 on each component, because blended float values need not land exactly on the decimal
// expected.
void ExpectVector(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

using Linear = Vector3LinearInterpolator<MonotonicInterpolationTime>;

TEST(MonotonicInterpolationTime, NormalisedTimesAreUnlimitedAndRefuseAnEndBeforeTheStart) {
    // The object is the start; the arguments are the end and then the current time. The three
    // results are (2 - 1) / 2 = 0.5, (7 - 1) / 2 = 3 and (0 - 1) / 2 = -0.5, so nothing is clamped
    // to 0..1.
    EXPECT_FLOAT_EQ(At(1).CreateNormalisedTime(At(3), At(2))->normalisedValue(), 0.5f);
    EXPECT_FLOAT_EQ(At(1).CreateNormalisedTime(At(3), At(7))->normalisedValue(), 3.0f);
    EXPECT_FLOAT_EQ(At(1).CreateNormalisedTime(At(3), At(0))->normalisedValue(), -0.5f);
    // Equal start and end: the constant 1, whatever the current time.
    EXPECT_FLOAT_EQ(At(2).CreateNormalisedTime(At(2), At(100))->normalisedValue(), 1.0f);
    TestSupport::ExpectThrows<Engine::ArgumentException>([] { At(3).CreateNormalisedTime(At(1), At(2)); },
                                                         "Start and end-time are identical - cannot create a normalised time from this.");
    // The helper has no constant to offer for a zero duration and throws, unlike
    // CreateNormalisedTime with equal times.
    TestSupport::ExpectThrows<DivideByZeroException>([] { TimeSpanExtensions::CalculateParametric(TimeSpan::FromSeconds(1), TimeSpan()); },
                                                     "maxDurationInSeconds is zero");
    // The fraction is printed with seven digits when there is one and left out otherwise, as the
    // whole seconds in the next check show.
    EXPECT_EQ(At(1.5).ToString(), "00:00:01.5000000");
    EXPECT_EQ(NormalisedMonotonicTime(At(1), At(2), At(3)).ToString(),
              "{startTime=00:00:01, currentTime=00:00:02, endTime=00:00:03, normalisedValue=0.5}");
    EXPECT_LT(At(1).CompareTo(At(2)), 0);
    EXPECT_EQ(At(2).CompareTo(At(2)), 0);
    EXPECT_EQ(At(5).TimeSince(At(2)), TimeSpan::FromSeconds(3));
}

TEST(Interpolator, UsesTheNewestTwoSamplesAndExtrapolates) {
    Linear interpolator(At(0), Vector3(0, 0, 0));
    ExpectVector(interpolator.Interpolate(At(5)), Vector3(0, 0, 0)); // one sample is returned for every time
    interpolator.AddDataPoint(At(1), Vector3(1, 0, 0));
    ExpectVector(interpolator.Interpolate(At(0.5)), Vector3(0.5f, 0, 0));
    // Beyond the newest sample the last line is continued: the parameter is 2, so the value is 2
    // as well.
    ExpectVector(interpolator.Interpolate(At(2)), Vector3(2, 0, 0));
    interpolator.AddDataPoint(At(2), Vector3(4, 0, 0));
    // The samples at 1 s and 2 s are used, giving 1 + 0.5 * (4 - 1) = 2.5. Drawing the line from
    // the sample at 0 s would give 3.
    ExpectVector(interpolator.Interpolate(At(1.5)), Vector3(2.5f, 0, 0));
}

TEST(Interpolator, KeepsTheNewestThreeAndPlacesLateAndEarlySamples) {
    Linear interpolator(At(0), Vector3(0, 0, 0));
    interpolator.AddDataPoint(At(2), Vector3(2, 0, 0));
    // A late sample (older than the newest) goes to its place by time.
    interpolator.AddDataPoint(At(1), Vector3(1, 0, 0));
    interpolator.AddDataPoint(At(3), Vector3(3, 0, 0));
    std::vector<double> times;
    // The samples are held oldest first, whatever the order in which they were added.
    for (const auto& pair : interpolator.DataPoints()) times.push_back(pair.time.monotonicTime.timespan.TotalSeconds());
    EXPECT_EQ(times, (std::vector<double>{1, 2, 3})) << "four samples leave the newest three";
    // Older than the three kept: removed again at once.
    interpolator.AddDataPoint(At(0.5), Vector3(-100, 0, 0));
    EXPECT_EQ(interpolator.DataPoints().size(), 3u);
    EXPECT_EQ(interpolator.DataPoints().front().data, Vector3(1, 0, 0));
    // The same time as the newest goes before it, so the older sample stays the one reached at u = 1.
    interpolator.AddDataPoint(At(3), Vector3(30, 0, 0));
    // The list is now 2 s, 3 s with 30, and 3 s with 3. The newest two have the same time, so the
    // parameter is the constant 1 and the last of them is returned.
    ExpectVector(interpolator.Interpolate(At(3)), Vector3(3, 0, 0));
    EXPECT_EQ(interpolator.DataPoints()[1].data, Vector3(30, 0, 0));
}

TEST(Interpolator, WithoutSamplesInterpolationFails) {
    Linear interpolator(At(0), Vector3(0, 0, 0));
    // The constructor puts in the first sample, so this call leaves none.
    interpolator.RemoveFirst();
    TestSupport::ExpectThrows<Engine::ArgumentOutOfRangeException>([&] { interpolator.Interpolate(At(0)); },
                                                                    "Specified argument was out of the range of valid values.",
                                                                    "Unexpected numer of data-points for interpolation.");
}

TEST(Interpolator, KindsOfValue) {
    using Velocity = Vector3VelocityLinearMonotonicTimeInterpolator;
    Velocity velocity(At(0), PositionVelocity(Vector3(0, 0, 0), Vector3(2, 0, 0)));
    // With a single sample the position is carried on by its velocity, 0 + 2 * 1.5 = 3, where the
    // plain position interpolator would stand still.
    const PositionVelocity moved = velocity.Interpolate(At(1.5));
    ExpectVector(moved.item1, Vector3(3, 0, 0));
    ExpectVector(moved.item2, Vector3(2, 0, 0));
    velocity.AddDataPoint(At(1), PositionVelocity(Vector3(1, 0, 0), Vector3(0, 4, 0)));
    // With two samples, position and velocity are each blended on their own at 0.25. The velocity
    // is 0.75 * (2, 0, 0) + 0.25 * (0, 4, 0) = (1.5, 1, 0), and the position does not draw on it.
    const PositionVelocity between = velocity.Interpolate(At(0.25));
    ExpectVector(between.item1, Vector3(0.25f, 0, 0));
    ExpectVector(between.item2, Vector3(1.5f, 1, 0));

    Vector3CubicHermiteInterpolator<MonotonicInterpolationTime> hermite(At(0), PositionVelocity(Vector3(0, 0, 0), Vector3(1, 0, 0)));
    hermite.AddDataPoint(At(2), PositionVelocity(Vector3(4, 0, 0), Vector3(0, 3, 0)));
    // At u = 0.5: value (p0 + p1) / 2 + (m0 - m1) / 8; velocity -1.5 p0 + -0.25 m0 + 1.5 p1 - 0.25 m1, unscaled by the 2 seconds.
    const PositionVelocity middle = hermite.Interpolate(At(1));
    // For x, (0 + 4) / 2 + 1 / 8 = 2.125; for y, 0 - 3 / 8 = -0.375.
    ExpectVector(middle.item1, Vector3(2.125f, -0.375f, 0));
    // For x, -0.25 * 1 + 1.5 * 4 = 5.75; for y, -0.25 * 3 = -0.75. The result is a rate per whole
    // span between the samples, not per second.
    ExpectVector(middle.item2, Vector3(5.75f, -0.75f, 0));
    // At the end of the span the curve meets the newest sample in both position and velocity.
    ExpectVector(hermite.Interpolate(At(2)).item1, Vector3(4, 0, 0));
    ExpectVector(hermite.Interpolate(At(2)).item2, Vector3(0, 3, 0));

    QuaternionLinearInterpolator<MonotonicInterpolationTime> rotation(At(0), Engine::Quaternion::identity());
    rotation.AddDataPoint(At(1), Engine::Quaternion::Euler(0, 90, 0));
    // The angle between the rotations is compared rather than their components, because a
    // quaternion and its negative stand for the same rotation. The parameter 2 doubles the 90
    // degrees to 180.
    EXPECT_NEAR(Engine::Quaternion::Angle(rotation.Interpolate(At(2)), Engine::Quaternion::Euler(0, 180, 0)), 0.0f, 0.05f) << "not limited to 0..1";

    NormalLinearInterpolator<MonotonicInterpolationTime> direction(At(0), Kestrune::Maths::Normal::right);
    direction.AddDataPoint(At(1), Kestrune::Maths::Normal::forward);
    const Vector3 halfway = direction.Interpolate(At(0.5)).ToVector3();
    // The midpoint (0.5, 0, 0.5) is shorter than 1; a direction has to come back at unit length,
    // which makes each part 0.7071.
    ExpectVector(halfway, Vector3(0.70710677f, 0, 0.70710677f));
}

TEST(InterpolatorErrorCorrection, BlendsOutTheJumpOverItsDuration) {
    Vector3InterpolatorErrorCorrection correction(TimeSpan::FromSeconds(1));
    EXPECT_FALSE(correction.isEnabled());
    // The correction starts from the old value less the new one, here (1, 0, 0), and shrinks
    // evenly to nothing at 11 s.
    correction.Reset(At(10), Vector3(1, 0, 0), Vector3(0, 0, 0));
    EXPECT_TRUE(correction.isEnabled());
    // A quarter of the second has passed, so three quarters of the offset remain: 5 + 0.75 = 5.75.
    ExpectVector(correction.Apply(At(10.25), Vector3(5, 0, 0)), Vector3(5.75f, 0, 0));
    EXPECT_TRUE(correction.isEnabled());
    ExpectVector(correction.Apply(At(11), Vector3(5, 0, 0)), Vector3(5, 0, 0));
    EXPECT_FALSE(correction.isEnabled()) << "ends at the first use at or after its end";

    // With a zero duration the correction is over at the very instant it starts: the value passes
    // unchanged and the correction switches itself off, with no division by zero.
    Vector3InterpolatorErrorCorrection immediate{TimeSpan()};
    immediate.Reset(At(3), Vector3(1, 0, 0), Vector3(0, 0, 0));
    ExpectVector(immediate.Apply(At(3), Vector3(2, 0, 0)), Vector3(2, 0, 0));
    EXPECT_FALSE(immediate.isEnabled());

    Vector3VelocityInterpolatorErrorCorrection both(TimeSpan::FromSeconds(2));
    both.Reset(At(0), PositionVelocity(Vector3(2, 0, 0), Vector3(0, 4, 0)), PositionVelocity(Vector3(0, 0, 0), Vector3(0, 0, 0)));
    // Half of the two seconds has passed. The position gains half of (2, 0, 0) and the velocity
    // half of (0, 4, 0), each on top of (1, 1, 1).
    const PositionVelocity halfway = both.Apply(At(1), PositionVelocity(Vector3(1, 1, 1), Vector3(1, 1, 1)));
    ExpectVector(halfway.item1, Vector3(2, 1, 1));
    ExpectVector(halfway.item2, Vector3(1, 3, 1));
    const PositionVelocity after = both.Apply(At(2), PositionVelocity(Vector3(1, 1, 1), Vector3(1, 1, 1)));
    ExpectVector(after.item1, Vector3(1, 1, 1));
    EXPECT_FALSE(both.isEnabled());
}

TEST(Interpolation, AStreamOfSamplesWithErrorCorrection) {
    // The test keeps its own share of the correction, so that it can watch isEnabled() while the
    // interpolation uses it.
    const auto correction = std::make_shared<Vector3InterpolatorErrorCorrection>(TimeSpan::FromSeconds(1));
    const auto interpolation = Interpolation<MonotonicInterpolationTime, Vector3>::Create<Linear>(At(0), Vector3(0, 0, 0), correction);
    std::vector<std::pair<double, Vector3>> updates;
    interpolation->onUpdate() += [&](const MonotonicInterpolationTime& time, const Vector3& value) {
        updates.emplace_back(time.monotonicTime.timespan.TotalSeconds(), value);
    };
    interpolation->AddDataPoint(At(1), Vector3(1, 0, 0));
    EXPECT_TRUE(updates.empty()) << "adding a sample announces nothing";
    interpolation->CalculateInterpolatedData(At(2));
    ExpectVector(interpolation->currentData(), Vector3(2, 0, 0));
    // A sample that changes the course: at 2 s the new course gives 0, so the correction starts at +2.
    interpolation->AddDataPoint(At(1.5), Vector3(0.5f, 0, 0));
    interpolation->AddDataPoint(At(2), Vector3(0, 0, 0));
    // Must come after the new samples and before the next calculation: it sets the last calculated
    // value, 2, against what the changed samples give for the same time, 0.
    interpolation->ResetErrorCorrection(At(2));
    EXPECT_TRUE(correction->isEnabled());
    interpolation->CalculateInterpolatedData(At(2.5));
    // The new course falls by 1 each second, which gives -0.5 at 2.5 s. Half of the correction of
    // 2 is left and adds 1.0.
    ExpectVector(interpolation->currentData(), Vector3(-0.5f + 1.0f, 0, 0));
    // Reset keeps applying the running correction until it runs out.
    interpolation->Reset(At(2.5), Vector3(10, 0, 0));
    interpolation->CalculateInterpolatedData(At(2.75));
    // The single new sample gives 10, and a quarter of the correction of 2 remains at 2.75 s,
    // which adds 0.5.
    ExpectVector(interpolation->currentData(), Vector3(10.5f, 0, 0));
    interpolation->CalculateInterpolatedData(At(3));
    ExpectVector(interpolation->currentData(), Vector3(10, 0, 0));
    EXPECT_FALSE(correction->isEnabled());
    // The calculations at 2, 2.5, 2.75 and 3 s are the four. Neither Reset nor
    // ResetErrorCorrection announces anything.
    ASSERT_EQ(updates.size(), 4u) << "one update per calculation, with the corrected value";
    EXPECT_EQ(updates[1].first, 2.5);
    ExpectVector(updates[1].second, Vector3(0.5f, 0, 0));
}

TEST(Interpolation, AFailedEvaluationChangesNothing) {
    const auto interpolation = Interpolation<MonotonicInterpolationTime, Vector3>::Create<Linear>(At(0), Vector3(1, 2, 3));
    interpolation->ResetErrorCorrection(At(1)); // no correction: nothing happens
    int updates = 0;
    interpolation->onUpdate() += [&](const MonotonicInterpolationTime&, const Vector3&) { ++updates; };
    // The cast holds because Create<Linear> above built the interpolator with exactly this type.
    auto& linear = static_cast<Linear&>(*interpolation->interpolator);
    linear.RemoveFirst();
    // The samples have to be evaluated before the value or the time is stored and before listeners
    // are called; otherwise the throw would leave a half-made update behind.
    EXPECT_THROW(interpolation->CalculateInterpolatedData(At(1)), Engine::ArgumentOutOfRangeException);
    EXPECT_EQ(interpolation->currentData(), Vector3(1, 2, 3));
    EXPECT_EQ(interpolation->lastCalculatedTime.CompareTo(At(0)), 0);
    EXPECT_EQ(updates, 0);
}

} // namespace
