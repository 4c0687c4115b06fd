/*
 * Drives the class-based and enumeration-based state machines and the notification states by hand,
 * and checks the order of the steps they cause. States and change callbacks append text to one log
 * owned by the fixture, so comparing that log proves the order of calls across objects. A test
 * requests states, calls Update to have them applied, and clears the log where earlier steps would
 * hide the expected ones. The notification tests take their initialiser and hub from a shared
 * fixture and send pings to see which state still listens.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/runtime/DeviceClock.h"
#include "framework/core/enginewrapper/NotificationObjectFixture.h"
#include "framework/core/statemanagement/BaseNotificationState.h"
#include "framework/core/statemanagement/BaseNotificationStateWithProxy.h"
#include "framework/core/statemanagement/BaseState.h"
#include "framework/core/statemanagement/ClassStateMachine.h"
#include "framework/core/statemanagement/EnumStateMachine.h"
#include "support/ExpectThrow.h"
#include "support/TestEngine.h"

namespace {

using Kestrune::IInitialiser;
using Kestrune::StateManagement::BaseNotificationState;
using Kestrune::StateManagement::BaseNotificationStateWithProxy;
using Kestrune::StateManagement::BaseState;
using Kestrune::StateManagement::ClassStateMachine;
using Kestrune::StateManagement::EnumStateMachine;
using Kestrune::StateManagement::IState;
using ManagerTesting::Ping;
using StatePtr = std::shared_ptr<IState>;
using testing::ElementsAre;
using testing::IsEmpty;

/// A state that logs "<name>:<step>" and answers `next` from its Update once.
class RecordingState : public BaseState {
public:
    // The log is kept as a plain pointer, so it must outlive the state. The tests pass the
    // fixture's vector, which outlives the locals of a test body.
    RecordingState(std::string name, std::vector<std::string>& log, bool interruptible = true)
        : name(std::move(name)), log(&log), interruptible(interruptible) {}

    // Fixed per state, so a test can choose whether outside requests may replace it. The state's
    // own answer from Update is not bound by it.
    bool canBeInterruptedExternally() const override { return interruptible; }
    void Enter() override {
        BaseState::Enter();
        Record("Enter");
        // Runs after the step is logged and while the machine is still applying changes, which
        // lets a test make a request from inside Enter.
        if (onEnter) onEnter();
    }
    StatePtr Update() override {
        Record("Update");
        // Emptying next matters for a state that stays current or is entered again: otherwise it
        // would ask for the same successor in each later update. A null answer means that the
        // state stays.
        return std::exchange(next, nullptr);
    }
    void RenderGui() override { Record("RenderGui"); }
    void Exit() override { Record("Exit"); }
    void Dispose() override { Record("Dispose"); }

    std::string name;
    std::vector<std::string>* log;
    bool interruptible;
    StatePtr next;
    std::function<void()> onEnter;

private:
    void Record(const std::string& step) { log->push_back(name + ":" + step); }
};

class StateMachines : public ::testing::Test {
protected:
    std::shared_ptr<RecordingState> State(const std::string& name, bool interruptible = true) {
        return std::make_shared<RecordingState>(name, log, interruptible);
    }
    /// A machine in `initial` that logs its changes as "(<previous>,<new>)".
    std::shared_ptr<ClassStateMachine> Machine(const StatePtr& initial) {
        // The callback captures the fixture, so the machine may not call it after the test has
        // ended. Both states are passed to Name, which needs them non-null; the initial state
        // causes no callback, so there is no null previous state to handle.
        return ClassStateMachine::Create("Owner", initial, [this](StatePtr previous, StatePtr next) {
            log.push_back("(" + Name(previous) + "," + Name(next) + ")");
        });
    }
    // The cast is unchecked: the state must be non-null and really a RecordingState, as are the
    // states handed to machines in this fixture's tests.
    static std::string Name(const StatePtr& state) { return static_cast<const RecordingState&>(*state).name; }

    std::vector<std::string> log;
    Engine::TestEngine engine_;
};

// Requests are queued and not merged. A is entered and left again although B is already waiting,
// so its Enter and Exit effects still happen.
TEST_F(StateMachines, TwoRequestsInOneFrameAreAppliedInOrderInTheNextUpdate) {
    const auto machine = Machine(State("init"));
    EXPECT_THAT(log, ElementsAre("init:Enter")); // no callback for the initial state
    const auto a = State("A");
    const auto b = State("B");
    machine->RequestState(a);
    machine->RequestState(b);
    EXPECT_TRUE(machine->hasPendingState());
    EXPECT_EQ(Name(machine->currentState()), "init");
    log.clear();

    EXPECT_EQ(machine->Update(), b);
    // Each change runs in the order exit old, enter new, callback, dispose old. The callback
    // therefore still sees an undisposed previous state. Update reaches just B, the state left
    // after both changes.
    EXPECT_THAT(log, ElementsAre("init:Exit", "A:Enter", "(init,A)", "init:Dispose", "A:Exit", "B:Enter", "(A,B)", "A:Dispose",
                                 "B:Update"));
    EXPECT_EQ(machine->currentState(), b);
    // The update that applies a change leaves the count at 0; the first update without a change
    // makes it 1.
    EXPECT_EQ(machine->numFramesInState(), 0);
    EXPECT_FALSE(machine->hasPendingState());
}

TEST_F(StateMachines, UpdatesWithoutRequestsCountFramesAndTimeInTheState) {
    const auto machine = Machine(State("init"));
    // The virtual clock moves here and not in the loop, so the three updates raise the frame count
    // while the time in the state stays at 1.5 s.
    Engine::DeviceClock::Advance(1.5);
    for (int frame = 1; frame <= 3; ++frame) {
        machine->Update();
        EXPECT_EQ(machine->numFramesInState(), frame);
    }
    EXPECT_EQ(machine->timeCurrentInState(), Engine::TimeSpan::FromSeconds(1.5));
    machine->RenderGui();
    EXPECT_EQ(log.back(), "init:RenderGui");
}

TEST_F(StateMachines, ExternalRequestsRespectTheInterruptionRule) {
    struct Row {
        const char* name;
        bool currentInterruptible;
        bool pendingInterruptible; // the first request's state
        std::vector<std::string> applied;
    };
    // A request is judged against the last pending state, or against the current one if nothing is
    // pending. In the second row "first" is refused by init and never queued, so "second" is
    // judged against init too and also fails. In the third row "first" is queued, then refuses
    // "second".
    const Row rows[] = {
        {"both may be interrupted", true, true, {"(init,first)", "(first,second)"}},
        {"the current state refuses", false, true, {}},
        {"the pending state refuses what follows", true, false, {"(init,first)"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        log.clear();
        const auto machine = Machine(State("init", row.currentInterruptible));
        machine->RequestState(State("first", row.pendingInterruptible));
        machine->RequestState(State("second"));
        log.clear();
        machine->Update();
        std::vector<std::string> applied;
        // Callback entries start with a parenthesis and state entries with the state's name, so
        // this keeps the changes and drops the steps. No entry is empty, which front() requires.
        for (const std::string& line : log)
            if (line.front() == '(') applied.push_back(line);
        EXPECT_EQ(applied, row.applied);
    }
}

TEST_F(StateMachines, AStateThatRefusesInterruptionStillChangesByItsOwnAnswer) {
    const auto stubborn = State("stubborn", false);
    const auto machine = Machine(stubborn);
    // The successor refuses interruption as well, which shows that a change by the state's own
    // answer asks neither side for permission.
    stubborn->next = State("chosen", false);
    machine->RequestState(State("ignored"));
    // The refused request leaves no trace: "ignored" is absent from the whole log below. The
    // answer of an update is queued like a request, so the current state stays the same until the
    // next call.
    EXPECT_EQ(machine->Update(), stubborn); // answers "chosen", applied next time
    EXPECT_EQ(Name(machine->currentState()), "stubborn");
    EXPECT_EQ(Name(machine->Update()), "chosen");
    EXPECT_THAT(log, ElementsAre("stubborn:Enter", "stubborn:Update", "stubborn:Exit", "chosen:Enter", "(stubborn,chosen)",
                                 "stubborn:Dispose", "chosen:Update"));
}

TEST_F(StateMachines, ARequestMadeWhileChangesAreAppliedWaitsForTheNextUpdate) {
    const auto machine = Machine(State("init"));
    const auto a = State("A");
    const auto b = State("B");
    // The lambda refers to the local machine and b, so both must still exist when Enter runs.
    a->onEnter = [&] { machine->RequestState(b); };
    machine->RequestState(a);
    // Update applies the requests that were waiting when it began. If it also took those added
    // meanwhile, two states requesting each other on Enter could keep it from returning.
    EXPECT_EQ(machine->Update(), a);
    EXPECT_TRUE(machine->hasPendingState());
    EXPECT_EQ(machine->Update(), b);
}

TEST_F(StateMachines, AStateRequestedWhileCurrentIsReEnteredButNotDisposed) {
    const auto a = State("A");
    const auto machine = Machine(a);
    // Requesting the current object counts as a real change with exit, enter and callback.
    // Disposal is skipped because the previous state is also the new one; disposing it would leave
    // the machine in a disposed state.
    machine->RequestState(a);
    log.clear();
    machine->Update();
    EXPECT_THAT(log, ElementsAre("A:Exit", "A:Enter", "(A,A)", "A:Update"));
}

TEST_F(StateMachines, DisposalDisposesEveryStateOnceAndEndsTheMachine) {
    const auto a = State("A");
    const auto machine = Machine(State("init"));
    // A is queued twice on purpose, so disposing once per queue entry would show up as a second
    // "A:Dispose".
    machine->RequestState(a);
    machine->RequestState(State("B"));
    machine->RequestState(a);
    log.clear();
    machine->Dispose();
    // Pending states go first, in the order of their requests, and the current state last. There
    // is no "init:Exit", so cleanup that must happen on disposal cannot rely on Exit.
    EXPECT_THAT(log, ElementsAre("A:Dispose", "B:Dispose", "init:Dispose"));
    EXPECT_EQ(machine->currentState(), nullptr);
    // A second disposal is allowed and does nothing, unlike the calls below, which throw once the
    // machine is disposed.
    machine->Dispose();
    EXPECT_EQ(log.size(), 3U);
    const char* const disposed = "The state machine has been disposed.";
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { machine->Update(); }, disposed);
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { machine->RequestState(a); }, disposed);
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { machine->RenderGui(); }, disposed);
}

TEST_F(StateMachines, TheFactoriesEnterTheInitialStateAndRefuseAMissingOne) {
    // Serves just as the object passed to the factories. It is never entered, so "log:Enter" is
    // missing from the expected entries.
    const auto logObject = State("log");
    const auto fromCategories = ClassStateMachine::Create(std::vector<std::string>{"A", "B"}, State("one"));
    const auto fromObject = ClassStateMachine::Create(*logObject, State("two"));
    const auto withCallback = ClassStateMachine::Create(*logObject, State("three"), [this](StatePtr, StatePtr) { log.push_back("changed"); });
    EXPECT_THAT(log, ElementsAre("one:Enter", "two:Enter", "three:Enter"));
    withCallback->RequestState(State("four"));
    withCallback->Update();
    // The new state is updated in the same call that enters it, so its Update entry follows the
    // callback's "changed", which has to be searched for.
    EXPECT_EQ(log.back(), "four:Update");
    EXPECT_NE(std::find(log.begin(), log.end(), "changed"), log.end());
    TestSupport::ExpectThrows<Engine::ArgumentNullException>([] { ClassStateMachine::Create("Owner", nullptr); },
                                                             "Value cannot be null.", "initialState");
    // The null request is refused at the call itself, not in a later Update, so the failure points
    // to the caller.
    TestSupport::ExpectThrows<Engine::ArgumentNullException>([&] { fromObject->RequestState(nullptr); }, "Value cannot be null.",
                                                             "newState");
}

// The order matters: the tests print the numeric values, so Idle is 0 and Running is 1 in the
// expected texts.
enum class Phase { Idle, Running, Done };

TEST_F(StateMachines, AnEnumerationMachineAcceptsEveryRequestAndReportsRepeatedValues) {
    std::vector<std::string> changes;
    std::vector<Phase> updates;
    const auto machine = EnumStateMachine<Phase>::Create("Owner", Phase::Idle, [&](Phase previous, Phase next) {
        changes.push_back(std::to_string(static_cast<int>(previous)) + "->" + std::to_string(static_cast<int>(next)));
    });
    machine->AddOnUpdate([&](Phase phase) { updates.push_back(phase); });
    EXPECT_EQ(machine->Update(), Phase::Idle);
    machine->RequestState(Phase::Running);
    // Enumeration values have no interruption rule, and a repeated value is not filtered out: it
    // gives the change "1->1". The update callback still runs once, with the final value.
    machine->RequestState(Phase::Running);
    EXPECT_EQ(machine->Update(), Phase::Running);
    EXPECT_THAT(changes, ElementsAre("0->1", "1->1"));
    EXPECT_THAT(updates, ElementsAre(Phase::Idle, Phase::Running));
    EXPECT_EQ(machine->numFramesInState(), 0);

    std::vector<Phase> drawn;
    machine->AddOnRenderGui([&](Phase phase) { drawn.push_back(phase); });
    machine->RenderGui();
    EXPECT_THAT(drawn, ElementsAre(Phase::Running));
    machine->Dispose();
    // The machine no longer reports Running. Idle is both its initial value and the zero value of
    // the enumeration.
    EXPECT_EQ(machine->currentState(), Phase::Idle);
}

// --- notification states ---

/// Listens for pings from Enter on; records what it heard.
class ListeningState : public BaseNotificationState {
public:
    explicit ListeningState(const Engine::Ref<IInitialiser>& initialiser) : BaseNotificationState(initialiser) {}

    void Enter() override {
        BaseNotificationState::Enter();
        // The action captures this, so listening has to end before the state is destroyed. Leaving
        // or disposing the state ends it.
        Listen<Ping>(this, Engine::Action<Ping&>([this](Ping& ping) { heard.push_back(ping.value); }));
    }
    StatePtr Update() override { return nullptr; }
    void RenderGui() override {}

    std::vector<int> heard;
};

/// A notification state whose proxy is a label.
class LabelledState : public BaseNotificationStateWithProxy<std::string> {
public:
    LabelledState(const Engine::Ref<IInitialiser>& initialiser, std::string label)
        : BaseNotificationStateWithProxy(initialiser, std::move(label)) {}

    StatePtr Update() override { return nullptr; }
    void RenderGui() override {}
    std::string Label() const { return proxy; }
    // Gives the test a way to reach the Create overload without a proxy. The result is discarded
    // because the call is expected to throw.
    static void CreateWithoutProxy(const Engine::Ref<IInitialiser>& initialiser) { static_cast<void>(Create<LabelledState>(initialiser)); }
};

// Supplies the initialiser and the Hub() through which the tests send their pings.
class NotificationStates : public NotificationObjectTesting::NotificationObjectTest {};

TEST_F(NotificationStates, AStateStopsListeningWhenItIsLeftOrDisposed) {
    const auto listening = BaseNotificationState::Create<ListeningState>(initialiser);
    const auto machine = ClassStateMachine::Create("Owner", listening);
    Hub()->Trigger(Ping(1));
    listening->Trigger(Ping(2)); // triggering goes through the scene's manager too
    EXPECT_THAT(listening->heard, ElementsAre(1, 2));
    EXPECT_TRUE(Hub()->IsListening<Ping>(listening.get()));

    // The test keeps its own pointer to the first state, so that state outlives the change. Its
    // silence below comes from being left, not from being destroyed.
    const auto next = BaseNotificationState::Create<ListeningState>(initialiser);
    machine->RequestState(next);
    machine->Update();
    Hub()->Trigger(Ping(3));
    EXPECT_THAT(listening->heard, ElementsAre(1, 2));
    EXPECT_FALSE(Hub()->IsListening<Ping>(listening.get()));
    EXPECT_THAT(next->heard, ElementsAre(3));

    machine->Dispose(); // disposed while current: no exit, still stops listening
    Hub()->Trigger(Ping(4));
    EXPECT_THAT(next->heard, ElementsAre(3));
}

TEST_F(NotificationStates, AStateWithAProxyNeedsItsProxy) {
    const auto labelled = BaseNotificationStateWithProxy<std::string>::Create<LabelledState>(initialiser, std::string("owner"));
    EXPECT_EQ(labelled->Label(), "owner");
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { labelled->Setup(initialiser); },
                                                                 "Call Setup(initialiser, proxy) instead.");
    // Create reports its own message instead of the one from Setup, so the caller is told about
    // the function it actually called.
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { LabelledState::CreateWithoutProxy(initialiser); },
                                                                 "Call Create(initialiser, proxy) instead.");
    // Setup with a proxy may be called on a state that already has one; the new label replaces
    // "owner".
    labelled->Setup(initialiser, "other");
    EXPECT_EQ(labelled->Label(), "other");
}

} // namespace
