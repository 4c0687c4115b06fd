#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/lang/Text.h"
#include "framework/core/execution/ExecutionManager.h"
#include "framework/core/execution/IExecutable.h"
#include "framework/core/managers/ManagerFixture.h"
#include "support/ExceptionMessages.h"

namespace {

using namespace ManagerTesting;
using Kestrune::BaseManager;
using Kestrune::Execution::ExecutionManager;
using Kestrune::Execution::IExecutable;
using Strings = std::vector<std::string>;

/// Logs its name when executed.
class Named : public IExecutable {
public:
    explicit Named(std::string name) : name(std::move(name)) {}
    void Execute() override { Log().push_back(name); }
    std::string name;
};

class ExecutionQueueTest : public ManagerTest {
protected:
    void SetUp() override {
        ManagerTest::SetUp();
        manager = Engine::SceneObject::Create("Execution")->AddComponent<ExecutionManager>();
        Frame(); // its first frame: from now on every frame drains
    }

    static std::shared_ptr<Named> Make(const std::string& name) { return std::make_shared<Named>(name); }

    Engine::Ref<ExecutionManager> manager;
};

using TestSupport::MessageOf;

TEST_F(ExecutionQueueTest, TenFromAWorkerRunInOrderInOneLaterFrame) {
    ExecutionManager* raw = manager.Get();
    std::thread worker([raw] {
        for (int i = 0; i < 10; ++i) raw->EnqueueExecution([i] { Log().push_back(Engine::Text::ToString(i)); });
    });
    worker.join();
    EXPECT_TRUE(Log().empty());
    Frame();
    EXPECT_EQ(Log(), (Strings{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    Frame();
    EXPECT_EQ(Log().size(), 10u);
}

TEST_F(ExecutionQueueTest, SeveralThreadsAtOnceKeepEachThreadsOrder) {
    constexpr int kThreads = 4;
    constexpr int kEach = 200;
    ExecutionManager* raw = manager.Get();
    std::vector<std::vector<int>> seen(kThreads);
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t)
        workers.emplace_back([raw, t, &seen] {
            for (int i = 0; i < kEach; ++i)
                raw->EnqueueExecution<int, int>(t, i, [&seen](int thread, int index) { seen[static_cast<std::size_t>(thread)].push_back(index); });
        });
    // Drain while they enqueue: nothing may be lost or reordered.
    for (int frame = 0; frame < 3; ++frame) Frame();
    for (std::thread& worker : workers) worker.join();
    Frame();
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[static_cast<std::size_t>(t)].size(), static_cast<std::size_t>(kEach));
        for (int i = 0; i < kEach; ++i) EXPECT_EQ(seen[static_cast<std::size_t>(t)][static_cast<std::size_t>(i)], i);
    }
}

TEST_F(ExecutionQueueTest, WorkEnqueuedDuringADrainRunsInTheNextFrame) {
    manager->EnqueueExecution([this] {
        Log().push_back("outer");
        manager->EnqueueExecution([] { Log().push_back("inner"); });
    });
    Frame();
    EXPECT_EQ(Log(), Strings{"outer"});
    Frame();
    EXPECT_EQ(Log(), (Strings{"outer", "inner"}));
}

TEST_F(ExecutionQueueTest, AThrowingExecutableIsDroppedAndTheRestRun) {
    ExecutionManager* raw = manager.Get();
    std::thread worker([raw] {
        raw->EnqueueExecution([] { Log().push_back("before"); });
        raw->EnqueueExecution([] { throw std::runtime_error("worker action failed"); });
        raw->EnqueueExecution([] { throw Engine::InvalidOperationException("also failed"); });
        raw->EnqueueExecution([] { Log().push_back("after"); });
    });
    worker.join();
    Frame();
    Frame();
    EXPECT_EQ(Log(), (Strings{"before", "after"}));
    EXPECT_TRUE(ErrorMessages().empty());
}

TEST_F(ExecutionQueueTest, TheValueFormsCallWithTheirValues) {
    manager->EnqueueExecution<int>(5, [](int value) { Log().push_back("one " + Engine::Text::ToString(value)); });
    manager->EnqueueExecution<int, std::string>(1, "two", [](int first, std::string second) {
        Log().push_back(Engine::Text::ToString(first) + " " + second);
    });
    // Empty actions are ignored.
    manager->EnqueueExecution(Engine::Action<>());
    manager->EnqueueExecution<int>(1, Engine::Action<int>());
    Frame();
    EXPECT_EQ(Log(), (Strings{"one 5", "1 two"}));
}

TEST_F(ExecutionQueueTest, NullExecutablesAreRefused) {
    EXPECT_EQ(MessageOf<Engine::NullReferenceException>([&] { manager->EnqueueExecution(std::shared_ptr<IExecutable>()); }),
              "Executable cannot be null");
    EXPECT_EQ(MessageOf<Engine::NullReferenceException>([&] { manager->RemoveExecution(std::shared_ptr<IExecutable>()); }),
              "Executable cannot be null");
}

TEST_F(ExecutionQueueTest, RemovedExecutablesAreSkippedByTheNextDrainWithWork) {
    const auto x = Make("x");
    const auto y = Make("y");
    // Removed after enqueueing: skipped, together with a second enqueueing of it.
    manager->EnqueueExecution(x);
    manager->EnqueueExecution(y);
    manager->EnqueueExecution(x);
    manager->RemoveExecution(x);
    Frame();
    EXPECT_EQ(Log(), Strings{"y"});

    // Removed while the queue is empty: the mark waits for the next drain that finds work.
    Log().clear();
    manager->RemoveExecution(x);
    Frame();
    Frame();
    manager->EnqueueExecution(x);
    manager->EnqueueExecution(y);
    Frame();
    EXPECT_EQ(Log(), Strings{"y"});

    // That drain used the mark up.
    Log().clear();
    manager->EnqueueExecution(x);
    Frame();
    EXPECT_EQ(Log(), Strings{"x"});
}

TEST_F(ExecutionQueueTest, ADisabledManagerDoesNotDrain) {
    manager->EnqueueExecution(Make("queued"));
    manager->SetEnabled(false);
    Frame();
    EXPECT_TRUE(Log().empty());
    manager->SetEnabled(true);
    Frame();
    EXPECT_EQ(Log(), Strings{"queued"});
}

TEST_F(ExecutionQueueTest, ShutdownDropsPendingWorkAndRefusesMore) {
    manager->EnqueueExecution(Make("never"));
    BaseManager::Activation activation(*manager);
    activation.ShutdownInitialiser();
    activation.Complete();
    EXPECT_FALSE(manager->enabled());
    manager->SetEnabled(true); // even enabled again, the dropped work is gone
    Frame();
    EXPECT_TRUE(Log().empty());

    ExecutionManager* raw = manager.Get();
    std::string fromWorker;
    std::thread worker([raw, &fromWorker] {
        fromWorker = MessageOf<Engine::InvalidOperationException>([raw] { raw->EnqueueExecution([] {}); });
    });
    worker.join();
    EXPECT_EQ(fromWorker, "Execution Queue has been shutdown and will no longer process the queue");
    EXPECT_NO_THROW(manager->RemoveExecution(Make("late")));
}

TEST_F(ExecutionQueueTest, EveryInitialiserAcquiresItFirst) {
    const Engine::Ref<FirstInitialiser> initialiser = StartFirstScene();
    ASSERT_TRUE(initialiser->ExecutionManager());
    initialiser->ExecutionManager()->EnqueueExecution([] { Log().push_back("ran"); });
    Frame();
    EXPECT_EQ(Log(), (Strings{"FirstInitialiser:OnActivate", "ran"}));
}

} // namespace
