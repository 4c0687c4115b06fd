#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "engine/lang/Delegate.h"
#include "engine/lang/Reflected.h"
#include "framework/core/notifications/INotificationListenerSimple.h"
#include "framework/core/notifications/NotificationTriggerPredicate.h"

namespace Kestrune::NotificationManagement {

/// Registration of an action guarded by a predicate.
class INotificationListenerPredicate : public INotificationListenerSimple {
    ENGINE_INTERFACES(INotificationListenerSimple);

public:
    using INotificationListenerSimple::Listen;

    /// Registers an action for TNotification that runs when the predicate holds (priority 0).
    template <typename TNotification>
    void Listen(INotificationListener* listener, Engine::Action<TNotification&> action, Engine::Predicate<TNotification&> predicate) {
        Listen<TNotification, TNotification>(listener, std::move(action), std::move(predicate));
    }
    /// Registers an action for TActionNotification whose predicate looks at it as a
    /// TPredicateNotification (a base class of it); priority 0.
    template <typename TActionNotification, typename TPredicateNotification>
    void Listen(INotificationListener* listener, Engine::Action<TActionNotification&> action,
                std::type_identity_t<Engine::Predicate<TPredicateNotification&>> predicate) {
        Listen<TActionNotification>(listener, std::static_pointer_cast<INotificationTrigger<TActionNotification>>(
                                                  std::make_shared<NotificationTriggerPredicate<TActionNotification, TPredicateNotification>>(
                                                      std::move(action), std::move(predicate), 0)));
    }
};

} // namespace Kestrune::NotificationManagement
