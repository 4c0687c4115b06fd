#pragma once

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "framework/core/managers/BaseManager.h"
#include "framework/core/notifications/ListenAndNotifyForwarder.h"

namespace Kestrune {

namespace NotificationManagement {
class NotificationManager;
} // namespace NotificationManagement

/// The base of nearly every manager: a BaseManager whose listening and triggering forward to its
/// initialiser's NotificationManager (which exists from the start of the initialiser's OnInitialise).
class Manager : public BaseManager, public NotificationManagement::ListenAndNotifyForwarder<Manager> {
    ENGINE_COMPONENT(Manager, BaseManager)
    ENGINE_INTERFACES(NotificationManagement::IListenAndNotify);

public:
    Manager();
    ~Manager() override;

    /// The initialiser's notification manager; empty without an initialiser.
    Engine::Ref<NotificationManagement::NotificationManager> notificationManager() const;

protected:
    /// Removes the manager's own registrations, then the BaseManager shutdown.
    void OnShutdown() override;

private:
    friend class NotificationManagement::ListenAndNotifyForwarder<Manager>;

    /// The notification manager, to which listening and triggering go (NullReferenceException
    /// without one).
    NotificationManagement::IListenAndNotify& ListenAndNotifyTarget() const;
};

} // namespace Kestrune
