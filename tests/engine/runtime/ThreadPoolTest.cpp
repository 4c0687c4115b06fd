/*
 * Exercises the thread pool through its public calls: queuing work, getting results back by future
 * or completion callback, and shutting down. Work items capture test locals by reference, so the
 * items have to finish before those locals die. The tests see to this by shutting the pool down,
 * by waiting on futures or promises, or by letting the pool's destructor drain the queue. Counters
 * that workers touch are atomic, and a mutex guards the one shared container.
 */
#include "engine/runtime/ThreadPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/lang/Exception.h"
#include "support/ExpectThrow.h"
#include "support/RecordingLogHandler.h"

namespace {

using Engine::ThreadPool;

/// A gate that work items wait at until the test opens it.
class Gate {
public:
    // The gate stays open once opened, so a Wait that begins afterwards returns at once and one
    // call releases all waiters.
    void Open() {
        {
            // Changing the flag under the mutex keeps a waiter from testing it, missing the change
            // and then sleeping through the notification.
            const std::lock_guard lock(mutex_);
            open_ = true;
        }
        changed_.notify_all();
    }
    void Wait() {
        std::unique_lock lock(mutex_);
        // The predicate covers spurious wake-ups as well as a gate opened before the wait began.
        changed_.wait(lock, [this] { return open_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = false;
};

// Rethrows the stored exception to reach its text. The result must hold an exception derived from
// std::exception: a null pointer must not be rethrown, and another type would pass through to the
// caller.
template <typename T>
std::string MessageOf(const ThreadPool::Result<T>& result) {
    try {
        std::rethrow_exception(result.Exception());
    } catch (const std::exception& e) {
        return e.what();
    }
}

TEST(ThreadPool, RunsEveryItemOnItsWorkers) {
    // These locals stand outside the inner block so that they outlive the pool whose workers refer
    // to them.
    std::atomic<int> count = 0;
    std::mutex mutex;
    std::set<std::thread::id> threads;
    {
        ThreadPool pool(4);
        EXPECT_EQ(pool.ThreadCount(), 4u);
        for (int i = 0; i < 10000; ++i) {
            pool.Enqueue([&] {
                ++count;
                const std::lock_guard lock(mutex);
                threads.insert(std::this_thread::get_id());
            });
        }
        // Shutdown returns after the queued items have run, which makes the exact count below
        // reliable.
        pool.Shutdown();
        EXPECT_EQ(count.load(), 10000);
    }
    EXPECT_FALSE(threads.contains(std::this_thread::get_id()));
    // An upper bound and not an exact count, since fast workers may empty the queue before another
    // one gets an item.
    EXPECT_LE(threads.size(), 4u);
}

TEST(ThreadPool, SubmitHandsBackTheResultOrTheException) {
    ThreadPool pool(2);
    std::future<int> value = pool.Submit([] { return 6 * 7; });
    std::future<std::string> failure = pool.Submit([]() -> std::string { throw Engine::InvalidOperationException("No gate free."); });
    auto moveOnly = std::make_unique<int>(5);
    // The lambda owns a unique_ptr and cannot be copied, so this shows that Submit accepts
    // move-only work.
    std::future<int> owned = pool.Submit([p = std::move(moveOnly)] { return *p; });

    EXPECT_EQ(value.get(), 42);
    EXPECT_EQ(owned.get(), 5);
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { failure.get(); }, "No gate free.");
    // An exception handed over through a future counts as taken, so the tally stays at zero.
    EXPECT_EQ(pool.UnhandledExceptionCount(), 0u);
}

TEST(ThreadPool, CompletionReceivesTheResultOrTheException) {
    ThreadPool pool(2);
    std::promise<ThreadPool::Result<int>> value;
    std::promise<ThreadPool::Result<int>> failure;
    std::promise<ThreadPool::Result<void>> done;
    std::promise<ThreadPool::Result<void>> voidFailure;
    std::promise<std::thread::id> completionThread;
    pool.Enqueue([] { return 7; }, [&](ThreadPool::Result<int> r) {
        completionThread.set_value(std::this_thread::get_id());
        value.set_value(std::move(r));
    });
    pool.Enqueue([]() -> int { throw Engine::ArgumentException("Runway too short.", "length"); },
                 [&](ThreadPool::Result<int> r) { failure.set_value(std::move(r)); });
    pool.Enqueue([] {}, [&](ThreadPool::Result<void> r) { done.set_value(std::move(r)); });
    pool.Enqueue([] { throw std::runtime_error("disk gone"); },
                 [&](ThreadPool::Result<void> r) { voidFailure.set_value(std::move(r)); });

    auto v = value.get_future().get();
    ASSERT_TRUE(v.HasValue());
    EXPECT_EQ(v.Value(), 7);
    EXPECT_EQ(v.Exception(), nullptr);
    EXPECT_NE(completionThread.get_future().get(), std::this_thread::get_id());

    auto f = failure.get_future().get();
    ASSERT_FALSE(f.HasValue());
    EXPECT_EQ(MessageOf(f), "Runway too short.");
    // Asking a failed result for its value throws the stored exception with its original type.
    EXPECT_THROW(f.Value(), Engine::ArgumentException);

    EXPECT_TRUE(done.get_future().get().HasValue());
    auto vf = voidFailure.get_future().get();
    EXPECT_FALSE(vf.HasValue());
    EXPECT_EQ(MessageOf(vf), "disk gone");
    // The promises are declared after the pool and so die before it. Shutting down first lets a
    // callback that is still returning from set_value finish while they exist.
    pool.Shutdown();
    EXPECT_EQ(pool.UnhandledExceptionCount(), 0u);
}

TEST(ThreadPool, ExceptionsWithNobodyToTakeThemAreRecordedAndLogged) {
    TestSupport::RecordingLogHandler log;
    auto installed = log.Install();
    ThreadPool pool(2);
    pool.Enqueue([] { throw Engine::NotSupportedException("No night flights."); });
    // An int has no message and does not derive from std::exception, so it needs its own path in
    // the reporting.
    pool.Enqueue([] { throw 42; });
    // Here the work succeeds and the completion callback throws, which counts as unhandled too.
    pool.Enqueue([] { return 1; }, [](ThreadPool::Result<int>) { throw Engine::KeyNotFoundException("Gate 9"); });
    std::atomic<bool> laterItemRan = false;
    pool.Enqueue([&] { laterItemRan = true; });
    pool.Shutdown();

    EXPECT_TRUE(laterItemRan);
    EXPECT_EQ(pool.UnhandledExceptionCount(), 3u);
    EXPECT_NE(pool.LastUnhandledException(), nullptr);
    std::vector<std::string> texts = log.Texts();
    // Two workers may report in either order. Sorting puts the capitalised names before "int".
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"KeyNotFoundException: Gate 9", "NotSupportedException: No night flights.",
                                               "int: (no message)"}));
}

