#pragma once
// The base of the framework's behaviours. From its creation step to its destruction step it owns
// one behaviour wrapper of the update registry, through which it registers its per-frame calls
// (OnUpdate, OnLateUpdate, OnFixedUpdate) and keeps the executors it starts; destroying the
// behaviour disposes the wrapper, which ends all of them.

#include <memory>

#include "engine/lang/Reflected.h"
#include "engine/object/Behaviour.h"
#include "framework/core/enginewrapper/IBehaviourEvents.h"
#include "framework/core/enginewrapper/IBehaviourWrapperEvents.h"
#include "framework/core/logging/IDebugLogType.h"

namespace Kestrune::EngineWrapper {

template <typename T>
class BehaviourWrapper;

/// Base of the framework's behaviours (see the top of this header).
class EngineBehaviour : public Engine::Behaviour,
                        public IBehaviourEvents,
                        public IBehaviourWrapperEvents,
                        public IDebugLogType {
    ENGINE_COMPONENT(EngineBehaviour, Engine::Behaviour)
    ENGINE_INTERFACES(IBehaviourEvents, IBehaviourWrapperEvents, IDebugLogType);

    static void Reflect(::Engine::TypeBuilder<EngineBehaviour>& builder);

public:
    EngineBehaviour();
    ~EngineBehaviour() override;

    /// Set by the quit step; never cleared.
    bool isQuittingApplication() const override;
    /// The wrapper's executor collection, made on first request. NullReferenceException before the
    /// creation step and after the destruction step.
    std::shared_ptr<Execution::AsyncExecutorCollection> GetAsynchronousExecutors() override;
    /// Cancels every running executor of this behaviour; nothing without a wrapper.
    void Reset() override;
    /// False without a wrapper (before creation, after destruction).
    bool IsRegisteredForUpdate(Execution::UpdateType updateType) const override;
    /// Registers this behaviour's call of that kind. A kind already registered is an ArgumentException.
    void RegisterForUpdate(Execution::UpdateType updateType) override;
    /// Cancels the registration of that kind (KeyNotFoundException when there is none); does nothing
    /// once the application is quitting.
    void UnregisterForUpdate(Execution::UpdateType updateType) override;
    /// Overridden by a class that registers for the every-frame kind; the base throws.
    Execution::UpdateState OnUpdate() override;
    /// Overridden by a class that registers for the after-frame kind; the base throws.
    Execution::UpdateState OnLateUpdate() override;
    /// Overridden by a class that registers for the physics kind; the base throws.
    Execution::UpdateState OnFixedUpdate() override;

protected:
    /// Creates the wrapper; an override calls it before using the update operations.
    void CreationStep() override;
    /// Disposes the wrapper (its registrations and executors end).
    void DestructionStep() override;
    /// The base has no work on enabling or disabling; subclasses override these for their own.
    void EnableStep() override;
    void DisableStep() override;
    /// Marks the application as quitting, after which UnregisterForUpdate does nothing.
    void QuitStep() override;

private:
    BehaviourWrapper<EngineBehaviour>& Wrapper() const;

    std::shared_ptr<BehaviourWrapper<EngineBehaviour>> wrapper;
    bool isQuittingApplication_ = false;
};

} // namespace Kestrune::EngineWrapper
