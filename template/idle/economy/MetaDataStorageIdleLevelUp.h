#pragma once
// One experience level, in level order: the highest level is the list's count minus one.
#include <cstdint>
#include <string>
#include <vector>
#include "engine/lang/Reflected.h"
#include "template/idle/economy/MetaDataStorageNodeIdle.h"

namespace Template {

/// One experience level (see the top of this header).
class MetaDataStorageIdleLevelUp : public MetaDataStorageNodeIdle {
    ENGINE_REFLECTED(MetaDataStorageIdleLevelUp, MetaDataStorageNodeIdle)
    static void Reflect(Engine::TypeBuilder<MetaDataStorageIdleLevelUp>& builder);

public:
    /// "Lv " and index + 1, " @ XP ", xp, " $" and reward.
    std::string GetDisplayName(int index, const std::vector<Engine::Ref<Kestrune::DataStorageNode>>& nodeList) const override;
    /// The soft currency the level-up pays: reward when it is greater than 0, else the yield times
    /// the globals' levelUpValueTime, capped at the largest finite amount; a yield that is not a
    /// number is refused with an argument error.
    double RewardFor(double yield, std::int32_t levelUpValueTime) const;

    /// Experience needed, while at this level, for the level-up to the next.
    std::int32_t xp = 0;
    /// Soft-currency reward of the level-up; not greater than 0 pays the yield instead.
    double reward = 0;
};

} // namespace Template
