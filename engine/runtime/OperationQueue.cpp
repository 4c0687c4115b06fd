/*
 * Holds deferred work in one shared list; Run swaps it out before looping, so an Enqueue from
 * running work cannot invalidate the iteration.
 */
#include "engine/runtime/OperationQueue.h"

#include <utility>

#include "engine/runtime/EngineError.h"

namespace Engine::Detail {

void OperationQueue::Enqueue(std::function<void()> work) { pending_.push_back(std::move(work)); }

void OperationQueue::Run() {
    const std::vector<std::function<void()>> batch = std::exchange(pending_, {});
    for (const std::function<void()>& work : batch) Guarded(nullptr, "Operation", work);
}

void OperationQueue::Reset() { pending_.clear(); }

} // namespace Engine::Detail
