/*
 * Labels upgrade levels by their list position and registers the fields of the shared base and of
 * the rate, capacity and product kinds.
 */
#include "template/idle/economy/MetaDataStorageIdleUpgrade.h"

#include "engine/lang/Registry.h"
#include "engine/lang/Text.h"

namespace Template {

std::string MetaDataStorageIdleUpgrade::GetDisplayName(int index, const std::vector<Engine::Ref<Kestrune::DataStorageNode>>&) const {
    // The index is printed without adding one, so the first node reads "Level 0", in step with the
    // level it describes.
    return "Level " + Engine::Text::ToString(index);
}

void MetaDataStorageIdleUpgrade::Reflect(Engine::TypeBuilder<MetaDataStorageIdleUpgrade>& builder) {
    builder.Field("cost", &MetaDataStorageIdleUpgrade::cost);
    builder.Field("display", &MetaDataStorageIdleUpgrade::display);
    builder.Field("displayName", &MetaDataStorageIdleUpgrade::displayName);
}

void MetaDataStorageIdleRate::Reflect(Engine::TypeBuilder<MetaDataStorageIdleRate>& builder) {
    // Only the field this class adds is named here; cost, display and displayName belong to the
    // base class's registration.
    builder.Field("multiplier", &MetaDataStorageIdleRate::multiplier);
}

void MetaDataStorageIdleCapacity::Reflect(Engine::TypeBuilder<MetaDataStorageIdleCapacity>& builder) {
    builder.Field("amount", &MetaDataStorageIdleCapacity::amount);
}

void MetaDataStorageIdleProduct::Reflect(Engine::TypeBuilder<MetaDataStorageIdleProduct>& builder) {
    builder.Field("value", &MetaDataStorageIdleProduct::value);
}

void MetaDataStorageIdleProductBus::Reflect(Engine::TypeBuilder<MetaDataStorageIdleProductBus>& builder) {
    // This value is a separate member from the one in MetaDataStorageIdleProduct, so changing one
    // leaves the other alone.
    builder.Field("value", &MetaDataStorageIdleProductBus::value);
}

} // namespace Template
