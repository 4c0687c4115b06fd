#pragma once
// An ornament: bought level by level in one world, it multiplies the output of one upgrade.
#include <cstdint>
#include <string>
#include <vector>
#include "engine/lang/Reflected.h"
#include "template/idle/economy/IdleEnumerations.h"
#include "template/idle/economy/MetaDataStorageNodeIdle.h"

namespace Template {

/// An ornament (see the top of this header).
class MetaDataStorageIdleOrnament : public MetaDataStorageNodeIdle {
    ENGINE_REFLECTED(MetaDataStorageIdleOrnament, MetaDataStorageNodeIdle)
    static void Reflect(Engine::TypeBuilder<MetaDataStorageIdleOrnament>& builder);

public:
    /// One ornament level.
    class Upgrade {
    public:
        /// Price of the step from this level to the next.
        double cost = 0;
        /// Factor on the modified upgrade while the ornament is at this level.
        double modifyMultiplier = 0;

        static void Reflect(Engine::TypeBuilder<Upgrade>& builder);
    };

    /// id, " on world " and world + 1.
    std::string GetDisplayName(int index, const std::vector<Engine::Ref<Kestrune::DataStorageNode>>& nodeList) const override;

    /// The ornament's identifier (with world, the key of its saved level).
    std::string id;
    /// Player level at which it becomes available.
    std::int32_t unlockLevel = 0;
    /// Index of the world it belongs to.
    std::int32_t world = 0;
    /// The upgrade whose output it multiplies.
    IdleUpgrade modify = IdleUpgrade::InputRate;
    /// One entry per ornament level.
    std::vector<Upgrade> upgradeList;
};

} // namespace Template
