#include "engine/runtime/AsyncOperation.h"

#include <algorithm>
#include <utility>

#include "engine/runtime/EngineError.h"

namespace Engine {

void AsyncOperation::AddCompleted(CompletedHandler handler) {
    if (!handler) return;
    if (done_) {
        Detail::Guarded(nullptr, "Completed", [&] { handler(*this); });
        return;
    }
    completed_.push_back(std::move(handler));
}

void AsyncOperation::RemoveCompleted(const CompletedHandler& handler) {
    for (auto it = completed_.rbegin(); it != completed_.rend(); ++it) {
        if (*it == handler) {
            completed_.erase(std::next(it).base());
            return;
        }
    }
}

void AsyncOperation::SetProgress(float progress) {
    if (done_) return;
    progress_ = std::clamp(progress, 0.0f, 1.0f);
}

void AsyncOperation::Complete() {
    if (done_) return;
    progress_ = 1.0f;
    Finish();
}

void AsyncOperation::Fail(std::string error) {
    if (done_) return;
    failed_ = true;
    error_ = std::move(error);
    Finish();
}

void AsyncOperation::Finish() {
    done_ = true;
    // Raised once: the handlers leave the operation before they run, so a handler added from
    // inside one runs at once instead of joining this list.
    const std::vector<CompletedHandler> handlers = std::exchange(completed_, {});
    for (const CompletedHandler& handler : handlers) Detail::Guarded(nullptr, "Completed", [&] { handler(*this); });
}

} // namespace Engine
