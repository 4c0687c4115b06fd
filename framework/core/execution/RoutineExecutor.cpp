/*
 * Runs a routine to its end inside a coroutine, Step, which drives a RoutineWrapper and tells the
 * executor how it ended. Create stores the routine, BeginExecution moves it into Step and has the
 * handler start it, and EndExecution has the handler stop it. The engineRoutine handle doubles as
 * the running flag that IsExecuting reads, so it has to be empty once the executor has ended.
 */
#include "framework/core/execution/RoutineExecutor.h"

#include <exception>
#include <optional>
#include <utility>

#include "engine/lang/Exception.h"
#include "framework/core/execution/EngineAsyncExecution.h"
#include "framework/core/execution/RoutineWrapper.h"

namespace Kestrune::Execution {

Engine::Ref<RoutineExecutor> RoutineExecutor::Create(Engine::Routine enumerator, std::unique_ptr<Callbacks> callbacks) {
    if (!enumerator) throw Engine::ArgumentNullException("enumerator");
    if (!callbacks) throw Engine::ArgumentNullException("callbacks");
    const Engine::Ref<RoutineExecutor> executor = Instantiate();
    executor->callbacks = std::move(callbacks);
    executor->initialEnumerator = std::move(enumerator);
    return executor;
}

bool RoutineExecutor::Cancel() {
    if (!IsExecuting()) throw Engine::InvalidOperationException("Cannot cancel a routine that isn't currently executing.");
    OnCancel();
    engineRoutine = Engine::RoutineHandle();
    return true;
}

void RoutineExecutor::Dispose() {
    // Cancel throws when nothing runs, so the test lets Dispose be called on an executor that was
    // never started or has ended.
    if (IsExecuting()) Cancel();
    BaseExecutor::Dispose();
}

// Moves the stored routine out, so this works once per executor.
Engine::Routine RoutineExecutor::UpdateEnumeratorRoutine() { return Step(Self(), std::move(initialEnumerator)); }

// Static and given a Ref instead of using this: the coroutine can outlive the executor, and the
// Ref lets it find that out after the loop.
Engine::Routine RoutineExecutor::Step(Engine::Ref<RoutineExecutor> executor, Engine::Routine enumerator) {
    RoutineWrapper wrapper(std::move(enumerator));
    std::exception_ptr failure;
    while (true) {
        std::optional<Engine::YieldInstruction> wait;
        try {
            wait = wrapper.Update();
        } catch (...) {
            failure = std::current_exception();
            break;
        }
        // Update returns nothing both for "next frame" and for an emptied stack. Testing here,
        // before the yield, lets a finished routine complete in the same step instead of a frame
        // later.
        if (wrapper.isFinished()) break;
        if (wait) co_yield std::move(*wait);
        else co_yield nullptr;
    }
    // An executor that has ended already (cancelled from inside the routine) reads as null here.
    RoutineExecutor* const live = executor.TryGet();
    if (failure) {
        // Ended here, or it would stay registered and executing with no routine left to run it.
        if (live != nullptr) live->OnException(failure);
        std::rethrow_exception(failure);
    }
    if (live != nullptr) live->OnComplete();
}

void RoutineExecutor::BeginExecution(const Engine::Ref<EngineAsyncExecution>& handler) {
    try {
        Engine::Routine stepping = UpdateEnumeratorRoutine();
        BaseExecutor::BeginExecution(handler);
        const Engine::RoutineHandle handle = handler->CreateRoutineForExecutor(std::move(stepping), *this);
        // A routine that never yields has completed inside the call above. Storing its handle then
        // would make IsExecuting answer true for an ended executor.
        if (!HasEnded()) engineRoutine = handle;
    } catch (...) {
        // A failure to start ends the executor through its exception callback and does not reach
        // the caller.
        OnException(std::current_exception());
    }
}

void RoutineExecutor::EndExecution() {
    // The hidden object may be gone already (the root was destroyed), and its routines with it.
    if (EngineAsyncExecution* handler = executionHandler.TryGet()) handler->CancelRoutineExecutor(Self());
    // The handle is cleared after this, so it is still set while the handler stops the routine.
    BaseExecutor::EndExecution();
    engineRoutine = Engine::RoutineHandle();
}

} // namespace Kestrune::Execution
