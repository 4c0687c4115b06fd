#pragma once

#include <typeinfo>
#include <utility>

#include "engine/lang/Delegate.h"
#include "engine/lang/Exception.h"
#include "framework/core/notifications/BaseNotificationTrigger.h"

namespace Kestrune::NotificationManagement {

/// A trigger that calls an action with the notification.
template <typename TActionNotification>
class NotificationTriggerAction : public BaseNotificationTrigger<TActionNotification> {
public:
    /// Calls `action` at that priority.
    NotificationTriggerAction(Engine::Action<TActionNotification&> action, int priority)
        : BaseNotificationTrigger<TActionNotification>(priority), action(std::move(action)) {}

    /// Calls the action with the notification as a TActionNotification (InvalidCastException when it is not one).
    void Invoke(INotification& notification) override { action(As<TActionNotification>(notification)); }
    /// This class's Invoke without the virtual call; a subclass keeps the virtual one, since it may
    /// override Invoke.
    INotificationTrigger<>::DirectCall GetDirectCall() override {
        if (typeid(*this) != typeid(NotificationTriggerAction)) return INotificationTrigger<>::GetDirectCall();
        return {&CallAction, this};
    }
    /// The action's own call, for notifications of exactly TActionNotification: the cast of
    /// Invoke is then known to hold, and the delegate is its only work. None for a subclass (as
    /// for GetDirectCall) or when the notification class is another.
    INotificationTrigger<>::TypedCall GetTypedCall(NotificationClass::Id notificationType) override {
        if constexpr (requires(INotification& notification) { static_cast<TActionNotification&>(notification); }) {
            if (typeid(*this) == typeid(NotificationTriggerAction) && notificationType == NotificationClass::Of<TActionNotification>()) {
                const typename Engine::Action<TActionNotification&>::DirectCall call = action.GetDirectCall();
                return {reinterpret_cast<void (*)()>(call.function), call.target};
            }
        }
        return {};
    }

protected:
    /// The notification as a T; InvalidCastException when it is not one.
    template <typename T>
    static T& As(INotification& notification) {
        // Delivery is by exact class, so the notification is nearly always a T itself; the check for
        // that stays small enough for the delivery pass to go straight on to the delegate.
        if constexpr (requires { static_cast<T&>(notification); })
            if (&typeid(notification) == &typeid(T)) [[likely]]
                return static_cast<T&>(notification);
        return AsOther<T>(notification);
    }

    Engine::Action<TActionNotification&> action;

private:
    // The rest of As: the same class by another type_info, a subclass, or an invalid cast.
    template <typename T>
    [[gnu::noinline]] static T& AsOther(INotification& notification) {
        if constexpr (requires { static_cast<T&>(notification); })
            if (typeid(notification) == typeid(T)) return static_cast<T&>(notification);
        T* typed = dynamic_cast<T*>(&notification);
        if (typed == nullptr) throw Engine::InvalidCastException();
        return *typed;
    }

    static void CallAction(void* target, INotification& notification) {
        static_cast<NotificationTriggerAction*>(target)->NotificationTriggerAction::Invoke(notification);
    }
};

} // namespace Kestrune::NotificationManagement
