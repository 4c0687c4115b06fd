#pragma once
// The base of the framework's data assets. While enabled it owns one object wrapper of the update
// registry (a fresh one at every enable step), through which it registers its per-frame calls and
// keeps the executors it starts; the disable step and Dispose() dispose it.

#include <memory>
#include <string>

#include "engine/lang/Reflected.h"
#include "engine/object/DataObject.h"
#include "framework/core/enginewrapper/IObjectWrapperEvents.h"
#include "framework/core/logging/IDebugLogType.h"

namespace Kestrune::EngineWrapper {

template <typename T>
class ObjectWrapper;

/// Base of the framework's data assets (see the top of this header).
class EngineDataObject : public Engine::DataObject, public IObjectWrapperEvents, public IDebugLogType {
    ENGINE_REFLECTED(EngineDataObject, Engine::DataObject)
    ENGINE_INTERFACES(IObjectWrapperEvents, IDebugLogType);

public:
    /// Made by the engine (DataObject::CreateInstance or a data file).
    EngineDataObject();
    ~EngineDataObject() override;

    /// The debug string of the object.
    std::string ToString() const override;
    /// The wrapper's executor collection, made on first request. NullReferenceException while disabled.
    std::shared_ptr<Execution::AsyncExecutorCollection> GetAsynchronousExecutors() override;
    /// Cancels every running executor of this asset; nothing without a wrapper.
    void Reset() override;
    /// False without a wrapper (while disabled).
    bool IsRegisteredForUpdate(Execution::UpdateType updateType) const override;
    /// Registers this asset's call of that kind. A kind already registered is an ArgumentException.
    void RegisterForUpdate(Execution::UpdateType updateType) override;
    /// Cancels the registration of that kind (KeyNotFoundException when there is none).
    void UnregisterForUpdate(Execution::UpdateType updateType) override;
    /// Overridden by a class that registers for the every-frame kind; the base throws.
    Execution::UpdateState OnUpdate() override;
    /// Overridden by a class that registers for the after-frame kind; the base throws.
    Execution::UpdateState OnLateUpdate() override;
    /// Overridden by a class that registers for the physics kind; the base throws.
    Execution::UpdateState OnFixedUpdate() override;
    /// Disposes the wrapper (its registrations and executors end) and clears it.
    virtual void Dispose();

protected:
    /// Creates a new wrapper, replacing any previous one.
    void EnableStep() override;
    /// Disposes the wrapper and clears it.
    void DisableStep() override;

private:
    ObjectWrapper<EngineDataObject>& Wrapper() const;
    void DisposeWrapper();

    std::shared_ptr<ObjectWrapper<EngineDataObject>> wrapper;
};

} // namespace Kestrune::EngineWrapper
