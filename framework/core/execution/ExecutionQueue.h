#pragma once
// The queue between any thread and the main thread. One lock guards the pending queue and the set
// of executables to skip; it covers only the single operations and the swap in Process, so the
// executables always run outside it and may enqueue further work, which runs in the next drain.

#include <deque>
#include <memory>
#include <mutex>
#include <unordered_set>

#include "framework/core/execution/IExecutable.h"

namespace Kestrune::Execution {

/// Executables queued from any thread, run on the main thread in the order of enqueueing.
class ExecutionQueue {
public:
    ExecutionQueue();
    ~ExecutionQueue();
    ExecutionQueue(const ExecutionQueue&) = delete;
    ExecutionQueue& operator=(const ExecutionQueue&) = delete;

    /// Queues the executable (any thread). InvalidOperationException ("Execution Queue has been
    /// shutdown and will no longer process the queue") after Shutdown.
    void Enqueue(std::shared_ptr<IExecutable> execution);
    /// Marks the executable to be skipped by the next drain that finds work (any thread). Nothing
    /// is searched or taken out; after Shutdown the mark is kept and never used.
    void Remove(std::shared_ptr<IExecutable> execution);
    /// Main thread, once per frame: takes everything queued so far and runs it in order, skipping
    /// what was marked; an executable that throws is dropped and the rest run.
    void Process();
    /// Main thread: drops the pending queue unrun; later Enqueue calls are refused.
    void Shutdown();

private:
    using Queue = std::deque<std::shared_ptr<IExecutable>>;
    using SkipSet = std::unordered_set<std::shared_ptr<IExecutable>>;

    /// Null once shut down.
    std::unique_ptr<Queue> executionQueue;
    std::unique_ptr<SkipSet> removedSet;
    std::mutex lock;
};

} // namespace Kestrune::Execution
