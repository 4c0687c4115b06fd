/*
 * Turns the idle economy's enumeration values into their member names through one shared lookup
 * over a constant table per enumeration. The tables are indexed by the enumerators' numeric
 * values, so both must keep the same order.
 */
#include "template/idle/economy/IdleEnumerations.h"

#include <array>
#include <string_view>

#include "engine/lang/Text.h"

namespace Template {

namespace {

// The range is tested before the index is used, and the size comes from the table. IdleUpgrade 3
// gives "Product"; 17, one past the end, gives the text "17".
template <std::size_t N, typename E>
std::string NameOf(const std::array<std::string_view, N>& names, E value) {
    const auto raw = static_cast<std::int32_t>(value);
    if (raw >= 0 && static_cast<std::size_t>(raw) < N) return std::string(names[static_cast<std::size_t>(raw)]);
    return Engine::Text::ToString(raw);
}

// The game manager builds saved upgrade-level keys from these texts, so changing one makes
// existing saves miss their levels.
constexpr std::array<std::string_view, 17> kUpgradeNames = {
    "InputRate",         "InputCapacity1",    "InputCapacity2",    "Product",         "ProcessingRate",
    "ProcessingCapacity1", "ProcessingCapacity2", "OutputRate",      "OutputCapacity1", "OutputCapacity2",
    "DeliveryRate",      "DeliveryCapacity1", "DeliveryCapacity2", "Delivery2Rate",   "ProductBus",
    "Delivery2Capacity1", "Deliver2Chance"};

constexpr std::array<std::string_view, 18> kModifierNames = {
    "InputRateCost",          "InputCapacity1Cost",    "InputCapacity2Cost",     "ProductValue",
    "ProductCost",            "ProcessingRateCost",    "ProcessingCapacity1Cost", "ProcessingCapacity2Cost",
    "OutputRateCost",         "OutputCapacity1Cost",   "OutputCapacity2Cost",    "DeliveryRateCost",
    "DeliveryCapacity1Cost",  "DeliveryCapacity2Cost", "Delivery2RateCost",      "ProductBusValue",
    "ProductBusCost",         "Delivery2Capacity1Cost"};

constexpr std::array<std::string_view, 3> kPartialZoneNames = {"INPUT", "OUTPUT", "BUS"};

} // namespace

std::string ToString(IdleUpgrade value) { return NameOf(kUpgradeNames, value); }
std::string ToString(IdleModifier value) { return NameOf(kModifierNames, value); }
std::string ToString(PartialZone value) { return NameOf(kPartialZoneNames, value); }

} // namespace Template
