#pragma once

#include "framework/core/notifications/BaseNotification.h"

namespace Kestrune {

/// Sent by the scene manager when the scene's load step has reported that everything has loaded.
class NotificationLoadSceneAssetsComplete : public NotificationManagement::BaseNotification {
    ENGINE_REFLECTED(NotificationLoadSceneAssetsComplete, NotificationManagement::BaseNotification)

public:
    NotificationLoadSceneAssetsComplete() = default;
};

} // namespace Kestrune
