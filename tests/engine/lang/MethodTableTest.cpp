// The method table: methods registered in a class's own Reflect, found by name and argument kind up
// the base chain and invoked through Value.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/lang/Registry.h"

namespace {

using namespace Engine;

// Kept apart from the probes, which hold a pointer to it, so the fixture can read and clear the
// log without going through them.
struct Calls {
    std::vector<std::string> log;
};

class Probe : public Reflected {
    ENGINE_REFLECTED(Probe, Reflected)
public:
    // The logging methods use this pointer without a test, so it must be set before one of them is
    // invoked. The fixture sets it on its Special; a Probe that serves only as an argument can
    // leave it null.
    Calls* calls = nullptr;
    void Set() { calls->log.push_back("Probe.Set()"); }
    void Set(bool value) { calls->log.push_back(std::string("Probe.Set(bool ") + (value ? "true" : "false") + ")"); }
    void Set(int value) { calls->log.push_back("Probe.Set(int " + std::to_string(value) + ")"); }
    // std::to_string prints six decimals, so 0.5 is logged as 0.500000.
    void Set(float value) { calls->log.push_back("Probe.Set(float " + std::to_string(value) + ")"); }
    void Set(std::string value) { calls->log.push_back("Probe.Set(string " + value + ")"); }
    void Set(std::shared_ptr<Probe> value) { calls->log.push_back(std::string("Probe.Set(object ") + (value ? "probe" : "null") + ")"); }
    void Ping() { calls->log.push_back("Probe.Ping"); }
    static void Announce(int) {}

    static void Reflect(TypeBuilder<Probe>& b) {
        // Set has six overloads, so &Probe::Set alone is ambiguous and each cast picks one. All
        // are registered under one name and are told apart by their parameter.
        b.Method("Set", static_cast<void (Probe::*)()>(&Probe::Set));
        b.Method("Set", static_cast<void (Probe::*)(bool)>(&Probe::Set));
        b.Method("Set", static_cast<void (Probe::*)(int)>(&Probe::Set));
        b.Method("Set", static_cast<void (Probe::*)(float)>(&Probe::Set));
        b.Method("Set", static_cast<void (Probe::*)(std::string)>(&Probe::Set));
        b.Method("Set", static_cast<void (Probe::*)(std::shared_ptr<Probe>)>(&Probe::Set));
        b.Method("Ping", &Probe::Ping);
        // Reflect is a member of Probe and so may take the address of a private method.
        b.Method("Hidden", &Probe::Hidden, Visibility::Private);
        b.StaticMethod("Announce", &Probe::Announce);
    }

private:
    void Hidden() { calls->log.push_back("Probe.Hidden"); }
};

// Derives from Reflected but not from Probe, so it is a valid object argument that does not fit
// Set's shared_ptr<Probe>.
class Unrelated : public Reflected {
    ENGINE_REFLECTED(Unrelated, Reflected)
};

class Special : public Probe {
    ENGINE_REFLECTED(Special, Probe)
public:
    // Ping is not virtual, so this hides Probe's version instead of overriding it. Which one runs
    // depends on the table entry that the lookup returns.
    void Ping() { calls->log.push_back("Special.Ping"); }
    static void Reflect(TypeBuilder<Special>& b) { b.Method("Ping", &Special::Ping); }
};

class MethodTable : public ::testing::Test {
protected:
    // The classes are registered before the registry is sealed, and the scope is opened before the
    // Special is created and turned into a Value.
    void SetUp() override {
        registry_.Class<Probe>("Test.Probe");
        registry_.Class<Special>("Test.Special");
        registry_.Class<Unrelated>("Test.Unrelated");
        registry_.Seal();
        scope_ = std::make_unique<Registry::Scope>(registry_);
        special_ = std::make_shared<Special>();
        special_->calls = &calls_;
    }

    /// Finds the method as a call by name would and invokes it on the Special instance.
    bool Call(const std::string& name, CallArgument kind, const Value& argument) {
        const Value target = Value::From(special_);
        // The argument is passed along with its kind, because for objects the kind is not enough:
        // the object's class must also fit the parameter.
        const Method* method = target.GetType()->FindMethod(name, kind, argument);
        // False means that no method was found, and nothing has been invoked then.
        if (method == nullptr) return false;
        std::vector<Value> arguments;
        // For None the list stays empty, to match a method without parameters.
        if (kind != CallArgument::None) arguments.push_back(argument);
        method->Invoke(target.ObjectPointer(), arguments);
        return true;
    }

