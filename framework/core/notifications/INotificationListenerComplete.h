#pragma once


#include "engine/lang/Reflected.h"
#include "framework/core/notifications/INotificationListenerPredicate.h"
#include "framework/core/notifications/NotificationClass.h"

namespace Kestrune::NotificationManagement {

/// Per-class test and removal of a listener's registration.
class INotificationListenerComplete : public INotificationListenerPredicate {
    ENGINE_INTERFACES(INotificationListenerPredicate);

public:
    using INotificationListenerSimple::StopListener;

    /// Whether the listener is registered for the class TNotification.
    template <typename TNotification>
    bool IsListening(INotificationListener* listener) {
        return IsListeningForType(NotificationClass::Of<TNotification>(), listener);
    }
    /// Removes the listener's registration for the class TNotification, when it has one.
    template <typename TNotification>
    void StopListener(INotificationListener* listener) {
        StopListenerForType(NotificationClass::Of<TNotification>(), listener);
    }

    /// The type-erased IsListening<TNotification>.
    virtual bool IsListeningForType(NotificationClass::Id notificationType, INotificationListener* listener) = 0;
    /// The type-erased StopListener<TNotification>.
    virtual void StopListenerForType(NotificationClass::Id notificationType, INotificationListener* listener) = 0;
};

} // namespace Kestrune::NotificationManagement
