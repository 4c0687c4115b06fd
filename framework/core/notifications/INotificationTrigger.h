#pragma once

#include "framework/core/notifications/INotification.h"
#include "framework/core/notifications/NotificationClass.h"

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

    /// Invoke for notifications of exactly one class C, as a plain function that takes the
    /// notification already as a C: `function` is a `void (*)(const void* target, C&)` stored
    /// erased, and is cast back to that type before a call. Null when there is none.
    struct TypedCall {
        void (*function)() = nullptr;
        const void* target = nullptr;
    };
    /// The typed call for notifications of exactly the class `notificationType`, which a pass that
    /// knows that class calls in place of the direct call (one indirect call less). Taken once, at
    /// registration; none by default, so only trigger classes that can skip Invoke offer one.
    virtual TypedCall GetTypedCall(NotificationClass::Id notificationType) {
        static_cast<void>(notificationType);
        return {};
    }

private:
    static void InvokeVirtual(void* target, INotification& notification) {
        static_cast<INotificationTrigger*>(target)->Invoke(notification);
    }
};

/// A reaction registered under the class TNotification.
template <typename TNotification>
class INotificationTrigger : public INotificationTrigger<> {};

} // namespace Kestrune::NotificationManagement
