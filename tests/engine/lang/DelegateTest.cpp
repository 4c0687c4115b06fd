/*
 * Exercises delegates as values and as calls. The fixture builds a table of delegate pairs with an
 * expected answer, and equality, inequality and hashing are checked against it. The plain tests
 * then bind listeners, free functions and lambdas, invoke them and read the effect from counters
 * or logs held by the targets. Delegates refer to the objects they were bound to, so the listeners
 * are declared before the delegates that call them. Empty delegates and null objects are covered
 * too: the former fail when invoked, the latter already when bound.
 */
#include "engine/lang/Delegate.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <type_traits>
#include <unordered_set>
#include <vector>

#include "support/ExpectThrow.h"

namespace {

using Engine::Action;
using Engine::Delegate;
using Engine::Func;
using Engine::Predicate;

// Func takes its result type last, as C# does.
static_assert(std::is_same_v<Func<bool>, Delegate<bool()>>);
static_assert(std::is_same_v<Func<int, bool>, Delegate<bool(int)>>);
static_assert(std::is_same_v<Func<std::string, int, double>, Delegate<double(std::string, int)>>);
static_assert(std::is_same_v<Action<>, Delegate<void()>>);
static_assert(std::is_same_v<Action<int, const std::string&>, Delegate<void(int, const std::string&)>>);
// Being one type, not just convertible types, lets a Predicate<int> go where a Func<int, bool> is
// expected without being wrapped in a second delegate, which would change its identity.
static_assert(std::is_same_v<Predicate<int>, Delegate<bool(int)>>);

// Hook logs the name of the body that ran, so a test can tell virtual dispatch from a direct call
// to the base version.
struct Base {
    virtual ~Base() = default;
    std::vector<std::pair<std::string, int>> calls;
    virtual void Hook(int v) { calls.emplace_back("Base.Hook", v); }
};

struct Listener : Base {
    // OnValue adds and OnOther subtracts, so their bodies differ and a linker that folds identical
    // functions cannot give them one address. The same holds for FreeA and FreeB.
    int total = 0;
    void OnValue(int v) { total += v; }
    void OnOther(int v) { total -= v; }
    void Peek(int v) const { peeked.push_back(v); }
    void Hook(int v) override { calls.emplace_back("Listener.Hook", v); }
    // Mutable because Peek is const and still has to leave a trace of its call.
    mutable std::vector<int> peeked;
};

// A second base that shifts the address of Listener's own part in MultiListener.
struct Padding {
    virtual ~Padding() = default;
    long pad = 0;
};
struct MultiListener : Padding, Listener {};

// A global that keeps its value between tests, so a test that reads it sets it to zero first.
int freeCalls = 0;
void FreeA(int v) { freeCalls += v; }
void FreeB(int v) { freeCalls -= v; }

// One row of the identity table: two delegates and whether they must compare equal. The name is
// shown by SCOPED_TRACE when a row fails.
struct IdentityCase {
    const char* name;
    Action<int> a;
    Action<int> b;
    bool equal;
};

class DelegateIdentity : public ::testing::Test {
protected:
    // The rows made by Cases hold the addresses of these objects, so they are fixture members and
    // outlive the table in each test.
    Listener first;
    Listener second;
    MultiListener multi;

