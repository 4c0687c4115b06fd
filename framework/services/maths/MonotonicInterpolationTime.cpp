/*
 * Places one steady-clock time between two others. The interface methods first cast their
 * arguments to the concrete type; equal endpoints then give a constant, and any others a
 * NormalisedMonotonicTime, which keeps its own copies of the three times and works out the ratio
 * on each read.
 */
#include "framework/services/maths/MonotonicInterpolationTime.h"

#include "engine/lang/Exception.h"
#include "engine/lang/Text.h"
#include "framework/services/maths/ConstantNormalisedTime.h"
#include "framework/services/maths/NormalisedMonotonicTime.h"
#include "framework/services/maths/TimeSpanExtensions.h"

namespace Kestrune::Maths {

namespace {

// The pointer form of dynamic_cast gives null for another kind of time, which lets this throw the
// engine's exception instead of std::bad_cast.
const MonotonicInterpolationTime& Monotonic(const IInterpolationTime& time) {
    const auto* monotonic = dynamic_cast<const MonotonicInterpolationTime*>(&time);
    if (monotonic == nullptr) throw Engine::InvalidCastException();
    return *monotonic;
}

} // namespace

std::shared_ptr<const INormalisedTime> MonotonicInterpolationTime::CreateNormalisedTime(const IInterpolationTime& endTime,
                                                                                        const IInterpolationTime& currentTime) const {
    const MonotonicInterpolationTime& end = Monotonic(endTime);
    const MonotonicInterpolationTime& current = Monotonic(currentTime);
    // This has to come before the construction below, whose constructor throws for equal times.
    // The current time plays no part in this case.
    if (CompareTo(end) == 0) return std::make_shared<ConstantNormalisedTime>(1.0f);
    return std::make_shared<NormalisedMonotonicTime>(*this, current, end);
}

// Monotonic returns the concrete type, so this picks the other overload and does not call itself.
int MonotonicInterpolationTime::CompareTo(const IInterpolationTime& other) const { return CompareTo(Monotonic(other)); }

int MonotonicInterpolationTime::CompareTo(const MonotonicInterpolationTime& otherTime) const {
    if (monotonicTime < otherTime.monotonicTime) return -1;
    return monotonicTime == otherTime.monotonicTime ? 0 : 1;
}

NormalisedMonotonicTime::NormalisedMonotonicTime(const MonotonicInterpolationTime& start, const MonotonicInterpolationTime& current,
                                                 const MonotonicInterpolationTime& end)
    : startTime(start), currentTime(current), endTime(end) {
    // A start later than the end is refused too, which keeps the divisor in normalisedValue above
    // zero.
    if (startTime.CompareTo(endTime) >= 0)
        throw Engine::ArgumentException("Start and end-time are identical - cannot create a normalised time from this.");
}

// With a start at 2 s, a current time of 3 s and an end at 6 s this is 1 / 4 = 0.25.
float NormalisedMonotonicTime::normalisedValue() const {
    return TimeSpanExtensions::CalculateParametric(currentTime.TimeSince(startTime), endTime.TimeSince(startTime));
}

std::string NormalisedMonotonicTime::ToString() const {
    return "{startTime=" + startTime.ToString() + ", currentTime=" + currentTime.ToString() + ", endTime=" + endTime.ToString() +
           ", normalisedValue=" + Engine::Text::ToString(normalisedValue()) + "}";
}

} // namespace Kestrune::Maths