TEST(ThreadPool, ShutdownRunsTheQueuedItemsAndThenRefusesWork) {
    ThreadPool pool(1);
    Gate gate;
    std::atomic<int> ran = 0;
    // The single worker blocks on this item, which keeps all later items queued until the gate
    // opens.
    pool.Enqueue([&] { gate.Wait(); });
    for (int i = 0; i < 100; ++i) pool.Enqueue([&] { ++ran; });
    std::promise<ThreadPool::Result<void>> lastCompletion;
    pool.Enqueue([] {}, [&](ThreadPool::Result<void> r) { lastCompletion.set_value(std::move(r)); });

    // Shutdown waits for the queue, and the gate is still closed, so calling it on this thread
    // would hang the test.
    std::thread stopper([&] { pool.Shutdown(); });
    while (!pool.IsShutDown()) std::this_thread::yield();
    // The pool reports itself shut down while the queued items still wait, so refusal can be
    // tested before any of them has run.
    TestSupport::ExpectThrows<Engine::InvalidOperationException>(
        [&] { pool.Enqueue([] {}); },
        "The thread pool has been shut down.");
    EXPECT_THROW(pool.Submit([] { return 1; }), Engine::InvalidOperationException);
    EXPECT_EQ(ran.load(), 0);
    gate.Open();
    stopper.join();

    EXPECT_EQ(ran.load(), 100);
    EXPECT_TRUE(lastCompletion.get_future().get().HasValue());
    pool.Shutdown(); // again: nothing happens
}

