#pragma once

#include "framework/core/notifications/INotificationTrigger.h"

namespace Kestrune::NotificationManagement {

/// Base of triggers: keeps the priority given at construction.
template <typename TNotification>
class BaseNotificationTrigger : public INotificationTrigger<TNotification> {
public:
    /// A trigger delivered at that priority.
    explicit BaseNotificationTrigger(int priority) : priority_(priority) {}

    /// The priority given at construction.
    int priority() const override { return priority_; }

protected:
    /// The field `priority`.
    int priority_;
};

} // namespace Kestrune::NotificationManagement
