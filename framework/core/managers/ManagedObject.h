#pragma once
// A plain object owned by one manager of class TManager (a Manager): registered through the
// manager's Create/RegisterManagedObject, it listens and notifies through its owner and has its
// own update-registry wrapper from OnInitialise to OnShutdown. Disposing it (its owner does so at
// deactivation or shutdown) runs OnShutdown; a second disposal finds no owner and does nothing.

#include <memory>
#include <utility>

#include "engine/lang/Exception.h"
#include "engine/lang/Reflected.h"
#include "framework/core/enginewrapper/IObjectWrapperEvents.h"
#include "framework/core/enginewrapper/ObjectWrapper.h"
#include "framework/core/managers/OwnedByManager.h"

namespace Kestrune {

/// A plain managed object (see the top of this header).
template <typename TManager>
class ManagedObject : public Engine::Reflected, public OwnedByManager<TManager>, public EngineWrapper::IObjectWrapperEvents {
    ENGINE_REFLECTED(ManagedObject, Engine::Reflected)

public:
    ManagedObject() = default;
    ManagedObject(const ManagedObject&) = delete;
    ManagedObject& operator=(const ManagedObject&) = delete;

    /// Creates the wrapper first when there is none, then records the owner
    /// (InvalidOperationException "Object has already been registered with a manager" when a live
    /// owner is set).
    void OnInitialise(TManager* ownerManager) override {
        if (!wrapper) wrapper = std::make_shared<EngineWrapper::ObjectWrapper<ManagedObject>>(this);
        OwnedByManager<TManager>::OnInitialise(ownerManager);
    }
    /// Disposes the wrapper, removes the object's registrations and forgets the owner.
    void OnShutdown() override {
        const std::shared_ptr<EngineWrapper::ObjectWrapper<ManagedObject>> disposed = std::move(wrapper);
        wrapper = nullptr;
        if (disposed) disposed->Dispose();
        this->StopListeningThroughOwner();
        this->ForgetOwner();
    }
    /// OnShutdown.
    void Dispose() override { OnShutdown(); }

    /// The wrapper's executor collection; NullReferenceException without a wrapper.
    std::shared_ptr<Execution::AsyncExecutorCollection> GetAsynchronousExecutors() override { return Wrapper().AsynchronousExecutors(); }
    /// Cancels every running executor of the object; nothing without a wrapper.
    void Reset() override {
        if (wrapper) wrapper->Reset();
    }
    /// False without a wrapper.
    bool IsRegisteredForUpdate(Execution::UpdateType updateType) const override {
        return wrapper && wrapper->IsRegisteredForUpdate(updateType);
    }
    /// Registers this object's call of that kind (ArgumentException for a kind already registered).
    void RegisterForUpdate(Execution::UpdateType updateType) override { Wrapper().RegisterForUpdate(updateType, this); }
    /// Cancels the registration of that kind (KeyNotFoundException when there is none).
    void UnregisterForUpdate(Execution::UpdateType updateType) override { Wrapper().UnregisterForUpdate(updateType); }
    /// Overridden by a class that registers for the every-frame kind; the base throws.
    Execution::UpdateState OnUpdate() override { throw Engine::InvalidOperationException(EngineWrapper::Detail::kBaseUpdateCallMessage); }
    /// Overridden by a class that registers for the after-frame kind; the base throws.
    Execution::UpdateState OnLateUpdate() override {
        throw Engine::InvalidOperationException(EngineWrapper::Detail::kBaseUpdateCallMessage);
    }
    /// Overridden by a class that registers for the physics kind; the base throws.
    Execution::UpdateState OnFixedUpdate() override {
        throw Engine::InvalidOperationException(EngineWrapper::Detail::kBaseUpdateCallMessage);
    }

private:
    EngineWrapper::ObjectWrapper<ManagedObject>& Wrapper() const {
        if (!wrapper) throw Engine::NullReferenceException();
        return *wrapper;
    }

    std::shared_ptr<EngineWrapper::ObjectWrapper<ManagedObject>> wrapper;
};

} // namespace Kestrune
