#pragma once
// Managers, managed objects and notification objects do not keep registrations themselves: they
// hand every listening and triggering call to another IListenAndNotify (a notification manager or
// their owning manager). This base is that hand-over. TForwarder derives from it (in the place of
// IListenAndNotify, so layout and virtual slots stay those of the interface) and provides
//     NotificationManagement::IListenAndNotify& ListenAndNotifyTarget() const;
// which dereferences its target, throwing as that target's Ref does when there is none; a private
// one needs `friend class NotificationManagement::ListenAndNotifyForwarder<TForwarder>;`.

#include <memory>
#include <utility>

#include "framework/core/notifications/IListenAndNotify.h"
#include "framework/core/notifications/NotificationClass.h"

namespace Kestrune::NotificationManagement {

/// An IListenAndNotify whose operations all go to TForwarder's ListenAndNotifyTarget().
template <typename TForwarder>
class ListenAndNotifyForwarder : public IListenAndNotify {
public:
    /// Forwarded to the target.
    bool IsListeningForType(NotificationClass::Id notificationType, INotificationListener* listener) override {
        return Target().IsListeningForType(notificationType, listener);
    }
    void StopListenerForType(NotificationClass::Id notificationType, INotificationListener* listener) override {
        Target().StopListenerForType(notificationType, listener);
    }
    void ListenForType(NotificationClass::Id notificationType, INotificationListener* listener,
                       std::shared_ptr<INotificationTrigger<>> trigger) override {
        Target().ListenForType(notificationType, listener, std::move(trigger));
    }
    void StopListenerForAllTypes(INotificationListener* listener) override { Target().StopListenerForAllTypes(listener); }
    void TriggerNotification(INotification& notification) override { Target().TriggerNotification(notification); }

private:
    IListenAndNotify& Target() const { return static_cast<const TForwarder&>(*this).ListenAndNotifyTarget(); }
};

} // namespace Kestrune::NotificationManagement
