#pragma once
// A small fixed pool of worker threads for background work (file access, decoding).
//
// The workers start with the first work item, so a pool that is never used (the shared pool of a
// run that reads no file in the background) costs no thread.
//
// Work items never take the process down: an exception thrown by an item is handed to its
// completion callback or its future; an item without either has its exception recorded
// (UnhandledExceptionCount(), LastUnhandledException()) and written to the engine log.
// Completion callbacks run on the worker thread. The pool never calls into the main thread: a
// callback that has results for the main thread hands them to the framework's execution queue.
//
// Shutdown: Shutdown() (and the destructor) stops taking work, lets the workers finish every item
// already queued, then joins them. So every accepted item runs exactly once and every callback and
// future is answered; enqueueing after Shutdown() has begun throws InvalidOperationException.
// The Application shuts the shared pool down when the game quits.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

/// A fixed set of worker threads that run queued work items in the order they were queued.
class ThreadPool {
public:
    /// What a typed work item ended with: its result, or the exception it threw.
    template <typename T>
    class Result {
    public:
        explicit Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
        explicit Result(std::exception_ptr exception) : state_(std::in_place_index<1>, std::move(exception)) {}
        /// Whether the item returned a value.
        bool HasValue() const { return state_.index() == 0; }
        /// The returned value; rethrows the item's exception when it threw.
        T& Value() {
            if (!HasValue()) std::rethrow_exception(std::get<1>(state_));
            return std::get<0>(state_);
        }
        const T& Value() const {
            if (!HasValue()) std::rethrow_exception(std::get<1>(state_));
            return std::get<0>(state_);
        }
        /// The exception the item threw; null when it returned a value.
        std::exception_ptr Exception() const { return HasValue() ? nullptr : std::get<1>(state_); }

    private:
        std::variant<T, std::exception_ptr> state_;
    };

    /// A pool of DefaultThreadCount() threads.
    ThreadPool();
    /// A pool of `threadCount` threads (at least one).
    explicit ThreadPool(std::size_t threadCount);
    /// Shuts down: runs the queued items, then joins.
    ~ThreadPool();
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;

    /// The process's pool, made at first use.
    static ThreadPool& Shared();
    /// The machine's hardware threads, at least 2.
    static std::size_t DefaultThreadCount();

    /// The number of worker threads, started or not.
    std::size_t ThreadCount() const { return threadCount_; }
    /// The number of worker threads started so far: 0 until the first item is queued.
    std::size_t StartedThreadCount() const;

    /// Queues a work item; its exception, if any, is recorded and logged.
    void Enqueue(std::function<void()> work);

    /// Queues a work item whose result (or exception) is handed to `completion` on the worker thread.
    /// An exception thrown by `completion` itself is recorded and logged.
    template <typename Work, typename Completion>
        requires std::is_invocable_v<Work>
    void Enqueue(Work&& work, Completion&& completion);

    /// Queues a work item; the future carries its result or its exception.
    template <typename Work>
        requires std::is_invocable_v<Work>
    auto Submit(Work&& work) -> std::future<std::invoke_result_t<Work>>;

    /// Stops taking work, waits until every queued item has run, and joins the workers. Later calls
    /// do nothing. Called on a worker of this pool it throws InvalidOperationException.
    void Shutdown();
    /// Whether Shutdown() has begun.
    bool IsShutDown() const;

    /// How many work items (or completion callbacks) threw with nobody to take the exception.
    std::size_t UnhandledExceptionCount() const;
    /// The last such exception; null when there was none.
    std::exception_ptr LastUnhandledException() const;

private:
    void Push(std::function<void()> item);
    void StartWorkers(); // the caller holds mutex_
    void WorkerLoop();
    void RecordUnhandled(std::exception_ptr exception);

    const std::size_t threadCount_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> queue_;
    bool stopping_ = false;
    // Both grow only under mutex_ and before stopping_ is set, so once it is set they are fixed.
    std::vector<std::thread> workers_;
    std::vector<std::thread::id> workerIds_;
    std::mutex joinMutex_;
    std::size_t unhandledCount_ = 0;
    std::exception_ptr lastUnhandled_;
};

/// A void item ends with nothing but may still have thrown.
template <>
class ThreadPool::Result<void> {
public:
    Result() = default;
    explicit Result(std::exception_ptr exception) : exception_(std::move(exception)) {}
    /// Whether the item ran to its end.
    bool HasValue() const { return exception_ == nullptr; }
    /// Rethrows the item's exception when it threw.
    void Value() const {
        if (exception_) std::rethrow_exception(exception_);
    }
    /// The exception the item threw; null when it ran to its end.
    std::exception_ptr Exception() const { return exception_; }

private:
    std::exception_ptr exception_;
};

template <typename Work, typename Completion>
    requires std::is_invocable_v<Work>
void ThreadPool::Enqueue(Work&& work, Completion&& completion) {
    using R = std::invoke_result_t<Work>;
    static_assert(std::is_invocable_v<Completion, Result<R>>, "the completion takes a ThreadPool::Result of the work's result");
    // Held through a shared pointer so that move-only work and callbacks fit the queue's std::function.
    auto item = std::make_shared<std::pair<std::decay_t<Work>, std::decay_t<Completion>>>(std::forward<Work>(work),
                                                                                         std::forward<Completion>(completion));
    Push([this, item] {
        auto& [run, complete] = *item;
        auto finish = [&](Result<R> result) {
            try {
                complete(std::move(result));
            } catch (...) {
                RecordUnhandled(std::current_exception());
            }
        };
        if constexpr (std::is_void_v<R>) {
            std::exception_ptr thrown;
            try {
                run();
            } catch (...) {
                thrown = std::current_exception();
            }
            finish(thrown ? Result<void>(thrown) : Result<void>());
        } else {
            std::optional<Result<R>> result;
            try {
                result.emplace(run());
            } catch (...) {
                result.emplace(std::current_exception());
            }
            finish(std::move(*result));
        }
    });
}

template <typename Work>
    requires std::is_invocable_v<Work>
auto ThreadPool::Submit(Work&& work) -> std::future<std::invoke_result_t<Work>> {
    using R = std::invoke_result_t<Work>;
    auto task = std::make_shared<std::packaged_task<R()>>(std::forward<Work>(work));
    std::future<R> future = task->get_future();
    Push([task] { (*task)(); });
    return future;
}

} // namespace Engine
