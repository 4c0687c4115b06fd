#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Time.h"
#include "framework/core/execution/AsyncExecutorCollection.h"
#include "framework/core/execution/EngineAsyncExecution.h"
#include "framework/core/execution/ExecutionFixture.h"
#include "framework/core/execution/RoutineExecutor.h"
#include "framework/core/execution/RoutineWrapper.h"
#include "framework/core/hierarchy/HierarchyHelper.h"
#include "support/ExpectThrow.h"

namespace {

using namespace ExecutionTesting;
using Kestrune::Execution::AsyncExecutorCollection;
using Kestrune::Execution::EngineAsyncExecution;
using Kestrune::Execution::RoutineExecutor;
using Kestrune::Execution::RoutineWrapper;
using Kestrune::Hierarchy::HierarchyHelper;
using testing::ElementsAre;
using testing::IsEmpty;

/// "<text>@<frame>" into the shared log.
void Mark(const std::string& text) { Log().push_back(text + "@" + std::to_string(Engine::Time::frameCount())); }
std::string At(const std::string& text, int frame) { return text + "@" + std::to_string(frame); }

Engine::Routine YieldNothing(int times, std::string tag) {
    for (int i = 0; i < times; ++i) {
        Mark(tag + ":" + std::to_string(i));
        co_yield nullptr;
    }
    Mark(tag + ":end");
}

Engine::Routine Child() {
    Mark("child:first");
    co_yield nullptr;
    Mark("child:second");
}

Engine::Routine Parent() {
    Mark("parent:before");
    co_yield Child();
    Mark("parent:after");
}

Engine::Routine ThrowsAfter(int yields) {
    for (int i = 0; i < yields; ++i) {
        Mark("throwing:" + std::to_string(i));
        co_yield nullptr;
    }
    throw Engine::InvalidOperationException("routine failed");
}

Engine::Routine NestedThrow() {
    co_yield nullptr;
    co_yield ThrowsAfter(1);
    Mark("parent:after");
}

Engine::Routine WaitsForSeconds() {
    Mark("wait:before");
    co_yield Engine::WaitForSeconds(0.05f);
    Mark("wait:after");
}

/// An owner's collection and the executors' end callbacks, logged as "<callback>".
class RoutineExecutors : public ExecutionTest {
protected:
    Engine::Ref<RoutineExecutor> Start(Engine::Routine routine) {
        Engine::Ref<RoutineExecutor> executor = Make(std::move(routine));
        executors.StartExecutor(executor);
        return executor;
    }
    Engine::Ref<RoutineExecutor> Make(Engine::Routine routine) {
        auto callbacks = std::make_unique<RoutineExecutor::Callbacks>();
        callbacks->AddOnComplete([this](const Engine::Ref<RoutineExecutor>&) { Mark("onComplete"); });
        callbacks->AddOnCancel([this](const Engine::Ref<RoutineExecutor>&) { Mark("onCancel"); });
        callbacks->AddOnFailed([this](const Engine::Ref<RoutineExecutor>&, const std::shared_ptr<Kestrune::IError>&) { Mark("onFailed"); });
        callbacks->AddOnException([this](const Engine::Ref<RoutineExecutor>&, const std::exception_ptr& exception) {
            try {
                std::rethrow_exception(exception);
            } catch (const std::exception& caught) {
                Mark(std::string("onException:") + caught.what());
            }
        });
        return RoutineExecutor::Create(std::move(routine), std::move(callbacks));
    }

    static EngineAsyncExecution::DebugInfo Hidden() {
        return EngineAsyncExecution::DebugInfo(*HierarchyHelper::GetChildOfKestruneRoot<EngineAsyncExecution>());
    }
    static std::size_t Running() { return Hidden().RoutineExecutors().size(); }