    // Members are destroyed in reverse order: special_ goes before the log it points to, and
    // scope_ before the registry it was opened on.
    Registry registry_;
    std::unique_ptr<Registry::Scope> scope_;
    Calls calls_;
    std::shared_ptr<Special> special_;
};

// Special registers only Ping, so each of these lookups also has to climb to Probe.
TEST_F(MethodTable, EachArgumentKindFindsItsOwnOverload) {
    struct Row {
        const char* name;
        CallArgument kind;
        Value argument;
        const char* expected;
    };
    auto other = std::make_shared<Probe>();
    const Row rows[] = {
        {"none", CallArgument::None, Value(), "Probe.Set()"},
        {"bool", CallArgument::Bool, Value(true), "Probe.Set(bool true)"},
        {"int", CallArgument::Int, Value(7), "Probe.Set(int 7)"},
        {"float", CallArgument::Float, Value(0.5f), "Probe.Set(float 0.500000)"},
        {"string", CallArgument::String, Value("gate 4"), "Probe.Set(string gate 4)"},
        {"object", CallArgument::Object, Value::From(other), "Probe.Set(object probe)"},
        {"null object", CallArgument::Object, Value(), "Probe.Set(object null)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        calls_.log.clear();
        // The first and last rows pass the same empty Value. With None it selects Set(), with
        // Object it selects the object overload and arrives as a null pointer.
        ASSERT_TRUE(Call("Set", row.kind, row.argument));
        EXPECT_EQ(calls_.log, std::vector<std::string>{row.expected});
    }
}

TEST_F(MethodTable, LookupGoesUpTheBaseChainNearestFirstPrivateIncluded) {
    // Both classes register Ping, and the entry of Special, the nearer one, must win. Hidden
    // exists only in Probe and is found although it is private.
    ASSERT_TRUE(Call("Ping", CallArgument::None, Value()));
    ASSERT_TRUE(Call("Hidden", CallArgument::None, Value()));
    EXPECT_EQ(calls_.log, (std::vector<std::string>{"Special.Ping", "Probe.Hidden"}));
    const Method* ping = TypeOf<Special>().FindMethod("Ping", CallArgument::None);
    ASSERT_NE(ping, nullptr);
    // Types are compared by address, so this relies on one Type object per class in the registry.
    EXPECT_EQ(&ping->DeclaringType(), &TypeOf<Special>());
    // A lookup that starts at Probe must not see the entry of the derived class.
    EXPECT_EQ(&TypeOf<Probe>().FindMethod("Ping", CallArgument::None)->DeclaringType(), &TypeOf<Probe>());
}

TEST_F(MethodTable, UnknownMethodsKindsAndStaticsAreNotFound) {
    EXPECT_FALSE(Call("Missing", CallArgument::None, Value()));
    // Ping takes no argument; asking for one finds nothing rather than another method.
    EXPECT_FALSE(Call("Ping", CallArgument::Int, Value(1)));
    // Static methods are not reachable by calls on an instance.
    EXPECT_EQ(TypeOf<Probe>().FindMethod("Announce", CallArgument::Int), nullptr);
    // An object of another class does not fit the object overload.
    EXPECT_FALSE(Call("Set", CallArgument::Object, Value::From(std::make_shared<Unrelated>())));
    // The failed lookups above must not have run a method as a side effect.
    EXPECT_TRUE(calls_.log.empty());
    // Exact parameter lists.
    const Type* parameters[] = {&registry_.Get<std::string>()};
    // This form matches the whole parameter list by type. One string finds the overload inherited
    // from Probe, while two ints find nothing, since no Set takes two parameters.
    ASSERT_NE(TypeOf<Special>().FindMethod("Set", std::span<const Type* const>(parameters)), nullptr);
    const Type* two[] = {&registry_.Get<int>(), &registry_.Get<int>()};
    EXPECT_EQ(TypeOf<Special>().FindMethod("Set", std::span<const Type* const>(two)), nullptr);
}

} // namespace
