/*
 * Decides at which player levels an unlock offer may be made, and labels the offer by its type.
 */
#include "template/idle/economy/MetaDataStorageIdleUnlocks.h"

#include "engine/lang/Registry.h"
#include "engine/lang/Text.h"

namespace Template {

std::string MetaDataStorageIdleUnlocks::GetDisplayName(int, const std::vector<Engine::Ref<Kestrune::DataStorageNode>>&) const { return Template::ToString(type); }

bool MetaDataStorageIdleUnlocks::OffersAtLevel(std::int32_t level) const {
    // A negative interval would make no level qualify (or divide oddly): treated as no interval.
    if (levelInterval <= 0) return true;
    // With an interval of 5, levels 4, 9 and 14 qualify; with 1, every level does, as the
    // remainder is 0. A negative level leaves a remainder of zero or less, so it qualifies only
    // for an interval of 1.
    return level % levelInterval == levelInterval - 1;
}

std::string ToString(MetaDataStorageIdleUnlocks::UnlocksType value) {
    switch (value) {
    case MetaDataStorageIdleUnlocks::UnlocksType::World: return "World";
    case MetaDataStorageIdleUnlocks::UnlocksType::Ornament: return "Ornament";
    }
    // A value with no case above is returned as its number.
    return Engine::Text::ToString(static_cast<std::int32_t>(value));
}

void MetaDataStorageIdleUnlocks::Reflect(Engine::TypeBuilder<MetaDataStorageIdleUnlocks>& builder) {
    builder.Field("type", &MetaDataStorageIdleUnlocks::type);
    builder.Field("lockout", &MetaDataStorageIdleUnlocks::lockout);
    builder.Field("levelInterval", &MetaDataStorageIdleUnlocks::levelInterval);
}

} // namespace Template
