/*
 * Labels an experience level and works out what its level-up pays.
 */
#include "template/idle/economy/MetaDataStorageIdleLevelUp.h"

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "engine/lang/Text.h"
#include <cmath>
#include <limits>

namespace Template {

std::string MetaDataStorageIdleLevelUp::GetDisplayName(int index, const std::vector<Engine::Ref<Kestrune::DataStorageNode>>&) const {
    // The index is widened to 64 bits first, so adding 1 cannot overflow even at the largest int.
    return "Lv " + Engine::Text::ToString(static_cast<std::int64_t>(index) + 1) + " @ XP " + Engine::Text::ToString(xp) + " $" +
           Engine::Text::ToString(reward);
}

double MetaDataStorageIdleLevelUp::RewardFor(double yield, std::int32_t levelUpValueTime) const {
    // A fixed reward returns before the yield is looked at, so a yield that is not a number throws
    // only when it would be used.
    if (reward > 0) return reward;
    if (std::isnan(yield)) throw Engine::ArgumentException("The yield is not a number", "yield");
    // With reward 0, a yield of 2.5 and a time of 60, this pays 150.
    const double paid = yield * levelUpValueTime;
    // A yield too large to multiply is capped rather than paid as an infinity.
    if (std::isinf(paid)) return paid > 0 ? std::numeric_limits<double>::max() : std::numeric_limits<double>::lowest();
    return paid;
}

void MetaDataStorageIdleLevelUp::Reflect(Engine::TypeBuilder<MetaDataStorageIdleLevelUp>& builder) {
    builder.Field("xp", &MetaDataStorageIdleLevelUp::xp);
    builder.Field("reward", &MetaDataStorageIdleLevelUp::reward);
}

} // namespace Template