    AsyncExecutorCollection executors;
};

TEST_F(RoutineExecutors, PlainYieldsCompleteInTheThirdFrameAfterTheStart) {
    const int start = Engine::Time::frameCount();
    const Engine::Ref<RoutineExecutor> executor = Start(YieldNothing(3, "r"));
    EXPECT_TRUE(executor->IsExecuting());
    EXPECT_EQ(Running(), 1U);
    Frames(2);
    EXPECT_TRUE(executor->IsExecuting());
    Frame();
    EXPECT_THAT(Log(), ElementsAre(At("r:0", start), At("r:1", start + 1), At("r:2", start + 2), At("r:end", start + 3),
                                   At("onComplete", start + 3)));
    EXPECT_FALSE(executor); // an ended executor reads as null
    EXPECT_EQ(Running(), 0U);
    EXPECT_EQ(Hidden().TotalSpawnedRoutines(), 1);
    EXPECT_EQ(Hidden().MaxConcurrentRoutines(), 1);
    EXPECT_TRUE(ErrorMessages().empty());
}

TEST_F(RoutineExecutors, ANestedRoutineRunsItsFirstPartInTheSameStepAsItsParentsYield) {
    const int start = Engine::Time::frameCount();
    Start(Parent());
    EXPECT_THAT(Log(), ElementsAre(At("parent:before", start), At("child:first", start)));
    Frame();
    EXPECT_THAT(Log(), ElementsAre(At("parent:before", start), At("child:first", start), At("child:second", start + 1),
                                   At("parent:after", start + 1), At("onComplete", start + 1)));
}

TEST_F(RoutineExecutors, ARoutineThatNeverYieldsCompletesDuringTheStart) {
    const int start = Engine::Time::frameCount();
    const Engine::Ref<RoutineExecutor> executor = Make(YieldNothing(0, "r"));
    RoutineExecutor* const raw = executor.Get();
    executors.StartExecutor(executor);
    EXPECT_THAT(Log(), ElementsAre(At("r:end", start), At("onComplete", start)));
    EXPECT_FALSE(raw->IsExecuting()); // still readable during the frame it ended in
    EXPECT_EQ(Running(), 0U);
    EXPECT_EQ(Hidden().TotalSpawnedRoutines(), 1);
    EXPECT_EQ(Hidden().MaxConcurrentRoutines(), 0);
}

TEST_F(RoutineExecutors, WaitInstructionsGoToTheEngine) {
    Start(WaitsForSeconds());
    const int start = Engine::Time::frameCount();
    Frames(2); // 0.04 s
    EXPECT_THAT(Log(), ElementsAre(At("wait:before", start)));
    Frame();
    EXPECT_THAT(Log(), ElementsAre(At("wait:before", start), At("wait:after", start + 3), At("onComplete", start + 3)));
}

TEST_F(RoutineExecutors, CancelStopsTheRoutineOnceAndASecondCancelIsRefused) {
    const Engine::Ref<RoutineExecutor> executor = Start(YieldNothing(10, "r"));
    RoutineExecutor* const raw = executor.Get();
    Frame();
    Log().clear();
    EXPECT_TRUE(executor->Cancel());
    EXPECT_EQ(Log().size(), 1U);
    EXPECT_EQ(Log()[0].rfind("onCancel@", 0), 0U);
    EXPECT_FALSE(raw->IsExecuting());
    EXPECT_EQ(Running(), 0U);
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { raw->Cancel(); },
                                                                 "Cannot cancel a routine that isn't currently executing.");
    Log().clear();
    Frames(3);
    EXPECT_THAT(Log(), IsEmpty()); // the routine no longer runs
}

TEST_F(RoutineExecutors, ResettingTheOwnerCancelsItsRoutines) {
    Start(YieldNothing(10, "a"));
    Start(YieldNothing(10, "b"));
    EXPECT_EQ(Hidden().MaxConcurrentRoutines(), 2);
    Log().clear();
    executors.Reset();
    EXPECT_EQ(Log().size(), 2U);
    EXPECT_EQ(Running(), 0U);
    Log().clear();
    Frame();
    EXPECT_THAT(Log(), IsEmpty());
}

