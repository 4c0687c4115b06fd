#pragma once
// The listening interfaces build on each other: Simple (trigger and action forms, removal of a
// listener), Predicate (forms with a predicate), Complete (per-class test and removal). The generic
// forms are templates that reach a few type-erased virtual operations keyed by the notification
// class (its NotificationClass id); implementers override only those, under names of
// their own, so the templates are never hidden in a derived class.

#include <memory>
#include <type_traits>
#include <utility>

#include "engine/lang/Delegate.h"
#include "engine/lang/Reflected.h"
#include "framework/core/notifications/INotification.h"
#include "framework/core/notifications/INotificationListener.h"
#include "framework/core/notifications/NotificationClass.h"
#include "framework/core/notifications/INotificationTrigger.h"
#include "framework/core/notifications/NotificationTriggerAction.h"

namespace Kestrune::NotificationManagement {

/// Registration with a trigger or an action, and removal of all of a listener's registrations.
class INotificationListenerSimple : public virtual INotificationListener {
    ENGINE_INTERFACES(INotificationListener);

public:
    /// Registers the listener's trigger for the class TNotification.
    template <typename TNotification>
    void Listen(INotificationListener* listener, std::shared_ptr<INotificationTrigger<TNotification>> trigger) {
        static_assert(std::is_base_of_v<INotification, TNotification>, "notifications implement INotification");
        ListenForType(NotificationClass::Of<TNotification>(), listener, std::move(trigger));
    }
    /// Registers an action for the class TNotification at priority 0.
    template <typename TNotification>
    void Listen(INotificationListener* listener, Engine::Action<TNotification&> action) {
        Listen<TNotification>(listener, std::make_shared<NotificationTriggerAction<TNotification>>(std::move(action), 0));
    }
    /// Removes every registration of the listener.
    void StopListener(INotificationListener* listener) { StopListenerForAllTypes(listener); }

    /// The type-erased registration behind every Listen form.
    virtual void ListenForType(NotificationClass::Id notificationType, INotificationListener* listener,
                               std::shared_ptr<INotificationTrigger<>> trigger) = 0;
    /// The type-erased StopListener(listener).
    virtual void StopListenerForAllTypes(INotificationListener* listener) = 0;
};

} // namespace Kestrune::NotificationManagement
