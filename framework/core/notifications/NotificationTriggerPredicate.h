#pragma once

#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/lang/Delegate.h"
#include "framework/core/notifications/NotificationTriggerAction.h"

namespace Kestrune::NotificationManagement {

/// A trigger whose action runs only for notifications that pass a predicate; the predicate may
/// look at the notification as a base class of the action's.
template <typename TActionNotification, typename TPredicateNotification>
class NotificationTriggerPredicate : public NotificationTriggerAction<TActionNotification> {
    static_assert(std::is_base_of_v<TPredicateNotification, TActionNotification>,
                  "the action's notification class derives from the predicate's");

public:
    /// Calls `action` at that priority when `predicate` holds.
    NotificationTriggerPredicate(Engine::Action<TActionNotification&> action, Engine::Predicate<TPredicateNotification&> predicate,
                                 int priority)
        : NotificationTriggerAction<TActionNotification>(std::move(action), priority), predicate(std::move(predicate)) {}

    /// Asks the predicate (with the notification as a TPredicateNotification), then runs the action part when it holds.
    void Invoke(INotification& notification) override {
        if (predicate(this->template As<TPredicateNotification>(notification)))
            NotificationTriggerAction<TActionNotification>::Invoke(notification);
    }
    /// This class's Invoke without the virtual call (a subclass keeps the virtual one).
    INotificationTrigger<>::DirectCall GetDirectCall() override {
        if (typeid(*this) != typeid(NotificationTriggerPredicate)) return INotificationTrigger<>::GetDirectCall();
        return {&CallPredicate, this};
    }

protected:
    Engine::Predicate<TPredicateNotification&> predicate;

private:
    static void CallPredicate(void* target, INotification& notification) {
        static_cast<NotificationTriggerPredicate*>(target)->NotificationTriggerPredicate::Invoke(notification);
    }
};

} // namespace Kestrune::NotificationManagement
