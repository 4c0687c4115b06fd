#pragma once

#include <memory>
#include <string>

#include "framework/core/execution/BaseExecutor.h"
#include "framework/core/execution/UpdateDelegate.h"
#include "framework/core/execution/UpdateType.h"

namespace Kestrune::Execution {

/// An executor that has one call made once per pass of its kind until the call answers Finished or
/// the executor is cancelled. The pass reaches the executor only when the call answers Finished;
/// an executor made with a pass call (the same call as `onUpdate`, reduced to function and target)
/// has the pass make that one directly, without going through the executor at all.
class UpdateExecutor final : public BaseExecutor<UpdateExecutor> {
    ENGINE_REFLECTED(UpdateExecutor, BaseExecutor<UpdateExecutor>)

public:
    /// The end callbacks plus the call itself.
    class Callbacks : public BaseExecutor<UpdateExecutor>::Callbacks {
    public:
        /// The call made in every pass.
        UpdateDelegate onUpdate;
        /// Makes the call and returns its answer.
        UpdateState HandleUpdate() const { return onUpdate(); }
    };

    /// Public for the engine's data-object factory only; use Create.
    UpdateExecutor() = default;

    /// A new executor for those callbacks and kind, not yet started. ArgumentNullException without callbacks.
    static Engine::Ref<UpdateExecutor> Create(std::unique_ptr<Callbacks> callbacks, UpdateType updateType);
    /// A new executor making that call in every pass of the kind, not yet started.
    static Engine::Ref<UpdateExecutor> Create(UpdateDelegate onUpdate, UpdateType updateType);
    /// The same, with `passCall` making the same call as `onUpdate` for the pass to make directly.
    static Engine::Ref<UpdateExecutor> Create(UpdateDelegate onUpdate, UpdateType updateType, UpdateCall passCall);

    /// The registered call, then the completion when it answers Finished.
    UpdateState HandleUpdate();
    /// True until the call has answered Finished or the executor has ended otherwise (cancelled).
    bool IsExecuting() const override;
    /// Cancels the executor: true. InvalidOperationException when it is not executing.
    bool Cancel() override;
    /// Names the call.
    std::string debugInfo() const override;
    /// Cancels first when executing, then disposes the data-object base.
    void Dispose() override;
    /// The callbacks as this class's.
    Callbacks& UpdateCallbacks() const;

protected:
    /// Joins the pass of its kind on the handler.
    void BeginExecution(const Engine::Ref<EngineAsyncExecution>& handler) override;
    /// Leaves the pass of its kind.
    void EndExecution() override;

private:
    friend class UpdateCollection;

    // What the pass does with an answer of Finished.
    void FinishUpdate();
    // The call the pass makes for this executor.
    UpdateCall PassCall();

    UpdateType updateType = UpdateType::Update;
    UpdateState currentUpdateState = UpdateState::Updating;
    UpdateCall passCall;
};

} // namespace Kestrune::Execution
