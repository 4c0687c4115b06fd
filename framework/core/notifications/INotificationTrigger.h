#pragma once

#include "framework/core/notifications/INotification.h"

namespace Kestrune::NotificationManagement {

/// A registered reaction to notifications: `INotificationTrigger<>` is the untyped one the
/// manager keeps, `INotificationTrigger<TNotification>` fixes the class it is registered under.
template <typename TNotification = void>
class INotificationTrigger;

/// A reaction with a delivery priority (higher first).
template <>
class INotificationTrigger<void> {
public:
    /// Invoke as a plain function and the object it runs on, which the manager's delivery pass
    /// calls without a virtual dispatch.
    struct DirectCall {
        void (*function)(void* target, INotification& notification);
        void* target;
    };

    virtual ~INotificationTrigger() = default;

    /// The delivery priority; higher priorities are delivered first.
    virtual int priority() const = 0;
    /// Reacts to one notification.
    virtual void Invoke(INotification& notification) = 0;
    /// How the delivery pass calls Invoke; taken once, at registration. The default goes through
    /// the virtual Invoke, so a trigger class only overrides this for a call of its own Invoke.
    virtual DirectCall GetDirectCall() { return {&InvokeVirtual, static_cast<INotificationTrigger*>(this)}; }

private:
    static void InvokeVirtual(void* target, INotification& notification) {
        static_cast<INotificationTrigger*>(target)->Invoke(notification);
    }
};

/// A reaction registered under the class TNotification.
template <typename TNotification>
class INotificationTrigger : public INotificationTrigger<> {};

} // namespace Kestrune::NotificationManagement
