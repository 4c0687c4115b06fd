#include "engine/resources/bundles/BundleTypes.h"

#include "engine/lang/Registry.h"
#include "engine/resources/bundles/AssetBundle.h"
#include "engine/resources/bundles/AssetBundleManifest.h"
#include "engine/resources/bundles/AssetBundleRequest.h"

namespace Engine {

void RegisterBundleTypes(Registry& registry) {
    // Made only from bundle bytes, never by class name from a data file.
    registry.Class<AssetBundle>("Engine.AssetBundle").NoDefaultConstructor();
    registry.Class<AssetBundleManifest>("Engine.AssetBundleManifest");
    registry.Class<AssetBundleRequest>("Engine.AssetBundleRequest").Property("asset", &AssetBundleRequest::asset);
}

} // namespace Engine
