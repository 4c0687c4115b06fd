#pragma once
// A state that listens for and triggers notifications through the scene's notification manager,
// with itself as the listener. Leaving it (Exit) and disposing it both end all its listenings, so
// it hears nothing while it is not the current state.

#include <memory>
#include <type_traits>

#include "engine/object/Ref.h"
#include "framework/core/initialisation/IInitialiser.h"
#include "framework/core/notifications/ListenAndNotifyForwarder.h"
#include "framework/core/notifications/NotificationManager.h"
#include "framework/core/statemanagement/BaseState.h"

namespace Kestrune::StateManagement {

/// A state that listens while it is current (see the top of this header).
class BaseNotificationState : public BaseState, public NotificationManagement::ListenAndNotifyForwarder<BaseNotificationState> {
    ENGINE_REFLECTED(BaseNotificationState, BaseState)
    ENGINE_INTERFACES(NotificationManagement::IListenAndNotify);

public:
    /// Set up with the initialiser (BaseNotificationState::Setup; being in a constructor, the call
    /// does not reach an override).
    explicit BaseNotificationState(const Engine::Ref<IInitialiser>& initialiser);

    /// Ends every listening of this state, then the base Exit.
    void Exit() override;
    /// Ends every listening of this state.
    void Dispose() override;

    /// Takes the initialiser's notification manager and keeps the initialiser.
    virtual void Setup(const Engine::Ref<IInitialiser>& initialiser);

    /// A new TState through its public constructor taking the initialiser.
    template <typename TState>
        requires std::is_base_of_v<BaseNotificationState, TState> && std::is_constructible_v<TState, const Engine::Ref<IInitialiser>&>
    static std::shared_ptr<TState> Create(const Engine::Ref<IInitialiser>& initialiser) {
        return std::make_shared<TState>(initialiser);
    }

protected:
    /// The initialiser's notification manager, taken at Setup.
    Engine::Ref<NotificationManagement::NotificationManager> notificationManager;
    /// The scene's initialiser.
    Engine::Ref<IInitialiser> initialiser;

private:
    friend class NotificationManagement::ListenAndNotifyForwarder<BaseNotificationState>;

    /// NullReferenceException once the notification manager is gone.
    NotificationManagement::IListenAndNotify& ListenAndNotifyTarget() const { return *notificationManager; }
    void StopListeningToAll();
};

} // namespace Kestrune::StateManagement