TEST_F(RoutineExecutors, AnExceptionInARunningRoutineEndsItsExecutorThroughTheExceptionCallback) {
    struct Row {
        const char* name;
        Engine::Routine (*routine)();
        int framesUntilThrow;
    };
    const Row rows[] = {
        {"in its own body", [] { return ThrowsAfter(2); }, 2},
        {"in a nested routine", [] { return NestedThrow(); }, 2},
        {"in its first part", [] { return ThrowsAfter(0); }, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Log().clear();
        const Engine::Ref<RoutineExecutor> executor = Start(row.routine());
        Frames(row.framesUntilThrow);
        const int thrown = Engine::Time::frameCount();
        EXPECT_EQ(Log().back(), At("onException:routine failed", thrown));
        EXPECT_FALSE(executor); // ended
        EXPECT_EQ(Running(), 0U);
        EXPECT_EQ(ErrorMessages(), std::vector<std::string>{"routine failed"}); // the engine still reports it
        Engine::Application::ClearErrors();
        const std::size_t logged = Log().size();
        Frames(2);
        executors.Reset(); // it left its owner's collection too: nothing to cancel
        EXPECT_EQ(Log().size(), logged); // ended once, never stepped again
        for (const std::string& line : Log()) EXPECT_EQ(line.find("parent:after"), std::string::npos);
    }
}

TEST_F(RoutineExecutors, AStartOnAnInactiveHiddenObjectEndsThroughTheExceptionCallback) {
    HierarchyHelper::GetChildOfKestruneRoot<EngineAsyncExecution>()->sceneObject()->SetActive(false);
    const Engine::Ref<RoutineExecutor> executor = Make(YieldNothing(1, "r"));
    RoutineExecutor* const raw = executor.Get();
    executors.StartExecutor(executor);
    ASSERT_EQ(Log().size(), 1U);
    EXPECT_EQ(Log()[0].rfind("onException:", 0), 0U);
    EXPECT_FALSE(raw->IsExecuting());
    EXPECT_EQ(Running(), 0U);
}

TEST_F(RoutineExecutors, CreateRefusesAnEmptyRoutineAndMissingCallbacks) {
    TestSupport::ExpectThrows<Engine::ArgumentNullException>(
        [] { RoutineExecutor::Create(Engine::Routine(), std::make_unique<RoutineExecutor::Callbacks>()); }, "Value cannot be null.",
        "enumerator");
    TestSupport::ExpectThrows<Engine::ArgumentNullException>([] { RoutineExecutor::Create(YieldNothing(1, "r"), nullptr); },
                                                             "Value cannot be null.", "callbacks");
}

// --- the wrapper, stepped by its caller ---

TEST(RoutineWrapperStepping, StepsPlainYieldsNestedRoutinesAndWaitsAsTheExecutorDoes) {
    const Engine::Registry::Scope scope(TestRegistry());
    const Engine::TestEngine engine;
    Log().clear();
    RoutineWrapper wrapper(Parent());
    EXPECT_TRUE(wrapper.isUpdating());
    EXPECT_FALSE(wrapper.Update().has_value());
    EXPECT_THAT(Log(), ElementsAre(At("parent:before", 0), At("child:first", 0)));
    EXPECT_FALSE(wrapper.Update().has_value());
    EXPECT_TRUE(wrapper.isFinished());
    EXPECT_EQ(Log().size(), 4U);

    RoutineWrapper waiting(WaitsForSeconds());
    const std::optional<Engine::YieldInstruction> wait = waiting.Update();
    ASSERT_TRUE(wait.has_value());
    ASSERT_EQ(wait->kind(), Engine::YieldInstruction::Kind::WaitForSeconds);
    EXPECT_EQ(wait->Get<Engine::WaitForSeconds>()->seconds, 0.05f);
    EXPECT_FALSE(waiting.Update().has_value());
    EXPECT_TRUE(waiting.isFinished());

    // An empty wrapper answers nothing and stays finished.
    EXPECT_FALSE(waiting.Update().has_value());
    EXPECT_TRUE(waiting.isFinished());

    RoutineWrapper dropped(YieldNothing(5, "d"));
    static_cast<void>(dropped.Update());
    dropped.Dispose();
    EXPECT_TRUE(dropped.isFinished());
    EXPECT_FALSE(RoutineWrapper(Engine::Routine()).isUpdating());
}

} // namespace
