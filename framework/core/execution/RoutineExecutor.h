#pragma once
// An executor that runs a routine (which may yield nested routines, stepped as RoutineWrapper does)
// as an engine routine on the hidden EngineAsyncExecution behaviour. It is started through an
// owner's AsyncExecutorCollection, so resetting or disposing the owner stops it, and it ends
// exactly once: complete when the routine ends (possibly during StartExecutor, when it never
// yields), cancelled, or by an exception, whether raised while starting or by the routine on any
// later step. An exception of the routine is also reported by the engine, as any routine's is.

#include <memory>
#include <string>

#include "engine/runtime/Routine.h"
#include "engine/runtime/RoutineHandle.h"
#include "framework/core/execution/BaseExecutor.h"

namespace Kestrune::Execution {

/// Runs a routine as an executor (see the top of this header).
class RoutineExecutor final : public BaseExecutor<RoutineExecutor> {
    ENGINE_REFLECTED(RoutineExecutor, BaseExecutor<RoutineExecutor>)

public:
    /// The end callbacks.
    class Callbacks : public BaseExecutor<RoutineExecutor>::Callbacks {};

    /// Public for the engine's data-object factory only; use Create.
    RoutineExecutor() = default;

    /// A new executor for that routine, not started (start it with AsyncExecutorCollection::StartExecutor).
    /// ArgumentNullException for an empty routine or without callbacks.
    static Engine::Ref<RoutineExecutor> Create(Engine::Routine enumerator, std::unique_ptr<Callbacks> callbacks);

    /// Whether its engine routine runs.
    bool IsExecuting() const override { return static_cast<bool>(engineRoutine); }
    /// Cancels it (its engine routine stops): true. InvalidOperationException when it is not executing.
    bool Cancel() override;
    /// Names the routine.
    std::string debugInfo() const override { return "Engine.Routine"; }
    /// Cancels first when executing, then disposes the data-object base.
    void Dispose() override;

    /// The stepping routine that the engine routine runs; it takes over the routine given to Create.
    Engine::Routine UpdateEnumeratorRoutine();

protected:
    /// Starts the engine routine on the handler, whose first part runs at once.
    void BeginExecution(const Engine::Ref<EngineAsyncExecution>& handler) override;
    /// Stops the engine routine and leaves the handler's bookkeeping.
    void EndExecution() override;

private:
    friend class EngineAsyncExecution;

    static Engine::Routine Step(Engine::Ref<RoutineExecutor> executor, Engine::Routine enumerator);

    Engine::RoutineHandle engineRoutine;
    Engine::Routine initialEnumerator;
};

} // namespace Kestrune::Execution
