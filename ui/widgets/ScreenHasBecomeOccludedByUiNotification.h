#pragma once

#include "engine/lang/Reflected.h"
#include "framework/core/notifications/INotification.h"

namespace Kestrune::Ui {

/// Sent after a frame in which opaque UI began to cover part of the screen.
class ScreenHasBecomeOccludedByUiNotification : public NotificationManagement::INotification {
    ENGINE_INTERFACES(NotificationManagement::INotification);
};

} // namespace Kestrune::Ui
