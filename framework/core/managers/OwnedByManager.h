#pragma once
// What a behaviour, a data object and a plain object owned by one manager of class TManager (a
// Manager) have in common: the owner, recorded once by OnInitialise; the owner's initialiser; and
// listening and triggering through the owner. In each owned kind's base list it takes the place of
// C#'s IManaged<TManager> and IListenAndNotify, in that order. Each owned kind adds how it shuts
// down, is disposed and is released when the engine destroys it, using the steps below in its own
// order.

#include "engine/lang/Exception.h"
#include "engine/object/Ref.h"
#include "framework/core/managers/IManaged.h"
#include "framework/core/notifications/IListenAndNotify.h"
#include "framework/core/notifications/ListenAndNotifyForwarder.h"

namespace Kestrune {

class Initialiser;

/// The owner side of a managed object (see the top of this header).
template <typename TManager>
class OwnedByManager : public IManaged<TManager>, public NotificationManagement::ListenAndNotifyForwarder<OwnedByManager<TManager>> {
public:
    /// The owner; empty before OnInitialise, after OnShutdown and once the engine destroyed it.
    Engine::Ref<TManager> Manager() const override { return manager_; }
    /// Records the owner. InvalidOperationException ("Object has already been registered with a
    /// manager") when a live owner is set.
    void OnInitialise(TManager* ownerManager) override {
        if (manager_) throw Engine::InvalidOperationException("Object has already been registered with a manager");
        manager_ = Engine::Ref<TManager>(ownerManager);
    }
    /// The owner's initialiser, or empty.
    Engine::Ref<Kestrune::Initialiser> Initialiser() const override {
        return manager_ ? manager_->Initialiser() : Engine::Ref<Kestrune::Initialiser>();
    }

protected:
    /// Removes the object's registrations; nothing once the owner or its notifications are gone.
    void StopListeningThroughOwner() {
        if (manager_ && manager_->notificationManager()) this->StopListener(this);
    }
    /// Forgets the owner.
    void ForgetOwner() { manager_ = nullptr; }
    /// Has a live owner release (and so dispose) the object.
    void ReleaseFromOwner() {
        if (TManager* owner = manager_.TryGet()) owner->ReleaseManagedObject(this);
    }

private:
    friend class NotificationManagement::ListenAndNotifyForwarder<OwnedByManager>;

    /// The owner, to which listening and triggering go (NullReferenceException without one).
    NotificationManagement::IListenAndNotify& ListenAndNotifyTarget() const { return *manager_; }

    /// The field `Manager`: the owner.
    Engine::Ref<TManager> manager_;
};

} // namespace Kestrune
