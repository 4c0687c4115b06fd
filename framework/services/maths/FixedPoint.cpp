/*
 * Non-template half of the fixed-point conversion: one range check ahead of the integer cast, and
 * one text format.
 */
#include "framework/services/maths/FixedPoint.h"

#include <cmath>

#include "engine/lang/Exception.h"
#include "engine/lang/Text.h"

namespace Kestrune::Maths::Detail {

// Truncation comes after the check, hence the open bounds: -2147483648.5 passes and becomes
// -2147483648, which still fits.
std::int32_t TruncateScaled(double scaled, double original) {
    // NaN fails both comparisons.
    if (!(scaled > -2147483649.0 && scaled < 2147483648.0))
        throw Engine::OverflowException("The value " + Engine::Text::ToString(original) +
                                        " lies outside the range of the fixed-point number.");
    return static_cast<std::int32_t>(std::trunc(scaled));
}

std::string FixedPointText(float value) { return Engine::Text::Format(value, "N3"); }

} // namespace Kestrune::Maths::Detail
