#include "engine/runtime/ThreadPool.h"

#include <algorithm>

#include "engine/lang/Exception.h"
#include "engine/log/Logger.h"

namespace Engine {

ThreadPool::ThreadPool() : ThreadPool(DefaultThreadCount()) {}

ThreadPool::ThreadPool(std::size_t threadCount) : threadCount_(std::max<std::size_t>(threadCount, 1)) {}

ThreadPool::~ThreadPool() { Shutdown(); }

ThreadPool& ThreadPool::Shared() {
    // The logger is made first so that it outlives the pool, whose workers may still log while the
    // pool drains its queue at exit.
    Logger::Default();
    static ThreadPool pool;
    return pool;
}

std::size_t ThreadPool::DefaultThreadCount() {
    return std::max<std::size_t>(std::thread::hardware_concurrency(), 2);
}

void ThreadPool::Enqueue(std::function<void()> work) {
    if (!work) throw ArgumentNullException("work");
    Push(std::move(work));
}

void ThreadPool::Push(std::function<void()> item) {
    {
        const std::lock_guard lock(mutex_);
        if (stopping_) throw InvalidOperationException("The thread pool has been shut down.");
        if (workers_.empty()) StartWorkers();
        queue_.push_back(std::move(item));
    }
    wake_.notify_one();
}

void ThreadPool::StartWorkers() {
    workers_.reserve(threadCount_);
    workerIds_.reserve(threadCount_);
    // Each new worker waits for mutex_, which the caller holds, before it looks at the queue.
    for (std::size_t i = 0; i < threadCount_; ++i) {
        workers_.emplace_back([this] { WorkerLoop(); });
        workerIds_.push_back(workers_.back().get_id());
    }
}

void ThreadPool::Shutdown() {
    {
        const std::lock_guard lock(mutex_);
        if (std::find(workerIds_.begin(), workerIds_.end(), std::this_thread::get_id()) != workerIds_.end())
            throw InvalidOperationException("A thread pool cannot be shut down from one of its own threads.");
        stopping_ = true;
    }
    wake_.notify_all();
    const std::lock_guard join(joinMutex_);
    for (std::thread& worker : workers_) {
        if (worker.joinable()) worker.join();
    }
}

std::size_t ThreadPool::StartedThreadCount() const {
    const std::lock_guard lock(mutex_);
    return workers_.size();
}

bool ThreadPool::IsShutDown() const {
    const std::lock_guard lock(mutex_);
    return stopping_;
}

std::size_t ThreadPool::UnhandledExceptionCount() const {
    const std::lock_guard lock(mutex_);
    return unhandledCount_;
}

std::exception_ptr ThreadPool::LastUnhandledException() const {
    const std::lock_guard lock(mutex_);
    return lastUnhandled_;
}

void ThreadPool::WorkerLoop() {
    while (true) {
        std::function<void()> item;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            // Queued work still runs after Shutdown() began; the worker ends once the queue is empty.
            if (queue_.empty()) return;
            item = std::move(queue_.front());
            queue_.pop_front();
        }
        try {
            item();
        } catch (...) {
            RecordUnhandled(std::current_exception());
        }
    }
}

void ThreadPool::RecordUnhandled(std::exception_ptr exception) {
    {
        const std::lock_guard lock(mutex_);
        ++unhandledCount_;
        lastUnhandled_ = exception;
    }
    try {
        Logger::Default().LogException(exception);
    } catch (...) {
        // A failing log handler must not end the worker.
    }
}

} // namespace Engine
