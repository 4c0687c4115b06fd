#pragma once

#include "engine/lang/Reflected.h"
#include "framework/core/notifications/INotificationListenerComplete.h"
#include "framework/core/notifications/INotifier.h"

namespace Kestrune::NotificationManagement {

/// The complete listening interface plus triggering: what the notification manager offers and
/// what managers, managed objects and notification objects forward to it.
class IListenAndNotify : public INotificationListenerComplete, public INotifier {
    ENGINE_INTERFACES(INotificationListenerComplete, INotifier);
};

} // namespace Kestrune::NotificationManagement
