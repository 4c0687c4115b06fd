#pragma once

#include <memory>
#include <utility>

#include "framework/core/notifications/BaseNotification.h"
#include "framework/core/scenemanagement/IScene.h"

namespace Kestrune {

/// Sent by a scene initialiser when its asset scene has arrived and every manager has been told.
class NotificationAssetSceneLoaded : public NotificationManagement::BaseNotification {
    ENGINE_REFLECTED(NotificationAssetSceneLoaded, NotificationManagement::BaseNotification)

public:
    /// The notification for the asset scene that arrived.
    explicit NotificationAssetSceneLoaded(std::shared_ptr<SceneManagement::IScene> scene) : loadedScene(std::move(scene)) {}

    /// The asset scene that arrived.
    const std::shared_ptr<SceneManagement::IScene> loadedScene;
};

} // namespace Kestrune
