#pragma once
// The upgrade level tables: one authored list per upgrade kind, where the node at list index n
// describes level n of that upgrade, so the highest level is the list's count minus one.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/lang/Reflected.h"
#include "template/idle/economy/MetaDataStorageNodeIdle.h"

namespace Template {

/// One level of an upgrade (abstract: each kind has its own node type).
class MetaDataStorageIdleUpgrade : public MetaDataStorageNodeIdle {
    ENGINE_REFLECTED(MetaDataStorageIdleUpgrade, MetaDataStorageNodeIdle)
    static void Reflect(Engine::TypeBuilder<MetaDataStorageIdleUpgrade>& builder);

public:
    /// "Level " and the index.
    std::string GetDisplayName(int index, const std::vector<Engine::Ref<Kestrune::DataStorageNode>>& nodeList) const override;

    /// Base soft-currency price of the step from this level to the next, before the cost multipliers.
    double cost = 0;
    /// The number shown to the player for this level.
    double display = 0;
    /// Optional name shown for this level; empty for none.
    std::string displayName;
};

/// A level of a rate upgrade (abstract).
class MetaDataStorageIdleRate : public MetaDataStorageIdleUpgrade {
    ENGINE_REFLECTED(MetaDataStorageIdleRate, MetaDataStorageIdleUpgrade)
    static void Reflect(Engine::TypeBuilder<MetaDataStorageIdleRate>& builder);

public:
    /// The rate multiplier of this level.
    double multiplier = 0;
};

/// A level of a capacity upgrade (abstract).
class MetaDataStorageIdleCapacity : public MetaDataStorageIdleUpgrade {
    ENGINE_REFLECTED(MetaDataStorageIdleCapacity, MetaDataStorageIdleUpgrade)
    static void Reflect(Engine::TypeBuilder<MetaDataStorageIdleCapacity>& builder);

public:
    /// The capacity of this level, in the unit of the upgrade's station.
    std::int32_t amount = 0;
};

/// A level of the product (a boarding passenger's value).
class MetaDataStorageIdleProduct : public MetaDataStorageIdleUpgrade {
    ENGINE_REFLECTED(MetaDataStorageIdleProduct, MetaDataStorageIdleUpgrade)
    static void Reflect(Engine::TypeBuilder<MetaDataStorageIdleProduct>& builder);

public:
    /// The value of one product at this level.
    double value = 0;
};

/// A level of the bus product.
class MetaDataStorageIdleProductBus : public MetaDataStorageIdleUpgrade {
    ENGINE_REFLECTED(MetaDataStorageIdleProductBus, MetaDataStorageIdleUpgrade)
    static void Reflect(Engine::TypeBuilder<MetaDataStorageIdleProductBus>& builder);

public:
    /// The value of one bus product at this level.
    double value = 0;
};

/// The second delivery's chance: authored, but no level table is built from it.
class MetaDataStorageIdleDelivery2Chance : public MetaDataStorageIdleUpgrade {
    ENGINE_REFLECTED(MetaDataStorageIdleDelivery2Chance, MetaDataStorageIdleUpgrade)
};

class MetaDataStorageIdleInputRate : public MetaDataStorageIdleRate {
    ENGINE_REFLECTED(MetaDataStorageIdleInputRate, MetaDataStorageIdleRate)
};
class MetaDataStorageIdleProcessingRate : public MetaDataStorageIdleRate {
    ENGINE_REFLECTED(MetaDataStorageIdleProcessingRate, MetaDataStorageIdleRate)
};
class MetaDataStorageIdleOutputRate : public MetaDataStorageIdleRate {
    ENGINE_REFLECTED(MetaDataStorageIdleOutputRate, MetaDataStorageIdleRate)
};
class MetaDataStorageIdleDeliveryRate : public MetaDataStorageIdleRate {
    ENGINE_REFLECTED(MetaDataStorageIdleDeliveryRate, MetaDataStorageIdleRate)
};
class MetaDataStorageIdleDelivery2Rate : public MetaDataStorageIdleRate {
    ENGINE_REFLECTED(MetaDataStorageIdleDelivery2Rate, MetaDataStorageIdleRate)
};

class MetaDataStorageIdleInputCapacity1 : public MetaDataStorageIdleCapacity {
    ENGINE_REFLECTED(MetaDataStorageIdleInputCapacity1, MetaDataStorageIdleCapacity)
};
class MetaDataStorageIdleInputCapacity2 : public MetaDataStorageIdleCapacity {
    ENGINE_REFLECTED(MetaDataStorageIdleInputCapacity2, MetaDataStorageIdleCapacity)
};
class MetaDataStorageIdleProcessingCapacity1 : public MetaDataStorageIdleCapacity {
    ENGINE_REFLECTED(MetaDataStorageIdleProcessingCapacity1, MetaDataStorageIdleCapacity)
};
class MetaDataStorageIdleProcessingCapacity2 : public MetaDataStorageIdleCapacity {
    ENGINE_REFLECTED(MetaDataStorageIdleProcessingCapacity2, MetaDataStorageIdleCapacity)
};
class MetaDataStorageIdleOutputCapacity1 : public MetaDataStorageIdleCapacity {
    ENGINE_REFLECTED(MetaDataStorageIdleOutputCapacity1, MetaDataStorageIdleCapacity)
};
class MetaDataStorageIdleOutputCapacity2 : public MetaDataStorageIdleCapacity {
    ENGINE_REFLECTED(MetaDataStorageIdleOutputCapacity2, MetaDataStorageIdleCapacity)
};
class MetaDataStorageIdleDeliveryCapacity1 : public MetaDataStorageIdleCapacity {
    ENGINE_REFLECTED(MetaDataStorageIdleDeliveryCapacity1, MetaDataStorageIdleCapacity)
};
class MetaDataStorageIdleDeliveryCapacity2 : public MetaDataStorageIdleCapacity {
    ENGINE_REFLECTED(MetaDataStorageIdleDeliveryCapacity2, MetaDataStorageIdleCapacity)
};
class MetaDataStorageIdleDelivery2Capacity1 : public MetaDataStorageIdleCapacity {
    ENGINE_REFLECTED(MetaDataStorageIdleDelivery2Capacity1, MetaDataStorageIdleCapacity)
};

} // namespace Template
