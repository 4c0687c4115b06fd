#pragma once

#include "framework/core/notifications/INotification.h"

namespace Kestrune::NotificationManagement {

/// What can trigger notifications. Implementers override TriggerNotification; the public
/// Trigger forms stay visible in every implementer because they are never redeclared.
class INotifier {
public:
    virtual ~INotifier() = default;

    /// Delivers the notification synchronously to the listeners of its exact class.
    void Trigger(INotification& notification) { TriggerNotification(notification); }
    /// The same for a notification made for this call.
    void Trigger(INotification&& notification) { TriggerNotification(notification); }

    /// The one virtual delivery behind both Trigger forms.
    virtual void TriggerNotification(INotification& notification) = 0;
};

} // namespace Kestrune::NotificationManagement
