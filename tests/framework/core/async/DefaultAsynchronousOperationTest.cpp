/*
 * Checks how an asynchronous operation passes on its four endings: completion, failure, exception
 * and cancellation. The typed tests run once without a result and once with an int, and
 * EndEveryWay sends the four calls in a fixed order. Recorders, callbacks or the error's own Log
 * then show where each call went. The operation can forward to another operation, split completion
 * from failure, or call handlers added to its four actions.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/lang/Text.h"
#include "framework/core/async/DefaultAsynchronousOperation.h"
#include "framework/core/async/IError.h"

namespace {

using Kestrune::DefaultAsynchronousOperation;
using Kestrune::IAsynchronousOperation;
using Kestrune::IAsynchronousOperationFailure;
using Kestrune::IError;

using Calls = std::vector<std::string>;

// Notes when Log is called, which happens if no one handles the failure. It keeps a pointer to the
// caller's list, so that list must outlive the error.
class RecordedError : public IError {
public:
    explicit RecordedError(Calls& calls) : calls_(&calls) {}
    void Log() override { calls_->push_back("log"); }

private:
    Calls* calls_;
};

// An exception_ptr can be read only by rethrowing it. The pointer must not be null, and something
// not derived from std::exception would pass through to the caller.
std::string MessageOf(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        return e.what();
    }
}

// Records every call it receives, as "complete", "complete 7", "failed", "exception <message>", "cancel".
template <typename TData>
class Recorder;

// OnComplete takes no argument here and an int in the next one, so each needs its own class. The
// general template is only declared, and another data type fails to compile.
template <>
class Recorder<void> : public IAsynchronousOperation<> {
public:
    void OnComplete() override { calls.push_back("complete"); }
    void OnFailed(std::shared_ptr<IError>) override { calls.push_back("failed"); }
    void OnException(std::exception_ptr exception) override { calls.push_back("exception " + MessageOf(exception)); }
    void OnCancel() override { calls.push_back("cancel"); }
    Calls calls;
};

template <>
class Recorder<int> : public IAsynchronousOperation<int> {
public:
    void OnComplete(const int& data) override { calls.push_back("complete " + Engine::Text::ToString(data)); }
    void OnFailed(std::shared_ptr<IError>) override { calls.push_back("failed"); }
    void OnException(std::exception_ptr exception) override { calls.push_back("exception " + MessageOf(exception)); }
    void OnCancel() override { calls.push_back("cancel"); }
    Calls calls;
};

// The branch not taken is discarded at compile time; OnComplete(7) would not compile for an
// operation without a result.
template <typename TData>
void Complete(IAsynchronousOperation<TData>& operation) {
    if constexpr (std::is_void_v<TData>) operation.OnComplete();
    else operation.OnComplete(7);
}

// Sends all four endings to the same operation, one after the other, so a call that is lost,
// doubled or routed wrongly shows in the recorded list.
template <typename TData>
void EndEveryWay(IAsynchronousOperation<TData>& operation, Calls& errorCalls) {
    Complete(operation);
    operation.OnFailed(std::make_shared<RecordedError>(errorCalls));
    operation.OnException(std::make_exception_ptr(std::runtime_error("boom")));
    operation.OnCancel();
}

template <typename TData>
class DefaultAsynchronousOperationTest : public ::testing::Test {
protected:
    // The int recorder notes the 7 that Complete passes, so the data is checked along with the
    // call.
    static std::string Completed() { return std::is_void_v<TData> ? "complete" : "complete 7"; }
    Calls errorCalls;
};

using DataKinds = ::testing::Types<void, int>;
struct DataKindNames {
    template <typename T>
    static std::string GetName(int) {
        return std::is_void_v<T> ? "WithoutResult" : "WithResult";
    }
};
TYPED_TEST_SUITE(DefaultAsynchronousOperationTest, DataKinds, DataKindNames);

TYPED_TEST(DefaultAsynchronousOperationTest, ChainedToAnotherOperationForwardsAllFourCallsInOrder) {
    Recorder<TypeParam> target;
    DefaultAsynchronousOperation<TypeParam> operation(static_cast<IAsynchronousOperation<TypeParam>&>(target));
    EndEveryWay(operation, this->errorCalls);
    EXPECT_EQ(target.calls, (Calls{this->Completed(), "failed", "exception boom", "cancel"}));
    // The error was handed on to the target, which doesn't log it, so the operation must not log
    // it either.
    EXPECT_TRUE(this->errorCalls.empty());
}

TYPED_TEST(DefaultAsynchronousOperationTest, ChainedToASharedOperationKeepsItAlive) {
    auto target = std::make_shared<Recorder<TypeParam>>();
    const std::weak_ptr<Recorder<TypeParam>> watch = target;
    DefaultAsynchronousOperation<TypeParam> operation{std::shared_ptr<IAsynchronousOperation<TypeParam>>(target)};
    target.reset();
    // With the test's own reference gone, only the operation can keep the target alive. The
    // assertion stops here if it doesn't, as lock() below would give null.
    ASSERT_FALSE(watch.expired());
    EndEveryWay(operation, this->errorCalls);
    EXPECT_EQ(watch.lock()->calls, (Calls{this->Completed(), "failed", "exception boom", "cancel"}));
}

TYPED_TEST(DefaultAsynchronousOperationTest, CompletionCallbackWithAFailureObjectSplitsTheCalls) {
    Recorder<TypeParam> failure;
    Calls completions;
    // The callback's signature depends on the data type, so each kind assigns its own lambda.
    typename DefaultAsynchronousOperation<TypeParam>::CompletionAction completion;
    if constexpr (std::is_void_v<TypeParam>) completion = [&] { completions.push_back("callback"); };
    else completion = [&](const int& data) { completions.push_back("callback " + Engine::Text::ToString(data)); };
    DefaultAsynchronousOperation<TypeParam> operation(completion, static_cast<IAsynchronousOperationFailure&>(failure));
    EndEveryWay(operation, this->errorCalls);
    EXPECT_EQ(completions, (Calls{std::is_void_v<TypeParam> ? "callback" : "callback 7"}));
    // The recorder could take a completion too, but was passed only as the failure side, so
    // "complete" must be absent.
    EXPECT_EQ(failure.calls, (Calls{"failed", "exception boom", "cancel"}));
}

// The only visible effect without handlers is one Log call on the error: the exception and the
// cancellation vanish silently. A null error is accepted too, although there is nothing to log.
TYPED_TEST(DefaultAsynchronousOperationTest, WithoutHandlersAFailureIsLoggedAndTheRestHasNoEffect) {
    DefaultAsynchronousOperation<TypeParam> operation;
    EXPECT_NO_THROW(EndEveryWay(operation, this->errorCalls));
    EXPECT_EQ(this->errorCalls, (Calls{"log"}));
    EXPECT_NO_THROW(operation.OnFailed(nullptr));
}

TYPED_TEST(DefaultAsynchronousOperationTest, EachCallInvokesEveryHandlerOfItsCallbackOnce) {
    DefaultAsynchronousOperation<TypeParam> operation;
    int completed = 0, failed = 0, excepted = 0, cancelled = 0;
    // Adds one handler to each action per round, so one ending must raise its counter by exactly
    // 2.
    for (int i = 0; i < 2; ++i) {
        if constexpr (std::is_void_v<TypeParam>) operation.completionAction += [&] { ++completed; };
        else operation.completionAction += [&](const int&) { ++completed; };
        operation.failedAction += [&](std::shared_ptr<IError>) { ++failed; };
        operation.exceptionAction += [&](std::exception_ptr) { ++excepted; };
        operation.cancelAction += [&] { ++cancelled; };
    }
    EndEveryWay(operation, this->errorCalls);
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(failed, 2);
    EXPECT_EQ(excepted, 2);
    EXPECT_EQ(cancelled, 2);
    // A handled failure does not reach the error's Log.
    EXPECT_TRUE(this->errorCalls.empty());
    // Nothing records a past end: a second completion calls the handlers again.
    Complete(operation);
    // 2 from EndEveryWay and 2 from the extra completion.
    EXPECT_EQ(completed, 4);
}

TYPED_TEST(DefaultAsynchronousOperationTest, AnExceptionHandlerThatThrowsReachesTheCaller) {
    DefaultAsynchronousOperation<TypeParam> operation;
    // Throws another type than the "boom" it is given, so the assertion can tell the handler's
    // exception from the original one.
    operation.exceptionAction += [](std::exception_ptr) { throw Engine::InvalidOperationException("handler failed"); };
    EXPECT_THROW(operation.OnException(std::make_exception_ptr(std::runtime_error("boom"))), Engine::InvalidOperationException);
}

TYPED_TEST(DefaultAsynchronousOperationTest, ChainingToAnOperationValueCopiesIt) {
    auto inner = std::make_unique<DefaultAsynchronousOperation<TypeParam>>();
    Calls calls;
    inner->cancelAction += [&] { calls.push_back("inner cancel"); };
    // The cast selects forwarding: without it the argument would match the copy constructor, and
    // the test would not chain at all.
    DefaultAsynchronousOperation<TypeParam> outer(static_cast<IAsynchronousOperation<TypeParam>&>(*inner));
    // Added after the copy: not seen through the chain.
    inner->cancelAction += [&] { calls.push_back("late"); };
    // Destroys the chained operation first, so the call below can only work through the copy made
    // at construction.
    inner.reset();
    outer.OnCancel();
    EXPECT_EQ(calls, (Calls{"inner cancel"}));
}

// A copy starts with the handlers present at that moment, and later additions stay on their own
// side. The last list is one "shared" from the original, then "shared" and "copy only" from the
// copy, in the order they were added.
TYPED_TEST(DefaultAsynchronousOperationTest, CopiesShareOnlyTheHandlersPresentWhenCopied) {
    DefaultAsynchronousOperation<TypeParam> original;
    Calls calls;
    original.cancelAction += [&] { calls.push_back("shared"); };
    DefaultAsynchronousOperation<TypeParam> copy = original;
    copy.cancelAction += [&] { calls.push_back("copy only"); };
    original.OnCancel();
    EXPECT_EQ(calls, (Calls{"shared"}));
    copy.OnCancel();
    EXPECT_EQ(calls, (Calls{"shared", "shared", "copy only"}));
}

// A lone callback fills just the completion action, so a failure would still fall back to the
// error's Log. The second half uses a string to show that the data type isn't limited to the two
// kinds tested above.
TEST(DefaultAsynchronousOperation, CompletionCallbackAloneLeavesTheOtherCallbacksEmpty) {
    int completions = 0;
    DefaultAsynchronousOperation<> operation([&] { ++completions; });
    operation.OnComplete();
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(operation.failedAction.IsEmpty());
    EXPECT_TRUE(operation.exceptionAction.IsEmpty());
    EXPECT_TRUE(operation.cancelAction.IsEmpty());

    std::string received;
    DefaultAsynchronousOperation<std::string> withData([&](const std::string& data) { received = data; });
    withData.OnComplete("loaded");
    EXPECT_EQ(received, "loaded");
}

// A null target is rejected in the constructor, for the full chain as well as for the failure side
// alone, so the mistake shows where it is made and not at the first ending.
TEST(DefaultAsynchronousOperation, ForwardingToNothingIsRefused) {
    EXPECT_THROW(DefaultAsynchronousOperation<>(std::shared_ptr<IAsynchronousOperation<>>()), Engine::ArgumentException);
    EXPECT_THROW(DefaultAsynchronousOperation<int>([](const int&) {}, std::shared_ptr<IAsynchronousOperationFailure>()),
                 Engine::ArgumentException);
}

} // namespace
