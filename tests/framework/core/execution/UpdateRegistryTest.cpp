/*
 * Drives the update registration system through simulated frames and checks who is called, in what
 * order, and what remains registered. Behaviours and assets register for a kind of update; behind
 * each registration an UpdateExecutor sits in an UpdateCollection, and the hidden
 * EngineAsyncExecution behaviour exposes that set through its DebugInfo. A scripted call answers
 * with an UpdateState that keeps or ends its registration, while a deferred action runs once and
 * ends by itself. Within a frame the passes run as FixedUpdate, Update, LateUpdate, and several
 * tests use the later pass to observe what the earlier one did.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/runtime/Routine.h"
#include "framework/core/execution/AsyncExecutorCollection.h"
#include "framework/core/execution/EngineAsyncExecution.h"
#include "framework/core/execution/UpdateCollection.h"
#include "framework/core/execution/UpdateExecutor.h"
#include "framework/core/hierarchy/HierarchyHelper.h"
#include "framework/core/execution/ExecutionFixture.h"
#include "support/ExpectThrow.h"
#include "support/RecordingLogHandler.h"

namespace {

using namespace ExecutionTesting;
using Kestrune::Execution::AsyncExecutorCollection;
using Kestrune::Execution::EngineAsyncExecution;
using Kestrune::Execution::IAsyncExecutor;
using Kestrune::Execution::UpdateCollection;
using Kestrune::Execution::UpdateDelegate;
using Kestrune::Execution::UpdateExecutor;
using Kestrune::Hierarchy::HierarchyHelper;

// Kept apart from the parameterized fixture below because GetParam() is valid only inside a TEST_P
// body, so the TEST_F cases run on a fixture that carries no parameter.
class UpdateRegistry : public ExecutionTest {};

class UpdateRegistryKinds : public ExecutionTest, public ::testing::WithParamInterface<UpdateType> {};

// Runs once for each kind, with a behaviour and an asset registered side by side, so both sorts of
// object are held to the same contract. The fixture's frame must hold exactly one pass of each
// kind, FixedUpdate included, or three frames would not give a count of 3.
TEST_P(UpdateRegistryKinds, CallsOnlyItsOwnKindOncePerPass) {
    const UpdateType kind = GetParam();
    Engine::Ref<CountingBehaviour> behaviour = MakeBehaviour("B");
    Engine::Ref<CountingAsset> asset = MakeAsset("A");
    behaviour->RegisterForUpdate(kind);
    asset->RegisterForUpdate(kind);
    EXPECT_TRUE(behaviour->IsRegisteredForUpdate(kind));
    EXPECT_TRUE(asset->IsRegisteredForUpdate(kind));

    Frames(3);

    // The zero counts matter as much as the 3: a registration entered under a wrong or additional
    // kind would show up here.
    for (UpdateType other : {UpdateType::Update, UpdateType::LateUpdate, UpdateType::FixedUpdate}) {
        EXPECT_EQ(behaviour->calls.Count(other), other == kind ? 3 : 0);
        EXPECT_EQ(asset->calls.Count(other), other == kind ? 3 : 0);
    }
    EXPECT_TRUE(ErrorMessages().empty());
}

std::string KindName(const ::testing::TestParamInfo<UpdateType>& info) {
    // Indexed by the enumerator's integer value, so the order must follow UpdateType: Update is 0,
    // LateUpdate 1, FixedUpdate 2. A kind added to the suite needs an entry here too, or the
    // lookup runs past the end of the array. The names become part of the test names, which
    // GoogleTest requires to be unique and free of punctuation.
    static constexpr const char* kNames[] = {"Update", "LateUpdate", "FixedUpdate"};
    return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(EachKind, UpdateRegistryKinds,
                         ::testing::Values(UpdateType::Update, UpdateType::LateUpdate, UpdateType::FixedUpdate), KindName);

// Registers in an order that differs from the expected one, so the log can match only if the
// engine's passes, and not the order of registration, decide who runs first.
TEST_F(UpdateRegistry, KindsAreSeparateRegistrationsRunInTheEnginesPasses) {
    Engine::Ref<CountingBehaviour> behaviour = MakeBehaviour("B");
    behaviour->RegisterForUpdate(UpdateType::LateUpdate);
    behaviour->RegisterForUpdate(UpdateType::Update);
    behaviour->RegisterForUpdate(UpdateType::FixedUpdate);
    Frame();
    EXPECT_EQ(Log(), (std::vector<std::string>{"B:FixedUpdate", "B:Update", "B:LateUpdate"}));

    behaviour->UnregisterForUpdate(UpdateType::Update);
    // Drops the first frame's entries so that the next comparison covers only the frame after the
    // unregistration.
    Log().clear();
    Frame();
    EXPECT_EQ(Log(), (std::vector<std::string>{"B:FixedUpdate", "B:LateUpdate"}));
}

TEST_F(UpdateRegistry, FinishedEndsTheRegistrationAtOnce) {
    Engine::Ref<CountingBehaviour> behaviour = MakeBehaviour("B");
    // Count() already includes the call in progress when the script runs, so the second call sees
    // 2 and answers Finished. The total therefore stops at 2 and not at 3.
    behaviour->calls.Script(UpdateType::Update, [&] {
        return behaviour->calls.Count(UpdateType::Update) == 2 ? UpdateState::Finished : UpdateState::Updating;
    });
    std::vector<bool> registeredAfterFrame;
    // LateUpdate comes after Update in the same frame, so this sample shows whether the end took
    // effect within the frame. Frame 1 records true, and frame 2, whose Update call answered
    // Finished, already records false.
    behaviour->calls.Script(UpdateType::LateUpdate, [&] {
        registeredAfterFrame.push_back(behaviour->IsRegisteredForUpdate(UpdateType::Update));
        return UpdateState::Updating;
    });
    behaviour->RegisterForUpdate(UpdateType::Update);
    behaviour->RegisterForUpdate(UpdateType::LateUpdate);

    Frames(4);
    EXPECT_EQ(behaviour->calls.Count(UpdateType::Update), 2);
    EXPECT_EQ(registeredAfterFrame, (std::vector<bool>{true, false, false, false}));

    // A new registration works as the first one did.
    behaviour->RegisterForUpdate(UpdateType::Update);
    // The script is still installed, but the count is now 3, so it answers Updating and the new
    // registration is not ended by the old condition.
    Frame();
    EXPECT_EQ(behaviour->calls.Count(UpdateType::Update), 3);
}

TEST_F(UpdateRegistry, RegistrationCancelledBeforeItsTurnIsSkipped) {
    // Whichever runs first cancels the other, whose turn has not come yet.
    Engine::Ref<CountingBehaviour> first = MakeBehaviour("First");
    Engine::Ref<CountingBehaviour> second = MakeBehaviour("Second");
    // Captures the handle by value because the returned lambda outlives this call. The check
    // before unregistering is required: UnregisterForUpdate throws KeyNotFoundException for a kind
    // that is not registered.
    auto cancelOther = [](Engine::Ref<CountingBehaviour> other) {
        return [other] {
            if (other->IsRegisteredForUpdate(UpdateType::Update)) other->UnregisterForUpdate(UpdateType::Update);
            return UpdateState::Updating;
        };
    };
    first->calls.Script(UpdateType::Update, cancelOther(second));
    second->calls.Script(UpdateType::Update, cancelOther(first));
    first->RegisterForUpdate(UpdateType::Update);
    second->RegisterForUpdate(UpdateType::Update);

    Frames(3);
    // Only the sum is fixed, since the test does not say which of the two runs first. One call per
    // frame gives 3. If the cancelled one were still called in frame 1, it would cancel the other
    // in turn, leaving a sum of 2 and neither registered.
    EXPECT_EQ(first->calls.Count(UpdateType::Update) + second->calls.Count(UpdateType::Update), 3);
    EXPECT_NE(first->IsRegisteredForUpdate(UpdateType::Update), second->IsRegisteredForUpdate(UpdateType::Update));
}

TEST_F(UpdateRegistry, RegistrationMadeDuringAPassWaitsForTheNextPassOfItsKind) {
    Engine::Ref<CountingBehaviour> starter = MakeBehaviour("Starter");
    Engine::Ref<CountingBehaviour> sameKind = MakeBehaviour("SameKind");
    Engine::Ref<CountingBehaviour> laterKind = MakeBehaviour("LaterKind");
    // Must answer Finished after one call: a second run would register both kinds again, and a
    // duplicate registration throws.
    starter->calls.Script(UpdateType::Update, [&] {
        sameKind->RegisterForUpdate(UpdateType::Update);
        laterKind->RegisterForUpdate(UpdateType::LateUpdate);
        return UpdateState::Finished;
    });
    starter->RegisterForUpdate(UpdateType::Update);

    Frame();
    // The same kind waits for the next frame; the after-frame pass of this frame already calls the other.
    EXPECT_EQ(sameKind->calls.Count(UpdateType::Update), 0);
    EXPECT_EQ(laterKind->calls.Count(UpdateType::LateUpdate), 1);
    Frame();
    EXPECT_EQ(sameKind->calls.Count(UpdateType::Update), 1);
    EXPECT_EQ(laterKind->calls.Count(UpdateType::LateUpdate), 2);
}

// The throwing call changes the registry twice before it fails, once in the kind being walked and
// once in a later kind. Both changes must survive the exception, and the walk must be closed
// properly so that later frames go on as usual.
TEST_F(UpdateRegistry, ThrowingCallIsReportedStaysRegisteredAndChangesMadeMeanwhileTakeEffect) {
    TestSupport::RecordingLogHandler log;
    const auto installed = log.Install();
    Engine::Ref<CountingBehaviour> thrower = MakeBehaviour("Thrower");
    Engine::Ref<CountingBehaviour> joiner = MakeBehaviour("Joiner");
    Engine::Ref<CountingBehaviour> leaver = MakeBehaviour("Leaver");
    leaver->RegisterForUpdate(UpdateType::LateUpdate);
    thrower->calls.Script(UpdateType::Update, [&]() -> UpdateState {
        // Only the first call throws. Returning early afterwards lets frame 2 prove that the
        // thrower is called again, and keeps joiner from being registered twice.
        if (thrower->calls.Count(UpdateType::Update) > 1) return UpdateState::Updating;
        joiner->RegisterForUpdate(UpdateType::Update);
        leaver->UnregisterForUpdate(UpdateType::LateUpdate);
        throw Engine::InvalidOperationException("update failed");
    });
    thrower->RegisterForUpdate(UpdateType::Update);

    Frame();
    EXPECT_EQ(ErrorMessages(), (std::vector<std::string>{"update failed"}));
    // One throw is checked in two places: ErrorMessages() holds the bare message, while the log
    // text has the exception's type in front.
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"InvalidOperationException: update failed"}));
    EXPECT_TRUE(thrower->IsRegisteredForUpdate(UpdateType::Update));
    EXPECT_EQ(joiner->calls.Count(UpdateType::Update), 0);
    // The leaver's pass comes later in the same frame, so a removal made before the throw already
    // has to hold here.
    EXPECT_EQ(leaver->calls.Count(UpdateType::LateUpdate), 0);

    // The set was released: the registration made in the failed pass runs, the cancelled one stays
    // gone, and the throwing one is called again.
    Frame();
    EXPECT_EQ(thrower->calls.Count(UpdateType::Update), 2);
    EXPECT_EQ(joiner->calls.Count(UpdateType::Update), 1);
    EXPECT_EQ(leaver->calls.Count(UpdateType::LateUpdate), 0);
    // Still one error after two frames, so the second pass neither failed nor reported the first
    // failure again.
    EXPECT_EQ(Engine::Application::Errors().size(), 1u);

    // No walk is left holding the set.
    Engine::Ref<EngineAsyncExecution> execution = HierarchyHelper::GetChildOfKestruneRoot<EngineAsyncExecution>();
    EngineAsyncExecution::DebugInfo debug(*execution);
    std::optional<UpdateCollection::DebugInfo> info;
    ASSERT_TRUE(debug.TryGetDebugInfoForUpdateType(UpdateType::Update, info));
    EXPECT_FALSE(info->IsWalking());
    // The two delegates are thrower and joiner; the leaver belonged to LateUpdate and is not part
    // of this set.
    EXPECT_EQ(info->Delegates().size(), 2u);
    EXPECT_EQ(info->MaxDelegates(), 2);
}

// Puts 200 registrations through three ways of leaving: 150 unregister after frame 1, 25 answer
// Finished in frame 2, and the last 25 unregister after frame 3. Moving entries to close the holes
// must not break the link between an executor and its entry, or a later unregistration would miss
// or hit the wrong one.
TEST_F(UpdateRegistry, RegistrationsKeepTheirCallsAcrossCompaction) {
    // Enough leave between passes to compact at once, and the rest of the holes (plus those left
    // by calls answering Finished) are compacted after the passes.
    std::vector<Engine::Ref<CountingAsset>> assets;
    for (int i = 0; i < 200; ++i) {
        assets.push_back(MakeAsset("A" + std::to_string(i)));
        assets.back()->RegisterForUpdate(UpdateType::Update);
        // The lambda looks its asset up through the vector at call time. A reference to the
        // element itself would dangle as soon as a later push_back reallocates the storage.
        if (i % 8 == 1)
            assets.back()->calls.Script(UpdateType::Update, [&assets, i] {
                return assets[static_cast<std::size_t>(i)]->calls.Count(UpdateType::Update) == 2 ? UpdateState::Finished
                                                                                                  : UpdateState::Updating;
            });
    }
    Frame();
    // Leaves the 50 assets with i % 4 == 1, that is 1, 5, 9 and so on. Half of them, those with i
    // % 8 == 1, carry the script that finishes on the second call.
    for (int i = 0; i < 200; ++i)
        if (i % 4 != 1) assets[static_cast<std::size_t>(i)]->UnregisterForUpdate(UpdateType::Update);
    // The first of these frames calls all 50 survivors and ends the 25 scripted ones; the second
    // calls just the 25 with i % 8 == 5.
    Frames(2);
    // The survivors are still found by their executors.
    for (int i = 5; i < 200; i += 8) assets[static_cast<std::size_t>(i)]->UnregisterForUpdate(UpdateType::Update);
    // Nobody is registered any more, so this frame must add no call; a stale entry would push a
    // count above the expected value.
    Frame();

    for (int i = 0; i < 200; ++i) {
        // Asset 0 left after one frame and expects 1, asset 1 finished on its second call and
        // expects 2, asset 5 was unregistered after the third frame and expects 3.
        const int expected = i % 4 != 1 ? 1 : (i % 8 == 1 ? 2 : 3);
        EXPECT_EQ(assets[static_cast<std::size_t>(i)]->calls.Count(UpdateType::Update), expected) << "asset " << i;
    }
    EngineAsyncExecution::DebugInfo debug(*HierarchyHelper::GetChildOfKestruneRoot<EngineAsyncExecution>());
    std::optional<UpdateCollection::DebugInfo> info;
    ASSERT_TRUE(debug.TryGetDebugInfoForUpdateType(UpdateType::Update, info));
    EXPECT_TRUE(info->Delegates().empty());
    // The mark keeps the peak reached in the first frame although the set is now empty.
    EXPECT_EQ(info->MaxDelegates(), 200);
    EXPECT_TRUE(ErrorMessages().empty());
}

// Uses the hidden behaviour directly, without executors, so the delegate itself is the identity by
// which an entry is found and removed.
TEST_F(UpdateRegistry, PlainCallsJoinOnceLeaveOnFinishedAndMayRemoveThemselvesWhileRunning) {
    Engine::Ref<EngineAsyncExecution> execution = HierarchyHelper::GetChildOfKestruneRoot<EngineAsyncExecution>();
    int finisherCalls = 0;
    const UpdateDelegate finisher([&] { return ++finisherCalls == 2 ? UpdateState::Finished : UpdateState::Updating; });
    execution->AddUpdateDelegate(finisher, UpdateType::Update);
    // An equal delegate is counted but not added twice.
    execution->AddUpdateDelegate(finisher, UpdateType::Update);
    // This call drops the last copy outside the registry while it runs, then uses its own state.
    std::vector<std::string> log;
    // An optional lets the lambda name the delegate that wraps it, and lets it destroy that
    // delegate from within its own call.
    std::optional<UpdateDelegate> self;
    const std::string tag = "still alive";
    // The tag is captured by value and so lives inside the callable, while self is captured by
    // reference. After the removal and the reset, only a copy held by the running pass can keep
    // the tag alive; without one, the push_back would read a destroyed string.
    self.emplace([&log, &self, &execution, tag] {
        execution->RemoveUpdateDelegate(*self, UpdateType::Update);
        self.reset();
        log.push_back(tag);
        return UpdateState::Updating;
    });
    execution->AddUpdateDelegate(*self, UpdateType::Update);

    Frames(3);
    EXPECT_EQ(finisherCalls, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"still alive"}));
    EngineAsyncExecution::DebugInfo debug(*execution);
    std::optional<UpdateCollection::DebugInfo> info;
    ASSERT_TRUE(debug.TryGetDebugInfoForUpdateType(UpdateType::Update, info));
    EXPECT_TRUE(info->Delegates().empty());
    // Three add calls were made: finisher twice and self once. The refused duplicate counts here
    // even though it never became a second entry.
    EXPECT_EQ(info->TotalDelegates(), 3);
    // Two delegates were present when the first pass began, but self removed itself during it, so
    // only finisher was left at its end. The expected mark is 1, not 2.
    EXPECT_EQ(info->MaxDelegates(), 1);
}

// Places two throwing calls in a row between two plain ones, so that going on after a first
// failure is not enough: the pass must recover from a second one as well. The two exception types
// differ, so the handling cannot depend on one of them.
TEST_F(UpdateRegistry, ThrowingCallDoesNotStopTheCallsBehindIt) {
    TestSupport::RecordingLogHandler log;
    const auto installed = log.Install();
    Engine::Ref<CountingBehaviour> before = MakeBehaviour("Before");
    Engine::Ref<CountingBehaviour> thrower = MakeBehaviour("Thrower");
    Engine::Ref<CountingBehaviour> second = MakeBehaviour("Second");
    Engine::Ref<CountingBehaviour> after = MakeBehaviour("After");
    // The return type has to be spelled out: a body that only throws would be deduced as returning
    // void and would not fit a script that yields an UpdateState.
    thrower->calls.Script(UpdateType::Update, []() -> UpdateState { throw Engine::InvalidOperationException("first failed"); });
    second->calls.Script(UpdateType::Update, []() -> UpdateState { throw Engine::ArgumentException("second failed"); });
    for (const auto& behaviour : {before, thrower, second, after}) behaviour->RegisterForUpdate(UpdateType::Update);

    Frame();
    Frame();
    // Every call ran in both frames; each throw is reported once, in pass order.
    for (const auto& behaviour : {before, thrower, second, after}) EXPECT_EQ(behaviour->calls.Count(UpdateType::Update), 2) << behaviour->name();
    EXPECT_EQ(ErrorMessages(), (std::vector<std::string>{"first failed", "second failed", "first failed", "second failed"}));
    // Two throwing calls in each of two frames make four log entries.
    EXPECT_EQ(log.Texts().size(), 4u);
    EXPECT_TRUE(thrower->IsRegisteredForUpdate(UpdateType::Update));
    EXPECT_TRUE(second->IsRegisteredForUpdate(UpdateType::Update));
}

// The one registration is counted in the total, yet the pass in which it threw leaves the maximum
// at 0. The mark is thus not a plain count of the registrations present.
TEST_F(UpdateRegistry, ThrowingPassDoesNotRaiseTheHighWaterMark) {
    TestSupport::RecordingLogHandler log;
    const auto installed = log.Install();
    Engine::Ref<CountingBehaviour> thrower = MakeBehaviour("Thrower");
    thrower->calls.Script(UpdateType::Update, []() -> UpdateState { throw Engine::InvalidOperationException("no"); });
    thrower->RegisterForUpdate(UpdateType::Update);
    Frame();
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"InvalidOperationException: no"}));

    EngineAsyncExecution::DebugInfo debug(*HierarchyHelper::GetChildOfKestruneRoot<EngineAsyncExecution>());
    std::optional<UpdateCollection::DebugInfo> info;
    ASSERT_TRUE(debug.TryGetDebugInfoForUpdateType(UpdateType::Update, info));
    EXPECT_EQ(info->MaxDelegates(), 0);
    EXPECT_EQ(info->TotalDelegates(), 1);
    // No one registered for FixedUpdate, so the query fails. It must also empty the optional,
    // which still holds the Update result from the call above; a caller that reuses the variable
    // would otherwise read data of another kind.
    EXPECT_FALSE(debug.TryGetDebugInfoForUpdateType(UpdateType::FixedUpdate, info));
    EXPECT_FALSE(info.has_value());
}

TEST_F(UpdateRegistry, DuplicateRegistrationIsRefusedAndTheFirstGoesOn) {
    Engine::Ref<CountingBehaviour> behaviour = MakeBehaviour("B");
    behaviour->RegisterForUpdate(UpdateType::Update);
    TestSupport::ExpectThrows<Engine::ArgumentException>(
        [&] { behaviour->RegisterForUpdate(UpdateType::Update); },
        "An item with the same key has already been added. Key: Update");
    // One call per frame gives 2; had the refused attempt left an entry behind, the count would be
    // 4.
    Frames(2);
    EXPECT_EQ(behaviour->calls.Count(UpdateType::Update), 2);
    // The refused executor never became a live engine object.
    EXPECT_EQ(Engine::Object::FindObjectsOfType<UpdateExecutor>().size(), 1u);
}

// A registration stays in place until its call has returned, so the kind is still taken while the
// script runs, even though the script is about to answer Finished.
TEST_F(UpdateRegistry, RegisteringOwnKindFromInsideItsCallIsRefusedEvenWhenFinishing) {
    Engine::Ref<CountingBehaviour> behaviour = MakeBehaviour("B");
    std::vector<std::string> refusals;
    behaviour->calls.Script(UpdateType::Update, [&] {
        // The exception is caught inside the script so that the call can still return Finished. If
        // it escaped, the pass would report it and keep the registration, as a throwing call stays
        // registered.
        try {
            behaviour->RegisterForUpdate(UpdateType::Update);
        } catch (const Engine::ArgumentException& error) {
            refusals.push_back(error.what());
        }
        return UpdateState::Finished;
    });
    behaviour->RegisterForUpdate(UpdateType::Update);
    Frames(2);
    EXPECT_EQ(refusals, (std::vector<std::string>{"An item with the same key has already been added. Key: Update"}));
    EXPECT_EQ(behaviour->calls.Count(UpdateType::Update), 1);
    EXPECT_FALSE(behaviour->IsRegisteredForUpdate(UpdateType::Update));
}

// Cancelling a kind that was never registered and registering a value outside the known kinds both
// throw, while merely asking about such a value answers false.
TEST_F(UpdateRegistry, UnknownKindsAreRefused) {
    Engine::Ref<CountingBehaviour> behaviour = MakeBehaviour("B");
    TestSupport::ExpectThrows<Engine::KeyNotFoundException>(
        [&] { behaviour->UnregisterForUpdate(UpdateType::LateUpdate); },
        "The given key 'LateUpdate' was not present in the dictionary.");
    TestSupport::ExpectThrows<Engine::ArgumentException>(
        [&] { behaviour->RegisterForUpdate(static_cast<UpdateType>(7)); },
        "Unexpected update-type 7");
    EXPECT_FALSE(behaviour->IsRegisteredForUpdate(static_cast<UpdateType>(7)));
}

TEST_F(UpdateRegistry, ResetCancelsRegistrationsAndDeferredActions) {
    Engine::Ref<CountingBehaviour> behaviour = MakeBehaviour("B");
    behaviour->RegisterForUpdate(UpdateType::Update);
    behaviour->RegisterForUpdate(UpdateType::FixedUpdate);
    int deferredRuns = 0;
    const Engine::Ref<IAsyncExecutor> deferred =
        behaviour->GetAsynchronousExecutors()->DeferExecution([&] { ++deferredRuns; }, UpdateType::LateUpdate);
    EXPECT_TRUE(deferred->IsExecuting());

    behaviour->Reset();
    EXPECT_FALSE(behaviour->IsRegisteredForUpdate(UpdateType::Update));
    EXPECT_FALSE(behaviour->IsRegisteredForUpdate(UpdateType::FixedUpdate));
    // Ended, the executor is destroyed: the handle reads as null.
    EXPECT_FALSE(deferred);
    // Runs passes after the reset to prove that the entries are gone from the engine's sets too,
    // and not just from the behaviour's own bookkeeping.
    Frames(2);
    EXPECT_EQ(behaviour->calls.Count(UpdateType::Update), 0);
    EXPECT_EQ(behaviour->calls.Count(UpdateType::FixedUpdate), 0);
    EXPECT_EQ(deferredRuns, 0);
    EXPECT_TRUE(Engine::Object::FindObjectsOfType<UpdateExecutor>().empty());

    // Would throw the duplicate key error if Reset had left the old Update entry in place.
    behaviour->RegisterForUpdate(UpdateType::Update);
    Frame();
    EXPECT_EQ(behaviour->calls.Count(UpdateType::Update), 1);
}

TEST_F(UpdateRegistry, ResetCancelsEveryExecutorEvenWhenACancelCallbackThrows) {
    Engine::Ref<CountingBehaviour> behaviour = MakeBehaviour("B");
    const std::shared_ptr<AsyncExecutorCollection> executors = behaviour->GetAsynchronousExecutors();
    int runs = 0;
    std::vector<Engine::Ref<IAsyncExecutor>> handles;
    for (int i = 0; i < 3; ++i) handles.push_back(executors->DeferExecution([&] { ++runs; }, UpdateType::Update));
    // The throwing callback sits on the middle of three executors, so whichever end the reset
    // starts from, one executor still has to be cancelled after the failure. The cast is needed to
    // get from the interface handle to the callbacks of UpdateExecutor.
    handles[1].As<UpdateExecutor>()->callbacks->AddOnCancel(
        [](Engine::Ref<UpdateExecutor>) { throw Engine::InvalidOperationException("cancel handler failed"); });

    // The exception still reaches the caller, but the null handles checked next show that it does
    // so only after all three executors were ended.
    EXPECT_THROW(executors->Reset(), Engine::InvalidOperationException);
    for (const auto& handle : handles) EXPECT_FALSE(handle);
    Frame();
    EXPECT_EQ(runs, 0);
    // The collection was released and dropped: it starts afresh.
    executors->DeferExecution([&] { ++runs; }, UpdateType::Update);
    Frame();
    EXPECT_EQ(runs, 1);
}

// An action deferred from inside an Update pass to the same kind must wait a frame, otherwise an
// action that defers itself again could keep one pass running without end.
TEST_F(UpdateRegistry, DeferExecutionRunsOnceInTheNextPassOfItsKind) {
    Engine::Ref<CountingBehaviour> behaviour = MakeBehaviour("B");
    const std::shared_ptr<AsyncExecutorCollection> executors = behaviour->GetAsynchronousExecutors();
    std::vector<std::string> runs;
    Engine::Ref<IAsyncExecutor> fromPass;
    const Engine::Ref<IAsyncExecutor> outside = executors->DeferExecution(
        [&] {
            runs.push_back("outside");
            // Stored in a variable outside the lambda so that the test can check, after the frame,
            // that the nested action is pending and has not run.
            fromPass = executors->DeferExecution([&] { runs.push_back("from pass"); }, UpdateType::Update);
        },
        UpdateType::Update);
    const Engine::Ref<IAsyncExecutor> cancelled = executors->DeferExecution([&] { runs.push_back("cancelled"); }, UpdateType::Update);
    EXPECT_TRUE(cancelled->Cancel());

    Frame();
    EXPECT_EQ(runs, (std::vector<std::string>{"outside"}));
    EXPECT_FALSE(outside);
    ASSERT_TRUE(fromPass);
    EXPECT_TRUE(fromPass->IsExecuting());
    // The nested action runs in the first of these frames; the second shows that it does not
    // repeat.
    Frames(2);
    EXPECT_EQ(runs, (std::vector<std::string>{"outside", "from pass"}));

    // Cancelling after the run, or twice, goes through a destroyed executor: a checked error.
    for (const Engine::Ref<IAsyncExecutor>& handle : {outside, cancelled}) {
        try {
            handle->Cancel();
            FAIL() << "no error";
        } catch (const Engine::NullReferenceException& error) {
            // The engine names the executor's class, or the handle's once the slot was reused.
            EXPECT_THAT(error.what(), ::testing::EndsWith("' has been destroyed but you are still trying to access it."));
        }
    }
    // Ended executors do not stay behind as engine objects.
    EXPECT_TRUE(Engine::Object::FindObjectsOfType<UpdateExecutor>().empty());
}

// Differs from a registered update, which stays registered after a throw: a deferred action gets
// one run whether or not it succeeds. The failure reaches the executor's exception callback as
// well as the usual error report.
TEST_F(UpdateRegistry, ThrowingDeferredActionRunsOnceAndEndsThroughTheExceptionCallback) {
    TestSupport::RecordingLogHandler log;
    const auto installed = log.Install();
    Engine::Ref<CountingBehaviour> behaviour = MakeBehaviour("B");
    int runs = 0;
    const Engine::Ref<IAsyncExecutor> deferred = behaviour->GetAsynchronousExecutors()->DeferExecution(
        [&] {
            ++runs;
            throw Engine::InvalidOperationException("deferred failed");
        },
        UpdateType::Update);
    int exceptionCallbacks = 0;
    deferred.As<UpdateExecutor>()->callbacks->AddOnException(
        [&](Engine::Ref<UpdateExecutor>, std::exception_ptr) { ++exceptionCallbacks; });

    // Two frames more than the action needs, so a retry would raise the run count above 1.
    Frames(3);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(exceptionCallbacks, 1);
    EXPECT_FALSE(deferred);
    EXPECT_EQ(ErrorMessages(), (std::vector<std::string>{"deferred failed"}));
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"InvalidOperationException: deferred failed"}));
}

// Builds an executor by hand to watch its end callbacks. It finishes on its second call, must then
// report completion once and never cancellation, and is destroyed after its callbacks have run.
TEST_F(UpdateRegistry, ExecutorEndsExactlyOnceThroughItsCallbacks) {
    AsyncExecutorCollection executors;
    int calls = 0;
    std::vector<std::string> ends;
    const Engine::Ref<UpdateExecutor> executor = UpdateExecutor::Create(
        UpdateDelegate([&] { return ++calls == 2 ? UpdateState::Finished : UpdateState::Updating; }), UpdateType::Update);
    executor->callbacks->AddOnComplete([&](Engine::Ref<UpdateExecutor> ended) {
        EXPECT_EQ(ended, executor);
        // Still alive while its end callbacks run, but no longer executing.
        try {
            // Inside the callback the handle still resolves, so the refusal is an
            // InvalidOperationException about the state. After the end, the same call goes through
            // a dead handle and gives a NullReferenceException instead.
            ended->Cancel();
            ends.push_back("cancelled again");
        } catch (const Engine::InvalidOperationException& error) {
            ends.push_back(error.what());
        }
        ends.push_back("complete");
    });
    executor->callbacks->AddOnCancel([&](Engine::Ref<UpdateExecutor>) { ends.push_back("cancel"); });
    // Already true before StartExecutor, so this state does not tell whether the executor has been
    // handed to a collection.
    EXPECT_TRUE(executor->IsExecuting());
    EXPECT_EQ(UpdateExecutor::DebugInfo(*executor).info(), executor->debugInfo());

    executors.StartExecutor(executor);
    Frames(3);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(ends, (std::vector<std::string>{"Cannot cancel an update-executor that isn't currently executing.", "complete"}));
    EXPECT_FALSE(executor);
    EXPECT_THROW(executor->Cancel(), Engine::NullReferenceException);
    // The collection must have let go of the ended executor: if Reset tried to cancel it, the call
    // would throw or add another entry to ends.
    executors.Reset();
    EXPECT_EQ(ends.size(), 2u);
}

TEST_F(UpdateRegistry, CreationThroughTheDataObjectBaseIsRefused) {
    using TestSupport::ExpectThrows;
    ExpectThrows<Engine::InvalidOperationException>([] { UpdateExecutor::CreateInstance(); }, "Cannot instantiate using this method.");
    ExpectThrows<Engine::InvalidOperationException>([] { UpdateExecutor::CreateInstance<UpdateExecutor>(); },
                                                    "Cannot instantiate using this method.");
    // Names the base class function and passes the type at run time, so a refusal declared on
    // UpdateExecutor alone would not cover it. The engine turns this route down with a different
    // exception type.
    EXPECT_THROW(Engine::DataObject::CreateInstance(UpdateExecutor::StaticType()), Engine::ArgumentException);
}

TEST_F(UpdateRegistry, HiddenBehaviourRefusesTheEnginesRoutineOperations) {
    Engine::Ref<EngineAsyncExecution> execution = HierarchyHelper::GetChildOfKestruneRoot<EngineAsyncExecution>();
    constexpr const char* refused = "Method is not supported in the Kestrune engine.";
    using TestSupport::ExpectThrows;
    // Default constructed arguments are enough, because the refusal is expected whatever is passed
    // in.
    ExpectThrows<Engine::NotSupportedException>([&] { execution->StartRoutine(Engine::Routine()); }, refused);
    ExpectThrows<Engine::NotSupportedException>([&] { execution->StopRoutine(Engine::RoutineHandle()); }, refused);
    ExpectThrows<Engine::NotSupportedException>([&] { execution->StopAllRoutines(); }, refused);
}

// Here no cancel and no pass ends the executor; it disappears with the whole engine state. The
// handle must notice this and raise a checked error instead of reaching freed memory.
TEST_F(UpdateRegistry, KeptHandleReadsNullOnceTheEngineWentAway) {
    Engine::Ref<CountingBehaviour> behaviour = MakeBehaviour("B");
    const Engine::Ref<IAsyncExecutor> kept = behaviour->GetAsynchronousExecutors()->DeferExecution([] {}, UpdateType::Update);
    // Everything is dropped without any step, the executor with it.
    Engine::Application::Reset();
    EXPECT_FALSE(kept);
    EXPECT_THROW(kept->Cancel(), Engine::NullReferenceException);
}

TEST_F(UpdateRegistry, RegistrationsFindANewHiddenBehaviourWhenTheRootWasDestroyed) {
    Engine::Ref<CountingBehaviour> behaviour = MakeBehaviour("B");
    const std::shared_ptr<AsyncExecutorCollection> executors = behaviour->GetAsynchronousExecutors();
    behaviour->RegisterForUpdate(UpdateType::Update);
    Engine::Object::DestroyImmediate(Kestrune::KestruneRoot::Instance()->sceneObject());

    // The old registration has lost its pass; ending it is still clean.
    behaviour->UnregisterForUpdate(UpdateType::Update);
    // Works only because the old registration was ended first, as the kind would otherwise still
    // be taken. No frame ran before the root was destroyed, so both calls counted below come from
    // this registration and its newly found hidden behaviour.
    behaviour->RegisterForUpdate(UpdateType::Update);
    Frames(2);
    EXPECT_EQ(behaviour->calls.Count(UpdateType::Update), 2);
    EXPECT_TRUE(ErrorMessages().empty());
}

} // namespace
