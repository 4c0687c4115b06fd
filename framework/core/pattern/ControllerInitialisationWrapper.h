#pragma once
// The initialisation state of one controller. Setting it initialised moves it to Initialising and
// defers the completion to the next every-frame pass through the controller's executors; only then
// is it Initialised and `onInitialised` raised. Setting it uninitialised (or Reset) drops a
// completion still pending. Main thread only.

#include <memory>
#include <utility>

#include "engine/lang/Delegate.h"
#include "engine/lang/Event.h"
#include "engine/lang/Exception.h"
#include "engine/object/Ref.h"
#include "framework/core/execution/AsyncExecutorCollection.h"
#include "framework/core/execution/IAsyncExecutor.h"
#include "framework/core/execution/UpdateType.h"

namespace Kestrune::Pattern {

/// The initialisation state of a controller of class TController (see the top of this header).
template <typename TController>
class ControllerInitialisationWrapper {
public:
    /// Where the initialisation stands.
    enum class State : int { Uninitialised = 0, Initialising = 1, Initialised = 2 };

    /// The state of `controller` (which owns the wrapper), deferring through `asyncExecutors`;
    /// `onInitialised` becomes the completion's handler.
    ControllerInitialisationWrapper(TController* controller, std::shared_ptr<Execution::AsyncExecutorCollection> asyncExecutors,
                                    Engine::Action<TController*> onInitialised)
        : controller(controller), asyncExecutors(std::move(asyncExecutors)) {
        this->onInitialised.Add(std::move(onInitialised));
    }
    ControllerInitialisationWrapper(const ControllerInitialisationWrapper&) = delete;
    ControllerInitialisationWrapper& operator=(const ControllerInitialisationWrapper&) = delete;
    /// A completion still pending never reaches a wrapper that is gone.
    ~ControllerInitialisationWrapper() { CancelCompletion(); }

    /// Whether the completion has run.
    bool isInitialised() const { return state == State::Initialised; }
    /// True: from Uninitialised only, starts the deferred completion (in the other states nothing
    /// happens; NullReferenceException once disposed). False: back to Uninitialised, dropping a
    /// pending completion.
    void SetIsInitialised(bool initialised) {
        if (initialised) {
            if (state != State::Uninitialised) return;
            if (!asyncExecutors) throw Engine::NullReferenceException();
            state = State::Initialising;
            completionHandle = asyncExecutors->DeferExecution(
                Engine::Action<>(this, &ControllerInitialisationWrapper::HandleInitialisationComplete), Execution::UpdateType::Update);
        } else {
            state = State::Uninitialised;
            CancelCompletion();
        }
    }

    /// Drops a pending completion; back to Uninitialised.
    void Reset() {
        CancelCompletion();
        state = State::Uninitialised;
    }
    /// Reset, then forgets the handler, the controller and the executors.
    void Dispose() {
        Reset();
        onInitialised.Clear();
        controller = nullptr;
        asyncExecutors = nullptr;
    }

private:
    /// Cancels the pending completion and forgets it. The owner's reset may already have cancelled
    /// it with its other executors (the handle then reads as null).
    void CancelCompletion() {
        if (completionHandle && completionHandle->IsExecuting()) static_cast<void>(completionHandle->Cancel());
        completionHandle = nullptr;
    }

    void HandleInitialisationComplete() {
        state = State::Initialised;
        completionHandle = nullptr;
        if (onInitialised) onInitialised.Raise(controller);
    }

    TController* controller;
    std::shared_ptr<Execution::AsyncExecutorCollection> asyncExecutors;
    Engine::Ref<Execution::IAsyncExecutor> completionHandle;
    State state = State::Uninitialised;
    Engine::Event<TController*> onInitialised;
};

} // namespace Kestrune::Pattern
