/*
 * Registers asset management's one notification class; the interface IAssetManagerHandle is not
 * registered here.
 */
#include "engine/lang/Registry.h"
#include "framework/core/CoreTypeLists.h"
#include "framework/core/assetmanagement/NotificationDownloadOfAssetBundlesFailed.h"

namespace Kestrune {

void RegisterAssetManagementTypes(Engine::Registry& registry) {
    registry.Class<AssetManagement::NotificationDownloadOfAssetBundlesFailed>();
}

} // namespace Kestrune
