/*
 * Enters the asset mapping types in the engine's registry and tells reflection about the storage
 * type's asset field. Entry is the one type here that gets attributes: it is marked opt-in, and
 * its name is offered as a property read through a lambda. The other types are entered bare.
 */
#include "engine/lang/Registry.h"
#include "framework/core/json/SerialiseNameAttribute.h"
#include "framework/core/json/SerialiseOptInAttribute.h"
#include "framework/services/ServicesTypeLists.h"
#include "framework/services/utilities/assetmanagement/AssetMapping.h"
#include "framework/services/utilities/assetmanagement/AssetMappingQuery.h"
#include "framework/services/utilities/assetmanagement/AssetMappingStorage.h"

namespace Kestrune {

using Utilities::AssetManagement::AssetMappingStorage;

// Reflection knows the field by the string, not by the member, so renaming the C++ member alone
// leaves the reflected name as it is.
void AssetMappingStorage::Reflect(Engine::TypeBuilder<AssetMappingStorage>& builder) {
    builder.Field("asset", &AssetMappingStorage::asset);
}

void RegisterAssetMappingTypes(Engine::Registry& registry) {
    using namespace Utilities::AssetManagement;
    registry.Class<AssetMapping>();
    // Entries are opt-in: only "Name" (and a parameter's "Values") belong to their JSON.
    registry.Class<AssetMapping::Entry>()
        .With<SerialiseOptInAttribute>()
        .Property<std::string>("Name", [](const AssetMapping::Entry& entry) { return entry.Name(); })
        .With<SerialiseNameAttribute>("Name");
    registry.Class<AssetMapping::Parameter>();
    registry.Class<AssetMapping::Asset>();
    registry.Class<AssetMapping::Alias>();
    registry.Class<AssetMappingQuery>();
    registry.Class<AssetMappingStorage>();
}

} // namespace Kestrune
