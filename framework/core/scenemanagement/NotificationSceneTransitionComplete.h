#pragma once

#include <string>
#include <utility>

#include "framework/core/notifications/BaseNotification.h"

namespace Kestrune {

/// Sent by the scene manager when a main scene's loading steps have all finished.
class NotificationSceneTransitionComplete : public NotificationManagement::BaseNotification {
    ENGINE_REFLECTED(NotificationSceneTransitionComplete, NotificationManagement::BaseNotification)
    static void Reflect(::Engine::TypeBuilder<NotificationSceneTransitionComplete>& builder);

public:
    /// The transition from `previousScene` (empty for the first scene) to `loadedScene`.
    NotificationSceneTransitionComplete(std::string previousScene, std::string loadedScene)
        : previousScene_(std::move(previousScene)), loadedScene_(std::move(loadedScene)) {}

    /// The main scene whose loading steps finished before; empty for the first scene.
    const std::string& PreviousScene() const { return previousScene_; }
    /// The main scene that has now finished its loading steps.
    const std::string& LoadedScene() const { return loadedScene_; }

private:
    std::string previousScene_;
    std::string loadedScene_;
};

} // namespace Kestrune
