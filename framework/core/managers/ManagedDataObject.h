#pragma once
// A data object owned by one manager of class TManager (a Manager), registered through the
// manager's RegisterManagedDataObject; it listens and notifies through its owner. Disposing it
// ends its ownership and then disposes its update-registry wrapper. When the engine destroys it
// while it is still owned, its destruction step releases it from its owner first.

#include "framework/core/enginewrapper/EngineDataObject.h"
#include "framework/core/managers/OwnedByManager.h"

namespace Kestrune {

/// A managed data object (see the top of this header).
template <typename TManager>
class ManagedDataObject : public EngineWrapper::EngineDataObject, public OwnedByManager<TManager> {
    ENGINE_REFLECTED(ManagedDataObject, EngineWrapper::EngineDataObject)

public:
    /// Removes the object's registrations and forgets the owner.
    void OnShutdown() override {
        this->StopListeningThroughOwner();
        this->ForgetOwner();
    }
    /// The shutdown steps, then the EngineDataObject disposal.
    void Dispose() override {
        OnShutdown();
        EngineDataObject::Dispose();
    }

protected:
    /// Released from a live owner (which disposes it), then the data object's destruction step.
    void DestructionStep() override {
        this->ReleaseFromOwner();
        EngineDataObject::DestructionStep();
    }
};

} // namespace Kestrune