TEST(ThreadPool, StartsItsThreadsWithTheFirstItem) {
    ThreadPool pool(3);
    EXPECT_EQ(pool.ThreadCount(), 3u);
    EXPECT_EQ(pool.StartedThreadCount(), 0u);

    std::future<std::thread::id> first = pool.Submit([] { return std::this_thread::get_id(); });
    // One item starts all three threads together, not one thread per item.
    EXPECT_EQ(pool.StartedThreadCount(), 3u);
    EXPECT_NE(first.get(), std::this_thread::get_id());
    EXPECT_EQ(pool.Submit([] { return 5; }).get(), 5);
    EXPECT_EQ(pool.StartedThreadCount(), 3u);
}

TEST(ThreadPool, PoolNeverUsedShutsDownWithoutStartingThreads) {
    ThreadPool pool(2);
    pool.Shutdown();
    EXPECT_TRUE(pool.IsShutDown());
    EXPECT_EQ(pool.StartedThreadCount(), 0u);
    EXPECT_THROW(pool.Enqueue([] {}), Engine::InvalidOperationException);
    // A refused item must not start the threads either.
    EXPECT_EQ(pool.StartedThreadCount(), 0u);
}

TEST(ThreadPool, FirstItemsFromManyThreadsStartOneSetOfWorkers) {
    ThreadPool pool(2);
    std::atomic<int> ran = 0;
    std::vector<std::thread> callers;
    for (int i = 0; i < 8; ++i)
        callers.emplace_back([&] {
            for (int j = 0; j < 50; ++j) pool.Enqueue([&] { ++ran; });
        });
    for (std::thread& caller : callers) caller.join();
    // Eight callers race to be first, yet one set of two workers results. The count below is 8 *
    // 50 = 400.
    EXPECT_EQ(pool.StartedThreadCount(), 2u);
    pool.Shutdown();
    EXPECT_EQ(ran.load(), 400);
}

TEST(ThreadPool, DestructionDrainsTheQueue) {
    std::atomic<int> ran = 0;
    {
        ThreadPool pool(3);
        // No Shutdown call follows: the pool's destructor at the closing brace has to run what is
        // still queued.
        for (int i = 0; i < 1000; ++i) pool.Enqueue([&] { ++ran; });
    }
    EXPECT_EQ(ran.load(), 1000);
}

TEST(ThreadPool, ShutdownFromItsOwnWorkerIsRefused) {
    ThreadPool pool(2);
    // Shutdown waits for running items, and this item would be waiting for itself. The call throws
    // instead, the future carries the exception out, and the pool stays open.
    std::future<void> attempt = pool.Submit([&] { pool.Shutdown(); });
    EXPECT_THROW(attempt.get(), Engine::InvalidOperationException);
    EXPECT_FALSE(pool.IsShutDown());
}

TEST(ThreadPool, NullWorkIsRefused) {
    ThreadPool pool(1);
    // An empty function is refused on the calling thread, before a worker could try to call it.
    EXPECT_THROW(pool.Enqueue(std::function<void()>()), Engine::ArgumentNullException);
}

TEST(ThreadPool, SharedPoolIsOneProcessWidePoolOfAtLeastTwoThreads) {
    EXPECT_EQ(&ThreadPool::Shared(), &ThreadPool::Shared());
    EXPECT_GE(ThreadPool::Shared().ThreadCount(), 2u);
    EXPECT_GE(ThreadPool::DefaultThreadCount(), 2u);
    EXPECT_EQ(ThreadPool::Shared().Submit([] { return 3; }).get(), 3);
}

} // namespace
