#pragma once
// The enumerations the idle economy, its menus and the airport's simulation share, with the names
// authoring labels and placements use.

#include <cstdint>
#include <string>

namespace Template {

/// An upgrade kind; its value is the index of its level table.
enum class IdleUpgrade : std::int32_t {
    InputRate = 0,
    InputCapacity1 = 1,
    InputCapacity2 = 2,
    Product = 3,
    ProcessingRate = 4,
    ProcessingCapacity1 = 5,
    ProcessingCapacity2 = 6,
    OutputRate = 7,
    OutputCapacity1 = 8,
    OutputCapacity2 = 9,
    DeliveryRate = 10,
    DeliveryCapacity1 = 11,
    DeliveryCapacity2 = 12,
    Delivery2Rate = 13,
    ProductBus = 14,
    Delivery2Capacity1 = 15,
    Deliver2Chance = 16,
};

/// A modifier a hard-currency item can target.
enum class IdleModifier : std::int32_t {
    InputRateCost = 0,
    InputCapacity1Cost = 1,
    InputCapacity2Cost = 2,
    ProductValue = 3,
    ProductCost = 4,
    ProcessingRateCost = 5,
    ProcessingCapacity1Cost = 6,
    ProcessingCapacity2Cost = 7,
    OutputRateCost = 8,
    OutputCapacity1Cost = 9,
    OutputCapacity2Cost = 10,
    DeliveryRateCost = 11,
    DeliveryCapacity1Cost = 12,
    DeliveryCapacity2Cost = 13,
    Delivery2RateCost = 14,
    ProductBusValue = 15,
    ProductBusCost = 16,
    Delivery2Capacity1Cost = 17,
};

/// The station group of a lane-specific upgrade: security, passport, bus.
enum class PartialZone : std::int32_t { INPUT = 0, OUTPUT = 1, BUS = 2 };

/// The member's name; a value outside the enumeration gives its number, as an enumeration's text does.
std::string ToString(IdleUpgrade value);
std::string ToString(IdleModifier value);
std::string ToString(PartialZone value);

} // namespace Template
