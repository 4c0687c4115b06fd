#pragma once

#include <memory>
#include <utility>

#include "framework/core/assetmanagement/IAssetManagerHandle.h"
#include "framework/core/notifications/BaseNotification.h"

namespace Kestrune {

/// Sent by a scene initialiser once every manager has added its loads under the scene's parent handle.
class NotificationLoadSceneAssets : public NotificationManagement::BaseNotification {
    ENGINE_REFLECTED(NotificationLoadSceneAssets, NotificationManagement::BaseNotification)

public:
    /// The notification for the scene's parent handle.
    explicit NotificationLoadSceneAssets(std::shared_ptr<AssetManagement::IAssetManagerHandle> parentHandle)
        : parentHandle_(std::move(parentHandle)) {}

    /// The handle under which the scene's loads are gathered; further loads may still join it.
    const std::shared_ptr<AssetManagement::IAssetManagerHandle>& ParentHandle() const { return parentHandle_; }

private:
    std::shared_ptr<AssetManagement::IAssetManagerHandle> parentHandle_;
};

} // namespace Kestrune
