/*
 * Maps an upgrade to the multiplier that a world or zone applies to its rate, value or cost, and
 * registers the fields behind those lookups. The three getters are separate switches over the same
 * enumeration with different coverage: five upgrades have a rate, two have a value, and all seven
 * of these also have a cost, next to nine capacity upgrades that have a cost alone. A new upgrade
 * therefore needs a case in each getter it will be passed to, plus a field and its registration.
 * Worlds and zones inherit the lookups and add their own labels and fields.
 */
#include "template/idle/economy/MetaDataStorageIdleModifier.h"

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "engine/lang/Text.h"

namespace Template {

// Capacities and products have no rate, so passing InputCapacity1, for example, throws; a neutral
// 1.0 is not substituted.
double MetaDataStorageIdleModifier::GetRateMultiplier(IdleUpgrade upgrade) const {
    switch (upgrade) {
    case IdleUpgrade::InputRate: return inputRateMultiplier;
    case IdleUpgrade::ProcessingRate: return processingRateMultiplier;
    case IdleUpgrade::OutputRate: return outputRateMultiplier;
    case IdleUpgrade::DeliveryRate: return deliveryRateMultiplier;
    case IdleUpgrade::Delivery2Rate: return delivery2RateMultiplier;
    default: throw Engine::InvalidOperationException("Cannot get the rate multiplier for: " + Template::ToString(upgrade));
    }
}

// Only Product and ProductBus carry a value; a rate upgrade such as InputRate reaches the default
// branch and throws.
double MetaDataStorageIdleModifier::GetValueMultiplier(IdleUpgrade upgrade) const {
    switch (upgrade) {
    case IdleUpgrade::Product: return productValueMultiplier;
    case IdleUpgrade::ProductBus: return productBusValueMultiplier;
    default: throw Engine::InvalidOperationException("Cannot get the value multiplier for: " + Template::ToString(upgrade));
    }
}

// Cost is looked up apart from rate and value, so one upgrade can be valid for two getters:
// Product gives productValueMultiplier from GetValueMultiplier and productCostMultiplier here.
double MetaDataStorageIdleModifier::GetCostMultiplier(IdleUpgrade upgrade) const {
    switch (upgrade) {
    case IdleUpgrade::InputRate: return inputRateCostMultiplier;
    case IdleUpgrade::InputCapacity1: return inputCapacity1CostMultiplier;
    case IdleUpgrade::InputCapacity2: return inputCapacity2CostMultiplier;
    case IdleUpgrade::Product: return productCostMultiplier;
    // The field for this cost has no Rate in its name, unlike inputRateCostMultiplier;
    // processingRateMultiplier scales the rate itself and belongs to GetRateMultiplier.
    case IdleUpgrade::ProcessingRate: return processingCostMultiplier;
    case IdleUpgrade::ProcessingCapacity1: return processingCapacity1CostMultiplier;
    case IdleUpgrade::ProcessingCapacity2: return processingCapacity2CostMultiplier;
    case IdleUpgrade::OutputRate: return outputRateCostMultiplier;
    case IdleUpgrade::OutputCapacity1: return outputCapacity1CostMultiplier;
    case IdleUpgrade::OutputCapacity2: return outputCapacity2CostMultiplier;
    case IdleUpgrade::DeliveryRate: return deliveryRateCostMultiplier;
    case IdleUpgrade::DeliveryCapacity1: return deliveryCapacity1CostMultiplier;
    case IdleUpgrade::DeliveryCapacity2: return deliveryCapacity2CostMultiplier;
    case IdleUpgrade::Delivery2Rate: return delivery2RateCostMultiplier;
    case IdleUpgrade::ProductBus: return productBusCostMultiplier;
    case IdleUpgrade::Delivery2Capacity1: return delivery2Capacity1CostMultiplier;
    // Because of this default, an upgrade added to the enumeration without a case here still
    // builds and fails only when its cost is asked for.
    default: throw Engine::InvalidOperationException("Cannot get the cost multiplier for: " + Template::ToString(upgrade));
    }
}

std::string MetaDataStorageIdleWorld::GetDisplayName(int, const std::vector<Engine::Ref<Kestrune::DataStorageNode>>&) const { return world; }

std::string MetaDataStorageIdleZone::GetDisplayName(int index, const std::vector<Engine::Ref<Kestrune::DataStorageNode>>&) const {
    // The index is printed unchanged, so index 0 reads "Zone 0", whereas the level-up label adds 1
    // to its index.
    return "Zone " + Engine::Text::ToString(index);
}

void MetaDataStorageIdleModifier::Reflect(Engine::TypeBuilder<MetaDataStorageIdleModifier>& builder) {
    // unlockLevel starts at 0 and the 23 multipliers at 1.0, so a multiplier left at its default
    // does not change the amount it is applied to.
    builder.Field("unlockLevel", &MetaDataStorageIdleModifier::unlockLevel);
    builder.Field("inputRateMultiplier", &MetaDataStorageIdleModifier::inputRateMultiplier);
    builder.Field("inputRateCostMultiplier", &MetaDataStorageIdleModifier::inputRateCostMultiplier);
    builder.Field("inputCapacity1CostMultiplier", &MetaDataStorageIdleModifier::inputCapacity1CostMultiplier);
    builder.Field("inputCapacity2CostMultiplier", &MetaDataStorageIdleModifier::inputCapacity2CostMultiplier);
    builder.Field("productValueMultiplier", &MetaDataStorageIdleModifier::productValueMultiplier);
    builder.Field("productCostMultiplier", &MetaDataStorageIdleModifier::productCostMultiplier);
    builder.Field("processingRateMultiplier", &MetaDataStorageIdleModifier::processingRateMultiplier);
    builder.Field("processingCostMultiplier", &MetaDataStorageIdleModifier::processingCostMultiplier);
    builder.Field("processingCapacity1CostMultiplier", &MetaDataStorageIdleModifier::processingCapacity1CostMultiplier);
    builder.Field("processingCapacity2CostMultiplier", &MetaDataStorageIdleModifier::processingCapacity2CostMultiplier);
    builder.Field("outputRateMultiplier", &MetaDataStorageIdleModifier::outputRateMultiplier);
    builder.Field("outputRateCostMultiplier", &MetaDataStorageIdleModifier::outputRateCostMultiplier);
    builder.Field("outputCapacity1CostMultiplier", &MetaDataStorageIdleModifier::outputCapacity1CostMultiplier);
    builder.Field("outputCapacity2CostMultiplier", &MetaDataStorageIdleModifier::outputCapacity2CostMultiplier);
    builder.Field("deliveryRateMultiplier", &MetaDataStorageIdleModifier::deliveryRateMultiplier);
    builder.Field("deliveryRateCostMultiplier", &MetaDataStorageIdleModifier::deliveryRateCostMultiplier);
    builder.Field("deliveryCapacity1CostMultiplier", &MetaDataStorageIdleModifier::deliveryCapacity1CostMultiplier);
    builder.Field("deliveryCapacity2CostMultiplier", &MetaDataStorageIdleModifier::deliveryCapacity2CostMultiplier);
    builder.Field("delivery2RateCostMultiplier", &MetaDataStorageIdleModifier::delivery2RateCostMultiplier);
    builder.Field("delivery2RateMultiplier", &MetaDataStorageIdleModifier::delivery2RateMultiplier);
    builder.Field("productBusValueMultiplier", &MetaDataStorageIdleModifier::productBusValueMultiplier);
    builder.Field("productBusCostMultiplier", &MetaDataStorageIdleModifier::productBusCostMultiplier);
    builder.Field("delivery2Capacity1CostMultiplier", &MetaDataStorageIdleModifier::delivery2Capacity1CostMultiplier);
}

void MetaDataStorageIdleWorld::Reflect(Engine::TypeBuilder<MetaDataStorageIdleWorld>& builder) {
    // The unlock level and the multipliers are registered by the base class's Reflect and are not
    // repeated here.
    builder.Field("world", &MetaDataStorageIdleWorld::world);
    builder.Field("id", &MetaDataStorageIdleWorld::id);
    builder.Field("currencyPrefix", &MetaDataStorageIdleWorld::currencyPrefix);
    builder.Field("currencySuffix", &MetaDataStorageIdleWorld::currencySuffix);
    builder.Field("initialCurrency", &MetaDataStorageIdleWorld::initialCurrency);
    builder.Field("cost", &MetaDataStorageIdleWorld::cost);
}

void MetaDataStorageIdleZone::Reflect(Engine::TypeBuilder<MetaDataStorageIdleZone>& builder) {
    builder.Field("cost", &MetaDataStorageIdleZone::cost);
}

} // namespace Template
