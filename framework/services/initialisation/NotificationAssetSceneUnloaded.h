#pragma once

#include <memory>
#include <utility>

#include "framework/core/notifications/BaseNotification.h"
#include "framework/core/scenemanagement/IScene.h"

namespace Kestrune {

/// Sent by a scene initialiser that is being replaced, for the asset scene it had loaded.
class NotificationAssetSceneUnloaded : public NotificationManagement::BaseNotification {
    ENGINE_REFLECTED(NotificationAssetSceneUnloaded, NotificationManagement::BaseNotification)

public:
    /// The notification for the asset scene that goes with the initialiser.
    explicit NotificationAssetSceneUnloaded(std::shared_ptr<SceneManagement::IScene> scene) : unloadedScene_(std::move(scene)) {}

    /// The asset scene that goes with the initialiser.
    const std::shared_ptr<SceneManagement::IScene>& UnloadedScene() const { return unloadedScene_; }

private:
    std::shared_ptr<SceneManagement::IScene> unloadedScene_;
};

} // namespace Kestrune
