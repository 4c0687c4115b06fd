#pragma once

namespace Kestrune::NotificationManagement {

/// Marker of listener objects: the key under which registrations are stored and removed. The
/// listening interfaces and every implementer derive from it virtually, so an object that is a
/// listener through several paths is one key.
class INotificationListener {
public:
    virtual ~INotificationListener() = default;
};

} // namespace Kestrune::NotificationManagement