    std::vector<IdentityCase> Cases() {
        // Wrapped twice below with an expected result of unequal: identity starts with the
        // delegate that was made, not with the lambda object it was made from.
        auto lambda = [](int) {};
        // Does the same as a delegate to OnValue on first, yet must differ from it. A copy of this
        // delegate must be equal to it.
        Action<int> copied = [this](int v) { first.OnValue(v); };
        // Names the same object as first, so binding Peek through it must give the same identity
        // as binding through the non-const object.
        const Listener& constFirst = first;
        // The row with multi starts from two pointer types, MultiListener* and Base*, that may
        // hold different addresses for one object. They compare equal only if the pointer is
        // brought to the same part of the object before it is compared.
        return {
            {"member bound twice by Bind", Action<int>::Bind<&Listener::OnValue>(first),
             Action<int>::Bind<&Listener::OnValue>(&first), true},
            {"member by Bind and by constructor", Action<int>::Bind<&Listener::OnValue>(first),
             Action<int>(&first, &Listener::OnValue), true},
            {"member by constructor twice", Action<int>(&first, &Listener::OnValue),
             Action<int>(&first, &Listener::OnValue), true},
            {"same member, other object", Action<int>::Bind<&Listener::OnValue>(first),
             Action<int>::Bind<&Listener::OnValue>(second), false},
            {"same object, other member", Action<int>(&first, &Listener::OnValue),
             Action<int>(&first, &Listener::OnOther), false},
            {"const member through const and non-const object", Action<int>(&constFirst, &Listener::Peek),
             Action<int>::Bind<&Listener::Peek>(first), true},
            {"base member through derived and base pointer", Action<int>(&multi, &Base::Hook),
             Action<int>(static_cast<Base*>(&multi), &Base::Hook), true},
            {"base member and overriding member", Action<int>(&first, &Base::Hook),
             Action<int>(&first, &Listener::Hook), false},
            {"same free function", Action<int>(&FreeA), Action<int>(FreeA), true},
            {"other free function", Action<int>(&FreeA), Action<int>(&FreeB), false},
            {"free function and member", Action<int>(&FreeA), Action<int>(&first, &Listener::OnValue), false},
            {"copies of one lambda delegate", copied, Action<int>(copied), true},
            {"two lambdas with the same body", Action<int>([](int) {}), Action<int>([](int) {}), false},
            {"one lambda object wrapped twice", Action<int>(lambda), Action<int>(lambda), false},
            {"lambda calling a member and the member", copied, Action<int>(&first, &Listener::OnValue), false},
            {"empty and empty", Action<int>(), Action<int>(nullptr), true},
            {"empty and member", Action<int>(), Action<int>(&first, &Listener::OnValue), false},
            {"empty and lambda", Action<int>(), Action<int>([](int) {}), false},
        };
    }
};

TEST_F(DelegateIdentity, EqualityFollowsTargetAndFunction) {
    for (const IdentityCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.a == c.b, c.equal);
        // The operands are swapped to check symmetry, since the two sides may be of different
        // kinds, such as a free function and a member.
        EXPECT_EQ(c.b == c.a, c.equal);
        EXPECT_EQ(c.a != c.b, !c.equal);
        if (c.equal) {
            // Hashes are compared for equal pairs only. Unequal delegates may share a hash, so a
            // check on them could fail without breaking any rule.
            EXPECT_EQ(std::hash<Action<int>>{}(c.a), std::hash<Action<int>>{}(c.b));
        }
    }
}

// Six inserts leave four entries: OnValue on first (made in two ways), OnValue on second, OnOther
// on first, and FreeA (inserted twice).
TEST_F(DelegateIdentity, HashedSetKeepsOneOfEqualDelegates) {
    std::unordered_set<Action<int>> set;
    set.insert(Action<int>::Bind<&Listener::OnValue>(first));
    set.insert(Action<int>(&first, &Listener::OnValue));
    set.insert(Action<int>(&second, &Listener::OnValue));
    set.insert(Action<int>(&first, &Listener::OnOther));
    set.insert(Action<int>(&FreeA));
    set.insert(Action<int>(&FreeA));
    EXPECT_EQ(set.size(), 4u);
    // The entry was inserted through the constructor and is looked up through Bind, so the lookup
    // works only if both forms hash and compare alike.
    EXPECT_EQ(set.count(Action<int>::Bind<&Listener::OnOther>(first)), 1u);
}

TEST(Delegate, CallsBoundMemberOnItsObject) {
    Listener a;
    Listener b;
    // Bind takes the member as a template argument, while the constructor below takes it as a
    // run-time value. The calls are interleaved to show that each delegate keeps its own object: a
    // gets 5 + 1 = 6, b gets 7.
    Action<int> bound = Action<int>::Bind<&Listener::OnValue>(a);
    Action<int> stored(&b, &Listener::OnValue);
    bound(5);
    stored(7);
    bound(1);
    EXPECT_EQ(a.total, 6);
    EXPECT_EQ(b.total, 7);
}

TEST(Delegate, CallsConstMemberAndVirtualOverride) {
    Listener listener;
    const Listener& constListener = listener;
    Action<int>(&constListener, &Listener::Peek)(3);
    Action<int>::Bind<&Listener::Peek>(constListener)(4);
    EXPECT_EQ(listener.peeked, (std::vector<int>{3, 4}));

    // A base method pointer dispatches virtually, as a C# delegate to a virtual method does.
    MultiListener multi;
    // Both calls name Base::Hook, one through the derived pointer and one through a Base
    // reference, and both must reach the override in Listener with the right object address, or
    // the log in multi would not hold the two entries.
    Action<int>(&multi, &Base::Hook)(1);
    Action<int>::Bind<&Base::Hook>(static_cast<Base&>(multi))(2);
    using Call = std::pair<std::string, int>;
    EXPECT_EQ(multi.calls, (std::vector<Call>{{"Listener.Hook", 1}, {"Listener.Hook", 2}}));
}

TEST(Delegate, CallsFreeFunctionAndLambda) {
    // FreeA adds 4 and FreeB takes away 1, which gives 3 only when counting starts at zero.
    freeCalls = 0;
    Action<int>{&FreeA}(4);
    Action<int>{FreeB}(1);
    EXPECT_EQ(freeCalls, 3);

    // Copies share the callable's state, as copies of a C# delegate share its closure.
    int seen = 0;
    // The count lives inside the lambda. The call through counter makes it 2 and the call through
    // copy makes it 5; had the copy owned a separate count, seen would end as 3.
    Action<int> counter = [count = 0, &seen](int v) mutable { seen = (count += v); };
    Action<int> copy = counter;
    counter(2);
    copy(3);
    EXPECT_EQ(seen, 5);
}

