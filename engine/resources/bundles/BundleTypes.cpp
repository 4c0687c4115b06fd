#include "engine/resources/bundles/BundleTypes.h"

#include "engine/lang/Registry.h"
#include "engine/resources/bundles/AssetBundle.h"
#include "engine/resources/bundles/AssetBundleManifest.h"
#include "engine/resources/bundles/AssetBundleRequest.h"

namespace Engine {

void AssetBundleRequest::Reflect(TypeBuilder<AssetBundleRequest>& builder) {
    builder.Property("asset", &AssetBundleRequest::asset);
}

void RegisterBundleTypes(Registry& registry) {
    // Made only from bundle bytes, never by class name from a data file.
    registry.Class<AssetBundle>().NoDefaultConstructor();
    registry.Class<AssetBundleManifest>();
    registry.Class<AssetBundleRequest>();
}

} // namespace Engine
