#pragma once

#include <memory>
#include <utility>

#include "engine/lang/Reflected.h"
#include "framework/core/notifications/INotification.h"
#include "framework/core/scenemanagement/IScene.h"

namespace Kestrune::SceneManagement {

/// Sent by the scene manager when a scene it loads has arrived (main scene or additive scene).
class SceneLoadedNotification : public NotificationManagement::INotification {
    ENGINE_INTERFACES(NotificationManagement::INotification);

public:
    /// The notification of `loadedScene`.
    explicit SceneLoadedNotification(std::shared_ptr<IScene> loadedScene) : scene(std::move(loadedScene)) {}

    /// The scene that arrived.
    const std::shared_ptr<IScene> scene;
};

} // namespace Kestrune::SceneManagement
