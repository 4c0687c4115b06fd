/*
 * Passes work from any thread to the thread that calls Process. Enqueue and Remove only record
 * under the lock; Process swaps both containers for fresh ones and walks the old pair unlocked. A
 * null executionQueue is the sign of shutdown, which Enqueue answers with an exception and Process
 * by returning.
 */
#include "framework/core/execution/ExecutionQueue.h"

#include <utility>

#include "engine/lang/Exception.h"

namespace Kestrune::Execution {

ExecutionQueue::ExecutionQueue() : executionQueue(std::make_unique<Queue>()), removedSet(std::make_unique<SkipSet>()) {}

ExecutionQueue::~ExecutionQueue() = default;

void ExecutionQueue::Enqueue(std::shared_ptr<IExecutable> execution) {
    const std::lock_guard<std::mutex> guard(lock);
    if (!executionQueue) throw Engine::InvalidOperationException("Execution Queue has been shutdown and will no longer process the queue");
    executionQueue->push_back(std::move(execution));
}

void ExecutionQueue::Remove(std::shared_ptr<IExecutable> execution) {
    const std::lock_guard<std::mutex> guard(lock);
    removedSet->insert(std::move(execution));
}

void ExecutionQueue::Process() {
    std::unique_ptr<Queue> batch;
    std::unique_ptr<SkipSet> skip;
    {
        const std::lock_guard<std::mutex> guard(lock);
        if (!executionQueue || executionQueue->empty()) return;
        // Queue and marks are taken together, so a mark lasts for one batch. With A and B queued
        // and B marked, A runs and B is skipped; B enqueued again afterwards runs in the next
        // drain.
        batch = std::exchange(executionQueue, std::make_unique<Queue>());
        skip = std::exchange(removedSet, std::make_unique<SkipSet>());
    }
    for (const std::shared_ptr<IExecutable>& executable : *batch) {
        // Marks compare by pointer, so one mark skips each entry of that object in the batch.
        // Enqueue accepts null, which is passed over here.
        if (!executable || skip->contains(executable)) continue;
        try {
            executable->Execute();
        } catch (...) {
            // Dropped without a report: a failing hand-over must not stop the others.
        }
    }
}

void ExecutionQueue::Shutdown() {
    std::unique_ptr<Queue> dropped;
    {
        const std::lock_guard<std::mutex> guard(lock);
        // The move leaves executionQueue null, and that is the shut-down state; a second Shutdown
        // moves null and changes nothing.
        dropped = std::move(executionQueue);
    }
    // Destroyed outside the lock: an executable's destructor is user code.
}

} // namespace Kestrune::Execution
