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
    virtual ~INotificationTrigger() = default;

    /// The delivery priority; higher priorities are delivered first.
    virtual int priority() const = 0;
    /// Reacts to one notification.
    virtual void Invoke(INotification& notification) = 0;
};

/// A reaction registered under the class TNotification.
template <typename TNotification>
class INotificationTrigger : public INotificationTrigger<> {};

} // namespace Kestrune::NotificationManagement
