#pragma once
// A behaviour owned by one manager of class TManager (a Manager), registered through the manager's
// RegisterManagedBehaviour; it listens and notifies through its owner. Its shutdown destroys the
// component (not its scene object). When the engine destroys it while it is still owned (its
// scene was unloaded), its destruction step releases it from its owner first, so the owner keeps
// no registration or entry of a destroyed component.

#include "engine/object/Object.h"
#include "framework/core/enginewrapper/EngineBehaviour.h"
#include "framework/core/managers/OwnedByManager.h"

namespace Kestrune {

/// A managed behaviour (see the top of this header).
template <typename TManager>
class ManagedBehaviour : public EngineWrapper::EngineBehaviour, public OwnedByManager<TManager> {
    ENGINE_COMPONENT(ManagedBehaviour, EngineWrapper::EngineBehaviour)

public:
    /// Removes the behaviour's registrations, destroys this component and forgets the owner.
    void OnShutdown() override {
        this->StopListeningThroughOwner();
        Engine::Object::Destroy(this);
        this->ForgetOwner();
    }
    /// OnShutdown.
    void Dispose() override { OnShutdown(); }

protected:
    /// Released from a live owner (which disposes it), then the EngineBehaviour destruction step.
    void DestructionStep() override {
        this->ReleaseFromOwner();
        EngineBehaviour::DestructionStep();
    }
};

} // namespace Kestrune