TEST(Delegate, ReturnsResultAndPassesReferences) {
    Func<int, int, int> add = [](int x, int y) { return x + y; };
    EXPECT_EQ(add(2, 3), 5);

    Predicate<const std::string&> isEmpty = [](const std::string& s) { return s.empty(); };
    EXPECT_TRUE(isEmpty(""));
    EXPECT_FALSE(isEmpty("x"));

    // The reference must reach the caller's variable; if the delegate passed on a copy, value
    // would stay 1.
    Action<int&> increment = [](int& v) { ++v; };
    int value = 1;
    increment(value);
    EXPECT_EQ(value, 2);

    // A callable with a compatible signature converts its result.
    Func<long long> widened = []() { return 7; };
    EXPECT_EQ(widened(), 7LL);
}

TEST(Delegate, EmptyIsFalseAndThrowsWhenInvoked) {
    Action<int> empty;
    Func<int> emptyFunc = nullptr;
    EXPECT_FALSE(empty);
    EXPECT_TRUE(empty == nullptr);
    EXPECT_FALSE(emptyFunc);
    // The two lambdas have different types, and a braced list in a range-for needs one element
    // type, so both are wrapped in std::function.
    for (auto invoke : {std::function<void()>([&] { empty(1); }), std::function<void()>([&] { emptyFunc(); })}) {
        TestSupport::ExpectThrows<Engine::NullReferenceException>(
            [&] { invoke(); },
            "Object reference not set to an instance of an object.");
    }

    // A typed null pointer, unlike the literal nullptr, is an ordinary function pointer argument.
    // The delegate made from it must still count as empty.
    void (*nullFunction)(int) = nullptr;
    EXPECT_FALSE(Action<int>(nullFunction));
    EXPECT_TRUE(Action<int>(&FreeA));
    EXPECT_TRUE(Action<int>([](int) {}));
}

TEST(Delegate, DirectCallDoesWhatTheCallOperatorDoesForEveryKind) {
    freeCalls = 0;
    Listener fixed, stored;
    int seen = 0;
    // The vector is const and is not resized, so its elements keep their addresses while the loop
    // compares call.target with them.
    const std::vector<std::pair<const char*, Action<int>>> kinds = {
        {"free function", Action<int>(&FreeA)},
        {"fixed member", Action<int>::Bind<&Listener::OnValue>(fixed)},
        {"stored member", Action<int>(&stored, &Listener::OnValue)},
        {"callable", Action<int>([&seen](int v) { seen += v; })},
    };
    for (const auto& [name, delegate] : kinds) {
        SCOPED_TRACE(name);
        // For three of the four kinds the target is the delegate itself, so the pair is usable
        // only while that delegate lives and stays in place.
        const Action<int>::DirectCall call = delegate.GetDirectCall();
        // A fixed member binding is called on its object itself; the others through the delegate.
        EXPECT_EQ(call.target, std::string_view(name) == "fixed member" ? static_cast<const void*>(&fixed)
                                                                         : static_cast<const void*>(&delegate));
        call.function(call.target, 5);
    }
    // Each kind was called once with 5 and writes to its own counter, so a call that went to the
    // wrong target would show up in two of these totals.
    EXPECT_EQ(freeCalls, 5);
    EXPECT_EQ(fixed.total, 5);
    EXPECT_EQ(stored.total, 5);
    EXPECT_EQ(seen, 5);

    // Results and reference arguments pass through unchanged.
    const Func<int, int> twice = [](int v) { return 2 * v; };
    // Kept in a named delegate and not a temporary, because a callable's direct call points back
    // at the delegate.
    const Func<int, int>::DirectCall result = twice.GetDirectCall();
    EXPECT_EQ(result.function(result.target, 21), 42);
    const Action<int&> increment = [](int& v) { ++v; };
    const Action<int&>::DirectCall byReference = increment.GetDirectCall();
    int value = 1;
    byReference.function(byReference.target, value);
    EXPECT_EQ(value, 2);

    const Action<int> empty;
    // Taking the direct call of an empty delegate must succeed, as this line stands outside the
    // expected throw. The exception comes when the function is called.
    const Action<int>::DirectCall none = empty.GetDirectCall();
    TestSupport::ExpectThrows<Engine::NullReferenceException>([&] { none.function(none.target, 1); },
                                                              "Object reference not set to an instance of an object.");
}

// The null object is refused while the delegate is being made, so neither lambda nor expression
// here has to invoke it.
TEST(Delegate, RefusesMemberBindingOnNullObject) {
    Listener* none = nullptr;
    TestSupport::ExpectThrows<Engine::ArgumentException>(
        [&] { Action<int>::Bind<&Listener::OnValue>(none); },
        "Delegate to an instance method cannot have null 'this'.");
    EXPECT_THROW(Action<int>(none, &Listener::OnValue), Engine::ArgumentException);
}

} // namespace
