/*
 * Builds ordinal text from the inherited number, replacing the base class's short form and format
 * pattern; the inherited FormatText picks it up through the virtual AssignedText.
 */
#include "ui/data/UiDataStorageNodeOrdinalNumber.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/lang/Text.h"

namespace Kestrune::Ui {

namespace {

// Narrowing a double outside the 32-bit range (or NaN) is undefined, so it is limited first.
std::int32_t ToInt32(double value) {
    if (std::isnan(value)) return 0;
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    if (value <= lowest) return std::numeric_limits<std::int32_t>::min();
    if (value >= highest) return std::numeric_limits<std::int32_t>::max();
    // The cast drops the fraction, so 2.9 reads as "2nd".
    return static_cast<std::int32_t>(value);
}

} // namespace

std::string UiDataStorageNodeOrdinalNumber::AssignedText() {
    const std::int32_t whole = ToInt32(number);
    std::string text = Engine::Text::ToString(whole);
    if (whole <= 0) return text;
    // The last two digits are checked before the last one because 11 to 13 are irregular: 112
    // leaves 12 and gives "112th", while 122 leaves 22 and falls through to "122nd".
    const std::int32_t hundreds = whole % 100;
    if (hundreds >= 11 && hundreds <= 13) return text + "th";
    switch (whole % 10) {
    case 1:
        return text + "st";
    case 2:
        return text + "nd";
    case 3:
        return text + "rd";
    default:
        return text + "th";
    }
}

} // namespace Kestrune::Ui
