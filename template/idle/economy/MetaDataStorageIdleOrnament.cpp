/*
 * Labels an ornament with its id and world, and registers its fields and those of its upgrade
 * steps.
 */
#include "template/idle/economy/MetaDataStorageIdleOrnament.h"

#include "engine/lang/Registry.h"
#include "engine/lang/Text.h"

namespace Template {

std::string MetaDataStorageIdleOrnament::GetDisplayName(int, const std::vector<Engine::Ref<Kestrune::DataStorageNode>>&) const {
    // The stored world counts from 0 and the label from 1, so world 0 reads "world 1"; widening
    // before the addition avoids overflow.
    return id + " on world " + Engine::Text::ToString(static_cast<std::int64_t>(world) + 1);
}

// Upgrade is registered separately because upgradeList below holds the ornament's upgrades.
void MetaDataStorageIdleOrnament::Upgrade::Reflect(Engine::TypeBuilder<MetaDataStorageIdleOrnament::Upgrade>& builder) {
    builder.Field("cost", &MetaDataStorageIdleOrnament::Upgrade::cost);
    builder.Field("modifyMultiplier", &MetaDataStorageIdleOrnament::Upgrade::modifyMultiplier);
}

void MetaDataStorageIdleOrnament::Reflect(Engine::TypeBuilder<MetaDataStorageIdleOrnament>& builder) {
    builder.Field("id", &MetaDataStorageIdleOrnament::id);
    builder.Field("unlockLevel", &MetaDataStorageIdleOrnament::unlockLevel);
    builder.Field("world", &MetaDataStorageIdleOrnament::world);
    builder.Field("modify", &MetaDataStorageIdleOrnament::modify);
    builder.Field("upgradeList", &MetaDataStorageIdleOrnament::upgradeList);
}

} // namespace Template
