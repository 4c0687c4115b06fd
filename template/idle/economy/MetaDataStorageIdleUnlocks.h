#pragma once
// An unlock offer: a world or an ornament offered to the player at chosen levels.
#include <cstdint>
#include <string>
#include <vector>
#include "engine/lang/Reflected.h"
#include "template/idle/economy/MetaDataStorageNodeIdle.h"

namespace Template {

/// An unlock offer (see the top of this header).
class MetaDataStorageIdleUnlocks : public MetaDataStorageNodeIdle {
    ENGINE_REFLECTED(MetaDataStorageIdleUnlocks, MetaDataStorageNodeIdle)
    static void Reflect(Engine::TypeBuilder<MetaDataStorageIdleUnlocks>& builder);

public:
    /// What is offered.
    enum class UnlocksType : std::int32_t { World = 0, Ornament = 1 };

    /// The type's name.
    std::string GetDisplayName(int index, const std::vector<Engine::Ref<Kestrune::DataStorageNode>>& nodeList) const override;
    /// Whether the offer may be made at the player level: any level for an interval of 0 (or less),
    /// else the levels where level modulo levelInterval equals levelInterval - 1.
    bool OffersAtLevel(std::int32_t level) const;

    UnlocksType type = UnlocksType::World;
    /// Seconds after the offer during which no further unlock offer is made.
    std::int32_t lockout = 0;
    /// 0 offers at any level.
    std::int32_t levelInterval = 0;
};

std::string ToString(MetaDataStorageIdleUnlocks::UnlocksType value);

} // namespace Template
