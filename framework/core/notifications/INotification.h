#pragma once

namespace Kestrune::NotificationManagement {

/// Marker of notification objects: what a notifier triggers and listeners receive, delivered by
/// the object's exact run-time class.
class INotification {
public:
    virtual ~INotification() = default;
};

} // namespace Kestrune::NotificationManagement
