#pragma once

#include "framework/core/notifications/BaseNotification.h"

namespace Kestrune {

/// Sent by the scene manager just before it runs the scene's load step.
class NotificationBeforeLoadSceneAssets : public NotificationManagement::BaseNotification {
    ENGINE_REFLECTED(NotificationBeforeLoadSceneAssets, NotificationManagement::BaseNotification)

public:
    NotificationBeforeLoadSceneAssets() = default;
};

} // namespace Kestrune
