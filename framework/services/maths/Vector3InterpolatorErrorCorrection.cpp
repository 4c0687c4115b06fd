/*
 * Implements the error corrections for a plain 3D value and for a position with its velocity.
 * Reset records the gap between the interpolated and the corrected data, and each later Apply adds
 * a shrinking share of that gap to the current data. Reset has to come before Apply, since the gap
 * is set there.
 */
#include "framework/services/maths/Vector3InterpolatorErrorCorrection.h"

#include "framework/services/maths/Vector3VelocityInterpolatorErrorCorrection.h"

namespace Kestrune::Maths {

void Vector3InterpolatorErrorCorrection::Reset(const MonotonicInterpolationTime& start, const Engine::Vector3& interpolatedData,
                                               const Engine::Vector3& correctedData) {
    Base::Reset(start, interpolatedData, correctedData);
    difference = interpolatedData - correctedData;
}

bool Vector3InterpolatorErrorCorrection::Apply(const MonotonicInterpolationTime& currentTime, const Engine::Vector3& currentData,
                                               Engine::Vector3& correctedData) {
    const float u = CalculateNormalisedTime(currentTime)->normalisedValue();
    // From u = 1 on the data passes through unchanged; without this a late call would add a
    // negative share of the gap.
    if (u >= 1.0f) {
        correctedData = currentData;
        return true;
    }
    // With a difference of 4 on one axis, u = 0.25 leaves 3 of it. At u = 0 the whole gap is
    // added, so the value does not jump when the blend starts.
    correctedData = currentData + difference * (1.0f - u);
    return false;
}

void Vector3VelocityInterpolatorErrorCorrection::Reset(const MonotonicInterpolationTime& start, const PositionVelocity& interpolatedData,
                                                       const PositionVelocity& correctedData) {
    Base::Reset(start, interpolatedData, correctedData);
    valueDifference = interpolatedData.item1 - correctedData.item1;
    velocityDifference = interpolatedData.item2 - correctedData.item2;
    if (renderDebugLines) DebugHelper::DrawArrow(interpolatedData.item1, correctedData.item1, initialErrorDebugLineAttributes);
}

bool Vector3VelocityInterpolatorErrorCorrection::Apply(const MonotonicInterpolationTime& currentTime, const PositionVelocity& currentData,
                                                       PositionVelocity& correctedData) {
    const float u = CalculateNormalisedTime(currentTime)->normalisedValue();
    if (u >= 1.0f) {
        correctedData = currentData;
        return true;
    }
    // Both gaps fade by the same factor. The velocity does not include the extra motion that the
    // shrinking position offset causes.
    correctedData = PositionVelocity(currentData.item1 + valueDifference * (1.0f - u), currentData.item2 + velocityDifference * (1.0f - u));
    if (renderDebugLines) DebugHelper::DrawArrow(correctedData.item1, currentData.item1, currentErrorDebugLineAttributes);
    return false;
}

} // namespace Kestrune::Maths
