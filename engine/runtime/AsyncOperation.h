#pragma once
// An engine operation that finishes on a later frame (scene loads and unloads): progress from 0 to
// 1, done once, and a failure flag with an error text for a load that did not work.
//
// The completed handlers run once, when the operation finishes (also when it fails; look at
// failed()). A handler added after that runs at once, inside AddCompleted, and is not kept.
// Exceptions of handlers are reported (Application::Errors()) and the other handlers still run.
// Routines can co_yield an operation to wait until it is done.
//
// Complete, Fail and SetProgress are for the engine code that carries the operation out.

#include <memory>
#include <string>
#include <vector>

#include "engine/lang/Delegate.h"
#include "engine/lang/Reflected.h"

namespace Engine {

/// An operation that finishes on a later frame (see the top of this header).
class AsyncOperation : public Reflected {
    ENGINE_REFLECTED(AsyncOperation, Reflected)
    static void Reflect(::Engine::TypeBuilder<AsyncOperation>& builder);

public:
    using CompletedHandler = Action<AsyncOperation&>;

    AsyncOperation() = default;
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;

    /// Whether the operation has finished (completed or failed).
    bool isDone() const { return done_; }
    /// 0 to 1; 1 once completed.
    float progress() const { return progress_; }
    /// Whether it finished with a failure.
    bool failed() const { return failed_; }
    /// The failure's text (empty unless failed).
    const std::string& error() const { return error_; }
    /// Whether a loaded scene may activate when ready (kept for callers; loads here always activate).
    bool allowSceneActivation() const { return allowSceneActivation_; }
    void SetAllowSceneActivation(bool allow) { allowSceneActivation_ = allow; }

    /// Adds a completed handler (runs at once when already done; see the top of this header).
    void AddCompleted(CompletedHandler handler);
    /// Removes the last handler equal to `handler`.
    void RemoveCompleted(const CompletedHandler& handler);

    /// Engine side: the progress so far (clamped to 0..1; ignored once done).
    void SetProgress(float progress);
    /// Engine side: finishes the operation successfully (nothing when already done).
    void Complete();
    /// Engine side: finishes the operation as failed with an error text (nothing when already done).
    void Fail(std::string error);

private:
    void Finish();

    bool done_ = false;
    bool failed_ = false;
    bool allowSceneActivation_ = true;
    float progress_ = 0.0f;
    std::string error_;
    std::vector<CompletedHandler> completed_;
};

} // namespace Engine
